// Checks on the calendar's tables as a whole, to catch slips in typing them.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "calendar/crown_series.h"
#include "calendar/race_calendar.h"

namespace zekra {
namespace {

// Class 5 reads the open calendar; class 0, used in ConditionalCycle, reads the conditional races.
constexpr Integer kOpenClass = 5;

void expectWellFormed(const RaceData& race, Integer week) {
  // Week 12's race, for example, must be numbered "No. 12".
  EXPECT_EQ(race.RaceNo, "No. " + std::to_string(week));
  EXPECT_EQ(race.Runners, RunnersOfClass(race.RaceClass)) << week;
  EXPECT_EQ(race.DistanceType, DistanceTypeOf(race.Distance, race.Course)) << week;
  EXPECT_EQ(race.Going, 0) << week;
  // The rating must equal a default-constructed RaceData's rating, and every series' CrownLeg
  // entry for leg index 4 must be 0.
  EXPECT_EQ(race.Rating, RaceData{}.Rating) << week;
  for (std::size_t series = 0; series < kCrownSeries; ++series) {
    EXPECT_EQ(race.CrownLeg[CrownLegEntry(series, 4)], 0) << week;
  }
}

TEST(OpenCalendar, EveryWeekHasARaceWithinTheRanges) {
  // Week 1 is left out; the entry rules test expects the open calendar's week 1 to have no race.
  for (Integer week = 2; week <= 199; ++week) {
    const RaceData race = GetRaceOfWeek(week, kOpenClass);
    SCOPED_TRACE(testing::Message() << "week " << week << " " << race.RaceName);
    expectWellFormed(race, week);
    EXPECT_FALSE(race.RaceName.empty());
    EXPECT_GE(race.RaceClass, 4);
    EXPECT_LE(race.RaceClass, 11);
    EXPECT_GE(race.Distance, 325);
    EXPECT_LE(race.Distance, 4250);
    EXPECT_GE(race.Surface, surface::kTurf);
    EXPECT_LE(race.Surface, surface::kJumpTurf);
    EXPECT_GE(race.Course, course::kStraight);
    EXPECT_LE(race.Course, course::kLeftHanded);
    EXPECT_TRUE(race.FemaleOnly == 0 || race.FemaleOnly == 1);
    // Plain open races are the only class-4 races, and the only ones so named.
    EXPECT_EQ(race.RaceClass == 4, race.RaceName == "オープン");
  }
}

// Class 0 reads the conditional race of each week from 1 to 199. Each must be named by its class
// title, run 1200 to 2400 in steps of 200 on turf or dirt around a turn, be open to both sexes and
// be no crown leg; all five classes 0 to 4 must appear.
TEST(ConditionalCycle, EveryWeekHasAConditionalRaceNamedByItsClass) {
  std::set<Integer> classesSeen;
  for (Integer week = 1; week <= 199; ++week) {
    const RaceData race = GetRaceOfWeek(week, 0);
    SCOPED_TRACE(testing::Message() << "week " << week);
    expectWellFormed(race, week);
    EXPECT_GE(race.RaceClass, 0);
    EXPECT_LE(race.RaceClass, 4);
    EXPECT_EQ(race.RaceName, ClassRaceTitle(race.RaceClass));
    EXPECT_GE(race.Distance, 1200);
    EXPECT_LE(race.Distance, 2400);
    EXPECT_EQ(race.Distance % 200, 0);
    EXPECT_TRUE(race.Surface == surface::kTurf || race.Surface == surface::kDirt);
    EXPECT_TRUE(race.Course == course::kRightHanded || race.Course == course::kLeftHanded);
    EXPECT_EQ(race.FemaleOnly, 0);
    EXPECT_EQ(race.CrownLeg, RaceData{}.CrownLeg);
    classesSeen.insert(race.RaceClass);
  }
  EXPECT_EQ(classesSeen, (std::set<Integer>{0, 1, 2, 3, 4}));
}

// The later year runs the first year's races again; only the weeks the game
// gives races of their own may differ from a same-named earlier race.
TEST(OpenCalendar, TheLaterYearRepeatsTheFirstYearsRaces) {
  // emplace keeps the first week if a name repeats, so each name points to its earliest first-year
  // week.
  std::map<std::string, Integer> firstYear;
  for (Integer week = 2; week <= 139; ++week) {
    firstYear.emplace(GetRaceOfWeek(week, kOpenClass).RaceName, week);
  }
  // Only these two weeks may repeat a name with different race data.
  const std::set<Integer> differing = {142, 159};
  std::set<Integer> ownRaces;
  Integer lastSource = 0;
  for (Integer week = 140; week <= 199; ++week) {
    RaceData race = GetRaceOfWeek(week, kOpenClass);
    const auto source = firstYear.find(race.RaceName);
    // A name not run in the first year marks the later year's own race; these are collected and
    // compared with the expected set at the end.
    if (source == firstYear.end()) {
      ownRaces.insert(week);
      continue;
    }
    if (differing.contains(week)) {
      RaceData earlier = GetRaceOfWeek(source->second, kOpenClass);
      // RaceNo is copied over so the difference must come from some other field.
      earlier.RaceNo = race.RaceNo;
      EXPECT_NE(race, earlier) << week;
      continue;
    }
    // Copying the source's RaceNo makes EXPECT_EQ compare every field except the number.
    race.RaceNo = GetRaceOfWeek(source->second, kOpenClass).RaceNo;
    EXPECT_EQ(race, GetRaceOfWeek(source->second, kOpenClass)) << week << " " << race.RaceName;
    // The repeats keep the first year's order.
    EXPECT_GT(source->second, lastSource) << week;
    // Because lastSource rises with each repeat, a repeat that jumps back to an earlier first-year
    // week fails.
    lastSource = source->second;
  }
  EXPECT_EQ(ownRaces, (std::set<Integer>{154, 155, 163, 176, 183, 197}));
}

// For every week, each series and leg flag must be 1 exactly when the race's name equals that
// leg's listed name, and the matches are counted per entry.
TEST(CrownSeries, EachLegIsMarkedOnItsRacesAndNowhereElse) {
  // How often each leg is run: the European crown's last two legs twice.
  std::map<std::size_t, int> runs;
  for (Integer week = 1; week <= 199; ++week) {
    const RaceData race = GetRaceOfWeek(week, kOpenClass);
    for (std::size_t series = 0; series < kCrownSeries; ++series) {
      for (std::size_t leg = 1; leg <= kCrownLegs; ++leg) {
        const bool isLeg = race.RaceName == kCrownSeriesLegs[series][leg - 1];
        EXPECT_EQ(race.CrownLeg[CrownLegEntry(series, leg)], isLeg ? 1 : 0)
            << "week " << week << " series " << series << " leg " << leg;
        if (isLeg) ++runs[CrownLegEntry(series, leg)];
      }
    }
  }
  for (std::size_t series = 0; series < kCrownSeries; ++series) {
    for (std::size_t leg = 1; leg <= kCrownLegs; ++leg) {
      // Series index 3 with leg 2 or above must be run twice; every other leg exactly once.
      const bool runsTwice = series == 3 && leg >= 2;
      EXPECT_EQ(runs[CrownLegEntry(series, leg)], runsTwice ? 2 : 1) << series << "." << leg;
    }
  }
}

// For each series, the scan looks from week 2 for the first week that marks each leg. Each leg
// must be found by week 139 and fall strictly after the previous leg's week, which starts at 0.
TEST(CrownSeries, TheLegsOfASeriesComeInOrderWithinTheFirstYear) {
  for (std::size_t series = 0; series < kCrownSeries; ++series) {
    Integer previous = 0;
    for (std::size_t leg = 1; leg <= kCrownLegs; ++leg) {
      Integer week = 2;
      while (week <= 139 &&
             GetRaceOfWeek(week, kOpenClass).CrownLeg[CrownLegEntry(series, leg)] == 0) {
        ++week;
      }
      // A scan that runs out stops at week 140, so this check fails for that leg.
      EXPECT_LE(week, 139) << series << "." << leg;
      EXPECT_GT(week, previous) << series << "." << leg;
      previous = week;
    }
  }
}

}  // namespace
}  // namespace zekra
