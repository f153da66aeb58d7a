#pragma once

#include <string>

namespace zekra {

// The training record window Dialog ("調教履歴"): the horse's training log
// as of the window's load or its last "更新".
struct TrainingRecordScreen {
  std::string TextLog;

  friend bool operator==(const TrainingRecordScreen&, const TrainingRecordScreen&) = default;
};

}  // namespace zekra
