/*
 * Runs one whole race without a display. RunRaceHeadless plays the race that SetUpRace built,
 * hands the finished RaceState to a callback once, then settles the week. The fixture fixes a
 * seeded horse and a race week, so the tests can check that the callback sees final places on a
 * horse not yet settled, and that nothing runs or draws when no race waits.
 */
#include "race/headless_race.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "race/race_state.h"
#include "race/set_up.h"
#include "state/headless_host.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

constexpr Integer kRaceWeek = 51;

struct RaceWeek {
  // rng and host are declared before game, so they exist when Game takes them; seed 31 makes every
  // run repeat.
  RaceWeek() : rng(31), game(rng, host, GamePaths{"/nonexistent", "/nonexistent"}) {
    game.MyZekra = testing::careHorse();
    game.MyZekra.GameTime = kRaceWeek;
    game.MyZekra.WeeksLeft = checked(kCareerWeeks - kRaceWeek);
    // The horse stays entered for this week until settling turns EntryWeek to -1.
    game.MyZekra.EntryWeek = kRaceWeek;
  }

  SeededRng rng;
  HeadlessHost host;
  Game game;
};

TEST(HeadlessRace, TheFinishedRaceIsSeenOnceJustBeforeItIsSettled) {
  RaceWeek week;
  Game& game = week.game;
  // The race is built inside game.Race, where RunRaceHeadless looks for it.
  SetUpRace(game, game.Race.emplace());

  int seen = 0;
  Integer place = 0;
  const bool ran = RunRaceHeadless(game, [&](const RaceState& race) {
    ++seen;
    for (std::size_t gate = 1; gate <= static_cast<std::size_t>(race.runners()); ++gate) {
      EXPECT_GE(race.place(gate), 1) << "gate " << gate;
    }
    place = race.place(static_cast<std::size_t>(race.PlayerGate));
    EXPECT_NE(race.view.LTimeFast, RaceView{}.LTimeFast);  // the winner's time is up
    EXPECT_TRUE(race.view.Command1Visible);                // "牧場へ" waits
    EXPECT_EQ(game.MyZekra.EntryWeek, kRaceWeek);          // nothing settled yet
  });

  // Settling clears Race, stores the player's place as the newest RecentPlaces entry, sets
  // EntryWeek to -1 and moves time on by one week.
  ASSERT_TRUE(ran);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(game.Race.has_value());
  EXPECT_EQ(game.MyZekra.RecentPlaces[0], place);
  EXPECT_EQ(game.MyZekra.EntryWeek, -1);
  EXPECT_EQ(game.MyZekra.GameTime, kRaceWeek + 1);
}

TEST(HeadlessRace, WithoutARaceWaitingNothingIsSeen) {
  RaceWeek week;
  int seen = 0;
  // With game.Race empty the run returns false before drawing any number.
  EXPECT_FALSE(RunRaceHeadless(week.game, [&seen](const RaceState&) { ++seen; }));
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(week.rng.drawsUsed(), 0U);
}

}  // namespace
}  // namespace zekra
