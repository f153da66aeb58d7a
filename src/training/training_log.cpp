#include "training/training_log.h"

#include "state/number.h"

namespace zekra {

void AddTrainingLogEntry(ZekraRecord& horse, const std::string& report) {
  horse.TrainingLog = Str(horse.GameTime) + " 週目\r\n" + report + "\r\n" + horse.TrainingLog;
}

}  // namespace zekra
