#include "records/hall_of_fame.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "calendar/race_calendar.h"
#include "game/game.h"
#include "ranch/face.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "state/shared_helpers.h"

namespace zekra {
namespace {

std::filesystem::path legendFile(const Game& game, std::size_t rank) {
  return game.paths.hallOfFame(static_cast<int>(rank));
}

// The hall of fame may be the first thing ever written to the Data folder.
void makeDataFolder(const Game& game) {
  const std::filesystem::path folder = game.paths.slotFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw RecordFileError(folder.string() + ": cannot create the folder: " + error.message());
  }
}

}  // namespace

std::optional<std::size_t> InsertLegend(Game& game, const ZekraRecord& horse) {
  std::array<ZekraRecord, kHallOfFameRanks> old;
  for (std::size_t n = 0; n < kHallOfFameRanks; ++n) old[n] = ReadRecord(legendFile(game, n));

  // A horse that never finished in the first three has won nothing and has
  // no place here, whatever a damaged file below it holds; a horse without a
  // name would read as an empty rank.
  std::optional<std::size_t> rank;
  if (!horse.Prize.isEmpty() && !horse.Name.empty()) {
    for (std::size_t n = 0; n < kHallOfFameRanks; ++n) {
      // Strictly more: among equal prize money the horse that came first stays ahead.
      if (horse.Prize.value() > old[n].Prize.value()) {
        rank = n;
        break;
      }
    }
  }

  if (rank) {
    makeDataFolder(game);
    // From the bottom up, each horse is copied one rank down before its own
    // rank is overwritten: a crash in between shows a horse twice for a while
    // but never loses one.
    for (std::size_t n = kHallOfFameRanks - 1; n > *rank; --n) {
      WriteRecord(legendFile(game, n), old[n - 1]);
    }
    WriteRecord(legendFile(game, *rank), horse);
  }

  for (std::size_t n = 0; n < kHallOfFameRanks; ++n) LegWriteMe(game, n);
  return rank;
}

std::optional<std::size_t> AddMyHorse(Game& game) { return InsertLegend(game, game.MyZekra); }

void LegWriteMe(Game& game, std::size_t i) {
  if (i >= kHallOfFameRanks) throw std::out_of_range("hall of fame row " + std::to_string(i));
  const ZekraRecord legend = ReadRecord(legendFile(game, i));
  LegendRow& row = game.FormLegendry.rows[i];

  // An empty rank only says so; its other labels keep what they showed.
  if (legend.Name.empty()) {
    row.lName = "未登録";
    return;
  }
  row.lName = legend.Name;
  row.LSeiseki = "生涯成績 " + Str(legend.Firsts) + "-" + Str(legend.Seconds) + "-" +
                 Str(legend.Thirds) + "-" + Str(legend.Unplaced);
  row.LG1No = "(内GⅠ " + std::to_string(legend.G1Wins) + "勝)";
  row.LWinMoney = "獲得賞金 " + plainText(legend.Prize);
  row.LSP = "スピード " + GradeLetter(legend.Speed);
  row.LST = "スタミナ " + GradeLetter(legend.Stamina);
  // The power label grades the heavy going; the dash label below grades Power.
  row.LPW = "パワー " + GradeLetter(legend.HeavyTrack);
  row.LJump = "ジャンプ " + GradeLetter(legend.Hurdle);
  row.Label6 = "潜在能力 " + GradeLetter(legend.AbilityBlock.Points);
  row.LLastClass = "最終クラス　" + HorseClassName(legend.Class);
  if (i == 0) {
    row.Label4 = "ダッシュ" + GradeLetter(legend.Power);
    row.Label5 = "根性 " + GradeLetter(legend.Guts);
  }
}

void LoadHallOfFame(Game& game) {
  // Every load is a fresh screen: rows that stay empty show their design captions.
  HallOfFameScreen& screen = game.FormLegendry;
  screen = HallOfFameScreen{};
  screen.FacePicture = 1;
  for (std::size_t i = 0; i < kHallOfFameRanks; ++i) LegWriteMe(game, i);
}

void OpenHallOfFame(Game& game) {
  Host& host = game.host;
  const std::vector<Screen> loaded = host.loadedScreens();
  if (std::find(loaded.begin(), loaded.end(), Screen::FormLegendry) == loaded.end()) {
    host.loadScreen(Screen::FormLegendry);
    LoadHallOfFame(game);
  }
  host.showScreen(Screen::FormLegendry, ShowMode::Modal);
  if (game.Ending) return;
  PlayTrack(game, track::kFarewell);
}

void CloseHallOfFame(Game& game) { game.host.unloadScreen(Screen::FormLegendry); }

void HallOfFameFaceTick(Game& game) {
  HallOfFameScreen& screen = game.FormLegendry;
  screen.FacePicture = NextFaceOffset(screen.FaceStep);
}

}  // namespace zekra
