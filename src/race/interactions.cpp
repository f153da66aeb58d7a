#include "race/interactions.h"

#include <cmath>

namespace zekra {

namespace {

Integer ability(const ZekraRecord& horse, std::size_t k) { return horse.AbilityBlock.Abilities[k]; }

constexpr double kLaneStep = 0.05;
constexpr double kOuterLane = 16;
constexpr double kPi = 3.1415;  // the game's own π
constexpr double kTurnLength = 500;

}  // namespace

void Interactions(RaceState& race, std::size_t i, double push1, double fade, Rng& rng) {
  const RaceData& def = race.RaceDef;
  const auto n = static_cast<std::size_t>(def.Runners);
  const Integer distance = def.Distance;
  const double centre = race.FieldCentre;
  const ZekraRecord& runner = race.Entrants[i];
  const double leadLine = checked(distance - 600);
  const double chaseLine = checked(checked(distance - 500) - checked(40 * runner.RunningStyle));
  const double duelLine = checked(distance - 300);
  const double duelOdds = 1.0 / checked(ability(runner, 8) + 2);
  const double crowdOdds = 1.0 / checked(ability(runner, 10) + 2);
  const double position = race.Position[i];
  double& velocity = race.Velocity[i];
  double& stamina = race.StaminaLeft[i];

  // The runner meets itself too: rules 3 and 4 always find it alongside.
  for (std::size_t j = 1; j <= n; ++j) {
    const double other = race.Position[j];
    if (position > other && centre > leadLine && position - other > 35) {
      velocity -= fade * (centre - leadLine) / checked(6 * distance);
    }
    const float chase = rng.next();
    if (chase < 0.5F && centre > chaseLine && other > position + 30) {
      velocity += push1 / 40;
      stamina -= 5;
    }
    const double apart = std::abs(other - position);
    const double lanesApart = std::abs(race.Lane[j] - race.Lane[i]);
    if (apart < 1 && centre > duelLine && lanesApart <= 3) {
      if (static_cast<double>(rng.next()) > duelOdds) {
        velocity += runner.Guts / 20.0 * push1 * ability(runner, 9) / 2000;
        stamina -= checked(100 - runner.Guts) / 20.0;
      }
    }
    if (apart < 2 && lanesApart < 2) {
      if (crowdOdds > static_cast<double>(rng.next())) stamina -= 3;
    }
  }
}

void LaneChange(RaceState& race, std::size_t i) {
  const RaceData& def = race.RaceDef;
  const auto n = static_cast<std::size_t>(def.Runners);
  const double centre = race.FieldCentre;
  const double lane = race.Lane[i];
  const double position = race.Position[i];
  const bool looksInside = centre >= 150 && centre <= checked(def.Distance - 650) && lane > 0;
  const bool looksOutside = lane < kOuterLane;
  const bool homeStraight = centre >= checked(def.Distance - 500);
  const double behind = homeStraight ? 20 : 6;
  const double ahead = homeStraight ? 10 : 8;

  std::size_t insideFree = 0;
  std::size_t blocking = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    if (k == i) continue;
    const double otherLane = race.Lane[k];
    const double other = race.Position[k];
    if (looksInside) {
      const bool justInside = lane - 1 < otherLane && otherLane < lane && position - 6 <= other &&
                              other <= position + 8;
      if (!justInside) ++insideFree;
    }
    if (looksOutside && lane - 1 < otherLane && otherLane <= lane && position - behind < other &&
        other < position + ahead) {
      ++blocking;
    }
  }
  if (looksInside && insideFree + 1 == n) race.Lane[i] -= kLaneStep;
  if (blocking > 0) race.Lane[i] += kLaneStep;
}

double TurnLoss(const RaceData& race, double p, double lane) {
  const Integer d = race.Distance;
  if (p < 250 || p > checked(d - 450)) return 0;
  const double lastTurn = checked(d - 950);
  bool onTurn = false;
  switch (race.DistanceType) {
    case 1: return lane * kPi / checked(d - 700);  // one turn over the whole stretch
    case 2: onTurn = p >= lastTurn; break;
    case 3: onTurn = p < 750 || p >= lastTurn; break;
    case 4: onTurn = (p >= 450 && p < 950) || (p >= 950 && p >= lastTurn); break;
    case 5: onTurn = p < 750 || (p >= 1250 && p < 1750) || (p >= 1750 && p >= lastTurn); break;
    default: break;
  }
  return onTurn ? lane * kPi / kTurnLength : 0;
}

void PositionalTactics(RaceState& race, std::size_t i) {
  const ZekraRecord& runner = race.Entrants[i];
  const double p = race.Position[i];
  const double centre = race.FieldCentre;
  std::size_t k = 21;  // 追い
  int factor = 100;
  double lean = 1;
  if (p > centre + 35) {
    k = 22;  // 特殊走法
    factor = 300;
    lean = -1;
  } else if (p > centre + 20) {
    k = 18;  // 逃げ
    factor = 250;
    lean = -0.5;
  } else if (p >= centre) {
    k = 19;  // 先行
    factor = 200;
    lean = 0;
  } else if (p >= centre - 20) {
    k = 20;  // 差し
    factor = 150;
    lean = 0.5;
  } else if (p >= centre - 35) {
    k = 22;  // 特殊走法
    factor = 50;
    lean = 1.5;
  }
  const Integer a = ability(runner, k);
  race.StaminaLeft[i] += checked(a * factor);
  const double w = a / 3.0 + lean;
  race.PushPower[i] = (w + 100) * race.PushPower[i] / 100;
}

}  // namespace zekra
