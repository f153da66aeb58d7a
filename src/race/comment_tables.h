#pragma once

#include <array>
#include <cstddef>

#include "state/integer_math.h"

namespace zekra::comment_tables {

enum class Compare { Below, AtMost, Equal };

// One column of a row: its phrase is taken when the looked-up value passes
// the test against `limit`.
struct PhraseColumn {
  Compare compare = Compare::Below;
  Integer limit = 0;
  const char* phrase = nullptr;
};

inline constexpr std::size_t kMostColumns = 6;
inline constexpr std::size_t kBands = 6;
inline constexpr std::size_t kTopics = 5;

// The columns in the order they are tried (unused ones at the end have no
// phrase), then the phrase when none of them passes.
struct PhraseRow {
  std::array<PhraseColumn, kMostColumns> columns;
  const char* otherwise = nullptr;
};

using TopicRows = std::array<PhraseRow, kBands>;

// Rows by topic (0 Power, 1 Guts, 2 Speed, 3 Stamina, 4 the last three
// places) and band. Topic 3's bands 4 and 5 are the closers' rows
// (RunningStyle 2 or more).
extern const std::array<TopicRows, kTopics> kTopicRows;
// Topic 3's bands 4 and 5 for a front runner (RunningStyle below 2).
extern const std::array<PhraseRow, 2> kFrontRunnerStaminaRows;

// The row a runner's comment is looked up in.
const PhraseRow& PhraseRowFor(Integer topic, Integer band, Integer runningStyle);

}  // namespace zekra::comment_tables
