#pragma once

// The calendar's content tables, shared by the data files and the calendar
// logic only; everything else asks race_calendar.h.

#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/race_calendar.h"
#include "state/integer_math.h"

namespace zekra::calendar_tables {

inline constexpr Integer kLowestClassCode = -1;
inline constexpr Integer kHighestClassCode = 12;  // a horse that won the championship
inline constexpr Integer kHighestRaceClass = 11;  // the championship itself
inline constexpr std::size_t kPrizePlaces = 4;    // 1st, 2nd, 3rd, 4th and later

// One class code: its three texts and its prize money by place.
struct ClassRow {
  Integer code;
  const char* raceTitle;       // ClassRaceTitle
  const char* label;           // ClassLabel
  const char* horseClassName;  // HorseClassName
  std::array<std::int32_t, kPrizePlaces> prize;
};
// Codes -1..12 in order.
extern const std::array<ClassRow, kHighestClassCode - kLowestClassCode + 1> kClassTable;

// One entry of the rotation of conditional races (index = week Mod 30).
struct CycleRow {
  Integer index;
  Integer raceClass;
  Integer distance;
  Integer surface;
  Integer course;
};
inline constexpr std::size_t kCycleLength = 30;
extern const std::array<CycleRow, kCycleLength> kConditionalCycle;

// Leg `leg` (1..3) of crown series `series`; leg 0 marks nothing.
struct CrownMark {
  Integer series = 0;
  Integer leg = 0;
};

// What the calendar notes beside a race: female only and up to two crown legs
// ("英ダービー" counts for two series).
struct RaceNotes {
  Integer femaleOnly = 0;
  std::array<CrownMark, 2> crowns{};
};

// One week of the open calendar: a race of its own, or a repeat of an
// earlier week with all its fields.
struct OpenRow {
  Integer week;
  Integer repeatsWeek;  // 0 = a race of its own
  const char* raceName;
  Integer raceClass;
  Integer distance;
  Integer surface;
  Integer course;
  RaceNotes notes;
};
// Weeks 1..199 in order.
extern const std::array<OpenRow, kLastRaceWeek> kOpenCalendar;

}  // namespace zekra::calendar_tables
