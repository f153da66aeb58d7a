/*
 * Checks the functions that turn race state into what is shown on race.view: clock captions, the
 * split-time label, speed and stamina bars, the running order, the result line and timers, the
 * race card, turn marks and the scrolling course strip. Most tests build a state with
 * handBuiltRace or carded, call one function, then read back the view fields it writes. Some calls
 * depend on state left by earlier ones, such as the split label being already taken.
 */
#include "race/race_view.h"

#include <gtest/gtest.h>

#include "race/tick.h"
#include "race_fixture.h"

namespace zekra {
namespace {

using testing::handBuiltRace;
using testing::raceOf;

// The argument is in tenths of a second, so 1234 is 2 min 3.4 s; no field is zero-padded, and
// minutes keep counting past 59.
TEST(RaceClockText, MinutesSecondsTenthsWithoutLeadingZeros) {
  EXPECT_EQ(RaceClockText(0), "0:0:0");
  EXPECT_EQ(RaceClockText(59), "0:5:9");
  EXPECT_EQ(RaceClockText(600), "1:0:0");
  EXPECT_EQ(RaceClockText(1234), "2:3:4");
  EXPECT_EQ(RaceClockText(36000), "60:0:0");
}

// A race whose card has been drawn, so its split point is known.
RaceState carded(Integer distance, Integer runners) {
  RaceState race;
  race.RaceDef = raceOf(5, distance, 0, runners, 2, 3);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(runners); ++i) {
    race.Entrants[i].Weight = static_cast<Integer>(470 + i);
    // Styles run from −1 up to runners − 2, so both out-of-range ends reach the card's style
    // boxes.
    race.Entrants[i].RunningStyle = static_cast<Integer>(static_cast<int>(i) - 2);
    // Full stamina puts each stamina bar at kBarWidth.
    race.StaminaLeft[i] = race.StaminaFull[i] = 20000;
  }
  ScriptedRng rng(std::vector<float>(static_cast<std::size_t>(runners), 0.5F));  // RateField
  DrawRaceCard(race, rng);
  return race;
}

// The split point is half the distance, but no more than 1000 m: 1609 gives 804.5 and 2400 gives
// 1000.
TEST(SplitTime, HalfTheDistanceOrTheThousand) {
  struct Case {
    Integer distance;
    double at;
    const char* caption;
  };
  const Case cases[] = {{1600, 800, "800M通過タイム　0:4:5"},
                        {1609, 804.5, "804.5M通過タイム　0:4:5"},
                        {2400, 1000, "1000M通過タイム　0:4:5"}};
  for (const Case& c : cases) {
    RaceState race = carded(c.distance, 3);
    race.view.LTime = "0:4:5";
    // One metre short of the split leaves the label empty; reaching it exactly fills it with the
    // current LTime.
    race.Position[1] = c.at - 1;
    ShowSplitTime(race, 1);
    EXPECT_EQ(race.view.Label1000m, "");
    race.Position[1] = c.at;
    ShowSplitTime(race, 1);
    EXPECT_EQ(race.view.Label1000m, c.caption);
    race.view.LTime = "0:5:0";
    race.Position[2] = c.at + 200;  // inside the window, but the label is taken
    ShowSplitTime(race, 2);
    EXPECT_EQ(race.view.Label1000m, c.caption);
    race.Position[1] = c.at + 300;  // the leader clears it
    ShowSplitTime(race, 1);
    EXPECT_EQ(race.view.Label1000m, "");
    // The last five bytes of the caption are the time, so swapping them for 0:5:0 gives the
    // caption with gate 2's time.
    ShowSplitTime(race, 2);  // and a later gate in the window fills it again
    EXPECT_EQ(race.view.Label1000m,
              std::string(c.caption).replace(std::string(c.caption).size() - 5, 5, "0:5:0"));
  }
}

TEST(Bars, SpeedBarWidthsAndColours) {
  struct Case {
    double velocity;
    std::int32_t tick;
    SpeedBar bar;
  };
  // Width is (v − 1)·2175, truncated and held between 0 and 2175: 1.125 gives 271.875 → 271. Above
  // 2.0 the colour also depends on the tick.
  const Case cases[] = {
      {0.5, 0, {0, 0xFF8080}},     {1.0, 0, {0, 0xFF0000}},      {1.125, 0, {271, 0xFF0000}},
      {1.3, 0, {652, 0xFFFF00}},   {1.5, 0, {1087, 0xFF00}},     {1.7, 0, {1522, 0xFFFF}},
      {1.9, 0, {1957, 0x80FF}},    {2.0, 0, {2175, 0xFF}},       {2.05, 0, {2175, 0xFF8080}},
      {2.05, 3, {2175, 0x80FFFF}}, {2.05, 13, {2175, 0xFF80FF}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedBarOf(c.velocity, c.tick), c.bar) << c.velocity << " " << c.tick;
  }
  // Stamina width is left/full·2175, truncated (5000/10000 → 1087), and negative stamina gives 0.
  EXPECT_EQ(StaminaBarWidth(5000, 10000), 1087);
  EXPECT_EQ(StaminaBarWidth(10000, 10000), 2175);
  EXPECT_EQ(StaminaBarWidth(-1, 10000), 0);
}

// Gates are listed furthest first, ties in gate order, and any runner still at 0 is written as 0:
// positions 10, 30, 0, 20 give 2-4-1-0.
TEST(LiveOrder, FurthestFirstWithZerosForTheGate) {
  RaceState race = handBuiltRace(4);
  LiveOrder(race);
  EXPECT_EQ(race.view.TAna, "0-0-0-0");
  race.Position = {0, 10, 30, 0, 20};
  LiveOrder(race);
  EXPECT_EQ(race.view.TAna, "2-4-1-0");
  race.Position = {0, 10, 10, 5, 0};
  LiveOrder(race);
  EXPECT_EQ(race.view.TAna, "1-2-3-0");
}

// Six of seven runners are in, so LRaceKekka shows the first five and TAna all six. LTime reads
// Tick 1500 as 2:30:0, and Timer4 keeps running.
TEST(ResultTimer, TheWholeOrderOnceEveryoneIsIn) {
  RaceState race = handBuiltRace(7);
  race.Tick = 1500;
  for (Integer place = 1; place <= 6; ++place) {
    const auto gate = static_cast<std::size_t>(8 - place);
    race.Entrants[gate].RecentPlaces[0] = place;
    AddToResultLine(race.view, place, static_cast<Integer>(gate));
  }
  race.PlacesGiven = 6;
  race.view.Timer1 = race.view.Timer4 = true;
  ResultTimer(race);
  EXPECT_EQ(race.view.LRaceKekka, "7-6-5-4-3");
  EXPECT_EQ(race.view.TAna, "7-6-5-4-3-2");
  EXPECT_TRUE(race.view.Timer4);
  EXPECT_EQ(race.view.LTime, "2:30:0");

  // Once PlacesGiven reaches the field size, TAna gains gate 1 from its RecentPlaces without an
  // AddToResultLine call, and both timers stop.
  race.Entrants[1].RecentPlaces[0] = 7;
  race.PlacesGiven = 7;
  race.Tick = 1520;
  ResultTimer(race);
  EXPECT_EQ(race.view.TAna, "7-6-5-4-3-2-1");
  EXPECT_FALSE(race.view.Timer1);
  EXPECT_FALSE(race.view.Timer4);
  EXPECT_EQ(race.view.LTime, "2:32:0");
}

TEST(DrawRaceCard, StyleBoxesCaptionsRowsAndBars) {
  // Styles 0 to 3 mark their own box in the design colour; −1 and 4 mark the end box in the
  // extreme colour.
  const RaceState race = carded(1609, 6);  // styles −1..4 on gates 1..6
  const RaceColour design = 0xFF, pale = 0xC0C0FF, extreme = 0xC0FFC0;
  using Boxes = std::array<RaceColour, 4>;
  EXPECT_EQ(race.view.rows[1].styleBoxes, (Boxes{extreme, pale, pale, pale}));
  EXPECT_EQ(race.view.rows[2].styleBoxes, (Boxes{design, pale, pale, pale}));
  EXPECT_EQ(race.view.rows[4].styleBoxes, (Boxes{pale, pale, design, pale}));
  EXPECT_EQ(race.view.rows[6].styleBoxes, (Boxes{pale, pale, pale, extreme}));
  EXPECT_EQ(race.view.LHalfM, "804.5");
  EXPECT_EQ(race.view.LGoalM, "1609");
  EXPECT_EQ(race.view.rows[3].Label6, "473");
  EXPECT_TRUE(race.view.rows[6].visible);
  EXPECT_FALSE(race.view.rows[7].visible);
  EXPECT_EQ(race.view.LST[1], kBarWidth);
  EXPECT_EQ(race.view.LSpeed[1], (SpeedBar{0, 0xFF8080}));
}

TEST(DrawRaceCard, DirtAndTheChampionshipColourTheCourse) {
  EXPECT_EQ(carded(2000, 3).view.course.PCosu, 0x8000U);
  EXPECT_FALSE(carded(2000, 3).view.course.LineMColour.has_value());
  RaceState race;
  race.RaceDef = raceOf(11, 2000, 1, 2);
  ScriptedRng rng({0.5F, 0.5F});
  DrawRaceCard(race, rng);
  EXPECT_EQ(race.view.course.PCosu, 0x283C28U);  // both apply; the championship last
  EXPECT_EQ(race.view.course.LineMColour, 0xC8C8C8U);
  EXPECT_EQ(race.view.course.LabelMColour, 0xA0A0A0U);
  race.RaceDef = raceOf(5, 2000, 3, 2);
  // The view is reset so the previous draw's optional line colours cannot carry over.
  race.view = RaceView{};
  ScriptedRng rng2({0.5F, 0.5F});
  DrawRaceCard(race, rng2);
  EXPECT_EQ(race.view.course.PCosu, 6982854U);
  EXPECT_EQ(race.view.course.LineMColour, 0x8000000FU);
}

TEST(TurnMarks, TheHundredsOnATurn) {
  EXPECT_EQ(TurnMarks(raceOf(5, 1200, 0, 10, 1, 1)), (std::vector<int>{300, 400, 500, 600, 700}));
  EXPECT_TRUE(TurnMarks(raceOf(5, 1000, 0, 10, 0, 0)).empty());
}

}  // namespace
}  // namespace zekra

namespace zekra {
namespace {

// Positions map at 98.7 twips per metre, and each lane moves a marker 120 twips up from the rail
// at 1920.
TEST(DrawCourse, TheStripFollowsTheFieldCentre) {
  RaceState race = testing::handBuiltRace(2);
  race.RaceDef.Course = 1;
  race.Position = {0, 10, 20};
  race.FieldCentre = 15;
  DrawCourse(race);
  const CourseStrip& strip = race.view.course;
  EXPECT_DOUBLE_EQ(strip.markerLeft[1], 98.7 * 10 + 120);  // the first 100 m, fixed
  EXPECT_DOUBLE_EQ(strip.markerTop[1], 1920);              // the rail at the bottom
  EXPECT_DOUBLE_EQ(strip.markerTop[2], 14 * 120 + 120);
  EXPECT_TRUE(strip.markerVisible[1]);
  EXPECT_EQ(strip.LabelM, "100M");

  race.FieldCentre = 1000;
  race.Position = {0, 1010, 990};
  DrawCourse(race);
  // The following offset is 120 − (centre/distance)·520 + 4935; here 1000/2000 gives 0.5, and near
  // the finish 1960/2000 gives the 0.98 seen below.
  const double following = 120 - 0.5 * 520 + 4935;
  EXPECT_DOUBLE_EQ(strip.markerLeft[1], 10 * 98.7 + following);
  EXPECT_DOUBLE_EQ(strip.startLineLeft, -1000 * 98.7 + following);
  EXPECT_EQ(strip.LabelM, "1000M");
  EXPECT_DOUBLE_EQ(strip.distancePostLeft, following);
  // The overview marker scales the whole distance onto 9000 twips plus 220.
  EXPECT_DOUBLE_EQ(strip.fieldMarkerLeft, 9000.0 / 2000 * 1000 + 220);

  const double before = strip.markerLeft[1];
  race.Position[1] += 0.004;  // under half a twip: the same pixel
  DrawCourse(race);
  // Left values are snapped to the pixel grid, so the exact comparison holds.
  EXPECT_EQ(strip.markerLeft[1], before);

  // With the 2000 m race, this reads as the 800 m still to run.
  race.FieldCentre = 1150;  // nearest 200 is 1200
  DrawCourse(race);
  EXPECT_EQ(strip.LabelM, "800M");

  race.Position = {0, 2100, 1990};
  DrawCourse(race);
  const double pastTheLine = strip.markerLeft[1];
  race.FieldCentre = 1960;
  DrawCourse(race);
  EXPECT_FALSE(strip.distancePostVisible);
  EXPECT_TRUE(strip.finishLineVisible);
  // The finish line sits 2000 − 1960 = 40 m ahead of the centre.
  EXPECT_DOUBLE_EQ(strip.finishLineLeft, 40 * 98.7 + 120 - 0.98 * 520 + 4935);
  EXPECT_EQ(strip.markerLeft[1], pastTheLine);  // off the strip past the line: left where it was
  EXPECT_NE(strip.markerLeft[2], 0.0);
}

}  // namespace
}  // namespace zekra
