/*
 * Writes each runner's comment on the race card. A draw picks a topic, and the runner's rating
 * picks a band from 0 to 5. The topic, band and running style choose a phrase row, and the row
 * gives the first phrase whose test the topic's value passes.
 */
#include "race/comments.h"

#include <algorithm>
#include <cstddef>

#include "race/comment_tables.h"

namespace zekra {

namespace {

using comment_tables::Compare;
using comment_tables::PhraseRow;

// Any topic other than 0 to 3 uses the sum of the three recent places.
Integer valueOfTopic(const ZekraRecord& runner, Integer topic) {
  switch (topic) {
    case 0: return runner.Power;
    case 1: return runner.Guts;
    case 2: return runner.Speed;
    case 3: return runner.Stamina;
    default:
      return checked(checked(runner.RecentPlaces[0] + runner.RecentPlaces[1]) +
                     runner.RecentPlaces[2]);
  }
}

// The final false is reached only for a Compare value outside the three named ones.
bool passes(Compare compare, Integer value, Integer limit) {
  switch (compare) {
    case Compare::Below: return value < limit;
    case Compare::AtMost: return value <= limit;
    case Compare::Equal: return value == limit;
  }
  return false;
}

// The first column without a phrase ends the scan, so any column after it is never tried. Example:
// Below 30, then AtMost 60: a value of 45 takes the second phrase, and 70 takes otherwise.
const char* phraseOf(const PhraseRow& row, Integer value) {
  for (const auto& column : row.columns) {
    if (column.phrase == nullptr) break;
    if (passes(column.compare, value, column.limit)) return column.phrase;
  }
  return row.otherwise;
}

}  // namespace

// Example: min 40, mean 60, max 100 give limits 50, 60 and 80. Then 40 → 0, 45 → 1, 55 → 2, 70 →
// 3, 90 → 4, 100 → 5; a rating of 30, below the min but not equal to it, gives 1.
Integer RatingBand(const RaceData& def, Integer rating) {
  const double lowest = def.RatingMin;
  const double mean = def.RatingMean;
  // Each limit is rounded only once the tests before it have failed.
  if (rating == def.RatingMin) return 0;
  if (rating < roundToInteger((mean - lowest) / 2 + lowest)) return 1;
  if (rating < roundToInteger(mean)) return 2;
  if (rating < roundToInteger((def.RatingMax - mean) / 2 + mean)) return 3;
  if (rating < def.RatingMax) return 4;
  // The highest rating, and any rating a field's own highest does not bound.
  return 5;
}

void WriteComment(RaceState& race, Rng& rng) {
  const std::size_t runners = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<Integer>(race.runners(), 0)), kCardRows - 1);
  // Row 0 of the card is not used; the count is held between 0 and kCardRows−1.
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    const ZekraRecord& runner = race.Entrants[gate];
    CardFigures& figures = race.view.rows[gate].figures;
    // One draw per runner, in gate order.
    figures.topic = floorToInteger(static_cast<double>(rng.next()) * 5);
    figures.band = RatingBand(race.RaceDef, race.RaceDef.Rating[gate]);
    const PhraseRow& row =
        comment_tables::PhraseRowFor(figures.topic, figures.band, runner.RunningStyle);
    race.view.rows[gate].LTanhyou = phraseOf(row, valueOfTopic(runner, figures.topic));
  }
}

}  // namespace zekra
