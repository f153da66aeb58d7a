#pragma once

namespace zekra {

class Game;

// "Zekraを本当に終了しますか？", Yes the default. True for Yes.
bool ConfirmQuit(Game& game);

// The main screen's unload: the game ends (every waiting handler stops), every
// other loaded screen is unloaded newest first, the horse is autosaved and
// the main screen unloads last, which ends the program. A failed autosave
// is thrown on once the main screen has unloaded.
void ShutDown(Game& game);

// The end of every way of quitting once the player said Yes: the race table
// and the training record close, then the main screen.
void QuitZekra(Game& game);

// The main screen's close box, the menu item "Zekraを終了" and the foal
// screen's close box ask the same question. True when the player confirmed
// and the game has shut down; false keeps every window as it was.
bool CloseMainScreen(Game& game);

// The race screen's close box, also while the race runs; true when the game
// has shut down.
bool CloseRaceScreen(Game& game);

}  // namespace zekra
