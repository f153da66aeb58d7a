/*
 * Exercises the game's Qt host through its public calls: timed pauses that either let events run
 * or hold them back, the end of the game cutting every pause short, Japanese yes/no and message
 * boxes answered from their own loops, and the load, show, hide and unload life of screens. Each
 * screen comes from a registered factory that makes a CountingScreen and remembers it in
 * lastScreen_, so a test can inspect the window the host built. Two SilentPlayer members are
 * handed to every host as its ranch and race players.
 */
#include "ui/qt_host.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <memory>

#include "message_boxes.h"
#include "ui/silent_player.h"

namespace zekra::ui {
namespace {

using Clock = std::chrono::steady_clock;

// A screen that counts what the host asks of it.
class CountingScreen final : public QWidget, public ScreenView {
 public:
  QWidget& window() override { return *this; }
  // Copying the model into shown lets a test tell whether a render happened before the paint that
  // follows it.
  void render() override {
    ++renders;
    shown = model;
  }
  void unloading() override { ++unloads; }
  int renders = 0;
  int unloads = 0;
  int handled = 0;
  QString model;    // what the game's model says
  QString shown;    // what the last render took from it
  QString painted;  // what the last paint put on the screen

 protected:
  // Comparing painted with the model proves the host both rendered and painted before it stood
  // still.
  void paintEvent(QPaintEvent* /*event*/) override { painted = shown; }
};

// Elapsed wall time since start, truncated to whole milliseconds.
std::chrono::milliseconds since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

class QtHostTest final : public QObject {
  Q_OBJECT

 private:
  // Members of the test object, so they outlive every host built inside a slot.
  SilentPlayer ranch_;
  SilentPlayer race_;
  // Becomes null once the host deletes the screen, which the unload tests wait on.
  QPointer<CountingScreen> lastScreen_;

  void registerCounting(QtHost& host, Screen screen) {
    // Each call of the factory makes a new screen and points lastScreen_ at it, while the host
    // takes the returned window.
    host.registerScreen(screen, [this] {
      auto made = std::make_unique<CountingScreen>();
      lastScreen_ = made.get();
      return made;
    });
  }

 private slots:
  void aPauseWithEventsLetsOtherHandlersRunAndLastsItsTime() {
    QtHost host(ranch_, race_);
    // With scale 0.5 the 0.2 pause should last about 100 ms; the check allows 95 for timer slack,
    // and the 5 ms timer must fire during it because events run.
    host.setPauseScale(0.5);
    bool clicked = false;
    QTimer::singleShot(5, [&] { clicked = true; });
    const auto start = Clock::now();
    host.pause(0.2F, true);
    QVERIFY(clicked);
    QVERIFY(since(start) >= std::chrono::milliseconds(95));
  }

  void aFrozenPauseShowsTheScreenFirstAndRunsNothing() {
    QtHost host(ranch_, race_);
    host.setPauseScale(0.1);
    registerCounting(host, Screen::FormRace);
    host.showScreen(Screen::FormRace, ShowMode::Modeless);
    QVERIFY(QTest::qWaitForWindowExposed(lastScreen_));
    const int renders = lastScreen_->renders;
    bool ran = false;
    // A zero timer is queued now: a frozen pause must not dispatch it, yet it must still be
    // pending afterwards, as the processEvents below shows.
    QTimer::singleShot(0, [&] { ran = true; });
    // The winner is announced, then the race stands still.
    lastScreen_->model = QStringLiteral("勝ったのは、2番");
    host.pause(0.5F, false);
    QVERIFY(!ran);
    // Exactly one extra render: the frozen pause renders the shown screen once, and it is painted,
    // before standing still.
    QCOMPARE(lastScreen_->renders, renders + 1);
    QCOMPARE(lastScreen_->painted, QStringLiteral("勝ったのは、2番"));
    QCoreApplication::processEvents();
    QVERIFY(ran);
  }

  void theEndOfTheGameEndsEveryWaitingPause() {
    QtHost host(ranch_, race_);
    QSignalSpy ended(&host, &QtHost::gameEnded);
    bool innerReturned = false;
    // A pause inside a pause, as a click during the weekly turn's wait.
    QTimer::singleShot(5, [&] {
      // Unloading Form1 inside the inner pause is what the test expects to end the game; both
      // 30-second pauses must then return well under 10 s.
      QTimer::singleShot(5, [&] { host.unloadScreen(Screen::Form1); });
      host.pause(30.0F, true);
      innerReturned = true;
    });
    const auto start = Clock::now();
    host.pause(30.0F, true);
    QVERIFY(innerReturned);
    QVERIFY(since(start) < std::chrono::seconds(10));
    QVERIFY(host.gameOver());
    QCOMPARE(ended.count(), 1);
    const auto later = Clock::now();
    // Once the game is over, a pause of either kind returns at once.
    host.pause(30.0F, true);
    host.pause(30.0F, false);
    QVERIFY(since(later) < std::chrono::seconds(1));
  }

  void questionsAndMessagesSpeakJapaneseWithTheirDefaults() {
    QtHost host(ranch_, race_);
    test::SeenBox seen;
    // The answer is armed before askYesNo, which blocks in the box's own loop until the polling
    // timer clicks.
    test::answerNextBox(QMessageBox::No, &seen);
    QVERIFY(!host.askYesNo("本当に？\r\n二行目", "Zekra", true));
    QVERIFY(seen.answered);
    QCOMPARE(seen.title, QStringLiteral("Zekra"));
    // The CR LF in the question reaches the box as LF; the true default argument makes Yes the
    // default button, and false below does not.
    QCOMPARE(seen.text, QStringLiteral("本当に？\n二行目"));
    QCOMPARE(seen.yesText, QStringLiteral("はい"));
    QCOMPARE(seen.noText, QStringLiteral("いいえ"));
    QVERIFY(seen.yesIsDefault);

    test::SeenBox second;
    test::answerNextBox(QMessageBox::Yes, &second);
    QVERIFY(host.askYesNo("続けますか？", "題", false));
    QVERIFY(!second.yesIsDefault);

    test::SeenBox message;
    test::answerNextBox(QMessageBox::Ok, &message);
    host.messageBox("保存しました。", "保存完了");
    QCOMPARE(message.okText, QStringLiteral("OK"));
    QCOMPARE(message.title, QStringLiteral("保存完了"));
  }

  void screensLoadShowHideAndUnload() {
    QtHost host(ranch_, race_);
    registerCounting(host, Screen::FormRace);
    // Form1 counts as loaded from the start, before any loadScreen call.
    QCOMPARE(host.loadedScreens(), std::vector<Screen>{Screen::Form1});
    host.loadScreen(Screen::FormRace);
    host.loadScreen(Screen::Entry);  // no window yet: loaded by name
    QCOMPARE(host.loadedScreens(),
             (std::vector<Screen>{Screen::Form1, Screen::FormRace, Screen::Entry}));
    QPointer<CountingScreen> screen = lastScreen_;
    QVERIFY(!screen->isVisible());
    host.showScreen(Screen::FormRace, ShowMode::Modeless);
    QVERIFY(screen->isVisible());
    QVERIFY(screen->renders >= 1);
    host.hideScreen(Screen::FormRace);
    QVERIFY(!screen->isVisible());
    QVERIFY(host.view(Screen::FormRace) == screen.data());
    host.unloadScreen(Screen::FormRace);
    QCOMPARE(screen->unloads, 1);
    QCOMPARE(host.loadedScreens(), (std::vector<Screen>{Screen::Form1, Screen::Entry}));
    // Deletion comes later, so QTRY_VERIFY spins the event loop until the pointer clears.
    QTRY_VERIFY(screen.isNull());
    // Loading it again makes a fresh window.
    host.showScreen(Screen::FormRace, ShowMode::Modeless);
    QVERIFY(lastScreen_ && lastScreen_ != screen);
  }

  void aScreenUnloadedInsideItsOwnHandlerLivesUntilTheHandlerIsDone() {
    QtHost host(ranch_, race_);
    registerCounting(host, Screen::FormRace);
    host.showScreen(Screen::FormRace, ShowMode::Modeless);
    QPointer<CountingScreen> screen = lastScreen_;
    auto* button = new QPushButton(screen);
    // raw is a plain pointer, so the increment after the unload relies on the host keeping the
    // window until this handler returns.
    QObject::connect(button, &QPushButton::clicked, screen, [&host, raw = screen.data()] {
      QTimer::singleShot(5, [&host] { host.unloadScreen(Screen::FormRace); });
      host.pause(0.05F, true);
      // Still the screen's own handler: its window must still be there.
      ++raw->handled;
    });
    button->click();
    QVERIFY(!screen.isNull());
    QCOMPARE(screen->handled, 1);
    QTRY_VERIFY(screen.isNull());
  }

  void aModalScreenWaitsUntilItIsHidden() {
    QtHost host(ranch_, race_);
    registerCounting(host, Screen::Entry);
    bool hiddenByGame = false;
    // The game hides the screen from inside the modal wait; showScreen must not return before
    // that.
    QTimer::singleShot(20, [&] {
      hiddenByGame = true;
      host.hideScreen(Screen::Entry);
    });
    host.showScreen(Screen::Entry, ShowMode::Modal);
    QVERIFY(hiddenByGame);
    QVERIFY(lastScreen_->isModal());
    // Shown without waiting afterwards, it no longer blocks the others.
    host.showScreen(Screen::Entry, ShowMode::Modeless);
    QVERIFY(lastScreen_->isVisible());
    QVERIFY(!lastScreen_->isModal());
    host.hideScreen(Screen::Entry);
    // Minimised while it waits, it is still open: the wait goes on until the
    // game hides it.
    bool minimised = false;
    QTimer::singleShot(10, [&] {
      lastScreen_->showMinimized();
      minimised = true;
    });
    // The hide comes at 60 ms, so the wait must last at least that long; 55 ms allows for slack.
    QTimer::singleShot(60, [&] { host.hideScreen(Screen::Entry); });
    const Clock::time_point start = Clock::now();
    host.showScreen(Screen::Entry, ShowMode::Modal);
    QVERIFY(minimised);
    QVERIFY(since(start) >= std::chrono::milliseconds(55));
    // A modal screen without a window returns at once.
    host.showScreen(Screen::FormSave, ShowMode::Modal);
  }

  void aModalScreenBelongsToTheWindowItWasOpenedFrom() {
    QtHost host(ranch_, race_);
    registerCounting(host, Screen::FormRaceMap);
    host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
    QPointer<CountingScreen> opener = lastScreen_;
    opener->activateWindow();
    // The opener must be active before the modal screen opens, since its window handle is expected
    // to become the modal one's transient parent.
    QVERIFY(QTest::qWaitForWindowActive(opener));
    registerCounting(host, Screen::Entry);
    QWindow* parent = nullptr;
    QTimer::singleShot(10, [&] {
      // Read while the modal screen is up; hiding it then ends the wait.
      parent = lastScreen_->windowHandle()->transientParent();
      host.hideScreen(Screen::Entry);
    });
    host.showScreen(Screen::Entry, ShowMode::Modal);
    QCOMPARE(parent, opener->windowHandle());
  }

  void thePlayersAreTheOnesGiven() {
    QtHost host(ranch_, race_);
    // Compared by address: the host hands back the very players it was built with.
    QCOMPARE(&host.mediaPlayer(Player::Ranch), static_cast<MediaPlayer*>(&ranch_));
    QCOMPARE(&host.mediaPlayer(Player::Race), static_cast<MediaPlayer*>(&race_));
  }
};

}  // namespace zekra::ui

// QTEST_MAIN supplies main with a QApplication for the widgets, and the moc include provides the
// meta code for the Q_OBJECT class defined in this file.
QTEST_MAIN(zekra::ui::QtHostTest)
#include "qt_host_test.moc"
