/*
 * Runs a whole race without the screen: the introduction, then ticks until Timer1 stops, then
 * settlement. It hands the finished RaceState back and clears game.Race.
 */
#include "race/headless_race.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "game/game.h"
#include "race/commentary.h"
#include "race/race_view.h"
#include "race/settlement.h"
#include "race/tick.h"

namespace zekra {

namespace {

// Far beyond any race of the calendar: a race still running then is stuck.
constexpr std::int32_t kTickLimit = 1'000'000;

}  // namespace

std::optional<RaceState> RunRaceHeadless(
    Game& game, const std::function<void(const RaceState&)>& afterEachTick) {
  // This is the same check StartRace makes, but it returns nothing where StartRace would return
  // true.
  if (!game.Race || !game.Race->view.Command2Visible) return std::nullopt;
  if (!StartRace(game) || !game.Race) return std::nullopt;
  RaceState& race = *game.Race;
  while (race.view.Timer1) {
    RaceTick(race, game.rng);
    if (afterEachTick) afterEachTick(race);
    // Called only once the tick has set Timer4, as the screen would do.
    if (race.view.Timer4) ResultTimer(race);
    if (race.Tick > kTickLimit) throw std::runtime_error("the race did not finish");
  }
  // A game that has ended is not settled.
  if (game.Ending) return std::nullopt;
  SettleRace(game);
  std::optional<RaceState> finished = std::move(game.Race);
  // The move leaves the optional engaged, so reset is what actually releases the race.
  game.Race.reset();
  return finished;
}

}  // namespace zekra
