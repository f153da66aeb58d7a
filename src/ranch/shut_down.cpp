#include "ranch/shut_down.h"

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "ranch/autosave.h"

namespace zekra {

namespace {

constexpr const char* kTitle = "Zekra";

void unloadIfLoaded(Host& host, Screen screen) {
  const std::vector<Screen> loaded = host.loadedScreens();
  if (std::find(loaded.begin(), loaded.end(), screen) != loaded.end()) host.unloadScreen(screen);
}

}  // namespace

bool ConfirmQuit(Game& game) {
  return game.host.askYesNo("Zekraを本当に終了しますか？", kTitle, true);
}

void ShutDown(Game& game) {
  game.Ending = true;
  Host& host = game.host;
  const std::vector<Screen> loaded = host.loadedScreens();
  for (auto screen = loaded.rbegin(); screen != loaded.rend(); ++screen) {
    if (*screen != Screen::Form1) host.unloadScreen(*screen);
  }
  // The game ends even when the last save fails: the failure still goes up
  // to the handler that quit, but no program is left without a window.
  try {
    Autosave(game);
  } catch (...) {
    host.unloadScreen(Screen::Form1);
    throw;
  }
  host.unloadScreen(Screen::Form1);
}

void QuitZekra(Game& game) {
  unloadIfLoaded(game.host, Screen::FormRaceMap);
  unloadIfLoaded(game.host, Screen::Dialog);
  ShutDown(game);
}

bool CloseMainScreen(Game& game) {
  if (!ConfirmQuit(game)) return false;
  QuitZekra(game);
  return true;
}

bool CloseRaceScreen(Game& game) {
  if (!ConfirmQuit(game)) return false;
  // The weekly turn that showed the race reads this and stops.
  if (game.Race) game.Race->EndFlag = -1;
  QuitZekra(game);
  return true;
}

}  // namespace zekra
