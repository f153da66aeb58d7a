/*
 * Drives the race table screen through free functions on a Game built with a scripted random
 * source holding no draws and a headless host that logs each call made to it. PageRaceTable moves
 * ViewWeek and refills the slots' captions, colours and race texts along with the entry states.
 * PickRace opens the entry dialog for a slot, and RegisterEntry or CancelEntry closes it. Results
 * are read from FormRaceMap, the Entry text, Form1 and the host's call log.
 */
#include "calendar/race_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/race_entry.h"
#include "game/game.h"
#include "state/headless_host.h"

namespace zekra {
namespace {

constexpr EntryState R = EntryState::Registrable;
constexpr EntryState D = EntryState::Registered;
constexpr EntryState N = EntryState::NotAllowed;
using States = std::array<EntryState, kEntrySlots>;

// Each test starts with nothing registered (EntryWeek -1) and a class-5 horse, unless the test
// changes these.
class RaceTable : public ::testing::Test {
 protected:
  RaceTable() : game_(rng_, host_, GamePaths{}) {
    game_.MyZekra.EntryWeek = -1;
    game_.MyZekra.Class = 5;
    game_.MyZekra.Sex = 1;
  }
  const RaceTableScreen& table() const { return game_.FormRaceMap; }

  ScriptedRng rng_{{}};
  HeadlessHost host_;
  Game game_;
};

// Button 4 sets ViewWeek to GameTime. The current week's frame reads 今週, and each later slot is 16
// darker in red and green: 221 → 205 → 189 → 173.
TEST_F(RaceTable, TheCurrentWeeksAndPagingAhead) {
  game_.MyZekra.GameTime = 10;
  PageRaceTable(game_, 4);  // 現在
  EXPECT_EQ(game_.ViewWeek, 10);
  const RaceSlot& now = table().Slots[0];
  EXPECT_EQ(now.FRaceCaption, "今週のレースNo. 10");
  EXPECT_EQ(now.FRaceBackground, (Colour{221, 234, 255}));
  EXPECT_EQ(now.LRaceName, "小倉２歳Ｓ");
  EXPECT_EQ(table().Slots[1].FRaceCaption, "１週後のレースNo. 11");
  EXPECT_EQ(table().Slots[1].FRaceBackground, (Colour{205, 218, 252}));
  EXPECT_EQ(table().Slots[2].FRaceCaption, "２週後のレースNo. 12");
  EXPECT_EQ(table().Slots[2].FRaceBackground, (Colour{189, 202, 252}));
  EXPECT_EQ(table().Slots[3].FRaceCaption, "３週後のレースNo. 13");
  EXPECT_EQ(table().Slots[3].FRaceBackground, (Colour{173, 186, 252}));

  const RaceSlot& next = table().Slots[1];
  EXPECT_EQ(next.LRaceName, "札幌２歳Ｓ");
  EXPECT_EQ(next.LRaceClass, "ＧⅢ");
  EXPECT_EQ(next.LHowM, " 1800");
  EXPECT_EQ(next.LSyurui, "芝");
  // 13 runners is RunnersOfClass(5), and " 3500" is PrizeMoney(5, 1).
  EXPECT_EQ(next.LHowHorse, "13");
  EXPECT_EQ(next.LHowMuch, " 3500");
  EXPECT_EQ(next.LJyouken, "――-");
  EXPECT_EQ(table().EntryStates, (States{R, R, R}));

  // Each press of button 0 moves the view one week, from 10 to 14. Slot 0 is then not the current
  // week, so it loses 今週 and turns grey. The entry states follow slots 1 to 3, here weeks 15 to
  // 17.
  for (int press = 0; press < 4; ++press) PageRaceTable(game_, 0);  // 1週後
  EXPECT_EQ(game_.ViewWeek, 14);
  EXPECT_EQ(table().Slots[0].FRaceCaption, "No. 14");
  EXPECT_EQ(table().Slots[0].FRaceBackground, (Colour{224, 224, 224}));
  EXPECT_EQ(table().Slots[3].LRaceName, "朝日杯ＦＳ");
  EXPECT_EQ(table().EntryStates, (States{R, R, N}));  // week 17 is seven weeks ahead
}

// Buttons 0 and 2 step forward by one and three weeks, and 1 and 3 step back by one and three. The
// view is held within 0 to 196, so the fourth slot reaches at most week 199: 5 − 3 = 2, 1 − 3
// stops at 0 and 195 + 3 stops at 196.
TEST_F(RaceTable, PagingStaysWithinTheCalendar) {
  struct Case {
    Integer from;
    std::size_t button;
    Integer to;
  };
  const Case cases[] = {{1, 3, 0},     {5, 3, 2},     {0, 1, 0},     {195, 2, 196},
                        {196, 0, 196}, {193, 2, 196}, {196, 2, 196}, {100, 1, 99}};
  for (const Case& c : cases) {
    game_.ViewWeek = c.from;
    PageRaceTable(game_, c.button);
    EXPECT_EQ(game_.ViewWeek, c.to) << c.from << " " << kPagingCaptions[c.button];
  }
}

// ShowRaceTable opens on week 0 here. Its caption has no space after No., its frame has its own
// colour, and the empty race prints as dashes and zeros, while slot 1 already shows the class-0
// newcomer race.
TEST_F(RaceTable, TheFirstWeekOfACareer) {
  game_.MyZekra.Class = 0;
  ShowRaceTable(game_);
  const RaceSlot& first = table().Slots[0];
  EXPECT_EQ(first.FRaceCaption, "今週のレースNo.0");
  EXPECT_EQ(first.FRaceBackground, (Colour{147, 196, 240}));
  EXPECT_EQ(first.LRaceName, "――――");
  EXPECT_EQ(first.LRaceClass, "――――");
  EXPECT_EQ(first.LHowM, " 0");
  EXPECT_EQ(first.LSyurui, "――――");
  EXPECT_EQ(first.LHowHorse, "0");
  EXPECT_EQ(first.LHowMuch, " 0");
  EXPECT_EQ(table().Slots[1].LRaceName, "新馬戦");
  EXPECT_EQ(table().EntryStates, (States{R, R, R}));
}

// Past week 199 the slots show the empty race and keep their frames.
TEST_F(RaceTable, TheLastWeeksOfACareer) {
  // From 195, button 4 fills weeks 195 to 198. At 198, slot 1 is week 199 and the slots past it
  // keep the captions from that earlier fill.
  game_.MyZekra.GameTime = 195;
  PageRaceTable(game_, 4);
  EXPECT_EQ(table().Slots[3].FRaceCaption, "３週後のレースNo. 198");
  game_.MyZekra.GameTime = 198;
  PageRaceTable(game_, 4);
  EXPECT_EQ(game_.ViewWeek, 198);
  EXPECT_EQ(table().Slots[1].LRaceName, "メモリアル杯");
  EXPECT_EQ(table().Slots[2].LRaceName, "――――");
  EXPECT_EQ(table().Slots[2].FRaceCaption, "２週後のレースNo. 197");
  EXPECT_EQ(table().Slots[3].FRaceCaption, "３週後のレースNo. 198");
  EXPECT_EQ(table().Slots[3].LHowHorse, "0");
  EXPECT_EQ(table().EntryStates, (States{N, N, N}));  // メモリアル杯 needs class 11
}

TEST_F(RaceTable, PickingRegisteringAndTheEntryText) {
  // With the view at 42, entry slot 1 is the third slot, week 44. The entry text shows the
  // class-10 label and prizes, from 50000 for first down to 400 unplaced.
  game_.MyZekra.Class = 8;
  game_.MyZekra.GameTime = 41;
  game_.ViewWeek = 42;
  PickRace(game_, 1);
  EXPECT_EQ(game_.PickedWeek, 44);
  EXPECT_EQ(host_.calls(), (std::vector<std::string>{"load Entry", "show Entry modal"}));
  EXPECT_EQ(game_.Entry.Text,
            "--英ダービー--\r\n"
            "グレード　WHR-G1\r\n"
            "距離　　　芝 2423Ｍ \r\n"
            "馬場　　　右回り\r\n"
            "出頭数　　16　頭\r\n"
            "--賞金額--\r\n"
            "１位賞金　 50000　GP\r\n"
            "２位賞金　 10000　GP\r\n"
            "３位賞金　 3500　GP\r\n"
            "着外賞金　 400　GP\r\n");
  // Opening the entry brings the view back to the current week, 41.
  EXPECT_EQ(game_.ViewWeek, 41);

  // Both buttons close the entry and refresh the main screen.
  const std::vector<std::string> closeAndRefresh{"unload Entry", "ranch url bgm1.mid",
                                                 "ranch play"};
  host_.clearCalls();
  RegisterEntry(game_);
  // The refresh after registering rewrites the level label with HorseClassName(8).
  EXPECT_EQ(game_.MyZekra.EntryWeek, 44);
  EXPECT_EQ(host_.calls(), closeAndRefresh);
  EXPECT_EQ(game_.Form1.LLevel, "ＧⅠ制覇");
  ShowRaceTable(game_);  // the table gets the focus back
  // The view is back on 41, showing 42 to 44; the registered week 44 reads D and the other two N.
  EXPECT_EQ(table().EntryStates, (States{N, N, D}));

  // Cancelling registers nothing.
  game_.MyZekra.EntryWeek = -1;
  PickRace(game_, 0);
  host_.clearCalls();
  CancelEntry(game_);
  EXPECT_EQ(game_.MyZekra.EntryWeek, -1);
  // Cancelling unloads the entry and resumes play without the bgm url call that registering makes.
  EXPECT_EQ(host_.calls(), (std::vector<std::string>{"unload Entry", "ranch play"}));
}

TEST_F(RaceTable, TheCloseBoxOnlyHidesTheTable) {
  game_.MyZekra.GameTime = 10;
  PageRaceTable(game_, 2);  // 3週後
  const Integer viewed = game_.ViewWeek;
  host_.clearCalls();
  // Closing only hides the form: the page and the entry are left as they were.
  CloseRaceTable(game_);
  EXPECT_EQ(host_.calls(), (std::vector<std::string>{"hide FormRaceMap"}));
  EXPECT_EQ(game_.ViewWeek, viewed);
  EXPECT_EQ(game_.MyZekra.EntryWeek, -1);
}

}  // namespace
}  // namespace zekra
