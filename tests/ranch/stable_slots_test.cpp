/*
 * Checks the three stable slots that keep horses between careers. It covers how the save and load
 * screens label and enable each slot, saving the horse in care into a slot, taking a stabled horse
 * back out, and what unreadable or unwritable slot paths leave behind. Each test builds a
 * SlotGame, fills slots directly with WriteRecord, and scripts the player's clicks for the moment
 * a given screen is shown modally. It then calls one entry point and compares the horse, the slot
 * files, the screen fields and the host's logged calls. A save starts a foal named from one
 * scripted draw, so those tests pass kMaronDraw and expect no draw left.
 */
#include "ranch/stable_slots.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foal/foal_creation.h"
#include "foal/new_ranch.h"
#include "ranch/turn_fixture.h"
#include "state/record_file.h"
#include "training/care_catalogue.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::TurnGame;
using Calls = std::vector<std::string>;

// Tests that start a foal script exactly this one draw and then check that no draw is left, so a
// foal started twice or not at all fails them.
constexpr float kMaronDraw = 0.15F;  // the next foal's name: "マロン"

// The week and the weeks left are kept consistent as kCareerWeeks minus the week, and the
// registration lies three weeks ahead; the loading tests expect it back as -1. For week 150 with
// kCareerWeeks 200, the slot screens show 50 weeks left.
ZekraRecord horseNamed(const std::string& name, Integer week, std::int32_t prize) {
  ZekraRecord horse = careHorse();
  horse.Name = name;
  horse.GameTime = week;
  horse.WeeksLeft = checked(kCareerWeeks - week);
  horse.Prize = Number::ofLong(prize);
  horse.EntryWeek = checked(week + 3);
  return horse;
}

// A game whose Data folder is ready, as start-up leaves it.
struct SlotGame : TurnGame {
  // TurnGame's data root starts without a slot folder, and stable() writes straight into it, so
  // the folder is made here first.
  explicit SlotGame(std::vector<float> draws = {}) : TurnGame(std::move(draws)) {
    std::filesystem::create_directories(game.paths.slotFolder());
  }
  // Writes slot k's file directly, without the save screen, so a test can prepare filled, nameless
  // or damaged slots.
  void stable(int k, const ZekraRecord& horse) const { WriteRecord(game.paths.slot(k), horse); }
  // Reads slot k's file directly, to see what a save or load left there.
  ZekraRecord slot(int k) const { return ReadRecord(game.paths.slot(k)); }
  // The player's clicks while `screen` is shown modally.
  void whenShown(Screen screen, std::function<void()> clicks) {
    // The handler receives every screen shown modally; only the named one runs the scripted
    // clicks, and other modal screens in the same call pass untouched. The clicks are moved into
    // the lambda so that they outlive this call.
    host.whileModal([screen, clicks = std::move(clicks)](Screen shown) {
      if (shown == screen) clicks();
    });
  }
};

// Slot 0 has no file at all, slot 1 a named horse and slot 2 a nameless one, and the screens must
// label slots 0 and 2 alike.
TEST(StableSlots, EachScreenShowsFilledAndEmptySlotsItsOwnWay) {
  SlotGame slots;
  slots.stable(1, horseNamed("アメニモマケズ", 150, 12000));
  // A slot whose horse has no name counts as empty.
  slots.stable(2, horseNamed("", 20, 500));

  OpenSlotScreen(slots.game, Screen::FormSave);
  OpenSlotScreen(slots.game, Screen::FormLoad);
  // The labels are the same on both screens; only the second button's colour and enabled state
  // differ between them.
  for (const SlotScreen* screen : {&slots.game.FormSave, &slots.game.FormLoad}) {
    EXPECT_EQ(screen->LZekraName,
              (std::array<std::string, 3>{"＜預かっていません＞", "アメニモマケズ",
                                          "＜預かっていません＞"}));
    EXPECT_EQ(screen->LZekraMoney,
              (std::array<std::string, 3>{"賞金額　", "賞金額　 12000", "賞金額　"}));
    EXPECT_EQ(screen->LZekraTime,
              (std::array<std::string, 3>{"残り週　", "残り週　 50", "残り週　"}));
  }
  const Colour red{255, 30, 30};
  // On the save screen every button stays enabled so that an empty slot can be filled, and only
  // the occupied slot's button is red.
  EXPECT_EQ(slots.game.FormSave.Command2Colour,
            (std::array<std::optional<Colour>, 3>{std::nullopt, red, std::nullopt}));
  EXPECT_EQ(slots.game.FormSave.Command2Enabled, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(slots.game.FormLoad.Command2Colour, (std::array<std::optional<Colour>, 3>{}));
  // On the load screen only the occupied slot can be chosen, and no button is coloured.
  EXPECT_EQ(slots.game.FormLoad.Command2Enabled, (std::array<bool, 3>{false, true, false}));
  // Opening a slot screen creates no file.
  EXPECT_FALSE(std::filesystem::exists(slots.game.paths.slot(0)));
}

TEST(StableSlots, ADamagedWeekCountIsShownNotFailed) {
  SlotGame slots;
  ZekraRecord horse = horseNamed("マロン", 0, 0);
  // The weeks left are computed from GameTime rather than read from WeeksLeft (still 200 here), so
  // the label reads 200 − (−32768) = 32968 instead of failing.
  horse.GameTime = -32768;
  slots.stable(0, horse);
  OpenSlotScreen(slots.game, Screen::FormLoad);
  EXPECT_EQ(slots.game.FormLoad.LZekraTime[0], "残り週　 32968");
}

TEST(StableSlots, SavingLeavesTheHorseInItsSlotAndStartsTheNextFoal) {
  SlotGame slots({kMaronDraw});
  const ZekraRecord horse = horseNamed("アメニモマケズ", 88, 4000);
  slots.horse() = horse;
  slots.whenShown(Screen::FormSave, [&] { SaveIntoSlot(slots.game, 1); });

  // SaveHorse shows the save screen modally, and the scripted click saves into slot 1 while it is
  // up. The rest of the expected calls follow from that save: the pauses around the message, the
  // screen's unload, and the switch to the foal screen Form3.
  SaveHorse(slots.game);
  EXPECT_EQ(slots.slot(1), horse);
  // -1 records that a save happened during this showing; the closing case below leaves it at 0.
  EXPECT_EQ(slots.game.SlotSaved, -1);
  EXPECT_EQ(slots.game.FormSave.LZekraName[1], "アメニモマケズ");
  EXPECT_EQ(slots.game.FormSave.Command2Colour[1], (Colour{255, 30, 30}));
  EXPECT_EQ(
      slots.host.calls(),
      (Calls{"load FormSave", "show FormSave modal", "pause 0.2 events",
             "message アメニモマケズの伝説を書き記しました。 [Zekra]", "pause 0.3 events",
             "unload FormSave", "ranch url bgm1.mid", "ranch play", "ranch url", "load Form3",
             "ranch url spring02.mid", "hide Form1", "hide FormRaceMap", "show Form3 modeless"}));
  EXPECT_EQ(slots.game.Form1.TMain, "保存完了しました。\r\nおやすみなさい・・・zZ");
  // The saved horse is replaced in care by a new foal, whose name came from kMaronDraw.
  EXPECT_EQ(slots.horse().Name, "マロン");
  EXPECT_EQ(slots.rng.drawsLeft(), 0U);
}

TEST(StableSlots, SavingOverwritesAFilledSlotAndClosingSavesNothing) {
  SlotGame slots({kMaronDraw});
  // Slot 0 already holds another horse, which the save replaces without a question.
  slots.stable(0, horseNamed("クロスブラウン", 40, 100));
  slots.horse() = horseNamed("プリズム", 60, 200);
  slots.whenShown(Screen::FormSave, [&] { SaveIntoSlot(slots.game, 0); });
  SaveHorse(slots.game);
  EXPECT_EQ(slots.slot(0).Name, "プリズム");

  // "閉じる": no slot written, no foal, the horse stays.
  SlotGame closing;
  // A separate game, because the first game's horse has already been replaced by a foal.
  closing.horse() = horseNamed("プリズム", 60, 200);
  closing.whenShown(Screen::FormSave, [&] { CloseSlotScreen(closing.game, Screen::FormSave); });
  SaveHorse(closing.game);
  EXPECT_EQ(closing.host.calls(),
            (Calls{"load FormSave", "show FormSave modal", "unload FormSave"}));
  // Without a save, SlotSaved stays 0 and no foal is started; no draw is scripted for one.
  EXPECT_EQ(closing.game.SlotSaved, 0);
  EXPECT_EQ(closing.horse().Name, "プリズム");
  EXPECT_EQ(closing.folder.entries(), 1);  // only Data, and nothing in it
  EXPECT_TRUE(std::filesystem::is_empty(closing.game.paths.slotFolder()));
}

TEST(StableSlots, AHorseWithoutANameIsNotSaved) {
  SlotGame slots;
  slots.horse() = horseNamed("", 30, 0);
  // Both clicks run within one showing: the save is refused with a message, and the close then
  // ends the showing, so the expected calls end with the unload.
  slots.whenShown(Screen::FormSave, [&] {
    SaveIntoSlot(slots.game, 2);
    CloseSlotScreen(slots.game, Screen::FormSave);
  });
  SaveHorse(slots.game);
  EXPECT_EQ(slots.host.calls(),
            (Calls{"load FormSave", "show FormSave modal",
                   "message 名前のない馬は書き記せません。 [Zekra]", "unload FormSave"}));
  EXPECT_FALSE(std::filesystem::exists(slots.game.paths.slot(2)));
  EXPECT_EQ(slots.game.SlotSaved, 0);
  // The horse keeps its week; no foal replaced it, and none could be named without a scripted
  // draw.
  EXPECT_EQ(slots.horse().GameTime, 30);
}

TEST(StableSlots, LoadingTakesTheHorseOutOfItsSlotAndDropsItsRegistration) {
  SlotGame slots;
  const ZekraRecord stabled = horseNamed("アメニモマケズ", 150, 12000);
  slots.stable(2, stabled);
  slots.horse() = horseNamed("プリズム", 60, 200);
  // The cake option is turned on beforehand so that the check below shows the load withdrawing it.
  slots.game.Form1.Option2.show(kCake, true);
  slots.whenShown(Screen::FormLoad, [&] { LoadFromSlot(slots.game, 2); });

  LoadHorse(slots.game);
  ZekraRecord expected = stabled;
  // The load clears the registration; every other field comes back as it was saved.
  expected.EntryWeek = -1;
  EXPECT_EQ(slots.horse(), expected);
  // Taking the horse out empties the slot: the file remains, holding a default record, and the
  // screen then shows that slot as empty.
  EXPECT_EQ(slots.slot(2), ZekraRecord{});
  EXPECT_EQ(std::filesystem::file_size(slots.game.paths.slot(2)), 316U);
  EXPECT_EQ(slots.game.SlotLoaded, -1);
  EXPECT_EQ(slots.game.FormLoad.LZekraName[2], "＜預かっていません＞");
  EXPECT_FALSE(slots.game.FormLoad.Command2Enabled[2]);
  // The race table's week follows the loaded horse's week, 150.
  EXPECT_EQ(slots.game.ViewWeek, 150);
  EXPECT_EQ(slots.host.calls(),
            (Calls{"load FormLoad", "show FormLoad modal", "pause 0.2 events",
                   "message アメニモマケズの話を思い出しました。 [Zekra]", "pause 0.3 events",
                   "ranch url bgm1.mid", "ranch play", "unload FormLoad", "load FormRaceMap",
                   "show FormRaceMap modeless", "ranch play"}));
  const MainScreen& screen = slots.game.Form1;
  EXPECT_EQ(screen.TMain, "また貴方にあえて嬉しそうです！");
  EXPECT_FALSE(screen.Option2.offers(kCake));
  EXPECT_EQ(screen.ComBuild,
            (std::array<bool, kFacilities>{false, false, false, false, false, false, false, true}));
  EXPECT_EQ(screen.lName, "アメニモマケズ");
}

TEST(StableSlots, ASecondClickDuringTheLoadsPausesLoadsNothing) {
  SlotGame slots;
  slots.stable(0, horseNamed("アメニモマケズ", 150, 12000));
  slots.stable(1, horseNamed("クロスブラウン", 40, 100));
  // During each pause of the first load, a second click tries slot 1. It must be ignored, so slot
  // 1 keeps its horse and only slot 0 is emptied.
  slots.host.duringPauses([&] {
    LoadFromSlot(slots.game, 1);
    return false;
  });
  slots.whenShown(Screen::FormLoad, [&] { LoadFromSlot(slots.game, 0); });
  LoadHorse(slots.game);
  EXPECT_EQ(slots.horse().Name, "アメニモマケズ");
  EXPECT_EQ(slots.slot(0), ZekraRecord{});
  EXPECT_EQ(slots.slot(1).Name, "クロスブラウン");
}

TEST(StableSlots, ASlotThatCannotBeReadKeepsTheHorseInCare) {
  SlotGame slots;
  slots.stable(0, horseNamed("アメニモマケズ", 150, 12000));
  slots.horse() = horseNamed("プリズム", 60, 200);
  // The screen is opened before the file is swapped, so it lists slot 0 as occupied.
  OpenSlotScreen(slots.game, Screen::FormLoad);
  // Replaced since the screen showed it by something that is no record file.
  std::filesystem::remove(slots.game.paths.slot(0));
  std::filesystem::create_directory(slots.game.paths.slot(0));
  // The read failure reaches the caller as RecordFileError, and it happens before anything changes
  // the horse or SlotLoaded.
  EXPECT_THROW(LoadFromSlot(slots.game, 0), RecordFileError);
  EXPECT_EQ(slots.horse().Name, "プリズム");
  EXPECT_EQ(slots.game.SlotLoaded, 0);
  // The stalls stay usable: another can be chosen, or the screen closed.
  EXPECT_FALSE(slots.game.FormLoad.SlotButtonsLocked);
}

TEST(StableSlots, ASlotThatCannotBeWrittenSavesNothingAndStaysUsable) {
  SlotGame slots;
  slots.horse() = horseNamed("プリズム", 60, 200);
  OpenSlotScreen(slots.game, Screen::FormSave);
  std::filesystem::create_directory(slots.game.paths.slot(1));  // no record file can go there
  // The write failure is thrown to the caller and leaves SlotSaved at 0.
  EXPECT_THROW(SaveIntoSlot(slots.game, 1), RecordFileError);
  EXPECT_EQ(slots.game.SlotSaved, 0);
  EXPECT_FALSE(slots.game.FormSave.SlotButtonsLocked);
  // The same screen still works after the failure: another slot takes the save.
  SaveIntoSlot(slots.game, 2);
  EXPECT_EQ(slots.slot(2).Name, "プリズム");
}

TEST(StableSlots, RoundTripsThroughEverySlot) {
  // One draw for each of the three foals that the three saves start.
  SlotGame slots({kMaronDraw, kMaronDraw, kMaronDraw});
  const std::vector<ZekraRecord> horses = {horseNamed("グランドアウト", 20, 0),
                                           horseNamed("テスタメント", 99, 5),
                                           horseNamed("ディスカバリー", 199, 123456)};
  for (int k = 0; k < 3; ++k) {
    slots.horse() = horses[static_cast<std::size_t>(k)];
    // The lambda holds k by reference; it runs inside this iteration's SaveHorse, so it sees this
    // iteration's k.
    slots.whenShown(Screen::FormSave, [&] { SaveIntoSlot(slots.game, k); });
    SaveHorse(slots.game);
  }
  // Loaded in reverse order; each load empties its slot, so after the third no load button is
  // enabled.
  for (int k = 2; k >= 0; --k) {
    slots.whenShown(Screen::FormLoad, [&] { LoadFromSlot(slots.game, k); });
    LoadHorse(slots.game);
    ZekraRecord expected = horses[static_cast<std::size_t>(k)];
    expected.EntryWeek = -1;
    EXPECT_EQ(slots.horse(), expected) << k;
  }
  OpenSlotScreen(slots.game, Screen::FormLoad);
  EXPECT_EQ(slots.game.FormLoad.Command2Enabled, (std::array<bool, 3>{false, false, false}));
}

TEST(StableSlots, TheButtonsIgnoreClicksWhileTheTurnLocksThem) {
  SlotGame slots;
  slots.game.Form1.Command6Enabled = false;
  slots.game.Form1.Command7Enabled = false;
  slots.game.Form1.mnuBokujyouCreateEnabled = false;
  // With these three controls disabled, all three entry points return without any host call.
  SaveHorse(slots.game);
  LoadHorse(slots.game);
  OpenNewRanch(slots.game);
  EXPECT_TRUE(slots.host.calls().empty());
}

TEST(ContinueSavedGame, ALoadedHorseReplacesTheFoal) {
  SlotGame slots({kMaronDraw});
  const ZekraRecord stabled = horseNamed("アメニモマケズ", 150, 12000);
  slots.stable(0, stabled);
  // Sets the game up as start-up leaves it: Form3 loaded with a foal named from kMaronDraw. The
  // log is then cleared, so that only ContinueSavedGame's calls are checked.
  slots.game.host.loadScreen(Screen::Form3);
  LoadFoalScreen(slots.game);
  slots.host.clearCalls();
  slots.whenShown(Screen::FormLoad, [&] { LoadFromSlot(slots.game, 0); });

  ContinueSavedGame(slots.game);
  EXPECT_EQ(slots.horse().Name, "アメニモマケズ");
  // Registrations are dropped here as on the ranch's LOAD.
  EXPECT_EQ(slots.horse().EntryWeek, -1);
  EXPECT_EQ(slots.game.Form1.TMain, "また貴方にあえて嬉しそうです！");
  const Calls& calls = slots.host.calls();
  // Only the start and end of the sequence are fixed: the load screen replaces the foal screen,
  // and after the load Form1 is shown before Form3 is unloaded.
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3),
            (Calls{"load FormLoad", "hide Form3", "show FormLoad modal"}));
  EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{"show Form1 modeless", "unload Form3"}));
  // Form3 is gone, and only the ranch and its race table stay loaded.
  EXPECT_EQ(slots.host.loadedScreens(), (std::vector<Screen>{Screen::Form1, Screen::FormRaceMap}));
}

TEST(ContinueSavedGame, ClosingTheLoadScreenReturnsToTheTitlePage) {
  SlotGame slots({kMaronDraw});
  slots.game.host.loadScreen(Screen::Form3);
  LoadFoalScreen(slots.game);
  slots.host.clearCalls();
  slots.whenShown(Screen::FormLoad, [&] { CloseSlotScreen(slots.game, Screen::FormLoad); });
  ContinueSavedGame(slots.game);
  // Closing brings back Form3 and its music; FormLoad's unload appears twice in the expected log.
  EXPECT_EQ(slots.host.calls(),
            (Calls{"load FormLoad", "hide Form3", "show FormLoad modal", "unload FormLoad",
                   "show Form3 modeless", "unload FormLoad", "ranch url spring02.mid"}));
  // The foal made before the load screen opened stays in care.
  EXPECT_EQ(slots.horse().Name, "マロン");
}

TEST(NewRanchMenu, TheDialogReplacesTheRanchAndItsCloseBoxBringsItBack) {
  SlotGame slots;
  slots.horse() = horseNamed("プリズム", 60, 200);
  slots.game.Form1.TMain = "今週の報告";
  slots.whenShown(Screen::FormNewGame, [&] { CloseNewRanchDialog(slots.game); });
  // OpenNewRanch hides both ranch windows before the modal dialog, and shows them again once the
  // dialog is closed.
  OpenNewRanch(slots.game);
  EXPECT_EQ(slots.host.calls(),
            (Calls{"hide FormRaceMap", "hide Form1", "load FormNewGame", "show FormNewGame modal",
                   "unload FormNewGame", "show Form1 modeless", "show FormRaceMap modeless"}));
  // The report box is emptied, but the horse is kept.
  EXPECT_EQ(slots.game.Form1.TMain, "");
  EXPECT_EQ(slots.horse().Name, "プリズム");
}

}  // namespace
}  // namespace zekra
