/*
 * Saves the horse in care to the game's autosave path through WriteRecord.
 */
#include "ranch/autosave.h"

#include "game/game.h"
#include "state/record_file.h"

namespace zekra {

void Autosave(Game& game) { WriteRecord(game.paths.autosave(), game.MyZekra); }

}  // namespace zekra
