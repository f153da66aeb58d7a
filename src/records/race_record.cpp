#include "records/race_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar/crown_series.h"
#include "game/game.h"
#include "records/race_record_screen.h"
#include "state/colour.h"
#include "state/integer_math.h"
#include "state/number.h"
#include "state/zekra_record.h"

namespace zekra {
namespace {

constexpr std::size_t kFirstGradeLine = 1;
// The crown block lists the European crown first and the fillies' crown last.
constexpr std::size_t kLastCrownLine = kRaceRecordLines - 1;
constexpr std::size_t kCompletedEntry = kCrownLegs;  // after the three legs
constexpr Integer kPulseStep = 10;
constexpr Integer kPulseTop = 100;
constexpr int kPulseGreyBase = 50;

std::string placingLine(Integer first, Integer second, Integer third, Integer unplaced) {
  return Str(first) + "-" + Str(second) + "-" + Str(third) + "-" + Str(unplaced);
}

std::string crownLine(const std::array<Integer, kPlacingColumns>& progress) {
  std::string line;
  for (std::size_t leg = 0; leg < kCrownLegs; ++leg) {
    if (leg > 0) line += "-";
    line += progress[leg] != 0 ? "○" : "―";
  }
  return line;
}

std::optional<Colour>& crownTitle(RaceRecordScreen& screen, std::size_t series) {
  switch (series) {
    case 0: return screen.LMesZekra;
    case 1: return screen.LOsZekra;
    case 2: return screen.LBritain;
    default: return screen.LEurope;
  }
}

}  // namespace

// The share of races finished first or second, then made a percent and cut
// to whole, in doubles: 4 of 7 reads 57.
std::string TopTwoRate(const ZekraRecord& horse) {
  const Integer races =
      checked(checked(checked(horse.Firsts + horse.Seconds) + horse.Thirds) + horse.Unplaced);
  if (races == 0) return "0";
  const double share = static_cast<double>(checked(horse.Firsts + horse.Seconds)) / races;
  return std::to_string(static_cast<long long>(std::floor(share * 100.0)));
}

void LoadRaceRecord(Game& game) {
  game.FormRaceLog = RaceRecordScreen{};
  ShowRaceRecord(game);
}

void OpenRaceRecord(Game& game) {
  if (!game.Form1.Command5RaceLogEnabled) return;
  Host& host = game.host;
  const std::vector<Screen> loaded = host.loadedScreens();
  // A window left open beside the ranch keeps what it shows until "更新".
  if (std::find(loaded.begin(), loaded.end(), Screen::FormRaceLog) == loaded.end()) {
    host.loadScreen(Screen::FormRaceLog);
    LoadRaceRecord(game);
  }
  host.showScreen(Screen::FormRaceLog, ShowMode::Modeless);
}

void CloseRaceRecord(Game& game) { game.host.unloadScreen(Screen::FormRaceLog); }

void ShowRaceRecord(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  RaceRecordScreen& screen = game.FormRaceLog;

  screen.TextLog = horse.RaceLog;
  screen.LRentai = TopTwoRate(horse);
  screen.LG1WinTime = std::to_string(horse.G1Wins);

  screen.LSeiseki[0] = placingLine(horse.Firsts, horse.Seconds, horse.Thirds, horse.Unplaced);
  for (std::size_t row = 0; row < kGradeRows; ++row) {
    const auto& placings = horse.GradeRecord[row];
    screen.LSeiseki[kFirstGradeLine + row] =
        placingLine(placings[0], placings[1], placings[2], placings[3]);
  }

  for (std::size_t series = 0; series < kCrownSeries; ++series) {
    screen.LSeiseki[kLastCrownLine - series] = crownLine(horse.CrownProgress[series]);
  }
}

void TitlePulseTick(Game& game) {
  RaceRecordScreen& screen = game.FormRaceLog;
  Integer& level = screen.PulseLevel;
  Integer& direction = screen.PulseDirection;

  // The level falls until it reaches 0, which turns it upward; it rises
  // until 100, which turns it down again. The first tick finds it at rest at
  // 0 and only turns it.
  if (direction == -1) {
    level = checked(level + kPulseStep);
    if (level >= kPulseTop) direction = 0;
  } else {
    level = checked(level - kPulseStep);
    if (level <= 0) direction = -1;
  }
  if (level <= 0) level = 0;

  const int grey = level + kPulseGreyBase;
  for (std::size_t series = kCrownSeries; series-- > 0;) {
    // Only a flag of exactly 1 marks a complete crown.
    if (game.MyZekra.CrownProgress[series][kCompletedEntry] == 1) {
      crownTitle(screen, series) = Colour{grey, grey, grey};
    }
  }
}

}  // namespace zekra
