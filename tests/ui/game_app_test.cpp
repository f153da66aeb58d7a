// The whole game through its real windows: the app with every screen, started
// on a data folder of its own and played with the player's clicks and typing.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/zekra_app.h"
#include "cli/race_horse.h"
#include "foal/foal_screen.h"
#include "game/game.h"
#include "message_boxes.h"
#include "running_game.h"
#include "screen_finder.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "ui/form_legendry.h"
#include "ui/form_main.h"
#include "ui/form_race.h"
#include "ui/form_race_log.h"
#include "ui/form_race_map.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

using test::buttonIn;
using test::canPress;
using test::MessageBoxes;
using test::RunningGame;
using test::SeenBox;
using test::shown;
using test::typeInto;
using test::WhenReady;
using test::windowOf;

// Every horse built by midCareerHorse starts from the foal of this one seed, so its fields other
// than those overridden are the same on each run.
constexpr std::uint64_t kSeed = test::kGameSeed;
// Limit for waits that only need the event loop to catch up, such as the ended signal or windows
// being deleted; waits for a race to reach a point use kRaceTimeout instead.
constexpr int kTimeout = 10'000;       // ms
constexpr int kRaceTimeout = 120'000;  // ms; a sanitized build runs slower

// Counts how often one week's heading, the week number followed by " 週目" and a CRLF, appears in a
// training log. A week played once gives 1 and a week not yet played gives 0, which is how the
// tests tell that a week advanced exactly once.
int entriesOfWeek(const std::string& log, Integer week) {
  const std::string heading = Str(week) + " 週目\r\n";
  int entries = 0;
  // Each search resumes one character past the last hit, so a heading is never counted twice.
  for (std::size_t at = log.find(heading); at != std::string::npos;
       at = log.find(heading, at + 1)) {
    ++entries;
  }
  return entries;
}

// Total races from the four placing counters; settling a race adds one to exactly one of them, so
// comparing totals before and after shows whether a race was settled.
int racesRun(const ZekraRecord& horse) {
  return horse.Firsts + horse.Seconds + horse.Thirds + horse.Unplaced;
}

// A horse in its fiftieth week, registered for a race, with money to spend.
ZekraRecord midCareerHorse(const std::string& name, double money) {
  // Only the fields the tests depend on are overridden: week 50, the weeks left kept consistent
  // with it (kCareerWeeks minus 50), an entry for week 52 and the given money.
  ZekraRecord horse = cli::FoalOfSeed(kSeed);
  horse.Name = name;
  horse.GameTime = 50;
  horse.WeeksLeft = static_cast<Integer>(kCareerWeeks - 50);
  // The resume test checks that this registration is dropped, EntryWeek reading -1 after loading.
  horse.EntryWeek = 52;
  // The bankruptcy test passes 5 here, below the weekly cost the ranch shows, so the next week
  // ruins the ranch.
  horse.Money = Number::ofDouble(money);
  return horse;
}

// What the ranch showed while a decided week waited in its pause.
struct DuringPause {
  // A pause is marked by Form1.AutoAdvance holding -1.
  bool inPause = false;
  QString report;
  bool okShown = false;
  bool decideShown = false;
  bool loadEnabled = false;
  bool resetEnabled = false;
};

// Takes its snapshot from inside a WhenReady action, while the press of 決定 is still being handled,
// so the values are those of the pause and not of the week after it.
DuringPause look(RunningGame& g) {
  QWidget* ranch = g.window(Screen::Form1);
  DuringPause seen;
  seen.inPause = g.game().Form1.AutoAdvance == -1;
  seen.report = g.advice();
  seen.okShown = canPress(ranch, QStringLiteral("OK"));
  seen.decideShown = canPress(ranch, QStringLiteral("決定"));
  seen.loadEnabled = buttonIn(ranch, QStringLiteral("LOAD"))->isEnabled();
  seen.resetEnabled = buttonIn(ranch, QStringLiteral("リセット"))->isEnabled();
  return seen;
}

}  // namespace

// Each test slot builds its own RunningGame and drives it only through clicks, closes and queued
// message box answers; nothing is carried from one slot to the next except what initTestCase sets
// on the application.
class GameAppTest final : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every other slot, so the language and quit setting hold for all of them.
  void initTestCase() {
    // QCoreApplication::instance() returns the base type; qobject_cast gives the QApplication that
    // UseJapanese takes.
    UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // As the program: a foal or race screen may be the only window shown.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  // A run with no autosave: the title page, a new foal, then two weeks, the first left to end its
  // pause by itself and the second ended with OK.
  void aNewGameRunsFromTheTitlePageThroughItsFirstWeeks() {
    RunningGame g;
    g.app.start();
    // No autosave: no question, the title page of a new foal.
    QVERIFY(g.boxes.seen().empty());
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QVERIFY(canPress(g.window(Screen::Form3), QStringLiteral("初めから")));

    // Naming the foal unloads the title page and shows the ranch together with the race table.
    QVERIFY(g.makeFoal(QStringLiteral("ハヤテノカゼ")));
    QVERIFY(!g.loaded(Screen::Form3));
    QVERIFY(g.shows(Screen::Form1));
    QVERIFY(g.shows(Screen::FormRaceMap));
    FormMain& ranch = *g.ranch();
    QCOMPARE(ranch.labelText("lName"), QStringLiteral("ハヤテノカゼ"));
    // The weeks-left label starts at 200 here and drops by one per week advanced: 199, then 198
    // below.
    QCOMPARE(ranch.labelText("LNokori"), QStringLiteral("200"));
    QVERIFY(canPress(&ranch, QStringLiteral("決定")));
    QVERIFY(!canPress(&ranch, QStringLiteral("OK")));
    // Later checks are relative to this week, so they hold whatever week a new foal starts in.
    const Integer week = g.horse().GameTime;

    // "決定": the report waits in the advice box, then the week moves on.
    DuringPause seen;
    // Set only once both clicks were made during the pause, so the later checks that no load or
    // title screen opened really test the disabled buttons.
    bool pressedLocked = false;
    // The action runs when AutoAdvance first reads -1; done() is checked after the press to
    // confirm it ran at all.
    WhenReady inPause([&] { return g.game().Form1.AutoAdvance == -1; },
                      [&] {
                        seen = look(g);
                        // Off while the week waits: nothing opens.
                        buttonIn(&ranch, QStringLiteral("LOAD"))->click();
                        buttonIn(&ranch, QStringLiteral("リセット"))->click();
                        pressedLocked = true;
                      });
    // When press returns, the pause has ended and the week has moved on; the checks that follow
    // rely on that.
    QVERIFY(g.press(Screen::Form1, "決定"));
    QVERIFY(inPause.done());
    QVERIFY(seen.inPause);
    QVERIFY(!seen.report.isEmpty());
    // The pause shows the decided week's report in the advice box, while TMain afterwards shows
    // other text, as the inequality check further down confirms.
    QCOMPARE(seen.report, shown(g.game().LastWeek.report));
    QVERIFY(seen.okShown);
    QVERIFY(!seen.decideShown);
    QVERIFY(!seen.loadEnabled);
    QVERIFY(!seen.resetEnabled);
    QVERIFY(pressedLocked);
    QVERIFY(!g.loaded(Screen::FormLoad));
    QVERIFY(!g.loaded(Screen::Form3));

    QCOMPARE(g.horse().GameTime, week + 1);
    QCOMPARE(entriesOfWeek(g.horse().TrainingLog, week), 1);
    QCOMPARE(ranch.labelText("LNokori"), QStringLiteral("199"));
    QCOMPARE(ranch.labelText("TMain"), shown(g.game().Form1.TMain));
    QVERIFY(ranch.labelText("TMain") != seen.report);
    QVERIFY(canPress(&ranch, QStringLiteral("決定")));
    QVERIFY(!canPress(&ranch, QStringLiteral("OK")));
    QVERIFY(buttonIn(&ranch, QStringLiteral("LOAD"))->isEnabled());
    QVERIFY(buttonIn(&ranch, QStringLiteral("リセット"))->isEnabled());
    // The week's end writes the autosave, so the file already holds the advanced week.
    ZekraRecord saved = ReadRecord(g.autosave());
    QCOMPARE(saved.Name, std::string("ハヤテノカゼ"));
    QCOMPARE(saved.GameTime, week + 1);

    // "OK" in the pause advances the week there, and only once.
    bool okPressed = false;
    // OK is pressed from inside the pause; GameTime then reads week + 2 and week + 2 has no log
    // entry, showing that the pause's own end did not advance a further week after OK.
    WhenReady pressOk([&] { return g.game().Form1.AutoAdvance == -1; },
                      [&] { okPressed = g.press(Screen::Form1, "OK"); });
    QVERIFY(g.press(Screen::Form1, "決定"));
    QVERIFY(okPressed);
    QCOMPARE(g.horse().GameTime, week + 2);
    QCOMPARE(entriesOfWeek(g.horse().TrainingLog, week + 1), 1);
    QCOMPARE(entriesOfWeek(g.horse().TrainingLog, week + 2), 0);
    QCOMPARE(ranch.labelText("LNokori"), QStringLiteral("198"));
    QVERIFY(canPress(&ranch, QStringLiteral("決定")));
    QVERIFY(!canPress(&ranch, QStringLiteral("OK")));
    saved = ReadRecord(g.autosave());
    QCOMPARE(saved.GameTime, week + 2);
    // unexpected() lists message boxes that no queued answer covered; an empty list means none
    // appeared.
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  // Two ways to leave a running race: the 牧場へ button after the finish, or the race window's close
  // box before it.
  void aRegisteredRaceIsRunAndSettledIntoTheRanch_data() {
    QTest::addColumn<bool>("quitInTheRace");
    QTest::newRow("牧場へ after the finish") << false;
    QTest::newRow("the race's close box in mid-race") << true;
  }

  void aRegisteredRaceIsRunAndSettledIntoTheRanch() {
    QFETCH(bool, quitInTheRace);
    RunningGame g;
    // Counts emissions of ended, the signal the app gives when the program is to finish.
    QSignalSpy ended(&g.app, &app::ZekraApp::ended);
    g.app.start();
    QVERIFY(g.makeFoal(QStringLiteral("ハシレコウマ")));
    // Pick button 0 of the table is checked to read 登録可能 and is used for the entry, so the race is
    // expected in the week after the current one.
    const Integer raceWeek = static_cast<Integer>(g.horse().GameTime + 1);

    // "登録", "登録可能" on next week's slot, "出走登録".
    QVERIFY(g.press(Screen::Form1, "登録"));
    // QPointer turns null once the table is deleted, which the quit path waits for.
    QPointer<FormRaceMap> table = g.table();
    QVERIFY(table && table->isVisible());
    QVERIFY(table->pickButton(0).isVisible());
    QCOMPARE(table->pickButton(0).text(), QStringLiteral("登録可能"));
    QString entryTitle;
    // 出走登録 is pressed from the action, while the click on the pick button is still being handled,
    // and the entry screen's title is taken then.
    WhenReady onEntry([&] { return g.shows(Screen::Entry); },
                      [&] {
                        entryTitle = g.window(Screen::Entry)->windowTitle();
                        g.press(Screen::Entry, "出走登録");
                      });
    table->pickButton(0).click();
    QVERIFY(onEntry.done());
    QCOMPARE(entryTitle, QStringLiteral("レース登録"));
    QCOMPARE(g.horse().EntryWeek, raceWeek);
    QVERIFY(!g.loaded(Screen::Entry));
    QVERIFY(table->registeredButton(0).isVisible());

    // "決定": the week advances into the race, which is shown instead of the
    // ranch and the table.
    const ZekraRecord before = g.horse();
    const QString recordBefore = g.ranch()->labelText("LSeiseki");
    QVERIFY(g.press(Screen::Form1, "決定"));
    QCOMPARE(g.horse().GameTime, raceWeek);
    QPointer<FormRace> race = g.race();
    QVERIFY(race && race->isVisible());
    QVERIFY(!g.shows(Screen::Form1));
    QVERIFY(!g.shows(Screen::FormRaceMap));
    QVERIFY(g.game().Race);
    QCOMPARE(race->speedSlider().value(), 0);  // full speed
    QVERIFY(g.press(Screen::FormRace, "出走"));

    if (quitInTheRace) {
      // Waits until the race has run at least 30 ticks, so the close box is used in mid-race
      // rather than before the start.
      QVERIFY(test::waitUntil([&] { return g.game().Race && g.game().Race->Tick >= 30; },
                              kRaceTimeout));
      // The answer is queued before closing because closing the race window asks whether to quit.
      g.boxes.answer({QMessageBox::Yes});
      race->close();
      QCOMPARE(g.boxes.seen().back().text, QStringLiteral("Zekraを本当に終了しますか？"));
      QVERIFY(g.host().gameOver());
      QVERIFY(test::waitUntil([&] { return ended.count() == 1; }, kTimeout));
      // After the end every screen has been unloaded from the host.
      QVERIFY(g.host().loadedScreens().empty());
      // Saved as it stood, the race not settled.
      const ZekraRecord saved = ReadRecord(g.autosave());
      QCOMPARE(saved.Name, std::string("ハシレコウマ"));
      QCOMPARE(saved.GameTime, raceWeek);
      QCOMPARE(racesRun(saved), racesRun(before));
      // The windows are deleted later from the event loop, so this waits for the pointers to turn
      // null instead of checking at once.
      QVERIFY(test::waitUntil(
          [&] { return race.isNull() && table.isNull() && !g.host().view(Screen::Form1); },
          kTimeout));
      QCOMPARE(g.boxes.unexpected(), QStringList());
      return;
    }

    // 牧場へ only becomes pressable once the race is over, hence the long race timeout.
    QVERIFY(
        test::waitUntil([&] { return canPress(race, QStringLiteral("牧場へ")); }, kRaceTimeout));
    QVERIFY(g.press(Screen::FormRace, "牧場へ"));

    // Back on the ranch with the result, the race released.
    QVERIFY(g.shows(Screen::Form1));
    QVERIFY(g.shows(Screen::FormRaceMap));
    QVERIFY(!g.loaded(Screen::FormRace));
    QVERIFY(!g.game().Race);
    QVERIFY(test::waitUntil([&] { return race.isNull(); }, kTimeout));
    const ZekraRecord& after = g.horse();
    QCOMPARE(racesRun(after), racesRun(before) + 1);
    QCOMPARE(after.GameTime, raceWeek + 1);
    // Settling the race clears the registration to -1.
    QCOMPARE(after.EntryWeek, Integer{-1});
    QVERIFY(!after.RaceLog.empty());
    FormMain& ranch = *g.ranch();
    QVERIFY(ranch.labelText("LSeiseki") != recordBefore);
    QCOMPARE(ranch.labelText("LSeiseki"), shown(g.game().Form1.LSeiseki));
    QCOMPARE(ranch.labelText("LMyMoney"), shown(Str(after.Money)));
    // GameTime is raceWeek + 1 after settling, so the weeks left read kCareerWeeks minus that.
    QCOMPARE(ranch.labelText("LNokori"), QString::number(kCareerWeeks - raceWeek - 1));
    QVERIFY(canPress(&ranch, QStringLiteral("決定")));
    QVERIFY(!canPress(&ranch, QStringLiteral("OK")));
    // The table has moved on: frame 0 now titles the race of the week after the race week.
    QCOMPARE(table->frame(0).title(),
             QStringLiteral("今週のレースNo. %1").arg(static_cast<int>(raceWeek + 1)));
    // No slot keeps a registered button once the entry has been raced.
    for (std::size_t index = 0; index < kEntrySlots; ++index) {
      QVERIFY(!table->registeredButton(index).isVisible());
    }

    // The weeks go on from there.
    QVERIFY(g.press(Screen::Form1, "決定"));
    QCOMPARE(g.horse().GameTime, raceWeek + 2);
    QCOMPARE(ReadRecord(g.autosave()).GameTime, raceWeek + 2);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void theStartUpOffersTheAutosavedHorse_data() {
    // A damaged autosave is a file at the autosave path that does not hold the horse.
    QTest::addColumn<QString>("autosave");  // "horse" or "damaged"
    QTest::addColumn<bool>("resume");
    QTest::newRow("はい: the horse") << QStringLiteral("horse") << true;
    QTest::newRow("いいえ: a new foal") << QStringLiteral("horse") << false;
    QTest::newRow("a damaged autosave asks nothing") << QStringLiteral("damaged") << false;
  }

  void theStartUpOffersTheAutosavedHorse() {
    QFETCH(QString, autosave);
    QFETCH(bool, resume);
    RunningGame g;
    const ZekraRecord earlier = midCareerHorse("ツヅキノウマ", 3000);
    if (autosave == QStringLiteral("horse")) {
      g.writeAutosave(earlier);
      // Queued before start, since the resume question is asked during start-up.
      g.boxes.answer({resume ? QMessageBox::Yes : QMessageBox::No});
    } else {
      // These bytes replace any record at the autosave path; the test only relies on start-up
      // asking nothing with them there.
      const char damaged[] = {'\x05', '\x00', '\xff', '\xff'};
      std::ofstream(g.autosave(), std::ios::binary).write(damaged, sizeof damaged);
    }
    g.app.start();

    if (autosave == QStringLiteral("horse")) {
      QCOMPARE(g.boxes.seen().size(), std::size_t{1});
      const SeenBox& asked = g.boxes.seen().front();
      QCOMPARE(asked.title, QStringLiteral("前回育成していた馬が残っています！"));
      QCOMPARE(asked.text, QStringLiteral("前回の続きでツヅキノウマを引き続き育成しますか？"));
      QCOMPARE(asked.yesText, QStringLiteral("はい"));
      QCOMPARE(asked.noText, QStringLiteral("いいえ"));
      // No is the default button of the resume question.
      QVERIFY(!asked.yesIsDefault);
    } else {
      QVERIFY(g.boxes.seen().empty());
    }

    if (resume) {
      QVERIFY(g.shows(Screen::Form1));
      QVERIFY(g.shows(Screen::FormRaceMap));
      QVERIFY(!g.loaded(Screen::Form3));
      FormMain& ranch = *g.ranch();
      QCOMPARE(ranch.labelText("lName"), QStringLiteral("ツヅキノウマ"));
      // 150 weeks left follows from WeeksLeft as midCareerHorse sets it.
      QCOMPARE(ranch.labelText("LNokori"), QStringLiteral("150"));
      QCOMPARE(ranch.labelText("LMyMoney"), QStringLiteral(" 3000"));
      QCOMPARE(ranch.labelText("TMain"), QStringLiteral("また貴方にあえて嬉しそうです！！"));
      QVERIFY(canPress(&ranch, QStringLiteral("決定")));
      // The registration of the earlier session is not kept.
      QCOMPARE(g.horse().EntryWeek, Integer{-1});
      // The table titles the race of the loaded horse's current week, 50.
      QCOMPARE(g.table()->frame(0).title(), QStringLiteral("今週のレースNo. 50"));
    } else {
      QVERIFY(g.shows(Screen::Form3));
      QVERIFY(!g.shows(Screen::Form1));
      QVERIFY(!g.shows(Screen::FormRaceMap));
      QVERIFY(canPress(g.window(Screen::Form3), QStringLiteral("初めから")));
      // The horse in play is a fresh foal at week 0, not the one in the autosave.
      QCOMPARE(g.horse().GameTime, Integer{0});
      QVERIFY(g.horse().Name != earlier.Name);
      if (autosave == QStringLiteral("horse")) {
        // Nothing is saved over the horse until a new week is.
        QCOMPARE(ReadRecord(g.autosave()).Name, earlier.Name);
      }
      QVERIFY(g.makeFoal(QStringLiteral("アタラシイウマ")));
      QCOMPARE(g.ranch()->labelText("lName"), QStringLiteral("アタラシイウマ"));
    }
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void aBankruptRanchEndsInANewFoal_data() {
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("the pause runs out") << false;
    QTest::newRow("OK in the pause") << true;
  }

  void aBankruptRanchEndsInANewFoal() {
    QFETCH(bool, pressOk);
    RunningGame g;
    // 5 in money against the weekly cost checked below, so the first decided week ruins the ranch.
    g.writeAutosave(midCareerHorse("ハサンノウマ", 5));
    g.boxes.answer({QMessageBox::Yes});
    g.app.start();
    QVERIFY(g.shows(Screen::Form1));
    // LCost holds text with spacing, so it is trimmed before being read as a number.
    QVERIFY(QString::fromStdString(g.game().Form1.LCost).trimmed().toInt() > 5);

    QString gameOver;
    bool okShown = false;
    bool okPressed = false;
    // The GAME OVER text shows during the pause; in one row OK is pressed there, in the other the
    // pause is left to end by itself.
    WhenReady onGameOver([&] { return g.advice().contains(QStringLiteral("-GAME OVER-")); },
                         [&] {
                           gameOver = g.advice();
                           okShown = canPress(g.window(Screen::Form1), QStringLiteral("OK"));
                           if (pressOk) okPressed = g.press(Screen::Form1, "OK");
                         });
    QVERIFY(g.press(Screen::Form1, "決定"));
    QVERIFY(onGameOver.done());
    QVERIFY(gameOver.startsWith(QStringLiteral("破産してしまいました！")));
    QVERIFY(okShown);
    // OK is pressed only in the row that asks for it, and the press must then succeed.
    QCOMPARE(okPressed, pressOk);

    // The foal screen in place of the ranch, once: the new foal's week has
    // not been advanced by the pause's end.
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QVERIFY(!g.shows(Screen::FormRaceMap));
    QVERIFY(canPress(g.window(Screen::Form3), QStringLiteral("初めから")));
    QCOMPARE(g.horse().GameTime, Integer{0});

    QVERIFY(g.makeFoal(QStringLiteral("サイシュッパツ")));
    FormMain& ranch = *g.ranch();
    QVERIFY(ranch.isVisible());
    QCOMPARE(ranch.labelText("lName"), QStringLiteral("サイシュッパツ"));
    // A new foal starts with 1000; the label carries a leading space.
    QCOMPARE(ranch.labelText("LMyMoney"), QStringLiteral(" 1000"));
    QVERIFY(canPress(&ranch, QStringLiteral("決定")));
    QVERIFY(!canPress(&ranch, QStringLiteral("OK")));
    QVERIFY(!ranch.labelText("TMain").contains(QStringLiteral("GAME OVER")));
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void theCareerEndsInTheHallOfFameAndANewFoal() {
    RunningGame g;
    // The hall already holds a richer horse and a poorer one.
    std::filesystem::create_directories(g.game().paths.slotFolder());
    ZekraRecord richer;
    richer.Name = "ハヤブサ";
    richer.Prize = Number::ofWhole(91000);
    ZekraRecord poorer;
    poorer.Name = "ツバメ";
    poorer.Prize = Number::ofWhole(3000);
    // The hall is kept in descending prize order: 91000 in slot 0, 3000 in slot 1. The veteran's
    // 7000 belongs between them, so after retirement it is in slot 1, ツバメ moves to slot 2 and the
    // fourth row reads 未登録.
    WriteRecord(g.game().paths.hallOfFame(0), richer);
    WriteRecord(g.game().paths.hallOfFame(1), poorer);
    // A horse in its last week, with races behind it and its records kept.
    ZekraRecord veteran = midCareerHorse("イダイナウマ", 5000);
    veteran.GameTime = 199;
    veteran.WeeksLeft = 1;
    veteran.EntryWeek = -1;
    veteran.Prize = Number::ofWhole(7000);
    // Firsts 2 and Unplaced 1 make 3 races with 2 in the top two, which gives the 66 checked on
    // the record screen.
    veteran.Firsts = 2;
    veteran.Unplaced = 1;
    veteran.RaceLog = "第150週\r\nＧⅢ函館記念 1着\r\n獲得賞金額 3500万\r\n\r\n";
    veteran.Facilities.Recorder = 1;
    g.writeAutosave(veteran);
    g.boxes.answer({QMessageBox::Yes});
    g.app.start();
    QVERIFY(g.shows(Screen::Form1));

    // "出走記録": the record opens beside the ranch, which stays in use.
    QVERIFY(g.press(Screen::Form1, "出走記録"));
    // The record window is fetched from the host to read its labels and its modality.
    auto* record = dynamic_cast<FormRaceLog*>(g.host().view(Screen::FormRaceLog));
    QVERIFY(record && record->isVisible());
    QVERIFY(!record->isModal());
    QCOMPARE(record->labelText("TextLog"), shown(veteran.RaceLog));
    QCOMPARE(record->labelText("LRentai"), QStringLiteral("66"));
    QVERIFY(canPress(g.window(Screen::Form1), QStringLiteral("決定")));
    QVERIFY(g.press(Screen::FormRaceLog, "閉じる"));
    QVERIFY(!g.loaded(Screen::FormRaceLog));

    // "決定" ends the career: the farewell in the report box, then the hall.
    QStringList advice;
    // Polls every millisecond while 決定 is handled and keeps each new advice text, so the order of
    // the farewell and the final text can be checked after the press returns.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
      if (advice.isEmpty() || advice.back() != g.advice()) advice << g.advice();
    });
    watch.start();
    QStringList hallNames;
    bool hallModal = false;
    QString adviceInHall;
    WhenReady inHall([&] { return g.shows(Screen::FormLegendry); },
                     [&] {
                       auto* hall =
                           dynamic_cast<FormLegendry*>(g.host().view(Screen::FormLegendry));
                       // The hall is expected to block the whole application, unlike the record
                       // window.
                       hallModal = hall->windowModality() == Qt::ApplicationModal;
                       // Four rows: the two earlier horses, the veteran and one empty slot.
                       for (std::size_t row = 0; row < 4; ++row) {
                         hallNames << hall->rowText(row, "lName");
                       }
                       adviceInHall = g.advice();
                       g.press(Screen::FormLegendry, "閉じる");
                     });
    QVERIFY(g.press(Screen::Form1, "決定"));
    watch.stop();
    QVERIFY(inHall.done());
    const QString farewell = QStringLiteral("今日でイダイナウマは引退する事になりました。\n");
    QVERIFY(advice.contains(farewell));
    QCOMPARE(adviceInHall, farewell + QStringLiteral("お疲れ様でした。"));
    // The bare farewell must be seen before the text shown in the hall, which adds お疲れ様でした。 to it.
    QVERIFY(advice.indexOf(farewell) < advice.indexOf(adviceInHall));
    QVERIFY(hallModal);
    QCOMPARE(hallNames, (QStringList{QStringLiteral("ハヤブサ"), QStringLiteral("イダイナウマ"),
                                     QStringLiteral("ツバメ"), QStringLiteral("未登録")}));

    // Then the next foal; the hall keeps the horse in its files.
    QVERIFY(!g.loaded(Screen::FormLegendry));
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QVERIFY(canPress(g.window(Screen::Form3), QStringLiteral("初めから")));
    // After the career ends the ranch player is back on the title track.
    QCOMPARE(g.ranchPlayer.url(), MusicPath(g.game(), track::kTitle));
    QCOMPARE(ReadRecord(g.game().paths.hallOfFame(1)).Name, std::string("イダイナウマ"));
    QCOMPARE(ReadRecord(g.game().paths.hallOfFame(2)).Name, std::string("ツバメ"));

    // "歴代" on the new foal's ranch shows it again, then the farewell plays.
    QVERIFY(g.makeFoal(QStringLiteral("ツギノホシ")));
    QString rankTwo;
    WhenReady inHallAgain([&] { return g.shows(Screen::FormLegendry); },
                          [&] {
                            auto* hall =
                                dynamic_cast<FormLegendry*>(g.host().view(Screen::FormLegendry));
                            rankTwo = hall->rowText(1, "lName");
                            g.press(Screen::FormLegendry, "閉じる");
                          });
    QVERIFY(g.press(Screen::Form1, "歴代"));
    QVERIFY(inHallAgain.done());
    QCOMPARE(rankTwo, QStringLiteral("イダイナウマ"));
    QVERIFY(!g.loaded(Screen::FormLegendry));
    // Closing the hall opened from 歴代 switches the ranch player to the farewell track.
    QCOMPARE(g.ranchPlayer.url(), MusicPath(g.game(), track::kFarewell));
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void quittingFromTheRanchAsksOnce_data() {
    QTest::addColumn<bool>("tableShown");
    QTest::newRow("the race table shown") << true;
    QTest::newRow("the race table hidden") << false;
  }

  // Two closes of the ranch: answering No must change nothing, answering Yes must end the program
  // with one question and save the horse.
  void quittingFromTheRanchAsksOnce() {
    QFETCH(bool, tableShown);
    RunningGame g;
    QSignalSpy ended(&g.app, &app::ZekraApp::ended);
    g.app.start();
    QVERIFY(g.makeFoal(QStringLiteral("カエルウマ")));
    QPointer<FormMain> ranch = g.ranch();
    QPointer<FormRaceMap> table = g.table();
    QVERIFY(ranch && table);
    if (!tableShown) table->close();  // its close box hides it
    QCOMPARE(table->isVisible(), tableShown);
    // Kept so the No answer can be shown to leave exactly the same screens loaded.
    const std::vector<Screen> screens = g.host().loadedScreens();

    g.boxes.answer({QMessageBox::No});
    ranch->close();
    QCOMPARE(g.boxes.seen().size(), std::size_t{1});
    QCOMPARE(g.boxes.seen().back().text, QStringLiteral("Zekraを本当に終了しますか？"));
    // Yes is the default of the quit question, the reverse of the resume question.
    QVERIFY(g.boxes.seen().back().yesIsDefault);
    QVERIFY(ranch->isVisible());
    QCOMPARE(table->isVisible(), tableShown);
    QVERIFY(g.host().loadedScreens() == screens);
    QCOMPARE(ended.count(), 0);
    QVERIFY(!g.host().gameOver());
    QVERIFY(canPress(ranch, QStringLiteral("決定")));

    g.boxes.answer({QMessageBox::Yes});
    ranch->close();
    QCOMPARE(g.boxes.seen().size(), std::size_t{2});
    QVERIFY(g.host().gameOver());
    QVERIFY(test::waitUntil([&] { return ended.count() == 1; }, kTimeout));
    QVERIFY(g.host().loadedScreens().empty());
    const ZekraRecord saved = ReadRecord(g.autosave());
    QCOMPARE(saved.Name, std::string("カエルウマ"));
    // The last save holds the horse at the week it had when quitting.
    QCOMPARE(saved.GameTime, g.horse().GameTime);
    QVERIFY(test::waitUntil([&] { return ranch.isNull() && table.isNull(); }, kTimeout));
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void aLastSaveThatFailsIsShownBeforeTheProgramEnds() {
    RunningGame g;
    std::optional<std::size_t> boxesWhenEnded;
    QObject::connect(&g.app, &app::ZekraApp::ended, &g.app,
                     [&] { boxesWhenEnded = g.boxes.seen().size(); });
    g.app.start();
    QVERIFY(g.makeFoal(QStringLiteral("カキコメズ")));
    // The data folder becomes a plain file: log.dat cannot be written in it.
    const std::filesystem::path blocked = g.game().paths.dataFolder / "blocked";
    std::ofstream(blocked) << "not a folder";
    g.game().paths.dataFolder = blocked;

    // Two answers queued in order: Yes for the quit question, then Ok for the error box the failed
    // save shows.
    g.boxes.answer({QMessageBox::Yes, QMessageBox::Ok});
    g.ranch()->close();
    QVERIFY(g.host().gameOver());
    QVERIFY(test::waitUntil([&] { return boxesWhenEnded.has_value(); }, kTimeout));
    QCOMPARE(g.boxes.seen().size(), std::size_t{2});
    QVERIFY(g.boxes.seen()[1].text.contains(QStringLiteral("ファイルを読み書きできませんでした")));
    // The handler on ended records how many boxes had been seen, so this shows both boxes were
    // answered before ended was emitted.
    QCOMPARE(*boxesWhenEnded, std::size_t{2});  // both boxes answered first
  }
};

}  // namespace zekra::ui

// QTEST_MAIN creates the application object and runs every private slot of GameAppTest in turn,
// each _data slot supplying rows to the test of the same name.
QTEST_MAIN(zekra::ui::GameAppTest)
#include "game_app_test.moc"
