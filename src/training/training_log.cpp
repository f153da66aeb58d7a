/*
 * Keeps the horse's training log newest first and runs its modeless record window. Opening loads
 * the window and copies the log only if the window is not loaded yet, "更新" copies the log again,
 * and closing unloads the window.
 */
#include "training/training_log.h"

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "state/number.h"

namespace zekra {

std::string AddTrainingLogEntry(ZekraRecord& horse, const std::string& report) {
  std::string entry = Str(horse.GameTime) + " 週目\r\n" + report + "\r\n";
  // Prepending keeps the latest week at the top of the log.
  horse.TrainingLog = entry + horse.TrainingLog;
  return entry;
}

void OpenTrainingRecord(Game& game) {
  if (!game.Form1.CommandLogEnabled) return;
  Host& host = game.host;
  const std::vector<Screen> loaded = host.loadedScreens();
  // A window left open beside the ranch keeps what it shows until "更新".
  if (std::find(loaded.begin(), loaded.end(), Screen::Dialog) == loaded.end()) {
    host.loadScreen(Screen::Dialog);
    game.Dialog = TrainingRecordScreen{};
    RefreshTrainingRecord(game);
  }
  host.showScreen(Screen::Dialog, ShowMode::Modeless);
}

void RefreshTrainingRecord(Game& game) { game.Dialog.TextLog = game.MyZekra.TrainingLog; }

void CloseTrainingRecord(Game& game) { game.host.unloadScreen(Screen::Dialog); }

}  // namespace zekra
