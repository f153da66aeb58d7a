#include "records/race_record.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "state/headless_host.h"
#include "support/temporary_folder.h"

namespace zekra {

// The screen prints as its controls, so a failure names the one that differs.
void PrintTo(const RaceRecordScreen& screen, std::ostream* out) {
  const auto colour = [out](const char* name, const std::optional<Colour>& c) {
    *out << ' ' << name << '=';
    if (c) {
      *out << '(' << c->Red << ',' << c->Green << ',' << c->Blue << ')';
    } else {
      *out << "design";
    }
  };
  *out << "TextLog[" << screen.TextLog << "]";
  for (std::size_t k = 0; k < kRaceRecordLines; ++k) {
    *out << " LSeiseki(" << k << ")[" << screen.LSeiseki[k] << "]";
  }
  *out << " LG1WinTime[" << screen.LG1WinTime << "] LRentai[" << screen.LRentai << "]";
  colour("LEurope", screen.LEurope);
  colour("LBritain", screen.LBritain);
  colour("LOsZekra", screen.LOsZekra);
  colour("LMesZekra", screen.LMesZekra);
  *out << " pulse " << screen.PulseLevel << '/' << screen.PulseDirection;
}

namespace {

constexpr std::size_t kCompleted = 3;  // the flag after the three legs of a series

Colour grey(int level) { return Colour{level, level, level}; }

class RaceRecord : public ::testing::Test {
 protected:
  ZekraRecord& horse() { return game.MyZekra; }
  RaceRecordScreen& screen() { return game.FormRaceLog; }

  testing::TemporaryFolder folder;
  ScriptedRng rng{std::vector<float>{}};
  HeadlessHost host;
  Game game{rng, host, GamePaths{folder.path(), {}}};
};

TEST_F(RaceRecord, AHorseThatHasNotRacedShowsZerosAndNoCrownLegs) {
  // What an earlier opening left behind is gone when the screen loads again.
  screen().LEurope = grey(120);
  screen().PulseLevel = 70;
  screen().PulseDirection = -1;
  screen().LRentai = "57";

  LoadRaceRecord(game);

  RaceRecordScreen expected;
  for (std::size_t k = 0; k <= 6; ++k) expected.LSeiseki[k] = " 0- 0- 0- 0";
  for (std::size_t k = 7; k <= 10; ++k) expected.LSeiseki[k] = "―-―-―";
  EXPECT_EQ(screen(), expected);
}

TEST_F(RaceRecord, ARacedHorseShowsItsPlacingsByGradeAndItsCrownLegs) {
  horse().RaceLog = "第3週 皐月賞 1着\n第1週 新馬戦 2着\n";
  horse().Firsts = 3;
  horse().Seconds = 1;
  horse().Thirds = 0;
  horse().Unplaced = 3;
  horse().G1Wins = 2;
  horse().GradeRecord = {
      {{0, 0, 0, 1}, {0, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 2}}};
  horse().CrownProgress = {{
      {1, 1, 1, 1},  // the fillies' crown, complete
      {1, 1, 0, 0},  // 皐月賞 and 日本ダービー won, 菊花賞 not
      {0, 1, 0, 0},  // 英ダービー: leg 2 of the British crown …
      {1, 0, 0, 0},  // … and leg 1 of the European crown
  }};

  ShowRaceRecord(game);

  RaceRecordScreen expected;
  expected.TextLog = horse().RaceLog;
  expected.LSeiseki = {" 3- 1- 0- 3", " 0- 0- 0- 1", " 0- 0- 0- 0", " 2- 0- 0- 0",
                       " 0- 1- 0- 0", " 1- 0- 0- 0", " 0- 0- 0- 2", "○-―-―",
                       "―-○-―",       "○-○-―",       "○-○-○"};
  expected.LG1WinTime = "2";
  expected.LRentai = "57";  // 4 of 7 is 57.14 %, cut to whole
  EXPECT_EQ(screen(), expected);
}

TEST_F(RaceRecord, TheTopTwoRateIsTheShareMadeAPercentAndCut) {
  struct Case {
    Integer firsts, seconds, thirds, unplaced;
    const char* rate;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "0"},  // no race: no division
      {0, 0, 2, 5, "0"},
      {1, 0, 0, 0, "100"},
      {0, 2, 0, 1, "66"},  // cut, not rounded to 67
      // The share comes first, then the percent: 29/50 is a hair below 0.58.
      {20, 9, 0, 21, "57"},
      {32767, 0, 0, 0, "100"},  // the largest total that fits 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.firsts << "-" << c.seconds << "-" << c.thirds << "-" << c.unplaced);
    horse().Firsts = c.firsts;
    horse().Seconds = c.seconds;
    horse().Thirds = c.thirds;
    horse().Unplaced = c.unplaced;
    ShowRaceRecord(game);
    EXPECT_EQ(screen().LRentai, c.rate);
  }
}

TEST_F(RaceRecord, APlacingsTotalBeyondSixteenBitsStopsAfterTheLog) {
  horse().Firsts = 2;
  horse().Unplaced = 1;
  horse().G1Wins = 1;
  LoadRaceRecord(game);
  const RaceRecordScreen before = screen();

  horse().RaceLog = "新しいレース\n";
  horse().Firsts = 30000;
  horse().Seconds = 2000;
  horse().Thirds = 700;
  horse().Unplaced = 68;  // 32768
  horse().G1Wins = 9;
  EXPECT_THROW(ShowRaceRecord(game), OverflowError);

  RaceRecordScreen expected = before;
  expected.TextLog = "新しいレース\n";
  EXPECT_EQ(screen(), expected);
}

TEST_F(RaceRecord, CompleteCrownTitlesPulseInGreyAcrossRefreshes) {
  horse().CrownProgress[1] = {1, 1, 1, 1};
  horse().CrownProgress[3] = {1, 1, 1, 1};
  horse().CrownProgress[0] = {1, 1, 0, 0};  // two legs are not a crown
  horse().CrownProgress[2] = {1, 1, 1, 2};  // only a flag of 1 marks a crown
  LoadRaceRecord(game);

  // The first tick finds the level at 0 and only turns it upward.
  const std::vector<Integer> levels = {0,  10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90, 80,
                                       70, 60, 50, 40, 30, 20, 10, 0,  10, 20, 30,  40};
  for (std::size_t tick = 0; tick < levels.size(); ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick + 1);
    TitlePulseTick(game);
    EXPECT_EQ(screen().PulseLevel, levels[tick]);
    EXPECT_EQ(screen().LEurope, grey(levels[tick] + 50));
    EXPECT_EQ(screen().LOsZekra, grey(levels[tick] + 50));
    EXPECT_EQ(screen().LBritain, std::nullopt);
    EXPECT_EQ(screen().LMesZekra, std::nullopt);

    // "更新" in between leaves the pulse and the colours where they are.
    const RaceRecordScreen ticked = screen();
    ShowRaceRecord(game);
    EXPECT_EQ(screen(), ticked);
  }

  // The timer reads the record itself: a crown completed while the screen is
  // open pulses from the next tick, refreshed or not.
  horse().CrownProgress[0][kCompleted] = 1;
  TitlePulseTick(game);
  EXPECT_EQ(screen().LMesZekra, grey(100));
}

TEST_F(RaceRecord, TheRanchButtonLoadsOnceAndShowsBesideTheRanch) {
  horse().RaceLog = "第1週 新馬戦 2着\n";
  game.Form1.Command5RaceLogEnabled = false;  // no record keeping yet
  OpenRaceRecord(game);
  EXPECT_TRUE(host.calls().empty());

  game.Form1.Command5RaceLogEnabled = true;
  OpenRaceRecord(game);
  EXPECT_EQ(host.calls(),
            (std::vector<std::string>{"load FormRaceLog", "show FormRaceLog modeless"}));
  EXPECT_EQ(screen().TextLog, "第1週 新馬戦 2着\n");

  // Still open: only "更新" fills it again.
  host.clearCalls();
  horse().RaceLog = "第5週 未勝利馬戦 1着\n" + horse().RaceLog;
  OpenRaceRecord(game);
  EXPECT_EQ(host.calls(), std::vector<std::string>{"show FormRaceLog modeless"});
  EXPECT_EQ(screen().TextLog, "第1週 新馬戦 2着\n");

  // Closed, it opens again on the horse as it is now.
  host.clearCalls();
  CloseRaceRecord(game);
  OpenRaceRecord(game);
  EXPECT_EQ(host.calls(), (std::vector<std::string>{"unload FormRaceLog", "load FormRaceLog",
                                                    "show FormRaceLog modeless"}));
  EXPECT_EQ(screen().TextLog, horse().RaceLog);
}

}  // namespace
}  // namespace zekra
