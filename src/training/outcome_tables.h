#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/integer_math.h"

namespace zekra {

// One band of a report table: the texts of every grade up to `upTo`.
struct GradeText {
  int upTo;
  std::string_view text;
};

// Training reports by grade, lowest band first; the last band has no upper end.
extern const std::vector<GradeText> kTrainingMessages;
// Grades 38 to 41 speak of the latest race: won, none run yet, or any other.
inline constexpr int kRaceTalkLow = 38;
inline constexpr int kRaceTalkHigh = 41;
extern const std::string_view kAfterWinMessage;
extern const std::string_view kBeforeFirstRaceMessage;
extern const std::string_view kAfterDefeatMessage;

// One band of a feed's outcome table: the code for every draw up to `upTo`.
struct FeedBand {
  int upTo;
  Integer code;
};

// The outcome bands of feeds 0 to 11 by the draw e = 0..30 ("無し" has none).
extern const std::array<std::vector<FeedBand>, 12> kFeedOutcomes;

inline constexpr Integer kLowestFeedOutcome = -1;
// The report of each feed outcome, codes -1 to 16 in order.
extern const std::array<std::string_view, 18> kFeedOutcomeTexts;

}  // namespace zekra
