/*
 * Prepares a horse and its race outside the weekly turn. FoalOfSeed makes a foal on a throwaway
 * game and generator. RegisterForRace picks the week's race and sets the horse's week fields.
 * SetUpRaceOfWeek then builds the race state inside a game, after the main screen refresh.
 */
#include "cli/race_horse.h"

#include <string>

#include "calendar/race_calendar.h"
#include "cli/cli_error.h"
#include "foal/foal_creation.h"
#include "game/game.h"
#include "race/set_up.h"
#include "ranch/main_show.h"
#include "state/headless_host.h"
#include "state/rng.h"

namespace zekra::cli {

ZekraRecord FoalOfSeed(std::uint64_t seed) {
  SeededRng rng(seed);
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  LoadFoalScreen(game);
  CreateFoal(game);
  return game.MyZekra;
}

RaceData RegisterForRace(ZekraRecord& horse, Integer week, Integer horseClass) {
  const RaceData raceOfWeek = GetRaceOfWeek(week, horseClass);
  // A class of -1, or no distance or no runners, means the calendar holds no race that could
  // finish.
  if (raceOfWeek.RaceClass == -1 || raceOfWeek.Distance <= 0 || raceOfWeek.Runners <= 0) {
    throw BadInput("week " + std::to_string(week) + " has no race for a horse of class " +
                   std::to_string(horseClass) + ", so nothing could ever finish");
  }
  horse.GameTime = week;
  horse.WeeksLeft = static_cast<Integer>(kCareerWeeks - week);
  horse.EntryWeek = week;
  return raceOfWeek;
}

void SetUpRaceOfWeek(Game& game, const RaceData& raceOfWeek) {
  MainShow(game);
  RaceState& race = game.Race.emplace();
  // The race takes whatever calls the game has now, so a RaceWatch installed earlier sees the
  // set-up's comment and odds draws.
  race.calls = game.raceCalls;
  SetUpRace(race, game.MyZekra, raceOfWeek, game.rng);
}

}  // namespace zekra::cli
