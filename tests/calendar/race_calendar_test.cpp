/*
 * Checks the race calendar lookup GetRaceOfWeek and the tables beside it: class texts, surface and
 * course names, prize money, field sizes and distance bands. Each test either builds a whole
 * expected RaceData by hand or reads single fields. The expected calendar values agree with the
 * tables tested further down. A race's runner count is what RunnersOfClass gives for its class,
 * and its DistanceType is what DistanceTypeOf gives for its distance and course.
 */
#include "calendar/race_calendar.h"

#include <gtest/gtest.h>

#include "calendar/crown_series.h"

namespace zekra {
namespace {

// Class code 5 reads as ＧⅢ for a race and オープン for a horse in the class text table below; the
// British Derby test shows class 12 getting the same calendar.
constexpr Integer kOpenClass = 5;

// Weeks 0 and 200 and both 16-bit extremes fall outside the calendar. The expected value leaves
// RaceNo, Runners and the other fields at their defaults, so the empty race carries no race number
// either.
TEST(GetRaceOfWeek, WeeksOutsideTheCalendarGiveTheEmptyRaceForEveryClass) {
  RaceData empty;
  empty.RaceName = "――――";
  empty.RaceClass = -1;
  empty.Surface = -1;
  for (const Integer week :
       {Integer{0}, Integer{200}, Integer{-1}, Integer{-32768}, Integer{32767}}) {
    for (const Integer horseClass :
         {Integer{-1}, Integer{0}, Integer{4}, Integer{5}, Integer{12}}) {
      EXPECT_EQ(GetRaceOfWeek(week, horseClass), empty) << week << " class " << horseClass;
    }
  }
}

// The open calendar's week 1 has a race number but the dash name and class -1; its seven runners
// are RunnersOfClass(-1), that is -1 + 8.
TEST(GetRaceOfWeek, WeekOneOfTheOpenCalendarHasNoRaceButAFieldSize) {
  RaceData expected;
  expected.RaceNo = "No. 1";
  expected.RaceName = "――――";
  expected.RaceClass = -1;
  expected.Surface = -1;
  expected.Runners = 7;
  EXPECT_EQ(GetRaceOfWeek(1, kOpenClass), expected);
}

// Classes 4 and below, negatives included, read the calendar that class 0 sees. In week 1, ten
// runners is RunnersOfClass(0), and DistanceType 2 is the 1401–1800 band that 1600 falls in.
TEST(GetRaceOfWeek, AConditionalHorseSeesTheCycleWhateverItsOwnClass) {
  RaceData week1;
  week1.RaceNo = "No. 1";
  week1.RaceName = "新馬戦";
  week1.RaceClass = 0;
  week1.Distance = 1600;
  week1.Surface = surface::kTurf;
  week1.Runners = 10;
  week1.Course = course::kLeftHanded;
  week1.DistanceType = 2;
  EXPECT_EQ(GetRaceOfWeek(1, 0), week1);

  for (const Integer week : {Integer{30}, Integer{60}}) {
    const RaceData race = GetRaceOfWeek(week, 3);
    EXPECT_EQ(race.RaceName, "新馬戦");
    EXPECT_EQ(race.RaceClass, 0);
    EXPECT_EQ(race.Distance, 1200);
    EXPECT_EQ(race.RaceNo, "No. " + std::to_string(week));
  }

  // Entry 7 is named by its class and runs on dirt; a negative class counts
  // as conditional too.
  const RaceData week37 = GetRaceOfWeek(37, -1);
  EXPECT_EQ(week37.RaceName, "1600以下戦");
  EXPECT_EQ(week37.RaceClass, 4);
  EXPECT_EQ(week37.Surface, surface::kDirt);
  // Twelve runners is class 4 plus eight.
  EXPECT_EQ(week37.Runners, 12);
  // Sweeps every calendar week for a sample of conditional classes instead of listing the weeks
  // one by one.
  for (Integer week = 1; week <= 199; ++week) {
    for (const Integer horseClass : {Integer{-1}, Integer{1}, Integer{2}, Integer{4}}) {
      EXPECT_EQ(GetRaceOfWeek(week, horseClass), GetRaceOfWeek(week, 0)) << week;
    }
  }
}

// By distance alone, 1000 metres would be band 1; the straight course gives 0 instead, as
// DistanceTypeOf does for course::kStraight.
TEST(GetRaceOfWeek, TheStraightCourseHasNoDistanceType) {
  const RaceData race = GetRaceOfWeek(57, kOpenClass);
  EXPECT_EQ(race.RaceName, "アイビスＳＤ");
  EXPECT_EQ(race.Distance, 1000);
  EXPECT_EQ(race.Course, course::kStraight);
  EXPECT_EQ(race.DistanceType, 0);
}

// Sixteen runners is class 10 plus eight capped at 16, and 2423 lies in the 2301–2800 band, hence
// DistanceType 4. CrownLeg holds four slots per series counted from 0, so series 2 leg 2 is index
// 2×4+1 = 9.
TEST(GetRaceOfWeek, TheBritishDerbyIsALegOfTwoSeries) {
  RaceData expected;
  expected.RaceNo = "No. 44";
  expected.RaceName = "英ダービー";
  expected.RaceClass = 10;
  expected.Distance = 2423;
  expected.Surface = surface::kTurf;
  expected.Runners = 16;
  expected.Course = course::kRightHanded;
  expected.DistanceType = 4;
  expected.CrownLeg[9] = 1;   // series 2, leg 2
  expected.CrownLeg[12] = 1;  // series 3, leg 1
  EXPECT_EQ(GetRaceOfWeek(44, kOpenClass), expected);
  // Every open-class horse sees the same calendar.
  EXPECT_EQ(GetRaceOfWeek(44, 12), expected);
}

// 新潟ジャンプＳ and 目黒記念 each appear at two weeks with different distances or classes, so each entry is
// checked on its own values.
TEST(GetRaceOfWeek, TheLaterYearKeepsItsOwnValues) {
  struct Case {
    Integer week;
    const char* name;
    Integer raceClass, distance, surface, femaleOnly;
  };
  const Case cases[] = {
      {159, "新潟ジャンプＳ", 5, 325, surface::kJumpTurf, 0},
      {64, "新潟ジャンプＳ", 5, 3250, surface::kJumpTurf, 0},
      {142, "目黒記念", 5, 2000, surface::kTurf, 0},
      {45, "目黒記念", 6, 2500, surface::kTurf, 0},
      {197, "中山大障害", 8, 4100, surface::kTurf, 0},
      {138, "京都ジャンプＳ", 5, 3170, surface::kTurf, 0},
      {147, "マーメイドＳ", 5, 2000, surface::kTurf, 1},
      {199, "メモリアル杯", 11, 2000, surface::kTurf, 0},
  };
  for (const Case& c : cases) {
    const RaceData race = GetRaceOfWeek(c.week, kOpenClass);
    EXPECT_EQ(race.RaceName, c.name) << c.week;
    EXPECT_EQ(race.RaceClass, c.raceClass) << c.week;
    EXPECT_EQ(race.Distance, c.distance) << c.week;
    EXPECT_EQ(race.Surface, c.surface) << c.week;
    EXPECT_EQ(race.FemaleOnly, c.femaleOnly) << c.week;
  }
}

// Each class code maps to a race title, a short label and a horse class name. From code 6 up, the
// horse name runs one step behind the title: a class-6 horse is ＧⅢ制覇. Code 12 has only a horse
// name, and codes outside -1 to 12 give empty strings.
TEST(ClassTexts, EveryCodeAndTheCodesBeyond) {
  struct Case {
    Integer code;
    const char *raceTitle, *label, *horseClassName;
  };
  const Case cases[] = {
      {-2, "", "", ""},
      {-1, "――――", "――――", "――――"},
      {0, "新馬戦", "新馬", "新馬"},
      {1, "未勝利馬戦", "未勝利", "未勝利馬"},
      {2, "500以下戦", "500以下", "500以下"},
      {3, "1000以下戦", "1000以下", "1000以下"},
      {4, "1600以下戦", "1600以下", "1600以下"},
      {5, "ＧⅢ", "ＧⅢ", "オープン"},
      {6, "ＧⅡ", "ＧⅡ", "ＧⅢ制覇"},
      {7, "ＧⅠ", "ＧⅠ", "ＧⅡ制覇"},
      {8, "ＧⅠ", "ＧⅠ", "ＧⅠ制覇"},
      {9, "ＧⅠ", "ＧⅠ", "ＧⅠ制覇"},
      {10, "ＷＣ", "WHR-G1", "ＧⅠ制覇"},
      {11, "ＭＣ", "MC-G1", "WHR制覇"},
      {12, "", "", "MC制覇"},
      {13, "", "", ""},
      {-32768, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassRaceTitle(c.code), c.raceTitle) << c.code;
    EXPECT_EQ(ClassLabel(c.code), c.label) << c.code;
    EXPECT_EQ(HorseClassName(c.code), c.horseClassName) << c.code;
  }
}

TEST(SurfaceAndCourseNames, KnownCodesAndTheRest) {
  const char* surfaces[] = {"――――", "芝", "ダート", "障害芝", "障害ダ", "芝ダ"};
  // The expected tables are indexed by code + 1, so code -1 reads entry 0; both lookups give an
  // empty string outside -1 to 4.
  for (Integer code = -1; code <= 4; ++code) EXPECT_EQ(SurfaceName(code), surfaces[code + 1]);
  EXPECT_EQ(SurfaceName(5), "");
  EXPECT_EQ(SurfaceName(-2), "");

  const char* courses[] = {"不明", "直線", "右回り", "左回り", "；；", "；；"};
  for (Integer code = -1; code <= 4; ++code) EXPECT_EQ(CourseName(code), courses[code + 1]);
  EXPECT_EQ(CourseName(5), "");
  EXPECT_EQ(CourseName(-2), "");
}

// Every place past third pays the fourth-place amount, as place 16 of class 0 and place 32767 of
// class 11 show. Places of 0 or below pay nothing, and so do classes outside 0 to 11.
TEST(PrizeMoney, ByClassAndPlace) {
  struct Case {
    Integer raceClass, place;
    std::int32_t prize;
  };
  const Case cases[] = {
      {0, 1, 1700},   {4, 1, 1700},    {0, 2, 90},     {0, 3, 30},    {0, 4, 10},
      {0, 16, 10},    {7, 9, 250},     {5, 0, 0},      {5, -1, 0},    {12, 1, 0},
      {-1, 1, 0},     {11, 1, 150000}, {11, 2, 30000}, {11, 3, 6500}, {11, 32767, 500},
      {10, 1, 50000}, {9, 2, 6500},    {8, 3, 1500},   {6, 4, 200},   {3, 1, 700},
      {-32768, 1, 0}, {2, 2, 60},      {1, 1, 300},    {5, 1, 3500},  {10, 4, 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrizeMoney(c.raceClass, c.place), c.prize) << c.raceClass << "/" << c.place;
  }
}

// Code 0 gives 10; every other code gives code + 8 capped at 16, so 5 gives 13, 9 gives 17 capped
// to 16, and -3 gives 5.
TEST(RunnersOfClass, TenForNewcomersElseClassPlusEightUpToSixteen) {
  const Integer expected[] = {7, 10, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16};
  for (Integer code = -1; code <= 12; ++code) {
    EXPECT_EQ(RunnersOfClass(code), expected[code + 1]) << code;
  }
  EXPECT_EQ(RunnersOfClass(32767), 16);
  EXPECT_EQ(RunnersOfClass(-3), 5);
}

// The bands are ≤1400 → 1, 1401–1800 → 2, 1801–2300 → 3, 2301–2800 → 4 and above 2800 → 5. Each
// edge is tried on both sides, and the straight course gives 0 at any distance.
TEST(DistanceTypeOf, BandEdgesAndTheStraightCourse) {
  struct Case {
    Integer distance, course, type;
  };
  const Case cases[] = {
      {1400, course::kRightHanded, 1}, {1401, course::kRightHanded, 2},
      {1800, course::kLeftHanded, 2},  {1801, course::kLeftHanded, 3},
      {2300, course::kLeftHanded, 3},  {2301, course::kLeftHanded, 4},
      {2800, course::kLeftHanded, 4},  {2801, course::kLeftHanded, 5},
      {3000, course::kStraight, 0},    {0, course::kRightHanded, 1},
      {325, course::kLeftHanded, 1},   {4250, course::kRightHanded, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DistanceTypeOf(c.distance, c.course), c.type) << c.distance << "/" << c.course;
  }
}

}  // namespace
}  // namespace zekra
