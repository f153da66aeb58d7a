#include "ranch/stable_slots.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "foal/new_ranch.h"
#include "game/game.h"
#include "game/pause.h"
#include "ranch/main_show.h"
#include "ranch/weekly_turn.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "training/care_menus.h"
#include "training/facilities.h"

namespace zekra {

namespace {

constexpr const char* kTitle = "Zekra";
constexpr Colour kOverwriteWarning{255, 30, 30};

SlotScreen& slotScreen(Game& game, Screen screen) {
  switch (screen) {
    case Screen::FormSave: return game.FormSave;
    case Screen::FormLoad: return game.FormLoad;
    default: throw std::invalid_argument("not a stable slot screen");
  }
}

std::size_t slotIndex(int k) {
  if (k < 0 || k >= kStableSlots) throw std::out_of_range("stable slot " + std::to_string(k));
  return static_cast<std::size_t>(k);
}

}  // namespace

void OpenSlotScreen(Game& game, Screen screen) {
  slotScreen(game, screen) = SlotScreen{};
  (screen == Screen::FormSave ? game.SlotSaved : game.SlotLoaded) = 0;
  for (int k = 0; k < kStableSlots; ++k) ShowSlot(game, screen, k);
}

void ShowSlot(Game& game, Screen screen, int k) {
  SlotScreen& slots = slotScreen(game, screen);
  const std::size_t i = slotIndex(k);
  const ZekraRecord stabled = ReadRecord(game.paths.slot(k));
  const bool filled = !stabled.Name.empty();
  if (filled) {
    slots.LZekraName[i] = stabled.Name;
    slots.LZekraMoney[i] = "賞金額　" + Str(stabled.Prize);
    // Only shown, so a damaged week count cannot make the screen fail.
    slots.LZekraTime[i] = "残り週　" + Str(kCareerWeeks - static_cast<long long>(stabled.GameTime));
  } else {
    slots.LZekraName[i] = "＜預かっていません＞";
    slots.LZekraMoney[i] = "賞金額　";
    slots.LZekraTime[i] = "残り週　";
  }
  if (screen == Screen::FormLoad) {
    slots.Command2Enabled[i] = filled;
  } else if (filled) {
    slots.Command2Colour[i] = kOverwriteWarning;  // saving here overwrites a horse
  } else {
    slots.Command2Enabled[i] = true;
  }
}

void SaveIntoSlot(Game& game, int k) {
  SlotScreen& slots = game.FormSave;
  const std::size_t i = slotIndex(k);
  if (slots.SlotButtonsLocked || !slots.Command2Enabled[i]) return;
  ZekraRecord& horse = game.MyZekra;
  // A slot without a name reads as empty: the horse could never be loaded
  // and the next save would overwrite it.
  if (horse.Name.empty()) {
    game.host.messageBox("名前のない馬は書き記せません。", kTitle);
    return;
  }
  slots.SlotButtonsLocked = true;
  try {
    std::filesystem::create_directories(game.paths.slotFolder());
    WriteRecord(game.paths.slot(k), horse);
  } catch (...) {
    // Nothing was saved: the stalls stay there to try again or to close.
    slots.SlotButtonsLocked = false;
    throw;
  }
  game.SlotSaved = -1;
  ShowSlot(game, Screen::FormSave, k);
  if (!Pause(game, 0.2F, true)) return;
  game.host.messageBox(horse.Name + "の伝説を書き記しました。", kTitle);
  if (!Pause(game, 0.3F, true)) return;
  game.host.unloadScreen(Screen::FormSave);
}

void LoadFromSlot(Game& game, int k) {
  SlotScreen& slots = game.FormLoad;
  const std::size_t i = slotIndex(k);
  if (slots.SlotButtonsLocked || !slots.Command2Enabled[i]) return;
  slots.SlotButtonsLocked = true;
  ZekraRecord stabled;
  try {
    stabled = ReadRecord(game.paths.slot(k));
    if (stabled.Name.empty()) {
      // Emptied since the screen showed it: nothing to take.
      ShowSlot(game, Screen::FormLoad, k);
      slots.SlotButtonsLocked = false;
      return;
    }
    // The slot is emptied only once its horse is read, and the horse comes
    // into care only once the slot is empty: a failure leaves it in one place.
    WriteRecord(game.paths.slot(k), ZekraRecord{});
  } catch (...) {
    // Nothing was taken: the stalls stay there to try again or to close.
    slots.SlotButtonsLocked = false;
    throw;
  }
  game.MyZekra = stabled;
  game.SlotLoaded = -1;
  ShowSlot(game, Screen::FormLoad, k);
  if (!Pause(game, 0.2F, true)) return;
  game.host.messageBox(game.MyZekra.Name + "の話を思い出しました。", kTitle);
  if (!Pause(game, 0.3F, true)) return;
  PlayTrack(game, track::kRanch);
  MainShow(game);
  game.ViewWeek = game.MyZekra.GameTime;
  game.host.unloadScreen(Screen::FormLoad);
  RegisterRace(game);
}

void CloseSlotScreen(Game& game, Screen screen) {
  slotScreen(game, screen);
  game.host.unloadScreen(screen);
}

void SaveHorse(Game& game) {
  if (!game.Form1.Command6Enabled) return;
  game.host.loadScreen(Screen::FormSave);
  OpenSlotScreen(game, Screen::FormSave);
  game.host.showScreen(Screen::FormSave, ShowMode::Modal);
  if (game.Ending || game.SlotSaved != -1) return;
  game.Form1.TMain = "保存完了しました。\r\nおやすみなさい・・・zZ";
  MainShow(game);
  NewFoal(game);
}

void LoadHorse(Game& game) {
  if (!game.Form1.Command7Enabled) return;
  game.host.loadScreen(Screen::FormLoad);
  OpenSlotScreen(game, Screen::FormLoad);
  game.host.showScreen(Screen::FormLoad, ShowMode::Modal);
  if (game.Ending || game.SlotLoaded != -1) return;
  WelcomeBack(game);
}

void BackInCare(Game& game) {
  WithdrawRaceWinRewards(game);
  WithdrawFacilityOffers(game);
  game.MyZekra.EntryWeek = -1;
  MainShow(game);
}

void WelcomeBack(Game& game) {
  game.Form1.TMain = "また貴方にあえて嬉しそうです！";
  BackInCare(game);
}

}  // namespace zekra
