#include "ranch/weekly_turn.h"

#include <cmath>
#include <string>

#include "calendar/race_table.h"
#include "foal/new_ranch.h"
#include "game/failure_text.h"
#include "game/game.h"
#include "game/pause.h"
#include "race/set_up.h"
#include "ranch/advice.h"
#include "ranch/autosave.h"
#include "ranch/main_show.h"
#include "ranch/retirement.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "state/rng.h"
#include "training/care_catalogue.h"
#include "training/care_menus.h"
#include "training/training_log.h"
#include "training/weekly_care.h"

namespace zekra {

namespace {

constexpr const char* kTitle = "Zekra";
constexpr std::size_t kPageToCurrentWeek = 4;  // the race table's "現在"

// While the turn waits in its pauses, the buttons that would change or
// replace the horse under it are off.
void LockTurnButtons(Game& game, bool locked) {
  MainScreen& screen = game.Form1;
  screen.Command6Enabled = !locked;
  screen.Command7Enabled = !locked;
  screen.Command5Enabled = !locked;
  screen.Command2Enabled = !locked;
  screen.mnuBokujyouCreateEnabled = !locked;
  screen.ComBuildEnabled = !locked;
  screen.Command8Enabled = !locked;
}

void ShowStopped(Game& game, const std::string& what, const std::exception& failure) {
  game.host.messageBox(FailureMessage(what, failure), kTitle);
}

// The race of this week: set up while the race screen loads, then shown
// beside the ranch without waiting for it. False when the player quit the
// game from the race screen.
bool HandOverToRace(Game& game) {
  Host& host = game.host;
  game.LastWeek.raceWeek = true;
  host.hideScreen(Screen::FormRaceMap);
  host.hideScreen(Screen::Form1);
  host.loadScreen(Screen::FormRace);
  game.Race.emplace();
  try {
    SetUpRace(game, *game.Race);
  } catch (...) {
    // A race that cannot be set up is not shown: the ranch comes back.
    game.Race.reset();
    host.unloadScreen(Screen::FormRace);
    host.showScreen(Screen::Form1, ShowMode::Modeless);
    host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
    throw;
  }
  host.mediaPlayer(Player::Ranch).stop();
  host.showScreen(Screen::FormRace, ShowMode::Modeless);
  return game.Race->EndFlag != -1;
}

// The one-week rewards end with the week, and a menu whose facility is gone
// goes back to the first one, each as a click on the option would. The
// refresh that ran last (the advance's own, or retirement's on the next
// foal) has already shown or hidden "プール" and "集中特訓" by the same levels.
void EndWeeksOptions(Game& game) {
  const Facilities& levels = game.MyZekra.Facilities;
  const CareSelection& care = game.CareSelection;
  if (care.TrainingChoice == kHotSpring) SelectTraining(game, kWoodChips);
  if (care.FeedChoice == kCake || care.FeedChoice == kChampagne) SelectFeed(game, kCarrot);
  if (levels.Pool < 1 && care.TrainingChoice == kPool) SelectTraining(game, kWoodChips);
  if (levels.SpecialTraining < 1 && care.TrainingChoice == kSpecialTraining) {
    SelectTraining(game, kWoodChips);
  }
}

// AdvanceWeek's steps; false when the game is ending and the turn stops.
bool AdvanceSteps(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  WeekOutcome& outcome = game.LastWeek;
  const bool bankrupt = outcome.bankrupt || horse.Money < 0;
  outcome = WeekOutcome{};
  outcome.bankrupt = bankrupt;

  outcome.report = screen.TMain;
  outcome.logEntry = AddTrainingLogEntry(horse, screen.TMain);
  screen.TMain.clear();
  const Integer week = horse.GameTime;
  horse.GameTime = checked(week + 1);
  horse.WeeksLeft = checked(kCareerWeeks - 1 - week);
  game.ViewWeek = horse.GameTime;

  if (horse.Money < 0) {
    PlayTrack(game, track::kTitle);
    // The next foal starts with "決定", not with an "OK" that would skip
    // its first week.
    screen.Command1Visible = false;
    screen.Command3Visible = true;
    NewFoal(game);
    return true;
  }

  WithdrawRaceWinRewards(game);
  MainShow(game);
  if (horse.WeeksLeft > 0) {
    if (horse.GameTime == horse.EntryWeek) {
      if (!HandOverToRace(game)) return false;
    } else {
      game.host.processEvents();
    }
  }
  if (horse.WeeksLeft <= 0) {
    screen.Command1Visible = false;
    outcome.retired = true;
    outcome.hallOfFameRank = RetireHorse(game);
    if (game.Ending) return false;
  }
  WeekMes(game, horse.GameTime);
  EndWeeksOptions(game);
  screen.Command1Visible = false;
  screen.Command3Visible = true;
  try {
    Autosave(game);
  } catch (const RecordFileError& failure) {
    game.host.messageBox(std::string("オートセーブできませんでした。\r\n(") + failure.what() + ")",
                         kTitle);
    return true;
  }
  outcome.autosaved = true;
  return true;
}

}  // namespace

void DecideWeek(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  screen.AutoAdvance = -1;
  LockTurnButtons(game, true);
  game.LastWeek = WeekOutcome{};
  screen.TMain.clear();
  try {
    horse.Money -= Number::ofDouble(std::floor(NumberShown(screen.LCost)));
    screen.LMyMoney = plainText(horse.Money);
    screen.Command3Visible = false;
    if (horse.Money < 0) {
      game.LastWeek.bankrupt = true;
      PlayTrack(game, track::kBankruptcy);
      screen.TMain = "破産してしまいました！";
      if (!Pause(game, 1.0F, true)) return;
      screen.TMain += "\r\n\r\n            -GAME OVER-";
      screen.Command1Visible = true;
      if (!Pause(game, 10.0F, true)) return;
    } else {
      screen.TMain = WeeklyCare(game);
      screen.Command1Visible = true;
      if (!Pause(game, 2.0F, true)) return;
    }
  } catch (const DrawsExhausted&) {
    throw;  // a scripted run that ran out of draws is void, not a failed week
  } catch (const std::exception& failure) {
    // The week's care stopped where it failed (an overflow from a damaged
    // record, most likely); the player can still file what there is and go
    // on with "OK", which unlocks the buttons again.
    screen.Command3Visible = false;
    screen.Command1Visible = true;
    screen.AutoAdvance = 0;
    ShowStopped(game, "今週の調教を最後まで行えませんでした。", failure);
    return;
  }
  if (screen.AutoAdvance == -1) AdvanceWeek(game);
}

void AdvanceWeek(Game& game) {
  MainScreen& screen = game.Form1;
  screen.AutoAdvance = 0;
  LockTurnButtons(game, true);
  try {
    if (!AdvanceSteps(game)) return;
  } catch (const DrawsExhausted&) {
    throw;
  } catch (const std::exception& failure) {
    // Whatever stopped it, the week stays unsaved and the player chooses
    // the next one with every button back.
    screen.Command1Visible = false;
    screen.Command3Visible = true;
    ShowStopped(game, "週を進める途中で止まりました。この週はオートセーブしていません。", failure);
  }
  LockTurnButtons(game, false);
}

bool PressOk(Game& game) {
  if (!game.Form1.Command1Visible) return false;
  AdvanceWeek(game);
  return true;
}

void RegisterRace(Game& game) {
  game.host.loadScreen(Screen::FormRaceMap);
  game.host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
  PageRaceTable(game, kPageToCurrentWeek);
}

void ResetFoal(Game& game) {
  if (!game.Form1.Command5Enabled) return;
  NewFoal(game);
}

}  // namespace zekra
