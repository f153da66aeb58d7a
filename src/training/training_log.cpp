#include "training/training_log.h"

#include "game/game.h"
#include "state/number.h"

namespace zekra {

std::string AddTrainingLogEntry(ZekraRecord& horse, const std::string& report) {
  std::string entry = Str(horse.GameTime) + " 週目\r\n" + report + "\r\n";
  horse.TrainingLog = entry + horse.TrainingLog;
  return entry;
}

void OpenTrainingRecord(Game& game) {
  if (!game.Form1.CommandLogEnabled) return;
  game.host.showScreen(Screen::Dialog, ShowMode::Modeless);
}

}  // namespace zekra
