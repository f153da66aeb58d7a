#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zekra {

// What the last weekly advance did, for whoever reports on the week: the
// game's own steps write it as they pass, and read nothing back from it.
struct WeekOutcome {
  bool bankrupt = false;
  std::string report;    // TMain as the advance found it
  std::string logEntry;  // what it put in front of the training log
  bool raceWeek = false;
  bool retired = false;
  std::optional<std::size_t> hallOfFameRank;  // 0..8
  bool autosaved = false;

  friend bool operator==(const WeekOutcome&, const WeekOutcome&) = default;
};

}  // namespace zekra
