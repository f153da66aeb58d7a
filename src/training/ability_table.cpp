/*
 * The fixed data behind the 33 ability buttons, and the two lookups used by the level-up and the
 * button refresh. kAbilityTable gives, for each index k, the start of the caption, the weight w in
 * the level-up chance, the rule for when a pass tries the ability, and the explanation text.
 * IsTriedAfter checks that rule against the race just run. LevelLookOf maps a level to its
 * button's symbol and colour through a nine-entry table that is offset by one.
 */
#include "training/ability_table.h"

namespace zekra {

// Row order is the index k of Abilities, so rows must not be moved. The rows with no weight (14,
// 17, 26) are the three Never rows. NameText is the start of the caption, so the trailing blank on
// most rows, but not on 22 and 32, shows on the button.
const std::array<AbilityRow, kAbilityCount> kAbilityTable = {{
    {"短距離 ", 5, AbilityTried::ShortDistance, "短距離における自信を表します。"},    // 0
    {"中距離 ", 5, AbilityTried::MiddleDistance, "中距離における自信を表します。"},   // 1
    {"長距離 ", 5, AbilityTried::LongDistance, "長距離における自信を表します。"},     // 2
    {"芝 ", 2, AbilityTried::Turf, "芝レースにおける自信を表します。"},               // 3
    {"ダート ", 2, AbilityTried::Dirt, "ダートレースにおける自信を表します。"},       // 4
    {"障害 ", 2, AbilityTried::Hurdles, "障害レースにおける自信を表します。"},        // 5
    {"出走 ", 3, AbilityTried::EveryPass, "スタート時における自信を表します。"},      // 6
    {"雨 ", 3, AbilityTried::WetGoing, "雨天時のレースにおける自信を表します。"},     // 7
    {"競り合い ", 3, AbilityTried::EveryPass, "併走時における勝負根性を表します。"},  // 8
    {"直前 ", 3, AbilityTried::EveryPass,
     "ゴール直前を認識し、有利な体勢を作ることの出来る確率を表します。"},                     // 9
    {"馬込 ", 3, AbilityTried::EveryPass, "馬込みの中で感じるストレスの少なさを表します。"},  // 10
    {"突破 ", 3, AbilityTried::EveryPass, "馬郡突破に対する恐怖心の少なさを表します。"},      // 11
    {"瞬発力 ", 3, AbilityTried::EveryPass, "その馬の瞬発力を表します。"},                    // 12
    {"1番人気 ", 3, AbilityTried::EveryPass,
     "一番人気のプレッシャーに対する強さを表します。"},  // 13
    {"貫禄 ", std::nullopt, AbilityTried::Never,
     "本来の自分の能力の引き出しやすさを表します。"},                                          // 14
    {"Ｇ１ ", 5, AbilityTried::TopClass, "Ｇ１レースのプレッシャーに対する強さを表します。"},  // 15
    {"大穴 ", 3, AbilityTried::EveryPass, "不人気を味方につけます。"},                         // 16
    {"人気 ", std::nullopt, AbilityTried::Never, "人気を味方につけます。"},                    // 17
    {"逃げ ", 5, AbilityTried::EveryPass, "逃げに対する適正を表します。"},                     // 18
    {"先行 ", 5, AbilityTried::EveryPass, "先行に対する適正を表します。"},                     // 19
    {"差し ", 5, AbilityTried::EveryPass, "差しに対する適正を表します。"},                     // 20
    {"追い ", 5, AbilityTried::EveryPass, "追いに対する適正を表します。"},                     // 21
    {"特殊走法", 3, AbilityTried::EveryPass, "特殊走法に対する適正を表します。"},              // 22
    {"ゾーン ", 1, AbilityTried::EveryPass,
     "他の馬から感じるプレッシャーに対する強さを表します。"},  // 23
    {"テリトリ ", 1, AbilityTried::EveryPass,
     "近くの馬に与えるプレッシャーの強さを表します。"},                                // 24
    {"信頼感 ", 1, AbilityTried::EveryPass, "騎手に対しての信頼感を表します。"},       // 25
    {"プライド ", std::nullopt, AbilityTried::Never, "自分に対する自信を表します。"},  // 26
    {"天性 ", 1, AbilityTried::EveryPass, "馬に秘められた潜在能力を表します。"},       // 27
    {"センス ", 1, AbilityTried::EveryPass, "馬のセンスを表します。"},                 // 28
    {"集中力 ", 1, AbilityTried::EveryPass, "馬の集中力を表します。"},                 // 29
    {"気性 ", 1, AbilityTried::EveryPass, "馬の気性を表します。"},                     // 30
    {"知性 ", 1, AbilityTried::EveryPass, "馬の頭のよさを表します。"},                 // 31
    {"愛情", 1, AbilityTried::EveryPass, "馬が持つ愛情を表します。"},                  // 32
}};

namespace {

// Below 0, the levels 0 to 6, above 6.
constexpr std::array<LevelLook, 9> kLevelLooks = {{
    {"―", Colour{48, 153, 48}},    // below 0
    {"…", Colour{80, 187, 80}},    // 0
    {"×", Colour{96, 204, 96}},    // 1
    {"▲", Colour{112, 221, 112}},  // 2
    {"△", Colour{128, 238, 128}},  // 3
    {"○", Colour{144, 255, 144}},  // 4
    {"◎", Colour{160, 255, 160}},  // 5
    {"☆", Colour{176, 255, 176}},  // 6
    {"", Colour{0, 0, 0}},         // above 6
}};

}  // namespace

// The three distance rules cover every distance without a gap: 1700 is short, 1701 and 2300 are
// middle, and 2301 is long. A Surface outside 0..2 matches none of the surface rules, and Going of
// 2 or less never tries WetGoing.
bool IsTriedAfter(AbilityTried when, const RaceData& race) {
  switch (when) {
    case AbilityTried::ShortDistance: return race.Distance <= 1700;
    case AbilityTried::MiddleDistance: return race.Distance > 1700 && race.Distance <= 2300;
    case AbilityTried::LongDistance: return race.Distance > 2300;
    case AbilityTried::Turf: return race.Surface == 0;
    case AbilityTried::Dirt: return race.Surface == 1;
    case AbilityTried::Hurdles: return race.Surface == 2;
    case AbilityTried::WetGoing: return race.Going > 2;
    case AbilityTried::TopClass: return race.RaceClass > 6;
    case AbilityTried::EveryPass: return true;
    case AbilityTried::Never: return false;
  }
  // Reached only for a value outside the listed enumerators, for example one cast from a damaged
  // integer; such an ability is not tried.
  return false;
}

// Level L in 0..6 reads entry L + 1, so level 0 gives "…" and level 6 gives "☆". A level of -3
// reads entry 0. A level of 7 or more reads entry 8, which has an empty symbol and black. The nine
// entries must stay equal to kTopAbilityLevel + 3.
const LevelLook& LevelLookOf(Integer level) {
  if (level < 0) return kLevelLooks.front();
  if (level > kTopAbilityLevel) return kLevelLooks.back();
  // After the two guards the level is 0..6, so the index stays within 1..7.
  return kLevelLooks[static_cast<std::size_t>(level) + 1];
}

}  // namespace zekra
