/*
 * Switches between the ranch, the new-ranch dialog and the foal screen through Host calls.
 * OpenNewRanch opens FormNewGame modally; its 作成 leads to NewFoal, and 継続 or the close box lead to
 * ContinueRanch.
 */
#include "foal/new_ranch.h"

#include "foal/foal_creation.h"
#include "game/game.h"
#include "sound/music.h"

namespace zekra {

void NewFoal(Game& game) {
  // Music is silenced before the foal screen loads, and LoadFoalScreen then starts the title
  // theme.
  PlayTrack(game, track::kSilence);
  game.host.loadScreen(Screen::Form3);
  LoadFoalScreen(game);
  game.host.hideScreen(Screen::Form1);
  game.host.hideScreen(Screen::FormRaceMap);
  game.host.showScreen(Screen::Form3, ShowMode::Modeless);
}

void OpenNewRanch(Game& game) {
  if (!game.Form1.mnuBokujyouCreateEnabled) return;
  game.host.hideScreen(Screen::FormRaceMap);
  game.host.hideScreen(Screen::Form1);
  game.host.loadScreen(Screen::FormNewGame);
  game.host.showScreen(Screen::FormNewGame, ShowMode::Modal);
}

void CreateNewRanch(Game& game) {
  game.host.unloadScreen(Screen::FormNewGame);
  NewFoal(game);
}

void ContinueRanch(Game& game) {
  game.host.unloadScreen(Screen::FormNewGame);
  game.Form1.TMain.clear();
  game.host.showScreen(Screen::Form1, ShowMode::Modeless);
  game.host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
}

void CloseNewRanchDialog(Game& game) { ContinueRanch(game); }

}  // namespace zekra
