/*
 * Decides a horse's entry state for one week in two steps. A first verdict comes from the
 * registration, the current week and the class. Then a list of vetoes follows, and any one of them
 * turns any verdict into NotAllowed, a Registered one included.
 */
#include "calendar/entry_rules.h"

#include "calendar/race_calendar.h"

namespace zekra {

namespace {

constexpr Integer kWorldRaceClass = 10;
constexpr Integer kChampionshipClass = 11;
constexpr Integer kEntryWeeksAhead = 6;

}  // namespace

EntryState EntryStateOf(const ZekraRecord& horse, Integer week) {
  const RaceData race = GetRaceOfWeek(week, horse.Class);
  EntryState state = EntryState::NotAllowed;
  if (horse.EntryWeek != -1) {
    state = week == horse.EntryWeek ? EntryState::Registered : EntryState::NotAllowed;
  } else if (week == horse.GameTime) {
    state = EntryState::NotAllowed;  // this week's race can no longer be entered
  } else if (horse.Class > kLastConditionalClass || race.RaceClass >= horse.Class) {
    state = EntryState::Registrable;
  }

  const bool tooLate = week < horse.GameTime;
  const bool worldRaceTooHigh = race.RaceClass == kWorldRaceClass && horse.Class < 8;
  const bool championshipTooHigh =
      race.RaceClass == kChampionshipClass && horse.Class < kChampionshipClass;
  const bool fillyRace = race.FemaleOnly == 1 && horse.Sex == 0;
  // With GameTime 10, weeks 10 to 16 pass both this check and tooLate. Week 10 itself is already
  // NotAllowed unless the horse is registered for it.
  const bool tooEarly = week > horse.GameTime + kEntryWeeksAhead;
  const bool pastTheCareer = week >= kCareerWeeks;
  // A week without a race (week 1 of the open calendar) has no distance to run.
  const bool noRace = race.RaceClass == -1;
  if (tooLate || worldRaceTooHigh || championshipTooHigh || fillyRace || tooEarly ||
      pastTheCareer || noRace) {
    state = EntryState::NotAllowed;
  }
  return state;
}

}  // namespace zekra
