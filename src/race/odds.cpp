#include "race/odds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "state/shared_helpers.h"

namespace zekra {

namespace {

constexpr double kFloorStart = 10000;
constexpr double kLargestScale = 1000000;
// The card's shares, 100 over the odds, add up to less than this.
constexpr double kMostShares = 120;

// Raises X until the field's shares add up to less than the book allows, or
// X would pass a million; the shares of the last pass.
std::vector<double> sharesOf(const std::vector<double>& spread) {
  std::vector<double> shares(spread.size());
  double scale = 1;
  for (;;) {
    double sum = 0;
    for (std::size_t i = 0; i < spread.size(); ++i) {
      shares[i] = spread[i] / scale;
      sum += shares[i];
    }
    scale = scale * 1.1 + 1;
    if (scale > kLargestScale) scale = kLargestScale;
    if (sum < kMostShares) break;
    scale += 5;
    if (scale > kLargestScale) break;
  }
  return shares;
}

}  // namespace

double RunnerStrength(Integer rating, const ZekraRecord& runner) {
  const auto& abilities = runner.AbilityBlock.Abilities;
  double strength = rating / 10.0;
  strength += abilities[26];               // プライド
  strength += checked(2 * abilities[17]);  // 人気
  strength += abilities[14];               // 貫禄
  strength += AbilityTotal(runner.AbilityBlock) / 6.0;
  return strength;
}

std::vector<RunnerOdds> OddsFromStrengths(std::span<const double> strengths, Rng& rng) {
  double floor = kFloorStart;
  for (const double strength : strengths) floor = std::min(floor, strength);
  std::vector<double> spread(strengths.begin(), strengths.end());
  for (double& strength : spread) strength = std::pow(strength - 0.85 * floor, 3);
  const std::vector<double> shares = sharesOf(spread);

  std::vector<RunnerOdds> odds(shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    // A share of 0 would divide by zero; it is as long a shot as any.
    if (shares[i] != 0) odds[i].raw = 100 / shares[i];
    odds[i].shown = ShownOdds(odds[i].raw, rng);
  }
  return odds;
}

double ShownOdds(std::optional<double> raw, Rng& rng) {
  double odds = raw.value_or(0);
  // A rank outsider gets a long price of its own rather than a wild one.
  if (!raw || odds > 1000) odds = 100 * static_cast<double>(rng.next()) + 999.9;
  if (odds > 100) odds = (odds - 100) / 9 + 100;
  if (odds <= 1) odds = 1.1;
  return odds;
}

std::string OddsText(double odds) {
  std::array<char, 64> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), odds, std::chars_format::fixed, 1)
          .ptr;
  return std::string(buffer.data(), end);
}

void WriteOze(RaceState& race, Rng& rng) {
  const std::size_t runners = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<Integer>(race.runners(), 0)), kCardRows - 1);
  std::vector<double> strengths(runners);
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    strengths[gate - 1] = RunnerStrength(race.RaceDef.Rating[gate], race.Entrants[gate]);
    race.view.rows[gate].figures.strength = strengths[gate - 1];
  }
  const std::vector<RunnerOdds> odds = OddsFromStrengths(strengths, rng);
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    race.view.rows[gate].figures.rawOdds = odds[gate - 1].raw;
    race.view.rows[gate].Label8 = OddsText(odds[gate - 1].shown);
  }
}

}  // namespace zekra
