/*
 * Builds the race of a calendar week and turns the calendar's class, surface, course and distance
 * codes into texts and figures. GetRaceOfWeek rejects weeks outside kFirstRaceWeek..kLastRaceWeek.
 * It then fills the race from the conditional rotation or the open calendar, chosen by the horse's
 * class, and derives RaceNo, Runners and DistanceType last. The class texts and PrizeMoney share
 * one class table reached through classRow. Every value comes from the calendar_tables constants,
 * and nothing is kept between calls.
 */
#include "calendar/race_calendar.h"

#include <algorithm>
#include <string>

#include "calendar/calendar_tables.h"
#include "calendar/crown_series.h"
#include "game/game.h"

namespace zekra {

namespace {

using calendar_tables::ClassRow;
using calendar_tables::kClassTable;
using calendar_tables::kConditionalCycle;
using calendar_tables::kOpenCalendar;
using calendar_tables::OpenRow;

constexpr const char* kNoRaceName = "――――";
constexpr Integer kFullField = 16;

// Row index is code minus kLowestClassCode, so the lowest code reads row 0. `highest` lets the
// race texts stop at kHighestRaceClass while HorseClassName reaches kHighestClassCode. Returns
// null outside that range.
const ClassRow* classRow(Integer code, Integer highest) {
  if (code < calendar_tables::kLowestClassCode || code > highest) return nullptr;
  return &kClassTable[static_cast<std::size_t>(code - calendar_tables::kLowestClassCode)];
}

// The week is taken modulo the cycle's length, so the rotation repeats: with a cycle of N entries,
// week N + 1 gets week 1's race. FemaleOnly and the crown flags are left at RaceData's defaults on
// this path.
void takeConditionalRace(RaceData& race, Integer week) {
  const auto& entry = kConditionalCycle[static_cast<std::size_t>(week) % kConditionalCycle.size()];
  race.RaceClass = entry.raceClass;
  race.Distance = entry.distance;
  race.Surface = entry.surface;
  race.Course = entry.course;
  race.RaceName = ClassRaceTitle(race.RaceClass);
}

// Requires week in kFirstRaceWeek..kLastRaceWeek, which GetRaceOfWeek checks; week 1 reads row 0.
// A nonzero repeatsWeek is followed once, and the target row's own repeatsWeek is not read.
void takeOpenRace(RaceData& race, Integer week) {
  const OpenRow* row = &kOpenCalendar[static_cast<std::size_t>(week - kFirstRaceWeek)];
  if (row->repeatsWeek != 0) {
    row = &kOpenCalendar[static_cast<std::size_t>(row->repeatsWeek - kFirstRaceWeek)];
  }
  race.RaceName = row->raceName;
  race.RaceClass = row->raceClass;
  race.Distance = row->distance;
  race.Surface = row->surface;
  race.Course = row->course;
  race.FemaleOnly = row->notes.femaleOnly;
  for (const calendar_tables::CrownMark& mark : row->notes.crowns) {
    // A leg of 0 marks an unused crown slot; CrownLegEntry turns series and leg into the index of
    // the flag set to 1.
    if (mark.leg == 0) continue;
    race.CrownLeg[CrownLegEntry(static_cast<std::size_t>(mark.series),
                                static_cast<std::size_t>(mark.leg))] = 1;
  }
}

}  // namespace

RaceData GetRaceOfWeek(Integer week, Integer horseClass) {
  RaceData race;
  // The empty race: RaceNo, Course and DistanceType keep RaceData's defaults, and class -1 gives a
  // prize of 0 in PrizeMoney.
  if (week < kFirstRaceWeek || week > kLastRaceWeek) {
    race.RaceName = kNoRaceName;
    race.RaceClass = -1;
    race.Distance = 0;
    race.Surface = surface::kNone;
    race.Runners = 0;
    return race;
  }
  if (horseClass <= kLastConditionalClass) {
    takeConditionalRace(race, week);
  } else {
    takeOpenRace(race, week);
  }
  race.RaceNo = "No. " + std::to_string(week);
  // Derived after either branch, because the class and distance only exist once the race row is
  // copied.
  race.Runners = RunnersOfClass(race.RaceClass);
  race.DistanceType = DistanceTypeOf(race.Distance, race.Course);
  return race;
}

RaceData GetRaceOfWeek(const Game& game, Integer week) {
  return GetRaceOfWeek(week, game.MyZekra.Class);
}

std::string ClassRaceTitle(Integer code) {
  const ClassRow* row = classRow(code, calendar_tables::kHighestRaceClass);
  return row == nullptr ? std::string() : row->raceTitle;
}

std::string ClassLabel(Integer code) {
  const ClassRow* row = classRow(code, calendar_tables::kHighestRaceClass);
  return row == nullptr ? std::string() : row->label;
}

std::string HorseClassName(Integer code) {
  const ClassRow* row = classRow(code, calendar_tables::kHighestClassCode);
  return row == nullptr ? std::string() : row->horseClassName;
}

std::string SurfaceName(Integer surfaceCode) {
  switch (surfaceCode) {
    case surface::kNone: return kNoRaceName;
    case surface::kTurf: return "芝";
    case surface::kDirt: return "ダート";
    case surface::kJumpTurf: return "障害芝";
    case surface::kJumpDirt: return "障害ダ";
    case surface::kTurfDirt: return "芝ダ";
    default: return "";
  }
}

std::string CourseName(Integer courseCode) {
  switch (courseCode) {
    case -1: return "不明";
    case course::kStraight: return "直線";
    case course::kRightHanded: return "右回り";
    case course::kLeftHanded: return "左回り";
    case 3:
    case 4: return "；；";
    default: return "";
  }
}

// Class -1 and above kHighestRaceClass give 0. A place past the last prize entry is clamped to
// that entry: with four entries, places 4 and 9 both pay prize[3], which is how the entry screen's
// place 4 stands for every finish outside the top three.
std::int32_t PrizeMoney(Integer raceClass, Integer place) {
  if (raceClass < 0 || raceClass > calendar_tables::kHighestRaceClass || place <= 0) return 0;
  const auto& prize = classRow(raceClass, calendar_tables::kHighestRaceClass)->prize;
  return prize[std::min<std::size_t>(static_cast<std::size_t>(place), prize.size()) - 1];
}

Integer RunnersOfClass(Integer raceClass) {
  // Class 0 fields 10; otherwise class + 8 up to 16. For example, class 3 gives 11, class 8 and
  // above give 16, and class -1 gives 7.
  if (raceClass == 0) return 10;
  return raceClass >= kFullField - 8 ? kFullField : static_cast<Integer>(raceClass + 8);
}

Integer DistanceTypeOf(Integer distance, Integer courseCode) {
  // Any distance on the straight course is type 0; otherwise, e.g. 2400 m falls in the 2301..2800
  // band and gives 4.
  if (courseCode == course::kStraight) return 0;
  if (distance <= 1400) return 1;
  if (distance <= 1800) return 2;
  if (distance <= 2300) return 3;
  if (distance <= 2800) return 4;
  return 5;
}

}  // namespace zekra
