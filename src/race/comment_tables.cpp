/*
 * Holds the race card's phrase tables and picks a row for a topic and a band. Each PhraseRow is a
 * list of columns, each with a comparison tag, a limit and a phrase, followed by one trailing
 * phrase. The helpers below, atMost and equal tag a column Compare::Below, AtMost or Equal.
 * kTopicRows has six band rows for each of five topics. PhraseRowFor swaps in
 * kFrontRunnerStaminaRows for the stamina topic's top two bands when the running style is below 2.
 */
#include "race/comment_tables.h"

#include <cstddef>

// The comments of the race card: short phrases keyed on a runner's standing
// in the field (the band) and one of its stats (the topic).

namespace zekra::comment_tables {

namespace {

// The three helpers only fill in the comparison tag, so each table column reads as a comparison,
// its limit and its phrase.
constexpr PhraseColumn below(Integer limit, const char* phrase) {
  return {Compare::Below, limit, phrase};
}
constexpr PhraseColumn atMost(Integer limit, const char* phrase) {
  return {Compare::AtMost, limit, phrase};
}
constexpr PhraseColumn equal(Integer limit, const char* phrase) {
  return {Compare::Equal, limit, phrase};
}

}  // namespace

// Indexed [topic][band]. Rows hold five columns, except band 5 of topics 0 and 1, which hold six
// with higher limits. Within a row the limits rise from left to right, and the trailing phrase
// stands outside the columns. Topic 1, band 5 ends with two AtMost columns after four Below ones.
const std::array<TopicRows, kTopics> kTopicRows = {
    // Topic 0: Power.
    TopicRows{
        PhraseRow{{below(40, "出遅れる"), below(60, "無理必死"), below(80, "どこまで"),
                   below(100, "素質は有"), atMost(120, "出走は良")},
                  "出足鋭い"},
        PhraseRow{{below(30, "出遅れる"), below(60, "見劣り"), below(80, "素質劣る"),
                   below(100, "相手強い"), atMost(120, "出走得意")},
                  "脚力脅威"},
        PhraseRow{{below(30, "出走課題"), below(60, "今回見送"), below(80, "相手強い"),
                   below(100, "期待薄"), atMost(120, "穴候補")},
                  "出走得意"},
        PhraseRow{{below(40, "出走苦手"), below(60, "なかなか"), below(80, "間違えば"),
                   below(100, "センス有"), atMost(120, "素質脅威")},
                  "出走得意"},
        PhraseRow{{below(30, "資質無い"), below(60, "状態良好"), below(80, "能力脅威"),
                   below(100, "素質高い"), atMost(120, "能力脅威")},
                  "出走得意"},
        PhraseRow{{below(30, "追上げる"), below(60, "後半期待"), below(90, "センス有"),
                   below(110, "出走で差"), below(130, "出走得意"), below(150, "出走確定")},
                  "伝説創造"},
    },
    // Topic 1: Guts.
    TopicRows{
        PhraseRow{{below(20, "根性疑問"), below(30, "どこまで"), below(60, "体力は有"),
                   below(80, "力不足か"), atMost(120, "粘り認め")},
                  "風向けば"},
        PhraseRow{{below(20, "根性微妙"), below(40, "力負け"), below(60, "せいぜい"),
                   below(80, "入賞狙い"), atMost(120, "望み有る")},
                  "展開頼み"},
        PhraseRow{{below(20, "我慢無い"), below(40, "まだ無謀"), below(60, "見送濃厚"),
                   below(80, "ここでは"), atMost(120, "息は良い")},
                  "鈍く光る"},
        PhraseRow{{below(20, "欠点有り"), below(40, "ここでは"), below(60, "望み有る"),
                   below(80, "粘り有る"), atMost(120, "粘り脅威")},
                  "心肺系良"},
        PhraseRow{{below(20, "調教不足"), below(40, "能力非凡"), below(60, "大い期待"),
                   below(80, "力上手"), atMost(120, "粘り尋常")},
                  "根性脅威"},
        PhraseRow{{below(50, "根性不安"), below(70, "粘り有り"), below(90, "根性多大"),
                   below(110, "粘り脅威"), atMost(130, "負けん気"), atMost(150, "根性勝負")},
                  "並走不可"},
    },
    // Topic 2: Speed.
    TopicRows{
        PhraseRow{{below(80, "足が無い"), below(100, "脚力不足"), below(120, "せいぜい"),
                   below(140, "どこまで"), atMost(160, "相手悪い")},
                  "脚力頼み"},
        PhraseRow{{below(50, "見劣り"), below(80, "魅力無し"), below(100, "どうか"),
                   below(130, "足は有る"), atMost(150, "追上警戒")},
                  "脚力脅威"},
        PhraseRow{{below(80, "脚力不足"), below(100, "せいぜい"), below(120, "どこまで"),
                   below(140, "素質脅威"), atMost(160, "能力光が")},
                  "鋭く光る"},
        PhraseRow{{below(80, "能力非凡"), below(100, "どうか"), below(120, "能力非凡"),
                   below(140, "脚力要注"), atMost(160, "脚力脅威")},
                  "電光石火"},
        PhraseRow{{below(80, "足がない"), below(100, "状態上手"), below(120, "脚力有る"),
                   below(140, "追上期待"), atMost(160, "脚力魅力")},
                  "脚力脅威"},
        PhraseRow{{below(100, "脚が不安"), below(120, "脚力有る"), below(140, "脚力強靭"),
                   below(160, "脚力脅威"), atMost(180, "世界の脚")},
                  "剛脚炸裂"},
    },
    // Topic 3: Stamina; bands 4 and 5 as a closer runs them.
    TopicRows{
        PhraseRow{{below(80, "もたない"), below(100, "追上無理"), below(120, "力不足"),
                   below(140, "相手強い"), atMost(160, "相手悪い")},
                  "体力頼み"},
        PhraseRow{{below(80, "正に大穴"), below(100, "期待薄"), below(120, "力不足"),
                   below(140, "相手強い"), atMost(160, "粘り違う")},
                  "馬体魅力"},
        PhraseRow{{below(80, "期待微か"), below(100, "見送無難"), below(120, "一枚下手"),
                   below(140, "舞台負け"), atMost(160, "相手強豪")},
                  "望み有る"},
        PhraseRow{{below(80, "体力不安"), below(100, "状態微良"), below(120, "能力非凡"),
                   below(140, "潜在有り"), atMost(160, "底力脅威")},
                  "最後も伸"},
        PhraseRow{{below(80, "後半不安"), below(100, "能力上位"), below(120, "力強い"),
                   below(140, "走り安定"), atMost(160, "能力脅威")},
                  "後半期待"},
        PhraseRow{{below(80, "体力不安"), below(100, "力有る"), below(120, "一枚上手"),
                   below(140, "追上げる"), atMost(160, "追込一閃")},
                  "他馬一蹴"},
    },
    // Topic 4: the sum of the last three finishing places. The last column,
    // up to 48, also takes any larger sum.
    TopicRows{
        PhraseRow{{equal(0, "見所無し"), atMost(3, "前回好走"), atMost(6, "ここでは"),
                   atMost(12, "狙えない"), atMost(24, "最近不調")},
                  "無理必死"},
        PhraseRow{{equal(0, "当然見送"), atMost(3, "ここでは"), atMost(6, "一発ある"),
                   atMost(12, "中穴狙い"), atMost(24, "ほぼない")},
                  "まず無理"},
        PhraseRow{{equal(0, "興味有る"), atMost(3, "成績優秀"), atMost(6, "躍進微妙"),
                   atMost(12, "見送無難"), atMost(24, "どこまで")},
                  "変化なし"},
        PhraseRow{{equal(0, "能力非凡"), atMost(3, "舞台挑戦"), atMost(6, "注目所だ"),
                   atMost(12, "健闘期待"), atMost(24, "良化期待")},
                  "変り期待"},
        PhraseRow{{equal(0, "期待多大"), atMost(3, "疾風迅雷"), atMost(6, "差は無い"),
                   atMost(12, "調子上々"), atMost(24, "走り変る")},
                  "ここなら"},
        PhraseRow{{equal(0, "機は熟す"), atMost(3, "連勝街道"), atMost(6, "本命狙い"),
                   atMost(12, "期待上々"), atMost(24, "変身期待")},
                  "生れ変り"},
    },
};

// Topic 3, bands 4 and 5, as a front runner runs them.
const std::array<PhraseRow, 2> kFrontRunnerStaminaRows = {
    PhraseRow{{below(80, "出走次第"), below(100, "力有る"), below(120, "能力上位"),
               below(140, "逃げれば"), atMost(160, "逃げるか")},
              "追わせぬ"},
    PhraseRow{{below(80, "体力不安"), below(100, "力有る"), below(120, "体力上位"),
               below(140, "粘りある"), atMost(160, "逃げ切る")},
              "追走徒労"},
};

// A style below 2, including −1, selects the front-runner rows. Example: topic 3, band 5, style 1
// returns kFrontRunnerStaminaRows[1], while the same topic and band with style 2 returns
// kTopicRows[3][5]. Bands 0 to 3 of topic 3 and every band of the other topics come from
// kTopicRows.
const PhraseRow& PhraseRowFor(Integer topic, Integer band, Integer runningStyle) {
  // A negative topic or band becomes a huge size_t, so at() throws out_of_range, just as it does
  // for a topic above 4 or a band above 5.
  const auto t = static_cast<std::size_t>(topic);
  const auto b = static_cast<std::size_t>(band);
  // b − 4 maps band 4 to row 0 and band 5 to row 1; the band >= 4 test keeps the subtraction from
  // wrapping.
  if (topic == 3 && band >= 4 && runningStyle < 2) return kFrontRunnerStaminaRows.at(b - 4);
  return kTopicRows.at(t).at(b);
}

}  // namespace zekra::comment_tables
