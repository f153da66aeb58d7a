#pragma once

#include <string>

#include "state/zekra_record.h"

namespace zekra {

class Game;

// Files the week's report in front of the training log, under the week that
// is ending: Str(`GameTime`), " 週目", CR LF, the report, CR LF. Returns the
// entry.
std::string AddTrainingLogEntry(ZekraRecord& horse, const std::string& report);

// The main screen's "調教記録": the training record window, shown beside the
// ranch without waiting. Nothing while the button is off.
void OpenTrainingRecord(Game& game);

}  // namespace zekra
