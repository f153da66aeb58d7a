/*
 * Tests the race screen as RacePreview shows it, which builds a game for a seed, a week and an
 * optional class and opens the race. After the start button the race advances on the screen's
 * timers, so tests poll RaceState's Tick and PlacesGiven with waitUntil before checking labels,
 * timers and the card. A full race ends with the result button, and its settled record is compared
 * with the JSON the command-line "race" command prints for the same case, so the screen and the
 * tool must settle alike. Other tests cover the speed slider, the close box's question and a
 * failed autosave on quitting.
 */
#include "ui/form_race.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "game/game.h"
#include "message_boxes.h"
#include "race_preview/race_preview.h"
#include "ui/qt_host.h"
#include "ui/race_card_view.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

// Bound for waiting on a whole race.
constexpr int kRaceTimeout = 120'000;  // ms; a sanitized build runs slower

// An empty horseClass leaves the foal's own class and is passed to the tool without "--class".
struct RaceCase {
  std::uint64_t seed;
  Integer week;
  std::optional<Integer> horseClass;
};

// Builds the tool's own arguments, e.g. seed 1 and week 10 give race --seed 1 --week 10, and runs
// them in-process on string streams. A nonzero exit returns an object holding the error text, so
// the comparison with the screen's record fails showing why; otherwise the "Settled" member of the
// printed JSON is returned.
nlohmann::json toolSettled(const RaceCase& race) {
  std::vector<std::string> arguments{"race", "--seed", std::to_string(race.seed), "--week",
                                     std::to_string(race.week)};
  if (race.horseClass) {
    arguments.insert(arguments.end(), {"--class", std::to_string(*race.horseClass)});
  }
  std::ostringstream out;
  std::ostringstream err;
  if (cli::run(arguments, out, err) != 0) return nlohmann::json{{"error", err.str()}};
  return nlohmann::json::parse(out.str())["Settled"];
}

// One race on the race screen, as zekra-race-preview runs it.
struct ShownRace {
  // The temporary directory is declared before preview, so its path exists when the preview is
  // built on it; screen is a QPointer that turns null once the race screen is deleted after the
  // result.
  explicit ShownRace(const RaceCase& race, double pauseScale = 0.02) {
    preview::PreviewOptions options;
    options.seed = race.seed;
    options.week = race.week;
    options.horseClass = race.horseClass;
    options.pauseScale = pauseScale;
    preview = std::make_unique<preview::RacePreview>(options, ranch, racePlayer,
                                                     data.path().toStdString(), "Sound");
    preview->show();
    screen = preview->screen();
  }
  // Valid only while the game holds a race: pressing the result button clears game().Race.
  Game& game() { return preview->game(); }
  RaceState& race() { return *preview->game().Race; }

  QTemporaryDir data;
  SilentPlayer ranch;
  SilentPlayer racePlayer;
  std::unique_ptr<preview::RacePreview> preview;
  QPointer<FormRace> screen;
};

// True only when the whole text parses as an integer, so an empty label counts as no number.
bool hasNumber(const QString& text) {
  bool ok = false;
  text.toLongLong(&ok);
  return ok;
}

}  // namespace

class FormRaceTest final : public QObject {
  Q_OBJECT

 private slots:
  void aRaceRunsToTheFinishAndSettlesAsTheToolDoes_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("horseClass");  // -2: the foal's own
    QTest::addColumn<int>("slowDownAtTick");
    // -1 in the last column never moves the slider.
    QTest::newRow("ten runners, full speed") << 1 << 10 << -2 << -1;
    QTest::newRow("sixteen runners, 2400 m") << 7 << 43 << 5 << -1;
    // Slowing the timers in mid-race changes nothing the race draws.
    QTest::newRow("slider moved in mid-race") << 3 << 60 << -2 << 200;
  }

  void aRaceRunsToTheFinishAndSettlesAsTheToolDoes() {
    QFETCH(int, seed);
    QFETCH(int, week);
    QFETCH(int, horseClass);
    QFETCH(int, slowDownAtTick);
    // -2 in the data becomes an empty class.
    const RaceCase race{
        static_cast<std::uint64_t>(seed), static_cast<Integer>(week),
        horseClass == -2 ? std::nullopt : std::optional<Integer>(static_cast<Integer>(horseClass))};
    ShownRace shown(race);
    QVERIFY(shown.screen);
    // Created before the start so the single finished emission is counted.
    QSignalSpy finished(shown.preview.get(), &preview::RacePreview::finished);
    QVERIFY(shown.screen->startButton().isVisible());
    QVERIFY(!shown.screen->resultButton().isVisible());

    shown.screen->startButton().click();
    QVERIFY(!shown.screen->startButton().isVisible());
    // Waits for the given tick before moving the slider, so the change happens mid-race and the
    // settled record must still match the tool's.
    if (slowDownAtTick > 0) {
      QVERIFY(test::waitUntil([&] { return shown.race().Tick >= slowDownAtTick; }, kRaceTimeout));
      shown.screen->speedSlider().setValue(3);
    }
    QVERIFY(
        test::waitUntil([&] { return shown.screen->resultButton().isVisible(); }, kRaceTimeout));

    const RaceState& ran = shown.race();
    // Every runner has been placed by the time the result button shows.
    QCOMPARE(ran.PlacesGiven, ran.runners());
    QVERIFY(!shown.screen->tickTimer().isActive());
    QVERIFY(!shown.screen->resultTimer().isActive());
    // The result string must differ from the all-zero placeholder and equal the race's own view.
    QVERIFY(shown.screen->labelText("LRaceKekka") != QStringLiteral("0-0-0-0-0"));
    QCOMPARE(shown.screen->labelText("LRaceKekka"), QString::fromStdString(ran.view.LRaceKekka));
    QVERIFY(shown.screen->labelText("LTimeFast").startsWith(QStringLiteral("一着タイム")));
    QVERIFY(shown.screen->labelText("LTimeFast").size() > 5);
    QVERIFY(shown.screen->labelText("TMain").startsWith(QStringLiteral("勝ったのは、")));
    const QString prize = shown.screen->labelText("LGetMoney");
    const QString appearance = shown.screen->labelText("LRaceMoney");
    const QString total = shown.screen->labelText("LTotalMoney");
    QVERIFY(hasNumber(prize) && hasNumber(appearance) && hasNumber(total));
    // The total is the prize plus the appearance money, e.g. 3500 and 500 give 4000.
    QCOMPARE(total.toLongLong(), prize.toLongLong() + appearance.toLongLong());

    // The result button emits finished once, clears the game's race and deletes the screen; the
    // deletion comes through the event loop and is retried.
    shown.screen->resultButton().click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!shown.game().Race);
    QTRY_VERIFY(shown.screen.isNull());
    // Both records are dumped to strings so a failure shows the two JSON texts.
    const nlohmann::json settled = nlohmann::json::parse(shown.preview->settledRecord());
    QCOMPARE(QString::fromStdString(settled.dump()),
             QString::fromStdString(toolSettled(race).dump()));
  }

  void theCardShowsTheFieldAndHighlightsThePlayer() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});
    const RaceState& race = shown.race();
    const RaceCardView& card = shown.screen->raceCard();
    const auto runners = static_cast<std::size_t>(race.runners());
    // Fewer than sixteen runners, so some of the sixteen rows must be hidden.
    QVERIFY(runners < 16);
    // Gates count from 1; each row up to the runner count is shown, the rest hidden.
    for (std::size_t gate = 1; gate <= 16; ++gate) {
      QCOMPARE(card.rowShown(gate), gate <= runners);
      QCOMPARE(card.nameLabel(gate).isVisible(), gate <= runners);
    }
    const auto player = static_cast<std::size_t>(race.PlayerGate);
    QCOMPARE(card.nameLabel(player).text(), QString::fromStdString(race.Entrants[player].Name));
    // The hex in the comment is written blue-first, so its bytes appear reversed in the QColor.
    const QColor highlight(255, 255, 192);  // &HC0FFFF
    QCOMPARE(card.nameLabel(player).palette().color(QPalette::Window), highlight);
    // Picks a gate other than the player's: 2 when the player has gate 1, otherwise 1.
    const std::size_t other = player == 1 ? 2 : 1;
    QVERIFY(card.nameLabel(other).palette().color(QPalette::Window) != highlight);
  }

  void theSliderSetsTheTickAndOrderIntervals() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});
    FormRace& screen = *shown.screen;
    // Before any slider move the tick timer runs every 1 ms and the order and result timers every
    // 10 ms.
    QCOMPARE(screen.tickTimer().interval(), 1);
    QCOMPARE(screen.orderTimer().interval(), 10);
    QCOMPARE(screen.resultTimer().interval(), 10);
    // Value 40 gives 41 and 140 ms and value 0 gives 1 and 100 ms, fitting value + 1 for ticks and
    // value + 100 for the order; the result timer stays at 10.
    screen.speedSlider().setValue(40);
    QCOMPARE(screen.tickTimer().interval(), 41);
    QCOMPARE(screen.orderTimer().interval(), 140);
    QCOMPARE(screen.resultTimer().interval(), 10);
    screen.speedSlider().setValue(0);
    QCOMPARE(screen.tickTimer().interval(), 1);
    QCOMPARE(screen.orderTimer().interval(), 100);
  }

  void theCloseBoxsNoLetsTheRaceGoOn() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});
    // A slow slider keeps the race running long enough to be closed mid-way.
    shown.screen->speedSlider().setValue(2);
    shown.screen->startButton().click();
    QVERIFY(test::waitUntil([&] { return shown.race().Tick >= 30; }, kRaceTimeout));
    test::SeenBox seen;
    // The answer is armed before close() because the question is modal and blocks inside it.
    test::answerNextBox(QMessageBox::No, &seen);
    shown.screen->close();
    QVERIFY(seen.answered);
    QCOMPARE(seen.text, QStringLiteral("Zekraを本当に終了しますか？"));
    QVERIFY(seen.yesIsDefault);
    // No keeps the game going: the screen stays, Ending stays false, and with the slider back at 0
    // the ticks advance more than 20 and the race finishes.
    QVERIFY(shown.screen->isVisible());
    QVERIFY(!shown.game().Ending);
    shown.screen->speedSlider().setValue(0);
    const std::int32_t tick = shown.race().Tick;
    QVERIFY(test::waitUntil([&] { return shown.race().Tick > tick + 20; }, kRaceTimeout));
    QVERIFY(
        test::waitUntil([&] { return shown.screen->resultButton().isVisible(); }, kRaceTimeout));
  }

  void theCloseBoxsYesEndsTheGameWithoutSettlement() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});
    QSignalSpy finished(shown.preview.get(), &preview::RacePreview::finished);
    shown.screen->speedSlider().setValue(2);
    shown.screen->startButton().click();
    QVERIFY(test::waitUntil([&] { return shown.race().Tick >= 30; }, kRaceTimeout));
    test::answerNextBox(QMessageBox::Yes);
    shown.screen->close();
    // Yes marks the race ended with EndFlag -1 and ends the game with no settled record, while
    // finished is still emitted once.
    QCOMPARE(shown.race().EndFlag, -1);
    QVERIFY(shown.game().Ending);
    QVERIFY(shown.preview->host().gameOver());
    QCOMPARE(finished.count(), 1);
    QVERIFY(shown.preview->settledRecord().empty());
    QTRY_VERIFY(shown.screen.isNull());
    // Read again after 50 ms to show no timer still drives the race.
    const std::int32_t tick = shown.race().Tick;
    QTest::qWait(50);
    QCOMPARE(shown.race().Tick, tick);  // nothing ticks any more
    // The horse was autosaved on the way out.
    QVERIFY(std::filesystem::exists(shown.game().paths.autosave()));
  }

  void aFailedLastSaveStillEndsTheGame() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});
    QSignalSpy ended(&shown.preview->host(), &QtHost::gameEnded);
    // The data root is a file now: the autosave on the way out fails.
    const std::filesystem::path root = shown.game().paths.dataFolder;
    // The data folder is replaced by a regular file of the same name, so writing the autosave
    // under it fails.
    std::filesystem::remove_all(root);
    { std::ofstream(root) << "not a folder"; }
    std::vector<test::SeenBox> seen;
    // Yes to the quit question, then OK on the message that the horse could not be saved.
    test::answerNextBoxes({QMessageBox::Yes, QMessageBox::Ok}, &seen);
    shown.screen->close();
    QCOMPARE(seen.size(), 2U);
    QVERIFY(seen[1].text.startsWith(QStringLiteral("終了の前に馬を保存できませんでした。")));
    // The game still ends, once.
    QCOMPARE(ended.count(), 1);
    QVERIFY(shown.preview->host().gameOver());
    QTRY_VERIFY(shown.screen.isNull());
  }

  void theCourseHasTheColoursOfItsSurface() {
    ShownRace shown(RaceCase{1, 10, std::nullopt});  // a dirt race
    QCOMPARE(shown.race().RaceDef.Surface, 1);
    const auto* strip = shown.screen->findChild<QWidget*>(QStringLiteral("PCosu"));
    QVERIFY(strip);
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(0xC6, 0x8C, 0x6A));  // &H6A8CC6
    const auto* caption = shown.screen->findChild<QLabel*>(QStringLiteral("LabelM"));
    // The distance caption takes the default palette's button colour as its text colour.
    QCOMPARE(caption->palette().color(QPalette::WindowText), QPalette().color(QPalette::Button));
  }

  void closingDuringTheIntroductionStopsItSafely() {
    // A larger pause scale makes the introduction's pauses long enough for the 100 ms timer to
    // land inside one.
    ShownRace shown(RaceCase{1, 10, std::nullopt}, 0.05);
    // The start click below does not return until the introduction ends, so the close is queued on
    // a timer that fires inside its pauses.
    QTimer::singleShot(100, [&shown] {
      test::answerNextBox(QMessageBox::Yes);
      shown.screen->close();
    });
    // The introduction waits in its pauses; the close box ends it there.
    shown.screen->startButton().click();
    QVERIFY(shown.game().Ending);
    QVERIFY(!shown.race().view.Timer1);
    // Closing during the introduction leaves Timer1 off and the race at tick 0: it never ran.
    QCOMPARE(shown.race().Tick, 0);
    QTRY_VERIFY(shown.screen.isNull());
  }
};

}  // namespace zekra::ui

QTEST_MAIN(zekra::ui::FormRaceTest)
#include "form_race_test.moc"
