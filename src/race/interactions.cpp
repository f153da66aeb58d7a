#include "race/interactions.h"

#include <cmath>
#include <typeinfo>

namespace zekra {

namespace {

Integer ability(const ZekraRecord& horse, std::size_t k) { return horse.AbilityBlock.Abilities[k]; }

constexpr double kLaneStep = 0.05;
constexpr double kOuterLane = 16;
constexpr double kPi = 3.1415;  // the game's own π
constexpr double kTurnLength = 500;

// The pairwise loop draws once or more per pair; with the game's own
// generator its draws are inlined.
template <class Generator>
void interactionsWith(RaceState& race, std::size_t i, double push1, double fade, Generator& rng) {
  const RaceData& def = race.RaceDef;
  const auto n = static_cast<std::size_t>(def.Runners);
  const Integer distance = def.Distance;
  const double centre = race.FieldCentre;
  const ZekraRecord& runner = race.Entrants[i];
  const double leadLine = checked(distance - 600);
  const double chaseLine = checked(checked(distance - 500) - checked(40 * runner.RunningStyle));
  const double duelLine = checked(distance - 300);
  // Every started runner is alongside itself, so the crowding odds are always asked for.
  const double crowdOdds = 1.0 / checked(ability(runner, 10) + 2);
  const double position = race.Position[i];
  const double lane = race.Lane[i];
  const bool leadersFade = centre > leadLine;
  const bool chasing = centre > chaseLine;
  const bool duelling = centre > duelLine;
  // Worked on locals: the generator cannot see them, so they stay in registers.
  double velocity = race.Velocity[i];
  double stamina = race.StaminaLeft[i];

  // A runner within 2 m: the duel and the crowding, each with a draw of its own.
  const auto alongside = [&](std::size_t j, double apart) {
    const double lanesApart = std::abs(race.Lane[j] - lane);
    if (duelling && apart < 1 && lanesApart <= 3) {
      if (static_cast<double>(rng.next()) > 1.0 / checked(ability(runner, 8) + 2)) {
        velocity += runner.Guts / 20.0 * push1 * ability(runner, 9) / 2000;
        stamina -= checked(100 - runner.Guts) / 20.0;
      }
    }
    if (lanesApart < 2) {
      // Taken without a branch: the draw decides it half the time either way.
      const bool crowded = crowdOdds > static_cast<double>(rng.next());
      stamina -= 3.0 * static_cast<double>(crowded);
    }
  };

  // The runner meets itself too: rules 3 and 4 always find it alongside.
  if (leadersFade || chasing || duelling) {
    const double chaseGain[] = {-0.0, push1 / 40};
    const double chaseCost[] = {0.0, 5.0};
    for (std::size_t j = 1; j <= n; ++j) {
      const double other = race.Position[j];
      if (leadersFade && position > other && position - other > 35) {
        velocity -= fade * (centre - leadLine) / checked(6 * distance);
      }
      const float chase = rng.next();  // drawn for every j
      // Taken without a branch, as the draw would mislead one: adding −0 and
      // taking away +0 leave every value as it is.
      const bool chases = chasing && other > position + 30 && chase < 0.5F;
      velocity += chaseGain[chases];
      stamina -= chaseCost[chases];
      const double apart = std::abs(other - position);
      if (apart < 2) alongside(j, apart);
    }
  } else {
    // Before the run-in only crowding can happen; the chase is drawn for every
    // runner all the same.
    for (std::size_t j = 1; j <= n; ++j) {
      rng.next();
      if (std::abs(race.Position[j] - position) < 2 && std::abs(race.Lane[j] - lane) < 2) {
        const bool crowded = crowdOdds > static_cast<double>(rng.next());
        stamina -= 3.0 * static_cast<double>(crowded);
      }
    }
  }
  race.Velocity[i] = velocity;
  race.StaminaLeft[i] = stamina;
}

}  // namespace

void Interactions(RaceState& race, std::size_t i, double push1, double fade, Rng& rng) {
  if (typeid(rng) == typeid(SeededRng)) {
    // A local copy of the generator keeps its state in registers.
    auto& seeded = static_cast<SeededRng&>(rng);
    SeededRng local = seeded;
    interactionsWith(race, i, push1, fade, local);
    seeded = local;
  } else {
    interactionsWith(race, i, push1, fade, rng);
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

  const double insideFrom = position - 6;
  const double insideTo = position + 8;
  const double blockFrom = position - behind;
  const double blockTo = position + ahead;
  // The runner itself is never just inside itself, but always in its own way.
  // A runner alone in the field has no other runner to wait for: nothing ever
  // holds its inside, so it drifts toward the rail from the start.
  bool insideFree = looksInside || (n == 1 && lane > 0);
  int blocking = looksOutside ? -1 : 0;
  for (std::size_t k = 1; k <= n; ++k) {
    const double otherLane = race.Lane[k];
    // Only a runner in this lane or less than one inside it can be in the way.
    if (!(lane - 1 < otherLane && otherLane <= lane)) continue;
    const double other = race.Position[k];
    if (insideFree && otherLane < lane && insideFrom <= other && other <= insideTo) {
      insideFree = false;
    }
    if (looksOutside && blockFrom < other && other < blockTo) ++blocking;
  }
  if (insideFree) race.Lane[i] -= kLaneStep;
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
