#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "race/race_state.h"
#include "state/integer_math.h"
#include "state/rng.h"
#include "state/zekra_record.h"

namespace zekra {

// The odds' strength S of a runner with its form rating, before the field's
// floor and spread.
double RunnerStrength(Integer rating, const ZekraRecord& runner);

struct RunnerOdds {
  std::optional<double> raw;  // 100/Q; none when the runner's share Q is 0
  double shown = 0;

  friend bool operator==(const RunnerOdds&, const RunnerOdds&) = default;
};

// The odds of a field from its strengths, in gate order: the floor, the
// spread, the scale search and the odds, with a draw for each runner whose
// raw odds are above 1000.
std::vector<RunnerOdds> OddsFromStrengths(std::span<const double> strengths, Rng& rng);

// The odds shown for raw odds 100/Q; none (a share of 0) counts as above
// 1000. Draws once when the raw odds are above 1000.
double ShownOdds(std::optional<double> raw, Rng& rng);

// The odds as the card writes them: "#0.0", the nearest tenth, an exact
// half to the even tenth.
std::string OddsText(double odds);

// The win odds (Label8) of every runner, in gate order; the strength and the
// raw odds go into the row's figures.
void WriteOze(RaceState& race, Rng& rng);

}  // namespace zekra
