#include "race/tick.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/tick_arithmetic.h"
#include "race_fixture.h"

namespace zekra {
namespace {

using testing::handBuiltRace;

constexpr double kDrag = 0.65 / 15;

// What the race hands over, in order.
class RecordingCalls final : public RaceCalls {
 public:
  void startComment(RaceState&, std::int32_t tick) override {
    calls.push_back("start " + std::to_string(tick));
  }
  void announceWinner(RaceState& race, Integer gate) override {
    calls.push_back("winner " + std::to_string(gate) + " " + race.view.LTimeFast);
  }
  void announceSecond(RaceState&, Integer gate) override {
    calls.push_back("second " + std::to_string(gate));
  }
  void showMoney(RaceState&) override { calls.push_back("money"); }
  std::vector<std::string> calls;
};

TEST(RaceTick, EachPhaseCostsItsStamina) {
  struct Case {
    const char* phase;
    double centre;
    Integer style;
    double stamina;
    double after;
  };
  // One runner of 2000 m, at the field centre, out of the gate; its own
  // interactions draw nothing useful (no chase, duel or crowding).
  const Case cases[] = {
      {"break", 10, 0, 5000, 4901},
      {"early dash", 100, 0, 5000, 4927},
      {"settling", 250, 0, 5000, 4965},
      {"taking position", 350, 0, 5000, 4985},
      {"cruise: comfort +1, calm −3", 1000, 0, 5000, 4998},
      {"cruise below its reserve", 1000, 0, 2001, 2000},
      {"spent only from half way: cruise", 900, 0, -100, 2000},
      {"spent, nobody ahead", 1000, 0, -100, -100},
      {"long run-in", 1400, 0, 5000, 4988},
      {"run-in", 1600, 0, 5000, 4965},
      {"drive", 1700, 0, 5000, 4950},
      {"final spurt, holding on", 1800, 0, 5000, 4995},
      {"final spurt, flat out", 1850, 2, 5000, 4937},
      {"final spurt, short of breath", 1850, 2, 1000, 995},
  };
  for (const Case& c : cases) {
    RaceState race = handBuiltRace(1);
    race.FieldCentre = c.centre;
    race.Position[1] = c.centre;
    race.Velocity[1] = 1;
    race.StaminaLeft[1] = c.stamina;
    race.Entrants[1].RunningStyle = c.style;
    std::vector<float> draws;
    const bool cruising = c.centre == 1000 || c.centre == 900;
    if (cruising && c.stamina != -100) draws.push_back(0.5F);  // keenness stays calm
    if (c.centre == 900) draws.push_back(0.5F);
    draws.push_back(0.9F);                       // no chase
    if (c.centre > 1700) draws.push_back(0.1F);  // no duel with itself
    draws.push_back(0.9F);                       // no crowding
    ScriptedRng rng(draws);
    RaceTick(race, rng);
    EXPECT_EQ(rng.drawsLeft(), 0U) << c.phase;
    EXPECT_DOUBLE_EQ(race.StaminaLeft[1], c.after) << c.phase;
  }
}

TEST(RaceTick, AStyleFarOutOfRangeOverflowsInTheEarlyLines) {
  // 5 × −7000 leaves 16 bits on the break's line, 50 × −700 on the early
  // dash's (its break line is 3525 m, behind the centre): the tick stops there,
  // before the runner has spent anything.
  struct Case {
    Integer style;
    double centre;
  };
  for (const Case c : {Case{-7000, 10}, Case{-700, 3600}}) {
    RaceState race = handBuiltRace(1, 4000);
    race.FieldCentre = c.centre;
    race.Position[1] = c.centre;
    race.Entrants[1].RunningStyle = c.style;
    ScriptedRng rng({});
    EXPECT_THROW(RaceTick(race, rng), OverflowError) << c.style;
    EXPECT_EQ(race.StaminaLeft[1], 5000.0) << c.style;
  }
}

TEST(RaceTick, TheBreakPushesHardestEarly) {
  RaceState race = handBuiltRace(1);
  race.FieldCentre = 10;
  race.Position[1] = 10;
  race.Velocity[1] = 1;
  ScriptedRng rng({0.9F, 0.9F});
  RaceTick(race, rng);
  const double push4 = 0.75 / 16 + 3 * 0.6 / 120;
  double velocity = 1 + (3 - 1.0) * push4 - kDrag / 5;
  velocity -= velocity * kDrag;  // drawn toward a base speed of 0
  EXPECT_NEAR(race.Velocity[1], velocity, 1e-12);
  EXPECT_NEAR(race.Position[1], 10 + 1 + 2 * push4, 1e-12);
}

TEST(RaceTick, ASpentRunnerIsDraggedAlongByThoseAhead) {
  RaceState race = handBuiltRace(2);
  race.FieldCentre = 1000;  // half way
  race.Position = {0, 1000, 1130};
  race.Velocity[1] = 1;
  race.StaminaLeft[1] = -100;
  race.StartDelay[2] = 5000;            // gate 2 stands 130 m ahead, still in its gate
  ScriptedRng rng({0.9F, 0.9F, 0.9F});  // chase, crowding with itself, chase
  RaceTick(race, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  // push1 = 0.75/16 = 0.046875; one runner ahead: −3 and (130 − 30)/2000 × push1.
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], -103);
  EXPECT_DOUBLE_EQ(race.Position[1], 1000 + 1.04921875);
  const double dragged = 1.04921875 - kDrag / 3;  // spent: the heavier drag
  EXPECT_DOUBLE_EQ(race.Velocity[1], dragged - dragged * kDrag);
}

TEST(RaceTick, KeennessFlaresAndTheReserveHolds) {
  RaceState race = handBuiltRace(1);
  race.FieldCentre = 1000;
  race.Position[1] = 1000;
  race.StaminaLeft[1] = 5000;
  ScriptedRng flare({0.99F, 0.9F, 0.9F});  // 99 + 1.5 > 100
  RaceTick(race, flare);
  EXPECT_EQ(race.Excitement[1], 48);            // +50, then −2 as it pulls
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 4977);  // +1 − 24
  EXPECT_EQ(flare.drawsLeft(), 0U);

  race.Excitement[1] = 95;
  race.StaminaLeft[1] = 2010;
  race.Position[1] = 1000;
  ScriptedRng hard({0.5F, 0.9F, 0.9F});
  RaceTick(race, hard);
  EXPECT_EQ(race.Excitement[1], 91);
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 2000);  // 2010 + 1 − 74, held at the reserve
}

TEST(RaceTick, InTheGateARunnerSpendsTenAndRidesTheLastPush) {
  RaceState race = handBuiltRace(2);
  race.StartDelay[1] = 0;   // left the gate
  race.StartDelay[2] = 20;  // still in it
  race.Position[1] = 100;
  race.FieldCentre = 50;
  ScriptedRng rng({0.9F, 0.9F, 0.9F});  // gate 1: chase with itself, crowding, chase with 2
  RaceTick(race, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  const double push1 = 0.75 / 16;
  EXPECT_DOUBLE_EQ(race.StaminaLeft[2], 4990);
  EXPECT_DOUBLE_EQ(race.Velocity[2], push1);
  EXPECT_DOUBLE_EQ(race.Position[2], push1);

  // The other way round gate 1 has nothing to ride on.
  RaceState other = handBuiltRace(2);
  other.StartDelay[1] = 20;
  other.StartDelay[2] = 0;
  other.Position[2] = 100;
  other.FieldCentre = 50;
  ScriptedRng rng2({0.9F, 0.9F, 0.9F});
  RaceTick(other, rng2);
  EXPECT_EQ(other.Position[1], 0.0);
  EXPECT_DOUBLE_EQ(other.StaminaLeft[1], 4990);
}

TEST(RaceTick, NobodyLeavesBeforeTickOne) {
  RaceState race = handBuiltRace(1);
  race.Tick = 0;
  race.StartDelay[1] = 0;
  ScriptedRng none({});
  RaceTick(race, none);  // 0 ≥ 0: in the gate
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 4990);
  race.StartDelay[1] = 0.4;
  ScriptedRng started({0.9F, 0.9F});
  RaceTick(race, started);  // tick 1
  EXPECT_EQ(started.drawsLeft(), 0U);
  EXPECT_GT(race.Position[1], 0.0);
}

TEST(RaceTick, TheClockShowsTheTickUntilTheFirstPlace) {
  RaceState race = handBuiltRace(1);
  race.Tick = 1234;
  race.StartDelay[1] = 5000;
  ScriptedRng rng({});
  RaceTick(race, rng);
  EXPECT_EQ(race.view.LTime, "2:3:4");
  EXPECT_EQ(race.Tick, 1235);
  race.PlacesGiven = 1;
  RaceTick(race, rng);
  EXPECT_EQ(race.view.LTime, "2:3:4");
  EXPECT_EQ(race.Tick, 1236);
}

TEST(RaceTick, StartCommentsAtTicks80And100) {
  RecordingCalls calls;
  RaceState race = handBuiltRace(1);
  race.calls = &calls;
  race.StartDelay[1] = 5000;
  ScriptedRng rng({});
  for (race.Tick = 79; race.Tick <= 101;) RaceTick(race, rng);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"start 80", "start 100"}));
}

TEST(RaceTick, PositionalTacticsAtAFifthAndTwoFifths) {
  for (const std::int32_t tick : {399, 400, 800, 801}) {
    RaceState race = handBuiltRace(1);
    race.Tick = tick;
    race.StartDelay[1] = 5000;                        // in the gate: the tactics still apply
    race.Entrants[1].AbilityBlock.Abilities[19] = 3;  // 先行, the band at the centre
    ScriptedRng rng({});
    RaceTick(race, rng);
    const bool fires = tick == 400 || tick == 800;
    EXPECT_DOUBLE_EQ(race.StaminaLeft[1], fires ? 5590 : 4990) << tick;
    EXPECT_DOUBLE_EQ(race.PushPower[1], fires ? 0.6 * 101 / 100 : 0.6) << tick;
  }
}

TEST(UpdateFieldCentre, TheMeanPosition) {
  RaceState race = handBuiltRace(3);
  race.FieldCentre = 999;
  race.Position[1] = 10;
  race.Position[2] = 20;
  race.Position[3] = 40;
  UpdateFieldCentre(race);
  EXPECT_NEAR(race.FieldCentre, 70.0 / 3, 1e-12);
}

TEST(PlaceFinishers, FurthestPastTheLineFirstAndLowerGateOnATie) {
  RecordingCalls calls;
  RaceState race = handBuiltRace(4);
  race.calls = &calls;
  race.view.Timer1 = race.view.Timer3 = true;
  race.view.LTime = "2:3:4";
  race.Position = {0, 2001, 2005, 1990, 2005};
  PlaceFinishers(race);
  EXPECT_TRUE(race.view.Timer1);  // gate 3 still runs
  EXPECT_EQ(race.place(2), 1);
  EXPECT_EQ(race.place(4), 2);  // as far as gate 2: the lower gate goes first
  EXPECT_EQ(race.place(1), 3);
  EXPECT_EQ(race.place(3), 0);
  EXPECT_EQ(race.PlacesGiven, 3);
  EXPECT_EQ(race.view.LRaceKekka, "2-4-1");
  EXPECT_EQ(race.view.LTimeFast, "一着タイム2:3:4");
  EXPECT_FALSE(race.view.Timer3);
  EXPECT_TRUE(race.view.Timer4);
  // Both announcements, even in one tick; the winner's time is there first.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"winner 2 一着タイム2:3:4", "second 4"}));

  race.Position[3] = 2100;
  race.Position[1] = 2200;  // already placed: keeps its place
  PlaceFinishers(race);
  EXPECT_EQ(race.place(3), 4);
  EXPECT_EQ(race.place(1), 3);
  EXPECT_EQ(race.view.LRaceKekka, "2-4-1-3");
  EXPECT_EQ(race.view.LTimeFast, "一着タイム2:3:4");
  EXPECT_EQ(calls.calls.size(), 2U);
  // The last place stops the tick at once; the result timer still has to end
  // the race.
  EXPECT_FALSE(race.view.Timer1);
  EXPECT_TRUE(race.view.Timer4);

  EXPECT_TRUE(FinishRace(race));
  EXPECT_FALSE(race.view.Timer1);
  EXPECT_FALSE(race.view.Timer4);
  EXPECT_EQ(calls.calls.back(), "money");
}

TEST(PlaceFinishers, TheWinnersTimeIsTheClockOfTheTickBefore) {
  RaceState race = handBuiltRace(1);
  race.Tick = 1000;
  race.StartDelay[1] = 5000;
  race.Position[1] = 1992;
  race.Velocity[1] = 5;
  ScriptedRng rng({});
  RaceTick(race, rng);
  EXPECT_EQ(race.place(1), 0);
  EXPECT_EQ(race.view.LTime, "1:40:0");
  RaceTick(race, rng);  // tick 1001 crosses the line
  EXPECT_EQ(race.place(1), 1);
  EXPECT_EQ(race.view.LTimeFast, "一着タイム1:40:0");
  EXPECT_EQ(race.view.LTime, "1:40:0");
  RaceState unfinished = handBuiltRace(2);
  EXPECT_FALSE(FinishRace(unfinished));
}

}  // namespace
}  // namespace zekra

namespace zekra {
namespace {

TEST(TickArithmetic, NearestRoundsAsTheSharedHelper) {
  const double values[] = {-32768.5,
                           -32767.6,
                           -2.5,
                           -1.5,
                           -0.5,
                           -0.49999999999999994,
                           0,
                           0.5,
                           1.5,
                           2.5,
                           3.5,
                           0.49999999999999994,
                           1234.5000001,
                           32766.5,
                           32767.4};
  for (const double x : values) {
    EXPECT_EQ(tick_arithmetic::nearest(x), roundToInteger(x)) << x;
  }
  EXPECT_THROW(tick_arithmetic::nearest(32767.5), OverflowError);
  EXPECT_THROW(tick_arithmetic::nearest(1e9), OverflowError);
  EXPECT_THROW(tick_arithmetic::nearest(std::nan("")), OverflowError);
  EXPECT_EQ(checked(-32768), -32768);
  EXPECT_THROW(checked(32768), OverflowError);
}

}  // namespace
}  // namespace zekra
