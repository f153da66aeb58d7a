#pragma once

#include <string>

#include "state/zekra_record.h"

namespace zekra {

class Game;

// Files the week's report in front of the training log, under the week that
// is ending: Str(`GameTime`), " 週目", CR LF, the report, CR LF. Returns the
// entry.
std::string AddTrainingLogEntry(ZekraRecord& horse, const std::string& report);

// The main screen's "調教記録": the training record window is loaded with the
// log as it stands, unless it is open already, and shown beside the ranch
// without waiting. Nothing while the button is off.
void OpenTrainingRecord(Game& game);

// The window's "更新": the log again, with the weeks played since it opened.
void RefreshTrainingRecord(Game& game);

// The window's "閉じる" and its close box: it unloads, so the next opening
// shows the log anew.
void CloseTrainingRecord(Game& game);

}  // namespace zekra
