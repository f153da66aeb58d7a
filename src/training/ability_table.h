#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calendar/race_data.h"
#include "state/colour.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {

// The abilities the level-up singles out, by index k of `Abilities`.
inline constexpr std::size_t kDignityAbility = 14;  // 貫禄
inline constexpr std::size_t kPrideAbility = 26;    // プライド
inline constexpr std::size_t kTalentAbility = 27;   // 天性

// The highest level a level-up gives.
inline constexpr Integer kTopAbilityLevel = 6;
// The lowest level 天性 and the recomputed abilities keep.
inline constexpr Integer kLowestAbilityLevel = -1;

// When a level-up pass tries an ability, judged on the race just run.
enum class AbilityTried {
  ShortDistance,   // Distance ≤ 1700
  MiddleDistance,  // 1700 < Distance ≤ 2300
  LongDistance,    // Distance > 2300
  Turf,            // Surface 0
  Dirt,            // Surface 1
  Hurdles,         // Surface 2
  WetGoing,        // Going > 2
  TopClass,        // RaceClass > 6: the ＧⅠ classes, the world race and the championship
  EveryPass,
  Never,  // set at birth only, or recomputed by a formula of its own
};

struct AbilityRow {
  std::string_view NameText;  // the start of the button's caption
  // w, the ability's weight in the level-up chance; none for those never tried.
  std::optional<Integer> Weight;
  AbilityTried Tried;
  std::string_view Explanation;  // shown while the mouse is over the button
};

// The 33 abilities in index order.
extern const std::array<AbilityRow, kAbilityCount> kAbilityTable;

// Whether a pass after `race` tries an ability tried `when`.
bool IsTriedAfter(AbilityTried when, const RaceData& race);

// How a level shows on its button: the symbol after the name, and the colour.
struct LevelLook {
  std::string_view Symbol;
  Colour ButtonColour;
};

// The look of `level`: levels below 0 share one, and so do those above 6,
// which a damaged file can hold.
const LevelLook& LevelLookOf(Integer level);

}  // namespace zekra
