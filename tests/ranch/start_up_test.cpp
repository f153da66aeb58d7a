/*
 * Checks what the game does at start-up and at shut-down. StartUp makes the data and slot folders
 * and clears temporary files left by writers that have ended. It then either offers to resume the
 * horse in the autosave or starts a foal on Form3; OffersResuming answers beforehand whether that
 * question will come, so a test can script the reply. The shut-down tests confirm a close of Form1
 * or of the race screen, unload screens and then write the autosave, and expect the game to end
 * even if that write fails. CountingRng and StartingGame count reseeds and draws in a data root
 * that does not exist until StartUp makes it.
 */
#include "ranch/start_up.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "ranch/shut_down.h"
#include "ranch/weekly_turn.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "support/finished_process.h"
#include "support/temporary_folder.h"
#include "training/care_catalogue.h"
#include "training/care_fixture.h"
#include "training/care_menus.h"

namespace zekra {
namespace {

using testing::careHorse;
using Calls = std::vector<std::string>;

// The scripted draws, and how often the rules asked for a reseed.
class CountingRng final : public Rng {
 public:
  explicit CountingRng(std::vector<float> draws) : draws_(std::move(draws)) {}
  // Draws come from the script in order; running out of scripted draws is left to ScriptedRng.
  float next() override { return draws_.next(); }
  // Only counts the request; the scripted draws are not disturbed, so results stay the same from
  // run to run.
  void reseedFromClock() override { ++reseeds; }
  std::size_t drawsUsed() const override { return draws_.drawsUsed(); }
  std::size_t drawsLeft() const { return draws_.drawsLeft(); }
  int reseeds = 0;

 private:
  ScriptedRng draws_;
};

// A game whose data root lies two folders deep in a folder of its own and
// does not exist until the game makes it.
struct StartingGame {
  // Members are built in declaration order, so folder exists before game takes a path under it;
  // the share/zekra levels below it are left for StartUp to create.
  explicit StartingGame(std::vector<float> draws = {})
      : rng(std::move(draws)),
        game(rng, host, GamePaths{folder.path() / "share" / "zekra", "/snd"}) {
    // The logged music paths are then given relative to /snd, as in the expected calls ("ranch url
    // bgm1.mid").
    host.showMusicRelativeTo("/snd");
  }

  // The autosave a previous session left.
  void leaveAutosave(const ZekraRecord& horse) const {
    // WriteRecord needs the data folder to exist already, so it is made first.
    std::filesystem::create_directories(game.paths.dataFolder);
    WriteRecord(game.paths.autosave(), horse);
  }
  // True as soon as any logged call is a question; the host logs questions with an "ask " prefix
  // followed by the text and the answer.
  bool asked() const {
    for (const std::string& call : host.calls()) {
      if (call.starts_with("ask ")) return true;
    }
    return false;
  }

  testing::TemporaryFolder folder;
  CountingRng rng;
  HeadlessHost host;
  Game game;
};

// A horse in mid-career, registered for a race.
ZekraRecord savedHorse(Integer week) {
  ZekraRecord horse = careHorse();
  horse.GameTime = week;
  horse.WeeksLeft = checked(kCareerWeeks - week);
  // A registration two weeks ahead, which resuming must drop to -1.
  horse.EntryWeek = checked(week + 2);
  // Funds of 2500 held as a Double.
  horse.Money = Number::ofDouble(2500);
  return horse;
}

constexpr float kMaronDraw = 0.15F;  // the foal screen's name: ⌊0.15·21⌋ = 3, "マロン"

TEST(StartUp, AFirstStartMakesTheDataFoldersAndBeginsWithAFoal) {
  StartingGame start({kMaronDraw});
  // MusicOn starts at 0 so the test shows StartUp turning it on as -1.
  start.game.MusicOn = 0;
  StartUp(start.game);

  const GamePaths& paths = start.game.paths;
  EXPECT_TRUE(std::filesystem::is_directory(paths.slotFolder()));
  EXPECT_TRUE(std::filesystem::exists(paths.autosave()));
  // A first start leaves the autosave as an empty file; nothing is written into it until a later
  // autosave.
  EXPECT_EQ(std::filesystem::file_size(paths.autosave()), 0U);
  EXPECT_FALSE(start.asked());
  EXPECT_EQ(start.game.MusicOn, -1);
  EXPECT_EQ(start.rng.reseeds, 2);  // the program's start and the foal screen's load
  EXPECT_EQ(
      start.host.calls(),
      (Calls{"ranch url", "load Form3", "ranch url spring02.mid", "hide Form1", "hide FormRaceMap",
             "show Form3 modeless", "ranch url bgm1.mid", "ranch play", "ranch url spring02.mid"}));
  EXPECT_EQ(start.game.MyZekra.Name, "マロン");
  // The foal starts with the first training choice, 0.
  EXPECT_EQ(start.game.CareSelection.TrainingChoice, 0);
  EXPECT_EQ(start.rng.drawsLeft(), 0U);
}

TEST(StartUp, OnlyAWholeHorseInMidCareerIsOfferedForResuming) {
  struct Case {
    const char* what;
    std::function<void(const StartingGame&)> leave;
    bool offered;
  };
  // withHorse writes a week-120 autosave after one change; asBytes writes the encoded record with
  // its bytes cut or altered, for files that cannot be read as a whole record.
  const auto withHorse = [](auto change) {
    return [change](const StartingGame& start) {
      ZekraRecord horse = savedHorse(120);
      change(horse);
      start.leaveAutosave(horse);
    };
  };
  const auto asBytes = [](auto cut) {
    return [cut](const StartingGame& start) {
      std::filesystem::create_directories(start.game.paths.dataFolder);
      std::vector<std::uint8_t> bytes = encodeRecord(savedHorse(120));
      cut(bytes);
      // Written as share/zekra/log.dat under the test folder, the file the game reads as its
      // autosave.
      start.folder.write("share/zekra/log.dat", std::string(bytes.begin(), bytes.end()));
    };
  };
  // Resuming is offered only for GameTime from 10 to 199, funds above zero (0.5 is enough) and a
  // non-empty name; week 9 and week 200, zero or negative funds, a missing, short or damaged file,
  // and a folder in the file's place are all refused.
  const std::vector<Case> cases = {
      {"week 10", withHorse([](ZekraRecord& h) { h.GameTime = 10; }), true},
      {"week 9", withHorse([](ZekraRecord& h) { h.GameTime = 9; }), false},
      {"week 199", withHorse([](ZekraRecord& h) { h.GameTime = 199; }), true},
      // Between the last race and the last decision: kept as it always was.
      {"week 200", withHorse([](ZekraRecord& h) { h.GameTime = 200; }), false},
      {"money 0", withHorse([](ZekraRecord& h) { h.Money = Number::ofInteger(0); }), false},
      {"money 0.5", withHorse([](ZekraRecord& h) { h.Money = Number::ofDouble(0.5); }), true},
      {"in debt", withHorse([](ZekraRecord& h) { h.Money = Number::ofDouble(-20); }), false},
      {"no name", withHorse([](ZekraRecord& h) { h.Name.clear(); }), false},
      {"no file", [](const StartingGame&) {}, false},
      {"short file", asBytes([](std::vector<std::uint8_t>& b) { b.pop_back(); }), false},
      // Money's type code made unknown: it lies before its 8 value bytes,
      // EntryWeek and the 16 crown entries.
      {"damaged file",
       asBytes([](std::vector<std::uint8_t>& b) { b[b.size() - 2 - 32 - 8 - 2] = 9; }), false},
      {"a folder in its place",
       [](const StartingGame& start) {
         // The autosave path becomes a folder, which cannot be read as a record.
         std::filesystem::create_directories(start.game.paths.autosave());
       },
       false},
  };
  for (const Case& c : cases) {
    StartingGame start({kMaronDraw});
    c.leave(start);
    // Known before the start, as a headless player needs it to script No.
    EXPECT_EQ(OffersResuming(start.game.paths), c.offered) << c.what;
    // The answer is scripted only when a question will come; with No the start goes on as if
    // nothing had been offered.
    if (c.offered) start.host.answerNext(false);
    StartUp(start.game);
    EXPECT_EQ(start.asked(), c.offered) << c.what;
    // Either way, with No, a new foal is born.
    EXPECT_EQ(start.game.MyZekra.Name, "マロン") << c.what;
    // Every case ends with one foal named from kMaronDraw, so exactly one draw is used whether or
    // not a question was asked.
    EXPECT_EQ(start.rng.drawsLeft(), 0U) << c.what;
  }
}

TEST(StartUp, ResumingGreetsTheHorseAndDropsItsRegistration) {
  StartingGame start;
  const ZekraRecord saved = savedHorse(120);
  start.leaveAutosave(saved);
  // Yes resumes the saved horse; no draw is scripted because no foal is made.
  start.host.answerNext(true);
  StartUp(start.game);

  ZekraRecord expected = saved;
  expected.EntryWeek = -1;
  EXPECT_EQ(start.game.MyZekra, expected);
  EXPECT_EQ(start.host.calls(),
            (Calls{"ask 前回の続きでマロンを引き続き育成しますか？ -> yes", "ranch url bgm1.mid",
                   "ranch fast reverse", "show Form1 modeless", "ranch play", "load FormRaceMap",
                   "show FormRaceMap modeless"}));
  const MainScreen& screen = start.game.Form1;
  // Resuming also withdraws the one-week cake, champagne and hot-spring options.
  EXPECT_EQ(screen.TMain, "また貴方にあえて嬉しそうです！！");
  EXPECT_FALSE(screen.Option2.offers(kCake));
  EXPECT_FALSE(screen.Option2.offers(kChampagne));
  EXPECT_FALSE(screen.Option1.offers(kHotSpring));
  EXPECT_EQ(screen.ComBuild,
            (std::array<bool, kFacilities>{false, false, false, false, false, false, false, true}));
  EXPECT_EQ(screen.lName, "マロン");
  EXPECT_EQ(start.game.ViewWeek, 120);
  // Only the program's start reseeds; without the foal screen there is no second reseed.
  EXPECT_EQ(start.rng.reseeds, 1);
  // The file stays as it was until the next autosave.
  EXPECT_EQ(ReadRecord(start.game.paths.autosave()), saved);
}

TEST(StartUp, AnsweringNoKeepsTheOldHorseOnlyUntilTheNextAutosave) {
  StartingGame start({kMaronDraw});
  start.leaveAutosave(savedHorse(120));
  start.host.answerNext(false);
  StartUp(start.game);
  // Answering No leaves the old autosave on disk at week 120, while the horse in care is the new
  // foal at week 0.
  EXPECT_EQ(ReadRecord(start.game.paths.autosave()).GameTime, 120);
  EXPECT_EQ(start.game.MyZekra.GameTime, 0);
  start.host.answerNext(true);
  // The next autosave, here the one at shut-down, then overwrites the old file with the foal.
  ASSERT_TRUE(CloseMainScreen(start.game));
  EXPECT_EQ(ReadRecord(start.game.paths.autosave()), start.game.MyZekra);
}

TEST(StartUp, TemporaryFilesOfKilledWritesAreClearedButNotThoseOfARunningGame) {
  StartingGame start({kMaronDraw});
  const GamePaths& paths = start.game.paths;
  std::filesystem::create_directories(paths.slotFolder());
  // Temporary names carry the writer's process id after ".tmp-": finishedProcess gives the id of a
  // process that has ended, getpid this one's.
  const std::string dead = std::to_string(testing::finishedProcess());
  const std::string alive = std::to_string(getpid());
  const std::vector<std::filesystem::path> abandoned = {
      paths.dataFolder / ("log.dat.tmp-" + dead + "-0"),
      paths.slotFolder() / ("SaveData2.dat.tmp-" + dead + "-4"),
      paths.slotFolder() / ("loglh8.dat.tmp-" + dead + "-5")};
  const std::filesystem::path running = paths.slotFolder() / ("loglh0.dat.tmp-" + alive + "-0");
  // Files are left in both the data folder and the slot folder, with different counters after the
  // id.
  for (const auto& file : abandoned) WriteRecord(file, savedHorse(50));
  WriteRecord(running, savedHorse(50));

  StartUp(start.game);
  for (const auto& file : abandoned) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  // A temporary file named with a live process id is left alone.
  EXPECT_TRUE(std::filesystem::exists(running));
}

TEST(ShutDown, NoKeepsEveryWindowAndWritesNothing) {
  StartingGame start({kMaronDraw});
  StartUp(start.game);
  // The log is cleared so that only the two close attempts are compared.
  start.host.clearCalls();
  const std::vector<Screen> before = start.host.loadedScreens();
  start.host.answerNext(false);
  // Answering No makes both close boxes return false and change nothing.
  EXPECT_FALSE(CloseMainScreen(start.game));
  start.host.answerNext(false);
  EXPECT_FALSE(CloseRaceScreen(start.game));
  EXPECT_EQ(start.host.calls(), (Calls{"ask Zekraを本当に終了しますか？ -> no",
                                       "ask Zekraを本当に終了しますか？ -> no"}));
  EXPECT_EQ(start.host.loadedScreens(), before);
  EXPECT_FALSE(start.game.Ending);
  // The autosave stays the empty file that the first start made.
  EXPECT_EQ(std::filesystem::file_size(start.game.paths.autosave()), 0U);
}

TEST(ShutDown, YesUnloadsEveryScreenNewestFirstThenAutosavesAndEnds) {
  StartingGame start;
  start.leaveAutosave(savedHorse(120));
  start.host.answerNext(true);
  StartUp(start.game);
  // Three more screens are loaded on top of Form1 and FormRaceMap.
  start.host.loadScreen(Screen::FormRaceLog);
  start.host.loadScreen(Screen::Dialog);
  start.host.loadScreen(Screen::frmOptions);
  start.host.clearCalls();
  // The funds change after start-up, so the final autosave can be told apart from the file that
  // was read at start-up.
  start.game.MyZekra.Money = Number::ofDouble(1234);

  start.host.answerNext(true);
  ASSERT_TRUE(CloseMainScreen(start.game));
  // Form1 is unloaded last, after every other loaded screen.
  EXPECT_EQ(start.host.calls(),
            (Calls{"ask Zekraを本当に終了しますか？ -> yes", "unload FormRaceMap", "unload Dialog",
                   "unload frmOptions", "unload FormRaceLog", "unload Form1"}));
  EXPECT_TRUE(start.host.loadedScreens().empty());
  EXPECT_TRUE(start.game.Ending);
  EXPECT_EQ(ReadRecord(start.game.paths.autosave()), start.game.MyZekra);
}

TEST(ShutDown, TheRaceScreensCloseBoxEndsTheRaceAndTheGame) {
  StartingGame start;
  std::filesystem::create_directories(start.game.paths.slotFolder());
  start.game.MyZekra = savedHorse(120);
  start.host.loadScreen(Screen::FormRace);
  // A race in progress; the close box sets its EndFlag to -1, which ends the race.
  start.game.Race.emplace();
  start.host.clearCalls();
  start.host.answerNext(true);
  ASSERT_TRUE(CloseRaceScreen(start.game));
  EXPECT_EQ(start.game.Race->EndFlag, -1);
  EXPECT_EQ(start.host.calls(),
            (Calls{"ask Zekraを本当に終了しますか？ -> yes", "unload FormRace", "unload Form1"}));
  // The autosave is written from the race screen as well.
  EXPECT_EQ(ReadRecord(start.game.paths.autosave()), start.game.MyZekra);
}

TEST(ShutDown, AFailedLastSaveStillEndsTheGame) {
  StartingGame start;
  // The data root is a file: the autosave cannot be written.
  std::filesystem::create_directories(start.game.paths.dataFolder.parent_path());
  { std::ofstream(start.game.paths.dataFolder) << "not a folder"; }
  // A race screen with a race in progress is the screen being closed here.
  start.host.loadScreen(Screen::FormRace);
  start.game.Race.emplace();
  start.host.clearCalls();
  start.host.answerNext(true);
  // The write fails only after the screens are unloaded and Ending is set, so the error reaches
  // the caller with the game already ended.
  EXPECT_THROW(CloseRaceScreen(start.game), RecordFileError);
  EXPECT_EQ(start.host.calls(),
            (Calls{"ask Zekraを本当に終了しますか？ -> yes", "unload FormRace", "unload Form1"}));
  EXPECT_TRUE(start.host.loadedScreens().empty());
  EXPECT_TRUE(start.game.Ending);
}

TEST(ShutDown, QuittingWhileTheWeekWaitsSavesTheCaredForHorseAndAdvancesNothing) {
  // A week of 休養 with carrots; the player quits in the pause after the report.
  testing::TemporaryFolder folder;
  // The same ten draws as restWeekDraws: nine for the rest and one for the carrots.
  ScriptedRng rng({0.625F, 0.5F, 0.75F, 0.875F, 0.25F, 0.5F, 0.375F, 0.625F, 0.875F, 0.1875F});
  HeadlessHost host;
  Game game(rng, host, GamePaths{folder.path(), "/snd"});
  std::filesystem::create_directories(game.paths.slotFolder());
  game.MyZekra = savedHorse(49);
  SelectTraining(game, kRest);
  host.answerNext(true);
  // The player answers Yes in the report's pause, and CloseMainScreen's result is returned from
  // that pause.
  host.duringPauses([&] { return CloseMainScreen(game); });

  DecideWeek(game);
  const ZekraRecord saved = ReadRecord(game.paths.autosave());
  EXPECT_EQ(saved, game.MyZekra);
  EXPECT_EQ(saved.GameTime, 49);                   // not advanced
  // The week's 4 GP were paid before the quit: 2500 − 4 = 2496.
  EXPECT_EQ(saved.Money, Number::ofDouble(2496));  // but cared for and paid
  EXPECT_EQ(host.calls().back(), "unload Form1");
  EXPECT_EQ(rng.drawsLeft(), 0U);
}

}  // namespace
}  // namespace zekra
