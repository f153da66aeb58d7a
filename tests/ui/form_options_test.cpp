/*
 * Checks the abilities window, FormOptions: its captions and level colours, the explanation that
 * follows the mouse, the glow that marks what a race's level-up raised or lowered, the ways it
 * opens from the ranch and closes, and one run of the whole app through a race and a new foal.
 * Most cases use a ShownRanch whose ScriptedRng hands out only the draws given, so onePassRaising
 * decides exactly which abilities rise in a pass. The window opens modally and the ranch button
 * returns only once it closes, so whileOpen runs the look and the closing from a zero-delay timer
 * inside that wait. BoxWatch answers each message box as it appears and keeps its text.
 */
#include "ui/form_options.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/zekra_app.h"
#include "cli/race_horse.h"
#include "foal/foal_screen.h"
#include "game/game.h"
#include "ranch/advice.h"
#include "ranch/main_show.h"
#include "ranch/stable_slots.h"
#include "screen_finder.h"
#include "state/number.h"
#include "state/record_file.h"
#include "training/ability_table.h"
#include "training/special_abilities.h"
#include "ui/form_main.h"
#include "ui/form_race.h"
#include "ui/form_race_map.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

using test::buttonIn;
using test::canPress;

constexpr std::uint64_t kSeed = 5;
constexpr Integer kWeek = 20;
// A generous limit on each wait, so a slow machine does not fail a case.
constexpr int kTimeout = 10'000;       // ms
constexpr int kRaceTimeout = 120'000;  // ms; a sanitized build runs slower

// The horse's 33 levels, one of each level from -1 to 6 among them.
constexpr std::array<Integer, kAbilityCount> kLevels = {5, 2, 0, 3, -1, 0, 1, 4, 6, 2, 0,
                                                        1, 3, 0, 2, 1,  0, 4, 1, 4, 2, 0,
                                                        0, 3, 1, 2, 4,  2, 3, 5, 2, 1, 3};

// The level colours, from below 0 to 6.
QColor levelColour(Integer level) {
  // The index is the level plus one, anything below -1 read as -1: level 3 takes index 4, (128,
  // 238, 128), and -3 takes index 0; a level above 6 gives black.
  static const std::array<QColor, 8> colours = {
      QColor(48, 153, 48),   QColor(80, 187, 80),   QColor(96, 204, 96),   QColor(112, 221, 112),
      QColor(128, 238, 128), QColor(144, 255, 144), QColor(160, 255, 160), QColor(176, 255, 176)};
  if (level > 6) return QColor(0, 0, 0);
  return colours[static_cast<std::size_t>(std::max<Integer>(level, -1) + 1)];
}
// Raised abilities go from (255, 223, 223) at phase 0 to (255, 123, 123) at phase 100.
QColor raisedGlow(int p) { return {255, 223 - p, 223 - p}; }
// Lowered abilities go from (50, 50, 220) at phase 0 to (150, 150, 220) at phase 100.
QColor loweredGlow(int p) { return {p + 50, p + 50, 220}; }

// The race the level-ups follow: 2000 m on 芝, dry, class 3. A pass tries
// these abilities, in this order.
RaceData middleTurf() {
  // The race handed to the level-up; the order in which the pass tries abilities is kTried below.
  RaceData race;
  race.RaceName = "テスト特別";
  race.RaceClass = 3;
  race.Distance = 2000;
  race.Surface = 0;
  race.Going = 1;
  return race;
}
// 24 abilities, tried in this order, each taking one draw except 27, which takes two.
constexpr std::array<int, 24> kTried = {1,  3,  6,  8,  9,  10, 11, 12, 13, 16, 18, 19,
                                        20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};

// The draws of one pass after `middleTurf` in which exactly `rising` rise
// and 天性 falls.
std::vector<float> onePassRaising(const std::set<int>& rising) {
  // One draw per try, 0.0 to make it succeed and 0.99 to make it fail, plus the extra one for 27:
  // 25 draws, which a pass uses up exactly.
  std::vector<float> draws;
  for (const int k : kTried) {
    if (k == 27) {
      draws.insert(draws.end(), {0.0F, 0.0F});  // the try succeeds, and the fall
    } else {
      // Only the abilities in the set get the succeeding draw.
      draws.push_back(rising.count(k) ? 0.0F : 0.99F);
    }
  }
  return draws;
}

// Abilities 中距離, 瞬発力, 先行 and 集中力 rise; 天性 falls, and プライド
// (4 → R(3/3/5 + 3) = 3) and 貫禄 (2 → 0, no placings) are worked out lower.
const std::set<int> kRaised = {1, 12, 19, 29};
// 27 falls by its draw; 14 and 26 fall only in the working out, from kLevels' 2 and 4.
const std::set<int> kLowered = {14, 26, 27};

// The ranch in its twentieth week with the abilities window registered, its
// data in a folder of its own; the generator hands out `draws` only.
struct ShownRanch {
  // Without draws the generator has none to hand out, which suits cases that make no pass. game is
  // built after data, rng and host, by declaration order, so the path and the generator exist when
  // it takes them.
  explicit ShownRanch(std::vector<float> draws = {})
      : rng(std::move(draws)), game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    ZekraRecord& horse = game.MyZekra;
    horse = cli::FoalOfSeed(kSeed);
    horse.Name = "トクベツナウマ";
    horse.GameTime = kWeek;
    horse.WeeksLeft = static_cast<Integer>(200 - kWeek);
    horse.EntryWeek = -1;
    horse.Money = Number::ofInteger(3000);
    // The fixed levels replace the seed's, so every caption and colour can be predicted.
    horse.AbilityBlock.Abilities = kLevels;
    // No placings and a last race of class 3 finished 5th: the record the lowered プライド and 貫禄 are
    // worked out from.
    horse.Firsts = horse.Seconds = horse.Thirds = horse.Unplaced = 0;
    horse.RecentRaceClass[0] = 3;
    horse.RecentPlaces[0] = 5;
    game.ViewWeek = kWeek;
    host.registerScreen(Screen::Form1, [this] { return std::make_unique<FormMain>(game, host); });
    // The window is made through the host only when something loads it.
    host.registerScreen(Screen::frmOptions,
                        [this] { return std::make_unique<FormOptions>(game, host); });
    MainShow(game);
    WeekMes(game, kWeek);
    host.showScreen(Screen::Form1, ShowMode::Modeless);
    ranch = dynamic_cast<FormMain*>(host.view(Screen::Form1));
  }

  ZekraRecord& horse() { return game.MyZekra; }
  const AbilitiesScreen& model() const { return game.frmOptions; }
  FormOptions* abilities() const {
    // Null while the window is not loaded, which the closing cases check.
    return dynamic_cast<FormOptions*>(host.view(Screen::frmOptions));
  }
  // A race's level-up as the settlement hands it over: the window loaded
  // without being shown, then one pass.
  void levelUp() {
    // LastRace is set first, since loading the window and the pass both follow the race.
    game.LastRace = middleTurf();
    LoadAbilitiesScreen(game);
    LevelUpCommand(game, 0);
  }

  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  ScriptedRng rng;
  QtHost host{ranchPlayer, racePlayer};
  Game game;
  QPointer<FormMain> ranch;
};

// Counts the game's message boxes and answers each with its OK or いいえ.
class BoxWatch {
 public:
  BoxWatch() {
    // Polls every 2 ms; the timer fires in whichever event loop is running, so a box still gets
    // answered while another modal wait is under way.
    poll_.setInterval(2);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // answered_ holds the last box, so one still visible for a moment after its click is not
      // counted twice; a QPointer because the box can be deleted. A box with No gets No, any other
      // gets OK.
      if (!box || !box->isVisible() || box == answered_.data()) return;
      answered_ = box;
      texts_ << box->text();
      (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok))
          ->click();
    });
    poll_.start();
  }
  const QStringList& texts() const { return texts_; }

 private:
  QTimer poll_;
  QPointer<QMessageBox> answered_;
  QStringList texts_;
};

// The default way whileOpen closes the window.
void pressOk(FormOptions& screen) { screen.okButton().click(); }

// Presses a ranch button that opens the abilities window and waits for it
// to close, as the player's click does; `look` runs inside that wait with
// the window shown, then `leave` closes it. False when no window was shown
// in the wait.
bool whileOpen(ShownRanch& shown, const char* button, const std::function<void(FormOptions&)>& look,
               const std::function<void(FormOptions&)>& leave = pressOk) {
  // scope is the timer's context: if whileOpen returns before the timer fires, the timer is
  // dropped with it and never touches these locals.
  bool seen = false;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    FormOptions* screen = shown.abilities();
    // A window not shown at the first turn of the click's wait leaves seen false, which the caller
    // asserts.
    if (!screen || !screen->isVisible()) return;
    seen = true;
    look(*screen);
    leave(*screen);
    // A window that would not close must not hang the test.
    if (QPointer<FormOptions> still = shown.abilities(); still && still->isVisible()) still->hide();
  });
  // Returns only once the modal window is gone.
  shown.ranch->button(button).click();
  return seen;
}

// Runs the event loop until the glow has taken `steps` more steps.
bool waitForSteps(FormOptions& screen, int steps) {
  // scope ends the counting connection when the function returns.
  int taken = 0;
  QObject scope;
  QObject::connect(&screen.glowTimer(), &QTimer::timeout, &scope, [&] { ++taken; });
  // False if the steps did not come within kTimeout.
  return test::waitUntil([&] { return taken >= steps; }, kTimeout);
}

// The colours of one glow step as the window painted them, taken right
// after the step.
struct GlowStep {
  int phase = 0;
  // Whether the window had painting switched on when the step was recorded.
  bool updatesOn = false;
  std::array<QColor, kAbilityCount> buttons;
  std::array<QColor, kAbilityCount> painted;
  QColor points;
  std::optional<QColor> raisedLegend;
  std::optional<QColor> loweredLegend;
};

std::vector<GlowStep> watchGlow(const ShownRanch& shown, FormOptions& screen, int steps) {
  std::vector<GlowStep> seen;
  QObject scope;
  // Qt calls a signal's slots in the order they were connected, so this recorder runs after any
  // slot the window connected earlier to the same timer.
  QObject::connect(&screen.glowTimer(), &QTimer::timeout, &scope, [&] {
    GlowStep step;
    step.phase = shown.model().GlowPhase;
    step.updatesOn = screen.updatesEnabled();
    for (std::size_t k = 0; k < kAbilityCount; ++k) {
      // A button with no colour records an invalid QColor, which compares unequal to any expected
      // colour.
      step.buttons[k] = screen.abilityButton(k).colour().value_or(QColor());
      step.painted[k] = screen.abilityButton(k).paintedColour();
    }
    step.points = screen.points().palette().color(QPalette::WindowText);
    step.raisedLegend = screen.raisedLegend().colour();
    step.loweredLegend = screen.loweredLegend().colour();
    seen.push_back(step);
  });
  // Returns what was seen even on a timeout, so callers check the count.
  test::waitUntil([&] { return seen.size() >= static_cast<std::size_t>(steps); }, kTimeout);
  return seen;
}

QString explanationOf(std::size_t k) {
  const std::string_view text = kAbilityTable[k].Explanation;
  // Built from the view's pointer and length, so no terminating zero is needed.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The mouse moved over `widget` (its middle unless `at` says otherwise), in
// the window that holds it: where the player's mouse goes, whichever other
// windows lie under that one.
void moveOnto(QWidget& widget, std::optional<QPoint> at = std::nullopt) {
  QWidget* top = widget.window();
  // QTest moves the mouse over a window handle, so the point is mapped into the top-level window's
  // coordinates.
  QTest::mouseMove(top->windowHandle(), widget.mapTo(top, at.value_or(widget.rect().center())));
}

// A point of the list that no button covers: beside the last row's buttons.
QPoint emptyPartOfTheList(FormOptions& screen) {
  // Button 32 is the last; a button-width past its right edge, at its middle height, lies in the
  // list on no button.
  const QRect last = screen.abilityButton(32).geometry();
  return {last.right() + last.width(), last.center().y()};
}

}  // namespace

class FormOptionsTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Qt's default quits the application when its last window closes, which would end the suite in
    // the middle.
    UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // As the program: the foal screen may be the only window shown.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void theButtonsShowEachAbilityAtItsLevel() {
    ShownRanch shown;
    // Every level's symbol and colour, a level a damaged file can hold
    // above 6, and the caption without a blank of 特殊走法 and 愛情.
    struct Case {
      std::size_t k;
      Integer level;
      const char* caption;
      QColor colour;
    };
    // Level 7, above 6, has no symbol and is black; -3 is read as -1, with ―.
    const std::vector<Case> cases = {
        {0, 5, "短距離 ◎", {160, 255, 160}}, {22, 0, "特殊走法…", {80, 187, 80}},
        {32, 6, "愛情☆", {176, 255, 176}},   {4, -1, "ダート ―", {48, 153, 48}},
        {14, -3, "貫禄 ―", {48, 153, 48}},   {13, 1, "1番人気 ×", {96, 204, 96}},
        {15, 2, "Ｇ１ ▲", {112, 221, 112}},  {24, 3, "テリトリ △", {128, 238, 128}},
        {27, 4, "天性 ○", {144, 255, 144}},  {9, 7, "直前 ", {0, 0, 0}},
        {17, 4, "人気 ○", {144, 255, 144}},
    };
    int total = 0;
    for (const Case& c : cases) shown.horse().AbilityBlock.Abilities[c.k] = c.level;
    // Summed after the cases are applied, so the points label must show the changed total.
    for (const Integer level : shown.horse().AbilityBlock.Abilities) total += level;

    QString title, heading, pointsHeading, points, frame, explanation, raised, lowered, ok;
    std::vector<QString> captions;
    std::vector<std::optional<QColor>> colours;
    bool allEnabled = true;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      title = screen.windowTitle();
      heading = screen.findChild<QLabel*>(QStringLiteral("Label1"))->text();
      pointsHeading = screen.findChild<QLabel*>(QStringLiteral("Label2"))->text();
      points = screen.points().text();
      frame = screen.frame().title();
      explanation = screen.explanation().text();
      raised = screen.raisedLegend().text();
      lowered = screen.loweredLegend().text();
      ok = screen.okButton().text();
      for (const Case& c : cases) {
        captions.push_back(screen.abilityButton(c.k).text());
        colours.push_back(screen.abilityButton(c.k).colour());
      }
      for (std::size_t k = 0; k < kAbilityCount; ++k) {
        // Every button stays enabled, though a click on one does nothing.
        allEnabled = allEnabled && screen.abilityButton(k).isEnabled();
      }
    }));
    QCOMPARE(title, QStringLiteral("ｵﾌﾟｼｮﾝ"));
    QCOMPARE(heading, QStringLiteral("特殊能力"));
    QCOMPARE(pointsHeading, QStringLiteral("潜在力"));
    QCOMPARE(points, QString::number(total));
    QCOMPARE(frame, QStringLiteral("能力一覧"));
    QCOMPARE(explanation, QStringLiteral("解説"));
    QCOMPARE(raised, QStringLiteral("上昇項目"));
    QCOMPARE(lowered, QStringLiteral("下降項目"));
    QCOMPARE(ok, QStringLiteral("OK"));
    QVERIFY(allEnabled);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      QCOMPARE(captions[i], QString::fromUtf8(cases[i].caption));
      QCOMPARE(colours[i], std::optional<QColor>(cases[i].colour));
    }
  }

  void theWindowFitsASmallDesktop() {
    ShownRanch shown;
    LoadAbilitiesScreen(shown.game);
    FormOptions& screen = *shown.abilities();
    const QSize opens = screen.sizeHint().expandedTo(screen.minimumSize());
    QVERIFY2(opens.width() <= 1340 && opens.height() <= 700,
             qPrintable(QStringLiteral("%1×%2").arg(opens.width()).arg(opens.height())));
    // Every caption fits its button.
    for (std::size_t k = 0; k < kAbilityCount; ++k) {
      const ColourButton& button = screen.abilityButton(k);
      const QString caption = QString::fromStdString(shown.model().ComShortCaption[k]);
      // 16 pixels of room beyond the caption's width.
      QVERIFY2(button.fontMetrics().horizontalAdvance(caption) + 16 <= button.width(),
               qPrintable(caption));
    }
  }

  void theMouseOverAButtonExplainsItAndOffTheButtonsShowsKaisetsu() {
    ShownRanch shown;
    std::vector<QString> seen;
    ZekraRecord before;
    ZekraRecord afterClick;
    bool openAfterClick = false;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      const auto read = [&] { seen.push_back(screen.explanation().text()); };
      // The mouse comes into the window by its heading.
      moveOnto(*screen.findChild<QLabel*>(QStringLiteral("Label1")));
      read();
      moveOnto(screen.abilityButton(9));  // 直前, the longest explanation
      read();
      moveOnto(screen.frame(), emptyPartOfTheList(screen));
      read();
      moveOnto(screen.abilityButton(0));
      read();
      // From one button straight onto its neighbour.
      moveOnto(screen.abilityButton(1));
      read();
      moveOnto(screen.abilityButton(32));
      read();
      // Off the list altogether, onto the explanation itself.
      moveOnto(screen.explanation());
      read();
      // A click on an ability does nothing.
      moveOnto(screen.abilityButton(22));
      read();
      before = shown.horse();
      // The horse is copied before and after the click to show nothing changed.
      QTest::mouseClick(&screen.abilityButton(22), Qt::LeftButton);
      afterClick = shown.horse();
      openAfterClick = screen.isVisible();
      read();
    }));
    const QString kaisetsu = QStringLiteral("解説");
    // Nine reads; the last two both give 22's explanation because the click changed nothing.
    const std::vector<QString> expected = {kaisetsu,         explanationOf(9),  kaisetsu,
                                           explanationOf(0), explanationOf(1),  explanationOf(32),
                                           kaisetsu,         explanationOf(22), explanationOf(22)};
    QCOMPARE(seen, expected);
    QCOMPARE(explanationOf(9),
             QStringLiteral("ゴール直前を認識し、有利な体勢を作ることの出来る確率を表します。"));
    QVERIFY(afterClick == before);
    QVERIFY(openAfterClick);
  }

  void theGlowTicksWhileLoadedAndPaintsTheChangedAbilitiesEachStep() {
    ShownRanch shown(onePassRaising(kRaised));
    shown.levelUp();
    // All 25 draws were taken, so the pass tried exactly the abilities in kTried.
    QCOMPARE(shown.rng.drawsLeft(), std::size_t{0});
    for (std::size_t k = 0; k < kAbilityCount; ++k) {
      // +1 for raised, -1 for lowered, 0 for the rest.
      const int expected = kRaised.count(static_cast<int>(k))    ? 1
                           : kLowered.count(static_cast<int>(k)) ? -1
                                                                 : 0;
      QCOMPARE(static_cast<int>(shown.model().ChangeMark[k]), expected);
    }

    // Loaded by the level-up and not shown: the glow goes on meanwhile.
    QPointer<FormOptions> hidden = shown.abilities();
    QVERIFY(hidden && !hidden->isVisible());
    QVERIFY(hidden->glowTimer().isActive());
    QCOMPARE(hidden->glowTimer().interval(), 100);
    // The glow keeps stepping while the window is hidden.
    QVERIFY(waitForSteps(*hidden, 3));
    QVERIFY(shown.model().GlowPhase > 0);

    std::vector<GlowStep> steps;
    QString middle;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      QCOMPARE(&screen, hidden.data());  // the window the race loaded
      steps = watchGlow(shown, screen, 4);
      middle = screen.abilityButton(1).text();
    }));
    // 中距離 rose from 2 to 3, shown as △.
    QCOMPARE(middle, QStringLiteral("中距離 △"));
    QCOMPARE(steps.size(), std::size_t{4});
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const GlowStep& step = steps[i];
      const int p = step.phase;
      // The phase stays within 0 to 100.
      QVERIFY(p >= 0 && p <= 100);
      // Painted with the window's painting on again, the step's colours on
      // the screen already.
      QVERIFY(step.updatesOn);
      for (std::size_t k = 0; k < kAbilityCount; ++k) {
        const QColor expected = kRaised.count(static_cast<int>(k))    ? raisedGlow(p)
                                : kLowered.count(static_cast<int>(k)) ? loweredGlow(p)
                                                                      : levelColour(kLevels[k]);
        // The colour a button holds and the one it painted agree.
        QCOMPARE(step.buttons[k], expected);
        QCOMPARE(step.painted[k], expected);
      }
      // For example p = 40 gives (40, 90, 20).
      QCOMPARE(step.points, QColor(p, p + 50, p / 2));
      QCOMPARE(step.raisedLegend, std::optional<QColor>(raisedGlow(p)));
      QCOMPARE(step.loweredLegend, std::optional<QColor>(loweredGlow(p)));
      if (i > 0) {
        // Each step moves the phase and so changes a raised button (1) and a lowered one (26).
        QVERIFY(step.phase != steps[i - 1].phase);
        QVERIFY(step.buttons[1] != steps[i - 1].buttons[1]);
        QVERIFY(step.buttons[26] != steps[i - 1].buttons[26]);
      }
    }

    // Closed, the window is gone and the glow waits for the next opening.
    QVERIFY(!shown.model().Loaded);
    QVERIFY(test::waitUntil([&] { return hidden.isNull(); }, kTimeout));
    const Integer phase = shown.model().GlowPhase;
    // Three steps' time with no window: the phase must not move.
    QTest::qWait(300);
    QCOMPARE(shown.model().GlowPhase, phase);
  }

  void theRanchButtonsOpenTheWindowModally_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("viewWeek");
    QTest::addColumn<int>("gameTimeAfter");
    // With Command8 and the table paged back, GameTime reads -1 while open and after; with the
    // table at or ahead of this week, or with ComT, it stays 20.
    QTest::newRow("特殊能力, the table paged back") << QStringLiteral("Command8") << 15 << -1;
    QTest::newRow("特殊能力, the table at this week") << QStringLiteral("Command8") << 20 << 20;
    QTest::newRow("特殊能力, the table ahead") << QStringLiteral("Command8") << 30 << 20;
    QTest::newRow("特, the table paged back") << QStringLiteral("ComT") << 15 << 20;
  }

  void theRanchButtonsOpenTheWindowModally() {
    QFETCH(QString, button);
    QFETCH(int, viewWeek);
    QFETCH(int, gameTimeAfter);
    ShownRanch shown;
    shown.game.ViewWeek = static_cast<Integer>(viewWeek);
    Integer gameTimeWhileOpen = 0;
    bool modal = false;
    bool inFront = false;
    bool rising = false;
    QVERIFY(whileOpen(shown, button.toUtf8().constData(), [&](FormOptions& screen) {
      gameTimeWhileOpen = shown.horse().GameTime;
      modal = screen.windowModality() == Qt::ApplicationModal;
      inFront = QApplication::activeModalWidget() == &screen;
      rising = shown.model().GlowRising;
    }));
    QCOMPARE(static_cast<int>(gameTimeWhileOpen), gameTimeAfter);
    QCOMPARE(static_cast<int>(shown.horse().GameTime), gameTimeAfter);
    // ViewWeek is left as the row set it.
    QCOMPARE(static_cast<int>(shown.game.ViewWeek), viewWeek);
    QVERIFY(modal);
    QVERIFY(inFront);
    // The glow is rising while the window shows.
    QVERIFY(rising);
    QVERIFY(!shown.model().Loaded);
    QCOMPARE(shown.abilities(), nullptr);
  }

  void eachWayOfClosingUnloadsAndKeepsTheMarks_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << QStringLiteral("OK");
    QTest::newRow("the close box") << QStringLiteral("close box");
    QTest::newRow("Escape") << QStringLiteral("Escape");
  }

  void eachWayOfClosingUnloadsAndKeepsTheMarks() {
    QFETCH(QString, way);
    ShownRanch shown(onePassRaising(kRaised));
    shown.levelUp();
    // The marks before opening, compared after closing.
    const auto marks = shown.model().ChangeMark;
    QPointer<FormOptions> first;
    Integer phaseAtClose = 0;
    QVERIFY(whileOpen(
        shown, "Command8",
        [&](FormOptions& screen) {
          first = &screen;
          // Two steps first, so the phase at closing is not where it started.
          QVERIFY(waitForSteps(screen, 2));
        },
        [&](FormOptions& screen) {
          phaseAtClose = shown.model().GlowPhase;
          if (way == QStringLiteral("OK")) {
            QTest::mouseClick(&screen.okButton(), Qt::LeftButton);
          } else if (way == QStringLiteral("close box")) {
            screen.close();
          } else {
            QTest::keyClick(&screen, Qt::Key_Escape);
          }
        }));
    QVERIFY(!shown.model().Loaded);
    QVERIFY(!shown.abilities());
    QVERIFY(test::waitUntil([&] { return first.isNull(); }, kTimeout));
    QVERIFY(shown.model().ChangeMark == marks);
    // The phase stays where the closing left it.
    QCOMPARE(shown.model().GlowPhase, phaseAtClose);

    // Opened again: a new window, the same marks glowing from where the
    // phase stood.
    bool glows = false;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      std::vector<GlowStep> steps = watchGlow(shown, screen, 1);
      // 1 was raised and 27 lowered by the pass.
      glows = !steps.empty() && steps[0].buttons[1] == raisedGlow(steps[0].phase) &&
              steps[0].buttons[27] == loweredGlow(steps[0].phase);
    }));
    QVERIFY(glows);
  }

  void enterOnTheWindowPressesOk() {
    ShownRanch shown;
    // Enter on the window presses OK, which closes and unloads it.
    QVERIFY(whileOpen(
        shown, "ComT", [](FormOptions&) {},
        [](FormOptions& screen) { QTest::keyClick(&screen, Qt::Key_Return); }));
    QVERIFY(!shown.model().Loaded);
  }

  void aLoadedHorseIsShownWithTheMarksOfTheLastRace() {
    ShownRanch shown(onePassRaising(kRaised));
    ZekraRecord stabled = cli::FoalOfSeed(kSeed + 1);
    stabled.Name = "ヨビモドシ";
    // Every ability at 6 except ability 5 at -1.
    stabled.AbilityBlock.Abilities.fill(6);
    stabled.AbilityBlock.Abilities[5] = -1;
    std::filesystem::create_directories(shown.game.paths.slotFolder());
    // Slot 1 is on disk before the race, ready for loading.
    WriteRecord(shown.game.paths.slot(1), stabled);

    // The race leaves the window loaded with the earlier horse's levels.
    shown.levelUp();
    // The earlier horse's ability 0, level 5, still shows ◎.
    QCOMPARE(shown.model().ComShortCaption[0], std::string("短距離 ◎"));
    const auto marks = shown.model().ChangeMark;

    // "LOAD" and the slot's button.
    BoxWatch boxes;
    // Opening the load screen and picking slot 1, with BoxWatch answering the box it raises.
    OpenSlotScreen(shown.game, Screen::FormLoad);
    LoadFromSlot(shown.game, 1);
    // Exactly one box, naming the loaded horse.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("ヨビモドシの話を思い出しました。")});
    QCOMPARE(shown.horse().Name, std::string("ヨビモドシ"));

    std::vector<QString> captions;
    QString points;
    std::vector<GlowStep> steps;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      for (std::size_t k = 0; k < kAbilityCount; ++k) {
        captions.push_back(screen.abilityButton(k).text());
      }
      points = screen.points().text();
      steps = watchGlow(shown, screen, 1);
    }));
    // The loaded levels: 6 as ☆, -1 as ―.
    QCOMPARE(captions[0], QStringLiteral("短距離 ☆"));
    QCOMPARE(captions[5], QStringLiteral("障害 ―"));
    QCOMPARE(captions[32], QStringLiteral("愛情☆"));
    QCOMPARE(points, QStringLiteral("191"));  // 32 abilities at 6 and one at -1
    // The marks are the last race's, on whichever horse is in care.
    QVERIFY(shown.model().ChangeMark == marks);
    QCOMPARE(steps.size(), std::size_t{1});
    // 12 glows as raised and 14 as lowered, though both are at 6 on the loaded horse.
    QCOMPARE(steps[0].buttons[12], raisedGlow(steps[0].phase));
    QCOMPARE(steps[0].buttons[14], loweredGlow(steps[0].phase));
    // Unmarked buttons take the loaded horse's level colours.
    QCOMPARE(steps[0].buttons[0], levelColour(6));
    QCOMPARE(steps[0].buttons[5], levelColour(-1));
  }

  void aFailingGlowStepShowsOneMessageAndTheGlowResumesOnceItCan() {
    ShownRanch shown;
    BoxWatch boxes;
    bool stopped = false;
    bool resumed = false;
    Integer phaseWhileStill = 0;
    Integer phaseLater = 0;
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      // A phase no step can go on from: the next step overflows.
      shown.game.frmOptions.GlowPhase = 32767;
      shown.game.frmOptions.GlowRising = true;
      test::waitUntil([&] { return !boxes.texts().isEmpty(); }, kTimeout);
      QTest::qWait(500);  // five steps' time
      // The failing step stopped the glow timer.
      stopped = !screen.glowTimer().isActive();
      phaseWhileStill = shown.model().GlowPhase;
      // Something else changes the phase; the next painting resumes the glow.
      shown.game.frmOptions.GlowPhase = 0;
      moveOnto(*screen.findChild<QLabel*>(QStringLiteral("Label1")));
      moveOnto(screen.abilityButton(3));
      // The repaint after the phase was reset restarted the timer.
      resumed = screen.glowTimer().isActive();
      waitForSteps(screen, 2);
      phaseLater = shown.model().GlowPhase;
    }));
    QCOMPARE(boxes.texts().size(), qsizetype{1});
    QVERIFY(boxes.texts()[0].startsWith(QStringLiteral("処理を続けられませんでした。")));
    QVERIFY(stopped);
    // The phase was left as it was while the glow stood still.
    QCOMPARE(phaseWhileStill, Integer{32767});
    QVERIFY(resumed);
    // Two steps on from 0, the phase is above 0 and within range.
    QVERIFY(phaseLater > 0 && phaseLater <= 100);
  }

  // The real game: a race run and settled, then "特殊能力" on the ranch, then
  // a new foal and "特".
  void theMarksOfARaceGlowInTheRealGameAndANewFoalIsShown() {
    // This case builds the whole app instead of a ShownRanch, with its own data folder and
    // players, the same seed and the same pause scale.
    QTemporaryDir data;
    SilentPlayer ranchPlayer;
    SilentPlayer racePlayer;
    BoxWatch boxes;
    app::AppOptions options;
    options.seed = kSeed;
    options.data = std::filesystem::path(data.path().toStdString());
    options.pauseScale = 0.02;
    app::ZekraApp app(options, ranchPlayer, racePlayer);
    QtHost& host = app.host();
    Game& game = app.game();
    const auto window = [&](Screen screen) { return test::windowOf(host, screen); };
    // False, not a failure, when the button cannot be pressed, so callers can poll with it.
    const auto press = [&](Screen screen, const char* caption) {
      QWidget* shownWindow = window(screen);
      const QString text = QString::fromUtf8(caption);
      if (!canPress(shownWindow, text)) return false;
      buttonIn(shownWindow, text)->click();
      return true;
    };
    const auto makeFoal = [&](const QString& name) {
      if (!press(Screen::Form3, "初めから")) return false;
      auto* nameBox = window(Screen::Form3)->findChild<QLineEdit*>(QStringLiteral("TName"));
      if (!nameBox) return false;
      // The name arrives as an input method's committed text, as typing Japanese gives it.
      QInputMethodEvent commit;
      commit.setCommitString(name);
      QApplication::sendEvent(nameBox, &commit);
      // At most kQuestionCount + 1 presses of 次へ, so a page that never goes away cannot loop
      // forever.
      int pages = 0;
      while (pages <= kQuestionCount && press(Screen::Form3, "次へ")) ++pages;
      return press(Screen::Form3, "OK");
    };
    // The abilities window as "特殊能力" or "特" shows it: its captions and
    // colours right after a glow step.
    struct Seen {
      bool shown = false;
      std::vector<QString> captions;
      std::vector<GlowStep> steps;
    };
    // Like whileOpen but finding the window through the host; it waits for two glow steps before
    // pressing OK.
    const auto openFromRanch = [&](const char* caption) {
      Seen seen;
      QObject scope;
      QTimer::singleShot(0, &scope, [&] {
        auto* screen = dynamic_cast<FormOptions*>(host.view(Screen::frmOptions));
        if (!screen || !screen->isVisible()) return;
        seen.shown = true;
        for (std::size_t k = 0; k < kAbilityCount; ++k) {
          seen.captions.push_back(screen->abilityButton(k).text());
        }
        // stepScope ends the recording connection before the outer lambda returns.
        QObject stepScope;
        QObject::connect(&screen->glowTimer(), &QTimer::timeout, &stepScope, [&] {
          GlowStep step;
          step.phase = game.frmOptions.GlowPhase;
          for (std::size_t k = 0; k < kAbilityCount; ++k) {
            step.buttons[k] = screen->abilityButton(k).colour().value_or(QColor());
          }
          seen.steps.push_back(step);
        });
        test::waitUntil([&] { return seen.steps.size() >= 2; }, kTimeout);
        screen->okButton().click();
      });
      press(Screen::Form1, caption);
      return seen;
    };
    // The caption each level should get: the symbol at level plus one, -1 and below as ―, none
    // above 6; level 4 gives ○.
    const auto captionsOf = [&](const ZekraRecord& horse) {
      std::vector<QString> captions;
      for (std::size_t k = 0; k < kAbilityCount; ++k) {
        const Integer level = horse.AbilityBlock.Abilities[k];
        static const std::array<const char*, 8> symbols = {"―", "…", "×", "▲", "△", "○", "◎", "☆"};
        const std::string_view name = kAbilityTable[k].NameText;
        captions.push_back(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
            (level > 6 ? QString()
                       : QString::fromUtf8(
                             symbols[static_cast<std::size_t>(std::max<Integer>(level, -1) + 1)])));
      }
      return captions;
    };
    // Each button glows by its mark or shows its level's colour.
    const auto glowsByTheMarks = [&](const Seen& seen, const ZekraRecord& horse) {
      // Every recorded step is checked against the marks in the model, and fewer than two steps
      // fails.
      if (seen.steps.size() < 2) return false;
      for (const GlowStep& step : seen.steps) {
        for (std::size_t k = 0; k < kAbilityCount; ++k) {
          const Integer mark = game.frmOptions.ChangeMark[k];
          const QColor expected = mark > 0   ? raisedGlow(step.phase)
                                  : mark < 0 ? loweredGlow(step.phase)
                                             : levelColour(horse.AbilityBlock.Abilities[k]);
          if (step.buttons[k] != expected) return false;
        }
      }
      return true;
    };

    app.start();
    QVERIFY(makeFoal(QStringLiteral("キラメキ")));
    // No abilities window before any race.
    QVERIFY(!host.view(Screen::frmOptions));

    // "登録", the first registrable race, "出走登録", "決定": the race.
    QVERIFY(press(Screen::Form1, "登録"));
    auto* table = dynamic_cast<FormRaceMap*>(host.view(Screen::FormRaceMap));
    QVERIFY(table && table->pickButton(0).isVisible());
    // The pick opens the entry screen inside its click, so a 2 ms poll presses 出走登録 from within
    // that wait and then stops.
    QTimer registering;
    registering.setInterval(2);
    QObject::connect(&registering, &QTimer::timeout, &registering, [&] {
      if (press(Screen::Entry, "出走登録")) registering.stop();
    });
    registering.start();
    table->pickButton(0).click();
    registering.stop();
    // A registered race gives an entry week above 0.
    QVERIFY(game.MyZekra.EntryWeek > 0);
    // Levels before the race, to compare with the marks after it.
    const AbilityBlock before = game.MyZekra.AbilityBlock;
    QVERIFY(press(Screen::Form1, "決定"));
    QPointer<FormRace> race = dynamic_cast<FormRace*>(host.view(Screen::FormRace));
    QVERIFY(race);
    QVERIFY(press(Screen::FormRace, "出走"));
    // The race runs in real time until 牧場へ can be pressed.
    QVERIFY(
        test::waitUntil([&] { return canPress(race, QStringLiteral("牧場へ")); }, kRaceTimeout));
    QVERIFY(press(Screen::FormRace, "牧場へ"));

    // The settlement's level-up loaded the window without showing it.
    auto* loaded = dynamic_cast<FormOptions*>(host.view(Screen::frmOptions));
    QVERIFY(loaded && !loaded->isVisible());
    QVERIFY(loaded->glowTimer().isActive());
    const auto marks = game.frmOptions.ChangeMark;
    // The race changed at least one level.
    QVERIFY(std::any_of(marks.begin(), marks.end(), [](Integer mark) { return mark != 0; }));
    for (std::size_t k = 0; k < kAbilityCount; ++k) {
      const Integer now = game.MyZekra.AbilityBlock.Abilities[k];
      const Integer was = before.Abilities[k];
      // Each mark matches the direction of its ability's change.
      QCOMPARE(static_cast<int>(marks[k]), now > was ? 1 : now < was ? -1 : 0);
    }

    const ZekraRecord raced = game.MyZekra;
    const Seen afterRace = openFromRanch("特殊能力");
    QVERIFY(afterRace.shown);
    QCOMPARE(afterRace.captions, captionsOf(raced));
    QVERIFY(glowsByTheMarks(afterRace, raced));
    // Pressing OK unloaded the window.
    QVERIFY(!host.view(Screen::frmOptions));

    // "リセット": a new foal, whose abilities "特" shows with the race's marks.
    QVERIFY(press(Screen::Form1, "リセット"));
    QVERIFY(makeFoal(QStringLiteral("アタラシイコ")));
    QCOMPARE(game.MyZekra.Name, std::string("アタラシイコ"));
    const ZekraRecord foal = game.MyZekra;
    // The new foal's levels differ, so the captions show which horse was read.
    QVERIFY(foal.AbilityBlock.Abilities != raced.AbilityBlock.Abilities);
    const Seen afterFoal = openFromRanch("特");
    QVERIFY(afterFoal.shown);
    QCOMPARE(afterFoal.captions, captionsOf(foal));
    // The race's marks survive the reset.
    QVERIFY(game.frmOptions.ChangeMark == marks);
    QVERIFY(glowsByTheMarks(afterFoal, foal));
    // No message box appeared in the whole run.
    QCOMPARE(boxes.texts(), QStringList());
  }

  void screenshots() {
    const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("ZEKRA_SCREENSHOTS is not set");
    QDir().mkpath(folder);
    ShownRanch shown(onePassRaising(kRaised));
    shown.levelUp();
    QVERIFY(whileOpen(shown, "ComT", [&](FormOptions& screen) {
      // Half-way through the glow.
      bool taken = false;
      QObject scope;
      QObject::connect(&screen.glowTimer(), &QTimer::timeout, &scope, [&] {
        // Grabs once, at the step where the phase is 50.
        if (taken || shown.model().GlowPhase != 50) return;
        taken = true;
        screen.grab().save(folder + QStringLiteral("/abilities.png"));
      });
      test::waitUntil([&] { return taken; }, kTimeout);
      moveOnto(*screen.findChild<QLabel*>(QStringLiteral("Label1")));
      // Hovering over 直前 gives a picture of its explanation.
      moveOnto(screen.abilityButton(9));
      screen.grab().save(folder + QStringLiteral("/abilities-hover.png"));
    }));
  }
};

}  // namespace zekra::ui

QTEST_MAIN(zekra::ui::FormOptionsTest)
#include "form_options_test.moc"
