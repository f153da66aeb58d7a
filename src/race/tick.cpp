#include "race/tick.h"

#include <array>

#include "race/interactions.h"
#include "race/race_view.h"
#include "race/tick_arithmetic.h"

namespace zekra {

namespace {

using namespace tick_arithmetic;

constexpr double kDrag = 0.65 / 15;
constexpr int kStartCommentTicks[] = {80, 100};

// How a cruising runner's stamina feels its distance from the field centre,
// by running style −1..4 and band of Gap.
constexpr std::array<std::array<int, 11>, 6> kCruiseComfort = {{
    {-5, -4, -3, -2, -1, 0, 1, 3, 5, 7, 10},
    {-4, -3, -2, -1, 0, 1, 3, 5, 7, 7, 5},
    {-3, -2, -1, 0, 1, 3, 5, 5, 4, 4, 3},
    {0, 1, 2, 3, 3, 2, 2, 1, 1, 0, 0},
    {2, 3, 3, 3, 2, 2, 1, 1, 0, 0, 0},
    {3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0},
}};

std::size_t comfortBand(Integer gap) {
  if (gap < -25) return 0;
  if (gap < -5) return static_cast<std::size_t>((gap + 25) / 5 + 1);
  if (gap < 5) return 5;
  if (gap < 25) return static_cast<std::size_t>((gap - 5) / 5 + 6);
  return 10;
}

struct Pushes {
  double push1, push2, push3, push4;
};

void cruise(RaceState& race, std::size_t i, const Pushes& p, Integer gap, double keenness,
            Rng& rng) {
  const ZekraRecord& runner = race.Entrants[i];
  double& stamina = race.StaminaLeft[i];
  double& velocity = race.Velocity[i];
  Integer& excitement = race.Excitement[i];
  if (runner.RunningStyle >= -1 && runner.RunningStyle <= 4) {
    stamina += kCruiseComfort[static_cast<std::size_t>(runner.RunningStyle + 1)][comfortBand(gap)];
  }
  const auto r = static_cast<double>(rng.next());
  if (r * 100 + keenness - runner.AbilityBlock.Abilities[30] / 12.0 > 100) {
    excitement = checked(excitement + 50);  // a keen horse pulls hard
  }
  if (excitement > 90) {
    stamina -= 74;
    velocity += (p.push4 + p.push3) / 2;
    excitement = checked(excitement - 4);
  } else if (excitement > 60) {
    stamina -= 50;
    velocity += p.push3;
    excitement = checked(excitement - 3);
  } else if (excitement > 30) {
    stamina -= 24;
    velocity += p.push2;
    excitement = checked(excitement - 2);
  } else {
    stamina -= 3;
    velocity += p.push1;
    if (excitement > 0) excitement = checked(excitement - 1);
  }
  if (stamina < 2000) stamina = 2000;  // a cruising runner keeps its reserve
}

// The push and the stamina it costs, by the phase of the race.
void pushByPhase(RaceState& race, std::size_t i, const Pushes& p, Integer gap, Integer remaining,
                 double keenness, Rng& rng) {
  const RaceData& def = race.RaceDef;
  const auto n = static_cast<std::size_t>(def.Runners);
  const double centre = race.FieldCentre;
  const ZekraRecord& runner = race.Entrants[i];
  const Integer s = runner.RunningStyle;
  const Integer c = def.RaceClass;
  const double sd = race.StartDelay[i];
  double& stamina = race.StaminaLeft[i];
  double& velocity = race.Velocity[i];
  const double position = race.Position[i];

  if (stamina <= 0 && centre >= def.Distance / 2.0) {
    // Spent: dragged along by everyone ahead.
    velocity += p.push1;
    for (std::size_t j = 1; j <= n; ++j) {
      if (race.Position[j] > position) {
        stamina -= 3;
        velocity += (race.Position[j] - position - 30) / 2000 * p.push1;
      }
    }
  } else if (2 * sd + 25 - checked(5 * s) > centre) {
    stamina -= 99;
    velocity += (3 - centre / 10) * p.push4;
  } else if (15 * sd + 200 - checked(50 * s) > centre) {
    stamina -= 73;
    velocity += p.push4;
  } else if (10 * sd + 300 - checked(50 * s) > centre) {
    stamina -= 35;
    velocity += p.push3;
  } else if (centre < checked(checked(400 - checked(50 * s)) + checked(3 * gap))) {
    stamina -= 15;
    velocity += p.push2;
  } else if (remaining > checked(checked(700 - checked(3 * gap)) - checked(10 * s))) {
    cruise(race, i, p, gap, keenness, rng);
  } else {
    const Integer threeGaps = checked(3 * gap);
    const Integer runIn = checked(remaining - checked(40 * c));
    if (runIn > checked(checked(450 - threeGaps) - checked(10 * s))) {
      stamina -= 12;
      velocity += p.push2;
    } else if (runIn > checked(checked(350 - threeGaps) - checked(20 * s))) {
      stamina -= 35;
      velocity += p.push3;
    } else if (runIn > checked(checked(250 - threeGaps) - checked(30 * s))) {
      stamina -= 50;
      velocity += (p.push4 + p.push3) / 2;
    } else {
      stamina += runner.Guts / 6.0;
      // Both sides are worked out, as the game does.
      const bool holdsOn = checked(remaining - checked(30 * c)) >= checked(checked(40 * s) + 150);
      const bool shortOfBreath = stamina <= checked(10 * remaining);
      if (holdsOn || shortOfBreath) {
        stamina -= 15;
        velocity += p.push1;
      } else {
        stamina -= 73;
        velocity += p.push4;
      }
    }
  }
}

// The running mean of the field centre after its i-th runner.
double meanWith(double centre, double position, std::size_t i) {
  return (position + centre * static_cast<double>(i - 1)) / static_cast<double>(i);
}

void runnerTick(RaceState& race, std::size_t i, double& tickPush, double keenness,
                Integer remaining, Rng& rng) {
  const RaceData& def = race.RaceDef;
  const Integer distance = def.Distance;
  double& stamina = race.StaminaLeft[i];
  double& velocity = race.Velocity[i];
  double& position = race.Position[i];

  if (race.StartDelay[i] >= race.Tick) {
    // Still in the gate, carried along by the push of the runner before it.
    stamina -= 10;
    velocity += tickPush;
    position += velocity;
  } else {
    const double base = race.BaseSpeed[i];
    const double power = race.PushPower[i];
    Pushes p{};
    p.push1 = (base / distance / 40 + 0.75) / 16;
    p.push2 = p.push1 + power / 120;
    p.push3 = p.push2 + power / 120;
    p.push4 = p.push3 + power / 120;
    const double fade = (1 - race.Entrants[i].Guts / 4000.0) * 0.9 / 15;
    const Integer gap = nearest(position - race.FieldCentre);
    tickPush = p.push1;

    pushByPhase(race, i, p, gap, remaining, keenness, rng);
    if (distance - position < 400) velocity += p.push1 / 200 * race.Lane[i];  // the home stretch
    Interactions(race, i, p.push1, fade, rng);
    position += velocity;
    LaneChange(race, i);
    position -= TurnLoss(def, position, race.Lane[i]);
    velocity -= stamina > 0 ? kDrag / 5 : kDrag / 3;
    if (velocity > base / 3) velocity -= (velocity - base) * kDrag;
    if (velocity < base && race.FieldCentre > 400) {
      stamina -= 10;
      velocity = (velocity + base) / 2;
    }
    ShowSplitTime(race, i);
  }
  if (stamina < -30000) stamina = -30000;
}

}  // namespace

void RaceTick(RaceState& race, Rng& rng) {
  const RaceData& def = race.RaceDef;
  const auto n = static_cast<std::size_t>(def.Runners);
  const Integer distance = def.Distance;
  const double keenness = checked(5000 - distance) / 2000.0;
  const Integer remaining = nearest(distance - race.FieldCentre);  // the same for every runner
  for (const int tick : kStartCommentTicks) {
    if (race.Tick == tick) race.calls->startComment(race, race.Tick);
  }
  const bool tactics = race.Tick == distance / 5 || race.Tick == checked(2 * distance) / 5;

  double tickPush = 0;
  // A runner's position is final once its turn is over, so the new field
  // centre is averaged as the field goes, where its divisions overlap the next
  // runner's work. It takes effect after the last gate, as UpdateFieldCentre.
  double centre = race.FieldCentre;
  for (std::size_t i = 1; i <= n; ++i) {
    if (tactics) PositionalTactics(race, i);
    runnerTick(race, i, tickPush, keenness, remaining, rng);
    centre = meanWith(centre, race.Position[i], i);
  }

  race.FieldCentre = centre;
  DrawCourse(race);
  for (std::size_t i = 1; i <= n; ++i) {
    if (race.Position[i] > distance) {
      PlaceFinishers(race);
      break;
    }
  }
  if (race.PlacesGiven == 0) ShowRaceClock(race);
  ++race.Tick;
  DrawBars(race);
}

void UpdateFieldCentre(RaceState& race) {
  double centre = race.FieldCentre;
  const auto n = static_cast<std::size_t>(race.RaceDef.Runners);
  for (std::size_t i = 1; i <= n; ++i) centre = meanWith(centre, race.Position[i], i);
  race.FieldCentre = centre;
}

void PlaceFinishers(RaceState& race) {
  const auto n = static_cast<std::size_t>(race.RaceDef.Runners);
  const double distance = race.RaceDef.Distance;
  std::array<std::size_t, kRaceSlots> finishers{};
  std::size_t count = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (race.Position[i] <= distance || race.place(i) != 0) continue;
    std::size_t slot = count++;
    finishers[slot] = i;
    // Further past the line goes first; equal positions keep gate order.
    while (slot > 0 && race.Position[finishers[slot - 1]] < race.Position[i]) {
      finishers[slot] = finishers[slot - 1];
      finishers[--slot] = i;
    }
  }
  if (count == 0) return;
  if (race.PlacesGiven == 0 && race.view.Timer3) {
    race.view.Timer3 = false;
    race.view.Timer4 = true;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const auto gate = static_cast<Integer>(finishers[k]);
    if (race.PlacesGiven == 0) {
      race.view.LTimeFast.append(race.view.LTime);
      race.calls->announceWinner(race, gate);
    } else if (race.PlacesGiven == 1) {
      race.calls->announceSecond(race, gate);
    }
    race.PlacesGiven = checked(race.PlacesGiven + 1);
    race.Entrants[finishers[k]].RecentPlaces[0] = race.PlacesGiven;
    AddToResultLine(race.view, race.PlacesGiven, gate);
  }
  // Every tick draws, so a tick after the last place would settle the race
  // differently by how late the result timer fires: the race stops ticking
  // here, and the result timer ends it on its next firing.
  if (race.PlacesGiven >= race.RaceDef.Runners) race.view.Timer1 = false;
}

bool FinishRace(RaceState& race) {
  const auto n = static_cast<std::size_t>(race.RaceDef.Runners);
  for (std::size_t i = 1; i <= n; ++i) {
    if (race.place(i) == 0) return false;
  }
  UpdateFieldCentre(race);
  DrawCourse(race);
  race.view.Timer1 = false;
  race.view.Timer4 = false;
  race.calls->showMoney(race);
  return true;
}

}  // namespace zekra
