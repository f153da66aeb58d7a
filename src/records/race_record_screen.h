#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "state/colour.h"
#include "state/integer_math.h"

namespace zekra {

// LSeiseki(0) the career, (1)..(6) the grade rows, (7)..(10) the crown series.
inline constexpr std::size_t kRaceRecordLines = 11;

// The race record screen FormRaceLog ("出走履歴"): the horse in care's race
// log, placings, top-two rate, ＧⅠ wins and triple crown progress, as of its
// last load or "更新".
struct RaceRecordScreen {
  std::string TextLog;
  // Each line reads " 1- 0- 2- 5" for placings and "○-○-―" for crown legs.
  std::array<std::string, kRaceRecordLines> LSeiseki{};
  std::string LG1WinTime = "0";
  std::string LRentai = "0";  // the top-two rate in whole percent

  // The crown titles' text colours; none is the design colour, which the
  // title of a crown not yet complete keeps.
  std::optional<Colour> LEurope;    // "欧州三冠", series 3
  std::optional<Colour> LBritain;   // "英三冠", series 2
  std::optional<Colour> LOsZekra;   // "牡馬三冠", series 1
  std::optional<Colour> LMesZekra;  // "牝馬三冠", series 0

  // Timer1's pulse of the complete crowns' titles. "更新" leaves both as they are.
  Integer PulseLevel = 0;      // the grey above 50, 0..100
  Integer PulseDirection = 0;  // -1 while the level rises, 0 while it falls

  friend bool operator==(const RaceRecordScreen&, const RaceRecordScreen&) = default;
};

}  // namespace zekra
