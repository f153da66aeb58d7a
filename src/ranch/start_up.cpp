#include "ranch/start_up.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include "foal/new_ranch.h"
#include "game/game.h"
#include "ranch/advice.h"
#include "ranch/main_show.h"
#include "ranch/stable_slots.h"
#include "ranch/weekly_turn.h"
#include "sound/music.h"
#include "state/record_file.h"

namespace zekra {

namespace {

constexpr Integer kFirstWeekResumed = 10;

// The data folder and its slot folder, an empty autosave when there is none,
// and no temporary files of writes killed part-way. Nothing here may stop the
// game from starting: a folder that cannot be made shows up later, as the
// error of the save that needs it.
void PrepareDataFolders(const GamePaths& paths) {
  std::error_code ignored;
  std::filesystem::create_directories(paths.slotFolder(), ignored);
  RemoveAbandonedTemporaryFiles(paths.dataFolder);
  RemoveAbandonedTemporaryFiles(paths.slotFolder());
  if (!std::filesystem::exists(paths.autosave(), ignored)) {
    std::ofstream created(paths.autosave(), std::ios::binary | std::ios::app);
  }
}

// A missing, short, damaged or unreadable autosave is a horse not worth
// resuming: the all-zero record.
ZekraRecord ReadAutosave(const GamePaths& paths) {
  try {
    return ReadWholeRecord(paths.autosave()).value_or(ZekraRecord{});
  } catch (const std::exception&) {
    return ZekraRecord{};
  }
}

bool AskToResume(Game& game) {
  return game.host.askYesNo("前回の続きで" + game.MyZekra.Name + "を引き続き育成しますか？",
                            "前回育成していた馬が残っています！", false);
}

void Resume(Game& game) {
  PlayTrack(game, track::kRanch);
  game.host.mediaPlayer(Player::Ranch).fastReverse();
  game.host.showScreen(Screen::Form1, ShowMode::Modeless);
  // A registration made before the program ended is not kept.
  BackInCare(game);
  RegisterRace(game);
  game.Form1.TMain = "また貴方にあえて嬉しそうです！！";
}

void BeginWithFoal(Game& game) {
  NewFoal(game);
  game.CareSelection.TrainingChoice = 0;
  MainShow(game);
  WeekMes(game, 0);
  PlayTrack(game, track::kTitle);
}

}  // namespace

bool WorthResuming(const ZekraRecord& horse) {
  return horse.Money.value() > 0 && !horse.Name.empty() && horse.GameTime != kCareerWeeks &&
         horse.GameTime >= kFirstWeekResumed;
}

bool OffersResuming(const GamePaths& paths) { return WorthResuming(ReadAutosave(paths)); }

void StartUp(Game& game) {
  game.MusicOn = -1;
  // Every session draws afresh, also one that resumes a horse.
  game.rng.reseedFromClock();
  PrepareDataFolders(game.paths);
  game.MyZekra = ReadAutosave(game.paths);
  if (WorthResuming(game.MyZekra) && AskToResume(game)) {
    Resume(game);
  } else {
    BeginWithFoal(game);
  }
}

}  // namespace zekra
