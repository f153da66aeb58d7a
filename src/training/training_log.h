#pragma once

#include <string>

#include "state/zekra_record.h"

namespace zekra {

// Files the week's report in front of the training log, under the week that
// is ending: Str(`GameTime`), " 週目", CR LF, the report, CR LF. Returns the
// entry.
std::string AddTrainingLogEntry(ZekraRecord& horse, const std::string& report);

}  // namespace zekra
