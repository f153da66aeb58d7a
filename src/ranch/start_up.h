#pragma once

namespace zekra {

class Game;
struct GamePaths;
struct ZekraRecord;

// The main screen's load, once as the program starts: the data folders made
// ready, the autosaved horse offered for resuming, else a new foal.
void StartUp(Game& game);

// Whether the autosaved horse is offered: named, in the black, and between
// its tenth week and the end of its career.
bool WorthResuming(const ZekraRecord& horse);

// Whether StartUp will ask to resume: the autosave in `paths` holds a horse
// worth resuming.
bool OffersResuming(const GamePaths& paths);

}  // namespace zekra
