/*
 * Checks Ending both before and after the host's wait.
 */
#include "game/pause.h"

#include "game/game.h"

namespace zekra {

bool Pause(Game& game, float seconds, bool processEvents) {
  if (game.Ending) return false;
  game.host.pause(seconds, processEvents);
  return !game.Ending;
}

}  // namespace zekra
