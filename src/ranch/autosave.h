#pragma once

namespace zekra {

class Game;

// Writes the horse in care to the autosave file, log.dat in the data folder.
// Throws RecordFileError when it cannot.
void Autosave(Game& game);

}  // namespace zekra
