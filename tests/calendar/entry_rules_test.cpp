/*
 * Tests EntryStateOf in two ways. The first test uses a table of horse states and race weeks, each
 * row naming the rule it exercises and building a fresh ZekraRecord from four fields. The second
 * sweeps classes, game times and sexes, asks GetRaceOfWeek which weeks have an empty race
 * (RaceClass -1), and checks that only those weeks refuse entry.
 */
#include "calendar/entry_rules.h"

#include <gtest/gtest.h>

#include "calendar/race_calendar.h"

namespace zekra {
namespace {

// One-letter aliases keep each table row on one line.
constexpr EntryState R = EntryState::Registrable;
constexpr EntryState D = EntryState::Registered;
constexpr EntryState N = EntryState::NotAllowed;

// gameTime is the horse's current week, entryWeek is the week it is registered for (-1 when it has
// none), and week is the race being asked about.
struct Case {
  Integer horseClass, sex, gameTime, entryWeek, week;
  EntryState state;
  const char* why;
};

// Rules in order: a registration decides first, then this week, then the
// class; later rules only ever turn a slot to not allowed.
const Case kCases[] = {
    {5, 0, 10, 12, 12, D, "the registered week"},
    {5, 0, 12, 12, 12, D, "registered for this very week: the registration decides first"},
    {5, 0, 10, 12, 11, N, "another week while registered"},
    {5, 0, 10, 12, 13, N, "another week while registered"},
    {5, 0, 13, 12, 12, N, "registered, but the week has passed"},
    {7, 1, 40, 44, 44, N, "registered, but a world race needs class 8"},
    {5, 0, 10, 20, 20, N, "registered, but more than six weeks ahead"},
    {5, 0, 10, -1, 10, N, "this week's race"},
    {5, 0, 10, -1, 11, R, "open class, next week"},
    {12, 0, 10, -1, 11, R, "any open class may run a ＧⅢ"},
    {2, 0, 3, -1, 4, N, "a class-1 race for a class-2 horse"},
    {2, 0, 3, -1, 5, R, "its own class"},
    {2, 0, 3, -1, 6, R, "a class-3 race"},
    {2, 0, 3, -1, 7, R, "a class-4 race"},
    {2, 0, 3, -1, 8, N, "a newcomers' race"},
    {2, 0, 3, -1, 9, N, "a class-1 race"},
    {0, 0, 0, -1, 1, R, "the first newcomers' race"},
    {5, 0, 10, -1, 5, N, "a week gone by"},
    {7, 0, 40, -1, 44, N, "a world race for class 7"},
    {8, 0, 40, -1, 44, R, "a world race for a ＧⅠ winner"},
    {10, 0, 100, -1, 104, N, "the championship for class 10"},
    {11, 0, 100, -1, 104, R, "the championship for a world-race winner"},
    {12, 0, 100, -1, 104, R, "the championship for its winner"},
    {7, 0, 30, -1, 33, N, "a fillies' race for a colt"},
    {7, 1, 30, -1, 33, R, "a fillies' race for a filly"},
    {5, 0, 10, -1, 16, N, "a fillies' race for a colt"},
    {5, 1, 10, -1, 16, R, "six weeks ahead"},
    {5, 1, 10, -1, 17, N, "seven weeks ahead"},
    {11, 0, 197, -1, 199, R, "the last race, the championship"},
    {5, 0, 197, -1, 200, N, "past the career"},
    {0, 0, 197, -1, 200, N, "past the career"},
    {5, 0, 197, -1, 201, N, "past the career"},
    {5, 0, 0, -1, 1, N, "the open calendar's week 1 has no race"},
    {12, 1, 0, -1, 1, N, "the open calendar's week 1 has no race"},
};

// EXPECT_EQ rather than ASSERT keeps going after a failure, so every failing row is reported along
// with its why text and its inputs.
TEST(EntryStateOf, EveryRuleInItsOrder) {
  for (const Case& c : kCases) {
    ZekraRecord horse;
    horse.Class = c.horseClass;
    horse.Sex = c.sex;
    horse.GameTime = c.gameTime;
    horse.EntryWeek = c.entryWeek;
    EXPECT_EQ(EntryStateOf(horse, c.week), c.state)
        << c.why << ": class " << c.horseClass << ", sex " << c.sex << ", week " << c.gameTime
        << ", registered " << c.entryWeek << ", race of week " << c.week;
  }
}

// However the horse stands, a week whose race is empty never takes an entry.
TEST(EntryStateOf, AnEmptyRaceIsNeverOpen) {
  // Classes -1 to 12 and game times -1 to 1 are crossed with both sexes; only weeks 0, 1 and 200
  // are probed.
  for (Integer horseClass = -1; horseClass <= 12; ++horseClass) {
    for (Integer gameTime = -1; gameTime <= 1; ++gameTime) {
      for (const Integer sex : {Integer{0}, Integer{1}}) {
        ZekraRecord horse;
        horse.Class = horseClass;
        horse.Sex = sex;
        horse.GameTime = gameTime;
        horse.EntryWeek = -1;
        for (const Integer week : {Integer{0}, Integer{1}, Integer{200}}) {
          // A week counts only when its race is empty for this class, so for some combinations
          // nothing is checked.
          if (GetRaceOfWeek(week, horseClass).RaceClass != -1) continue;
          EXPECT_EQ(EntryStateOf(horse, week), N) << horseClass << " " << gameTime << " " << week;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zekra
