/*
 * Tests the race-record screen, FormRaceLog, through the same path the ranch uses to open it. Each
 * test builds a ShownRecord, which holds a game on a temporary data folder with the seed's foal
 * and the screen registered with the host. The test then either runs real races headlessly or
 * writes the horse's record fields directly, opens the screen, and reads label texts and colours
 * back. EveryBoxAnswered clicks OK on any modal message box so that error paths can run
 * unattended. test::waitUntil polls for timer-driven changes, such as the pulsing crown titles or
 * deferred widget deletion, for up to kTimeout.
 */
#include "ui/form_race_log.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/race_horse.h"
#include "game/game.h"
#include "race/headless_race.h"
#include "records/race_record.h"
#include "state/number.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

// The same seed drives both the RNG and the foal, so every race result is reproducible.
constexpr std::uint64_t kSeed = 5;
// How long each waitUntil may poll before the test fails.
constexpr int kTimeout = 10'000;  // ms

// Stored text uses CRLF line ends and the label shows LF, so "第12週\r\n" compares as "第12週\n".
QString shown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// "通算成績" as the player reads it: each number after a blank.
QString placings(int first, int second, int third, int unplaced) {
  // For example, placings(3, 1, 0, 3) gives " 3- 1- 0- 3".
  return QString::asprintf(" %d- %d- %d- %d", first, second, third, unplaced);
}

// True whenever all three channels are equal, so black and white also count as grey.
bool isGrey(const QColor& colour) {
  return colour.red() == colour.green() && colour.green() == colour.blue();
}

// Answers every message box with "OK" from inside its own loop, noting its
// text, however many come.
struct EveryBoxAnswered {
  // The timer fires from inside the message box's own exec loop, so a 2 ms poll can find and
  // answer a box while it blocks the code that raised it.
  EveryBoxAnswered() {
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // answered keeps the box already clicked so that a box still visible just after its click is
      // not counted twice; the QPointer clears itself once that box is destroyed.
      if (!box || !box->isVisible() || box == answered.data()) return;
      answered = box;
      seen << box->text();
      box->button(QMessageBox::Ok)->click();
    });
    poll.start();
  }

  QTimer poll;
  QPointer<QMessageBox> answered;
  QStringList seen;
};

// The seed's foal on a ranch that keeps race records, its race record opened
// from the ranch as "出走記録" opens it.
struct ShownRecord {
  // Members are built in declaration order, and game is declared last, so data, both players, rng
  // and host all exist before game receives them.
  ShownRecord() : game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    game.MyZekra = cli::FoalOfSeed(kSeed);
    // Recorder and Command5RaceLogEnabled give the ranch race records and an enabled button for
    // them, which OpenRaceRecord is expected to need.
    game.MyZekra.Facilities.Recorder = 1;
    game.Form1.Command5RaceLogEnabled = true;
    // The host builds the screen from this factory on each opening, so an opening after an unload
    // gets a fresh FormRaceLog.
    host.registerScreen(Screen::FormRaceLog,
                        [this] { return std::make_unique<FormRaceLog>(game, host); });
  }

  ZekraRecord& horse() { return game.MyZekra; }
  bool loaded() const {
    const std::vector<Screen> screens = host.loadedScreens();
    return std::find(screens.begin(), screens.end(), Screen::FormRaceLog) != screens.end();
  }
  // The ranch's "出走記録" button: one call of the rules through a handler.
  FormRaceLog* open() {
    // If the view is absent or of another type, dynamic_cast yields null, and tests that
    // dereference the result would crash instead of failing.
    RunHandler(host, game, [this] { OpenRaceRecord(game); });
    return dynamic_cast<FormRaceLog*>(host.view(Screen::FormRaceLog));
  }
  // The race of `week` run and settled, as the weekly turn and the race
  // screen would.
  void race(Integer week) {
    // The horse is entered in the race for its own class in that week.
    const RaceData raceOfWeek = cli::RegisterForRace(horse(), week, horse().Class);
    cli::SetUpRaceOfWeek(game, raceOfWeek);
    // On failure QVERIFY returns only from race(); the calling test carries on but is still marked
    // as failed.
    QVERIFY(RunRaceHeadless(game).has_value());
  }

  // Passed to the game as its data path and removed with the record.
  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  SeededRng rng{kSeed};
  QtHost host{ranchPlayer, racePlayer};
  Game game;
};

}  // namespace

// Each slot builds its own ShownRecord, so no horse or screen state carries over between tests.
class FormRaceLogTest final : public QObject {
  Q_OBJECT

 private slots:
  // The Japanese interface is set once for every test, and all label texts below depend on it.
  void initTestCase() { UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void aRaceRunShowsAndUpdateShowsTheNextOne() {
    ShownRecord record;
    record.race(10);
    const ZekraRecord afterFirst = record.horse();
    // After one race, exactly one placing is recorded across the four counts.
    QCOMPARE(afterFirst.Firsts + afterFirst.Seconds + afterFirst.Thirds + afterFirst.Unplaced, 1);

    QPointer<FormRaceLog> screen = record.open();
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(screen->windowTitle(), QStringLiteral("出走履歴"));
    // Beside the ranch, not in its way.
    QVERIFY(!screen->isModal());
    QCOMPARE(screen->windowModality(), Qt::NonModal);
    const QString firstLog = screen->labelText("TextLog");
    // The newest race comes first, headed by its week.
    QVERIFY(firstLog.startsWith(QStringLiteral("第10週\n")));
    QVERIFY(firstLog.contains(QStringLiteral("着\n獲得賞金額 ")));
    QCOMPARE(firstLog, shown(afterFirst.RaceLog));
    QCOMPARE(screen->labelText("LSeiseki_0"), placings(afterFirst.Firsts, afterFirst.Seconds,
                                                       afterFirst.Thirds, afterFirst.Unplaced));
    // With a single race the top-two rate can only be 100 or 0.
    const bool topTwo = afterFirst.Firsts + afterFirst.Seconds == 1;
    QCOMPARE(screen->labelText("LRentai"), topTwo ? QStringLiteral("100") : QStringLiteral("0"));
    // A race for young horses counts in "OP以下" only.
    QCOMPARE(screen->labelText("LSeiseki_6"), screen->labelText("LSeiseki_0"));
    QCOMPARE(screen->labelText("LSeiseki_3"), placings(0, 0, 0, 0));
    QCOMPARE(screen->labelText("LG1WinTime"), QStringLiteral("0"));
    // 牡馬三冠 with no legs won shows a dash for each of its three legs.
    QCOMPARE(screen->labelText("LSeiseki_9"), QStringLiteral("―-―-―"));

    // Another race: the open screen keeps what it showed until "更新".
    record.race(20);
    const ZekraRecord& afterSecond = record.horse();
    QCOMPARE(screen->labelText("TextLog"), firstLog);
    screen->button("Command2").click();
    const QString secondLog = screen->labelText("TextLog");
    QVERIFY(secondLog.startsWith(QStringLiteral("第20週\n")));
    // The second race is prepended, so the refreshed log ends with the whole first log.
    QVERIFY(secondLog.endsWith(firstLog));
    QCOMPARE(screen->labelText("LSeiseki_0"), placings(afterSecond.Firsts, afterSecond.Seconds,
                                                       afterSecond.Thirds, afterSecond.Unplaced));
    const int best = afterSecond.Firsts + afterSecond.Seconds;
    // The rate is top-two finishes times 100 over 2 races, using integer division: one top-two
    // finish gives "50".
    QCOMPARE(screen->labelText("LRentai"), QString::number(best * 100 / 2));

    // "出走記録" again while it is open only brings it forward.
    QCOMPARE(record.open(), screen.data());
  }

  void theRecordByGradeAndTheCrownLegs() {
    ShownRecord record;
    ZekraRecord& horse = record.horse();
    // That makes 3 + 1 + 0 + 3 = 7 races, so the expected LRentai is (3 + 1) * 100 / 7 = 57.
    horse.Firsts = 3;
    horse.Seconds = 1;
    horse.Unplaced = 3;
    horse.G1Wins = 2;
    // Row i of GradeRecord, with first, second, third and unplaced counts, feeds label
    // LSeiseki_{i+1}, so row 0 goes to LSeiseki_1 and row 5 to LSeiseki_6.
    horse.GradeRecord = {
        {{0, 0, 0, 1}, {0, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 2}}};
    // The rows feed the crown labels in reverse: row 3 goes to LSeiseki_7 and row 0 to
    // LSeiseki_10, each showing its first three entries as ○ or ―. For example, row 1, {1,1,0,0},
    // shows "○-○-―".
    horse.CrownProgress = {{{1, 1, 1, 1}, {1, 1, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}};
    FormRaceLog& screen = *record.open();
    const std::vector<std::pair<const char*, QString>> expected = {
        {"LSeiseki_0", placings(3, 1, 0, 3)},     {"LSeiseki_1", placings(0, 0, 0, 1)},  // MC-GⅠ
        {"LSeiseki_3", placings(2, 0, 0, 0)},                                            // GⅠ
        {"LSeiseki_4", placings(0, 1, 0, 0)},                                            // GⅡ
        {"LSeiseki_6", placings(0, 0, 0, 2)},                                            // OP以下
        {"LSeiseki_7", QStringLiteral("○-―-―")},   // 欧州三冠
        {"LSeiseki_8", QStringLiteral("―-○-―")},   // 英三冠
        {"LSeiseki_9", QStringLiteral("○-○-―")},   // 牡馬三冠
        {"LSeiseki_10", QStringLiteral("○-○-○")},  // 牝馬三冠
        {"LG1WinTime", QStringLiteral("2")},      {"LRentai", QStringLiteral("57")},
        {"LEurope", QStringLiteral("欧州三冠")},  {"LMesZekra", QStringLiteral("牝馬三冠")},
        {"LS", QStringLiteral("MC-GⅠ")},
    };
    for (const auto& [name, text] : expected) QCOMPARE(screen.labelText(name), text);
  }

  void aCompleteCrownsTitlePulsesInGrey() {
    ShownRecord record;
    record.horse().CrownProgress[1] = {1, 1, 1, 1};  // 牡馬三冠
    record.horse().CrownProgress[2] = {1, 1, 0, 0};  // two legs: no crown
    FormRaceLog& screen = *record.open();
    // The title pulses once every 100 ms.
    QCOMPARE(screen.pulseTimer().interval(), 100);
    QVERIFY(screen.pulseTimer().isActive());
    // LBritain's crown is incomplete, so its colour is taken as the untouched design colour.
    const QColor design = screen.textColour("LBritain");

    std::vector<QColor> seen;
    QVERIFY(test::waitUntil(
        [&] {
          const QColor now = screen.textColour("LOsZekra");
          // Only changes are recorded, so the wait ends after the fifth distinct colour.
          if (seen.empty() || seen.back() != now) seen.push_back(now);
          return seen.size() >= 5;
        },
        kTimeout));
    // From one step to the next the grey moves by ten at a time.
    seen.erase(seen.begin());  // the design colour before the first step
    for (std::size_t k = 0; k < seen.size(); ++k) {
      QVERIFY(isGrey(seen[k]));
      // The grey is held within the range 50 to 150 on every step.
      QVERIFY(seen[k].red() >= 50 && seen[k].red() <= 150);
      if (k > 0) QCOMPARE(std::abs(seen[k].red() - seen[k - 1].red()), 10);
    }
    // Titles of incomplete crowns must never take part in the pulse.
    for (const char* still : {"LEurope", "LBritain", "LMesZekra"}) {
      QCOMPARE(screen.textColour(still), design);
    }
  }

  // Each row closes the screen in a different way; every way must unload it alike.
  void closingUnloadsSoTheNextOpeningShowsTheHorseAsItIsThen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("閉じる") << QStringLiteral("button");
    QTest::newRow("the close box") << QStringLiteral("close box");
    QTest::newRow("Escape") << QStringLiteral("escape");
  }

  void closingUnloadsSoTheNextOpeningShowsTheHorseAsItIsThen() {
    QFETCH(QString, how);
    ShownRecord record;
    record.horse().RaceLog = "第12週\r\n新馬戦 2着\r\n\r\n";
    QPointer<FormRaceLog> screen = record.open();
    QCOMPARE(screen->button("OKButton").text(), QStringLiteral("閉じる"));
    if (how == QStringLiteral("button")) {
      screen->button("OKButton").click();
    } else if (how == QStringLiteral("close box")) {
      screen->close();
    } else {
      QTest::keyClick(screen.data(), Qt::Key_Escape);
    }
    // The host forgets the screen at once, but the widget itself may be destroyed later, so the
    // QPointer is polled until it clears.
    QVERIFY(!record.loaded());
    QVERIFY(!screen || !screen->isVisible());
    QVERIFY(test::waitUntil([&] { return screen.isNull(); }, kTimeout));

    // A race added while the screen is closed must appear, which shows the new screen reads the
    // horse afresh.
    record.horse().RaceLog = "第30週\r\n未勝利馬戦 1着\r\n\r\n" + record.horse().RaceLog;
    FormRaceLog* again = record.open();
    QVERIFY(again && again->isVisible());
    QVERIFY(again->labelText("TextLog").startsWith(QStringLiteral("第30週")));
  }

  void aPulseThatFailsShowsOneMessageAndStandsStill() {
    ShownRecord record;
    record.horse().CrownProgress[3] = {1, 1, 1, 1};
    FormRaceLog& screen = *record.open();
    // A step beyond 16 bits, as a damaged screen state would take.
    record.game.FormRaceLog.PulseLevel = 32767;
    record.game.FormRaceLog.PulseDirection = -1;
    EveryBoxAnswered boxes;
    QVERIFY(test::waitUntil([&] { return boxes.seen.size() == 1; }, kTimeout));
    QTest::qWait(500);  // five more steps of the timer
    // Only one box appears, so the failing step stops and is not retried on each tick.
    QCOMPARE(boxes.seen.size(), qsizetype{1});
    QVERIFY(boxes.seen.front().startsWith(QStringLiteral("処理を続けられませんでした。")));
    QVERIFY(!screen.pulseTimer().isActive());

    // Set right again, "更新" moves the titles once more.
    record.game.FormRaceLog.PulseLevel = 0;
    record.game.FormRaceLog.PulseDirection = 0;
    screen.button("Command2").click();
    QVERIFY(screen.pulseTimer().isActive());
    // At ten per step, a level of 30 means at least three steps have run since the restart.
    QVERIFY(test::waitUntil([&] { return record.game.FormRaceLog.PulseLevel >= 30; }, kTimeout));
    QCOMPARE(boxes.seen.size(), qsizetype{1});
    // Crown row 3 is complete, so its title, LEurope, now pulses in grey.
    QVERIFY(isGrey(screen.textColour("LEurope")));
  }

  void theScreenFitsASmallDesktop() {
    ShownRecord record;
    FormRaceLog& screen = *record.open();
    const QSize opens = screen.size();
    // On failure the message reports the actual size, for example "1400×720".
    QVERIFY2(opens.width() <= 1340 && opens.height() <= 700,
             qPrintable(QStringLiteral("%1×%2").arg(opens.width()).arg(opens.height())));
  }

  // With ZEKRA_SCREENSHOTS set to a folder, a picture of the screen for a
  // person to look at: a horse of several races with a crown complete.
  void screenshots() {
    const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("ZEKRA_SCREENSHOTS is not set");
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);
    ShownRecord record;
    ZekraRecord& horse = record.horse();
    // Newest race first, with CRLF line ends, as the record stores them.
    horse.RaceLog =
        "第85週\r\nＧⅠ菊花賞 1着\r\n獲得賞金額 17000万\r\n\r\n"
        "第76週\r\nＧⅡ神戸新聞杯 2着\r\n獲得賞金額 1200万\r\n\r\n"
        "第43週\r\nＧⅠ日本ダービー 1着\r\n獲得賞金額 17000万\r\n\r\n"
        "第34週\r\nＧⅠ皐月賞 1着\r\n獲得賞金額 9000万\r\n\r\n"
        "第21週\r\nＧⅢ共同通信杯 3着\r\n獲得賞金額 400万\r\n\r\n"
        "第11週\r\n1000以下1000以下戦 1着\r\n獲得賞金額 700万\r\n\r\n"
        "第4週\r\n未勝利未勝利馬戦 1着\r\n獲得賞金額 300万\r\n\r\n"
        "第2週\r\n新馬新馬戦 5着\r\n獲得賞金額 10万\r\n\r\n";
    horse.Firsts = 5;
    horse.Seconds = 1;
    horse.Thirds = 1;
    horse.Unplaced = 1;
    horse.G1Wins = 3;
    horse.GradeRecord = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {2, 0, 0, 1}}};
    // Only row 1, 牡馬三冠, is complete, so only that title pulses.
    horse.CrownProgress = {{{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    FormRaceLog& screen = *record.open();
    // Waiting for level 60 lets the picture catch the pulsing title partway through its change.
    QVERIFY(test::waitUntil([&] { return record.game.FormRaceLog.PulseLevel >= 60; }, kTimeout));
    QVERIFY(screen.grab().save(folder + QStringLiteral("/race-record.png")));
  }
};

}  // namespace zekra::ui

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(zekra::ui::FormRaceLogTest)
#include "form_race_log_test.moc"
