/*
 * Drives the race table screen on the Qt host with a game whose horse is set up in code.
 * ShownTable registers factories for the table and the entry screen, then runs the ranch's
 * register action, so the table is drawn before any test body starts. Tests read its frames,
 * labels and per-slot entry controls and press its paging buttons. Choosing a race blocks inside
 * the entry screen's modal wait, so pick() queues a zero-delay timer before the click to act on
 * that screen. Results are checked on the game's ViewWeek, PickedWeek and MyZekra.EntryWeek and on
 * what the table shows afterwards.
 */
#include "ui/form_race_map.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "calendar/race_table.h"
#include "game/game.h"
#include "ranch/weekly_turn.h"
#include "state/rng.h"
#include "ui/form_entry.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

// Upper bound in milliseconds for every test::waitUntil poll in this file.
constexpr int kTimeout = 10'000;  // ms

// What the player sees where a slot offers entry.
enum class Shown { Pick, Registered, NoEntry };

// Gives the control caption for a state, used only as the failure message of the enabled-button
// check; a value outside the enum, such as the one shownAt returns for a broken slot, falls
// through to the empty string.
const char* nameOf(Shown shown) {
  switch (shown) {
    case Shown::Pick: return "登録可能";
    case Shown::Registered: return "登録済み";
    case Shown::NoEntry: return "出走不可";
  }
  return "";
}

// A filly of the open class in week 10, the race table and the entry screen
// on the Qt host, and the main screen's "登録" pressed.
struct ShownTable {
  // Defaults to class 5 and week 10, the open-class filly the tests expect; the pause scale
  // shortens the host's timed pauses to a fiftieth so waits inside handlers finish quickly.
  explicit ShownTable(Integer horseClass = 5, Integer gameTime = 10) {
    host.setPauseScale(0.02);
    // Both factories capture this; the entry one also stores the new FormEntry in a QPointer so
    // pick() can reach it, and that pointer turns null once the screen is deleted.
    host.registerScreen(Screen::FormRaceMap,
                        [this] { return std::make_unique<FormRaceMap>(game, host); });
    host.registerScreen(Screen::Entry, [this] {
      auto made = std::make_unique<FormEntry>(game, host);
      entry = made.get();
      return made;
    });
    // WeeksLeft is derived from the week so the two stay consistent, and EntryWeek -1 marks that
    // no race is registered, which is why every entry slot starts as Pick at week 10.
    ZekraRecord& horse = game.MyZekra;
    horse.Name = "テストホース";
    horse.Sex = 1;
    horse.Class = horseClass;
    horse.GameTime = gameTime;
    horse.WeeksLeft = static_cast<Integer>(kCareerWeeks - gameTime);
    horse.EntryWeek = -1;
    // Opening the table here means every test begins with it created and drawn for the current
    // week.
    pressRegister();
  }

  // The ranch's "登録", run as the ranch screen's handler runs it.
  void pressRegister() {
    RunHandler(host, game, [this] { RegisterRace(game); });
  }

  // The table must already exist, which the constructor's pressRegister ensures; the cast expects
  // the view registered for Screen::FormRaceMap to be a FormRaceMap.
  FormRaceMap& table() const { return *dynamic_cast<FormRaceMap*>(host.view(Screen::FormRaceMap)); }
  const RaceTableScreen& model() const { return game.FormRaceMap; }

  // A slot should show exactly one of its three controls; counting the visible ones catches both
  // none shown and several shown at once.
  Shown shownAt(std::size_t index) const {
    const int visible = int{table().pickButton(index).isVisible()} +
                        int{table().registeredButton(index).isVisible()} +
                        int{table().noEntryText(index).isVisible()};
    // An out-of-enum value makes any comparison with an expected state fail, e.g. pick and
    // registered both visible give a count of 2 and this value.
    if (visible != 1) return static_cast<Shown>(-1);
    if (table().pickButton(index).isVisible()) return Shown::Pick;
    return table().registeredButton(index).isVisible() ? Shown::Registered : Shown::NoEntry;
  }
  // Entry controls cover the weeks after the first frame: with ViewWeek 10, index 0 is week 11,
  // index 1 week 12 and index 2 week 13, as the registration tests confirm.
  std::array<Shown, kEntrySlots> shown() const { return {shownAt(0), shownAt(1), shownAt(2)}; }

  QString label(const char* name, std::size_t slot) const {
    const auto* found = table().findChild<QLabel*>(QStringLiteral("%1_%2").arg(name).arg(slot));
    return found ? found->text() : QStringLiteral("<none>");
  }

  // Presses "登録可能" of slot index + 1 and, once the entry screen is up
  // in its own modal wait, runs `onEntry` there as the player's clicks.
  void pick(std::size_t index, const std::function<void(FormEntry&)>& onEntry) {
    // The timer is queued before the click because click() does not return until the entry screen
    // closes; the zero-delay timer runs inside that modal wait, polls until the screen is visible
    // and then acts on it. A failed wait only returns from this lambda, skipping onEntry.
    QTimer::singleShot(0, [this, onEntry] {
      QVERIFY(test::waitUntil([this] { return entry && entry->isVisible(); }, kTimeout));
      onEntry(*entry);
    });
    // With ViewWeek 10, pick(1) chooses week 12.
    table().pickButton(index).click();
  }

  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  // Members are built in declaration order, so the players exist before the host takes them, and
  // the rng and host exist before the game that is given both.
  QtHost host{ranchPlayer, racePlayer};
  SeededRng rng{11};
  Game game{rng, host, GamePaths{}};
  // Null before the first pick and again once the entry screen has been deleted.
  QPointer<FormEntry> entry;
};

// Pictures to look at, when asked for: ZEKRA_SCREENSHOTS=/tmp/somewhere.
void saveScreenshot(QWidget& window, const char* name) {
  // Does nothing when the variable is unset or empty; otherwise the folder must already exist,
  // since a failed save fails the test.
  const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QVERIFY(window.grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}

}  // namespace

// QtTest runs each private slot as a test, with initTestCase once before them.
class FormRaceMapTest final : public QObject {
  Q_OBJECT

 private slots:
  // The cast relies on QTEST_MAIN having created a QApplication.
  void initTestCase() { UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void theTableShowsFourWeeksAsTheModelDrawsThem() {
    ShownTable shown;
    FormRaceMap& table = shown.table();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.windowTitle(), QStringLiteral("レース表"));
    QCOMPARE(shown.game.ViewWeek, Integer{10});

    // At week 10 the four frames read as this week and one to three weeks ahead, each with its
    // race number.
    const std::array<const char*, kRaceTableSlots> captions = {
        "今週のレースNo. 10", "１週後のレースNo. 11", "２週後のレースNo. 12",
        "３週後のレースNo. 13"};
    // Each later frame is 16 darker in red and green (221, 205, 189, 173 and 234, 218, 202, 186),
    // with blue 255 for this week and 252 after it.
    const std::array<QColor, kRaceTableSlots> backgrounds = {
        QColor(221, 234, 255), QColor(205, 218, 252), QColor(189, 202, 252), QColor(173, 186, 252)};
    for (std::size_t slot = 0; slot < kRaceTableSlots; ++slot) {
      const QGroupBox& frame = table.frame(slot);
      QCOMPARE(frame.title(), QString::fromUtf8(captions[slot]));
      QVERIFY(frame.autoFillBackground());
      QCOMPARE(frame.palette().color(QPalette::Window), backgrounds[slot]);
      const RaceSlot& model = shown.model().Slots[slot];
      QCOMPARE(shown.label("LRaceName", slot), QString::fromStdString(model.LRaceName));
      QCOMPARE(shown.label("LRaceClass", slot), QString::fromStdString(model.LRaceClass));
      QCOMPARE(shown.label("LHowM", slot), QString::fromStdString(model.LHowM));
      QCOMPARE(shown.label("LSyurui", slot), QString::fromStdString(model.LSyurui));
      QCOMPARE(shown.label("LHowHorse", slot), QString::fromStdString(model.LHowHorse));
      QCOMPARE(shown.label("LHowMuch", slot), QString::fromStdString(model.LHowMuch));
      // This horse's condition label reads the same in every slot.
      QCOMPARE(shown.label("LJyouken", slot), QStringLiteral("――-"));
    }
    // Slot 1 is checked against fixed text, pinning down the leading spaces in the distance and
    // prize labels.
    QCOMPARE(shown.label("LRaceName", 1), QStringLiteral("札幌２歳Ｓ"));
    QCOMPARE(shown.label("LRaceClass", 1), QStringLiteral("ＧⅢ"));
    QCOMPARE(shown.label("LHowM", 1), QStringLiteral(" 1800"));
    QCOMPARE(shown.label("LSyurui", 1), QStringLiteral("芝"));
    QCOMPARE(shown.label("LHowHorse", 1), QStringLiteral("13"));
    QCOMPARE(shown.label("LHowMuch", 1), QStringLiteral(" 3500"));
    // Weeks 11 to 13 are all open to a class-5 horse with nothing registered.
    QCOMPARE(shown.shown(), (std::array{Shown::Pick, Shown::Pick, Shown::Pick}));
    for (std::size_t index = 0; index < kPagingCaptions.size(); ++index) {
      QCOMPARE(table.pagingButton(index).text(), QString::fromUtf8(kPagingCaptions[index]));
    }

    // Compact enough to stand beside the ranch on a 1366 × 768 screen.
    QVERIFY2(table.width() <= 900 && table.height() <= 420,
             qPrintable(QStringLiteral("%1 × %2").arg(table.width()).arg(table.height())));
    saveScreenshot(table, "race-table.png");
  }

  void pagingMovesTheWeeks() {
    ShownTable shown;
    FormRaceMap& table = shown.table();
    // The table keeps its size whatever the weeks' names and captions, so the
    // paging buttons stay where they were pressed.
    const QSize size = table.sizeHint();
    // Paging button 0 moves one week forward, so four presses take the view from 10 to 14.
    for (int press = 0; press < 4; ++press) table.pagingButton(0).click();  // 1週後
    QCOMPARE(table.sizeHint(), size);
    QCOMPARE(shown.game.ViewWeek, Integer{14});
    // Week 14 is four weeks past the game's week 10, beyond the captioned range, so the frame
    // shows only its number on grey.
    QCOMPARE(table.frame(0).title(), QStringLiteral("No. 14"));
    QCOMPARE(table.frame(0).palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(shown.label("LRaceName", 3), QStringLiteral("朝日杯ＦＳ"));
    // Week 17 is more than six weeks ahead.
    QCOMPARE(shown.shown(), (std::array{Shown::Pick, Shown::Pick, Shown::NoEntry}));
    saveScreenshot(table, "race-table-ahead.png");

    // Button 3 goes back three weeks: 14 becomes 11, which has a caption again.
    table.pagingButton(3).click();  // 3週前
    QCOMPARE(shown.game.ViewWeek, Integer{11});
    QCOMPARE(table.frame(0).title(), QStringLiteral("１週後のレースNo. 11"));
    QCOMPARE(table.sizeHint(), size);
    table.pagingButton(3).click();
    // The second press of button 3 gives 8, then button 1 steps back one to 7.
    table.pagingButton(1).click();  // 1週前
    QCOMPARE(shown.game.ViewWeek, Integer{7});
    // Past weeks and this week's race can no longer be entered.
    QCOMPARE(shown.shown(), (std::array{Shown::NoEntry, Shown::NoEntry, Shown::NoEntry}));
    // Button 2 goes forward three weeks, from 7 to 10.
    table.pagingButton(2).click();  // 3週後
    QCOMPARE(shown.game.ViewWeek, Integer{10});
    table.pagingButton(0).click();
    // Button 4 returns to the game's own week from wherever the view is, here from 11 to 10.
    table.pagingButton(4).click();  // 現在
    QCOMPARE(shown.game.ViewWeek, Integer{10});
    QCOMPARE(table.frame(0).title(), QStringLiteral("今週のレースNo. 10"));
  }

  // Expected states are stored as plain ints, so the columns need no registered metatype; each row
  // gives class, sex, week and EntryWeek, then the three slot states.
  void eachEntryStateShowsItsControl_data() {
    QTest::addColumn<int>("horseClass");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("gameTime");
    QTest::addColumn<int>("entryWeek");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    const auto pick = static_cast<int>(Shown::Pick);
    const auto done = static_cast<int>(Shown::Registered);
    const auto none = static_cast<int>(Shown::NoEntry);
    QTest::newRow("open class, nothing registered") << 5 << 1 << 10 << -1 << pick << pick << pick;
    // A registration closes the other weeks: week 12 registered leaves weeks 11 and 13 as NoEntry.
    QTest::newRow("week 12 registered") << 5 << 1 << 10 << 12 << none << done << none;
    QTest::newRow("week 11 registered") << 5 << 1 << 10 << 11 << done << none << none;
    // 桜花賞 (week 33) is for fillies.
    QTest::newRow("a colt and 桜花賞") << 8 << 0 << 30 << -1 << pick << pick << none;
    QTest::newRow("a filly and 桜花賞") << 8 << 1 << 30 << -1 << pick << pick << pick;
  }

  void eachEntryStateShowsItsControl() {
    QFETCH(int, horseClass);
    QFETCH(int, sex);
    QFETCH(int, gameTime);
    QFETCH(int, entryWeek);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    // Sex and EntryWeek are set after the constructor has already drawn the table, so the "現在"
    // press below redraws with them.
    ShownTable shown(static_cast<Integer>(horseClass), static_cast<Integer>(gameTime));
    shown.game.MyZekra.Sex = static_cast<Integer>(sex);
    shown.game.MyZekra.EntryWeek = static_cast<Integer>(entryWeek);
    shown.table().pagingButton(4).click();  // 現在
    const std::array expected{static_cast<Shown>(first), static_cast<Shown>(second),
                              static_cast<Shown>(third)};
    QCOMPARE(shown.shown(), expected);
    for (std::size_t index = 0; index < kEntrySlots; ++index) {
      // Every control keeps its caption whether it is shown or hidden.
      QCOMPARE(shown.table().pickButton(index).text(), QStringLiteral("登録可能"));
      QCOMPARE(shown.table().registeredButton(index).text(), QStringLiteral("登録済み"));
      QCOMPARE(shown.table().noEntryText(index).text(), QStringLiteral("出走不可"));
      // A slot showing Pick must also have an enabled button; the message names the expected
      // state.
      QVERIFY2(shown.shownAt(index) != Shown::Pick || shown.table().pickButton(index).isEnabled(),
               nameOf(expected[index]));
    }
    if (entryWeek != -1) saveScreenshot(shown.table(), "race-table-registered.png");
  }

  // Entry slot 1 from week 10 is week 12; registering there closes the entry screen, returns the
  // view to week 10 and leaves the other two weeks closed.
  void registeringFromTheEntryScreen() {
    ShownTable shown;
    QString text;
    QString title;
    bool registerIsDefault = false;
    // Values are copied out inside the modal wait and checked only after pick() returns, when the
    // entry screen has gone.
    shown.pick(1, [&](FormEntry& entry) {
      title = entry.windowTitle();
      text = entry.text().toPlainText();
      registerIsDefault = entry.registerButton().isDefault();
      QVERIFY(entry.isModal());
      saveScreenshot(entry, "race-entry.png");
      entry.registerButton().click();
    });
    QCOMPARE(title, QStringLiteral("レース登録"));
    QVERIFY(registerIsDefault);
    QCOMPARE(shown.game.PickedWeek, Integer{12});
    // The text box shows the model's entry text with CRLF turned into LF and its last character
    // dropped.
    QCOMPARE(text, QString::fromStdString(shown.game.Entry.Text)
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .chopped(1));
    QVERIFY(text.startsWith(QStringLiteral("--")));
    QVERIFY(text.contains(QStringLiteral("１位賞金　")));
    QCOMPARE(shown.game.MyZekra.EntryWeek, Integer{12});
    QVERIFY(!shown.host.view(Screen::Entry));
    QCOMPARE(shown.game.ViewWeek, Integer{10});
    QCOMPARE(shown.shown(), (std::array{Shown::NoEntry, Shown::Registered, Shown::NoEntry}));
    QVERIFY(shown.table().isVisible());
  }

  void leavingTheEntryScreenAnyOtherWayRegistersNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("キャンセル") << QStringLiteral("cancel");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
  }

  void leavingTheEntryScreenAnyOtherWayRegistersNothing() {
    QFETCH(QString, how);
    ShownTable shown;
    shown.table().pagingButton(0).click();  // 1週後: the pick resets the view
    shown.pick(2, [&](FormEntry& entry) {
      if (how == QStringLiteral("cancel")) entry.cancelButton().click();
      if (how == QStringLiteral("close")) entry.close();
      if (how == QStringLiteral("escape")) QTest::keyClick(&entry, Qt::Key_Escape);
    });
    // With the view at 11, entry slot 2 is week 14; the choice is recorded even when abandoned,
    // while EntryWeek stays -1.
    QCOMPARE(shown.game.PickedWeek, Integer{14});
    QCOMPARE(shown.game.MyZekra.EntryWeek, Integer{-1});
    QVERIFY(!shown.host.view(Screen::Entry));
    QCOMPARE(shown.game.ViewWeek, Integer{10});
    QCOMPARE(shown.shown(), (std::array{Shown::Pick, Shown::Pick, Shown::Pick}));
  }

  void enterRegistersAsTheDefaultButton() {
    ShownTable shown;
    // Return presses the entry screen's default button, so slot 0 from week 10 registers week 11.
    shown.pick(0, [](FormEntry& entry) { QTest::keyClick(&entry, Qt::Key_Return); });
    QCOMPARE(shown.game.MyZekra.EntryWeek, Integer{11});
    QCOMPARE(shown.shown(), (std::array{Shown::Registered, Shown::NoEntry, Shown::NoEntry}));
  }

  void gettingTheFocusRedrawsTheTable() {
    ShownTable shown;
    FormRaceMap& table = shown.table();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // A second top-level window takes activation, so reactivating the table is a real focus
    // change.
    QWidget other;
    other.setWindowTitle(QStringLiteral("牧場"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // Meanwhile the weeks moved on and a race was registered elsewhere: the
    // model is stale until the table is drawn again.
    shown.game.MyZekra.GameTime = 11;
    shown.game.ViewWeek = 11;
    shown.game.MyZekra.EntryWeek = 13;
    // Until the table is activated again it still shows the week-10 drawing.
    QCOMPARE(table.frame(0).title(), QStringLiteral("今週のレースNo. 10"));

    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    // The redraw follows activation through the event loop, so it is polled for.
    QVERIFY(test::waitUntil(
        [&] { return table.frame(0).title() == QStringLiteral("今週のレースNo. 11"); }, kTimeout));
    // With GameTime 11, frame 2 is week 13 and keeps the blue of a frame two weeks ahead;
    // EntryWeek 13 makes entry slot 1 Registered.
    QCOMPARE(table.frame(2).title(), QStringLiteral("２週後のレースNo. 13"));
    QCOMPARE(table.frame(2).palette().color(QPalette::Window), QColor(189, 202, 252));
    QCOMPARE(shown.shown(), (std::array{Shown::NoEntry, Shown::Registered, Shown::NoEntry}));
  }

  // A damaged week counter makes the redraw fail; its message must not come
  // back each time the table gets the focus, as closing the message gives it.
  void aFailedRedrawIsShownOnceUntilTheWeekChanges() {
    ShownTable shown;
    FormRaceMap& table = shown.table();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QWidget other;
    other.show();
    int boxes = 0;
    // Polls every 5 ms for a visible modal message box, counts it and presses OK; parented to the
    // other window so it is deleted with it.
    auto* answer = new QTimer(&other);
    answer->setInterval(5);
    connect(answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      ++boxes;
      box->button(QMessageBox::Ok)->click();
    });
    answer->start();
    // Each call moves activation away and back to the table, waiting until any message the redraw
    // raised has been answered.
    const auto refocus = [&] {
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      const int before = boxes;
      table.activateWindow();
      // The result is not checked: either the table became active or a box was answered, and the
      // activation below is verified anyway.
      test::waitUntil(
          [&] {
            return !QApplication::activeModalWidget() && (table.isActiveWindow() || boxes > before);
          },
          kTimeout);
      // As the window system does once a message closes.
      table.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&table));
    };

    // A week far outside the table's range makes the redraw fail and raise one message.
    shown.game.ViewWeek = 32767;
    refocus();
    QCOMPARE(boxes, 1);
    refocus();
    refocus();
    QCOMPARE(boxes, 1);

    // A valid week redraws as week 20 without a new message; 20 is beyond the captioned weeks, so
    // only its number shows.
    shown.game.ViewWeek = 20;
    refocus();
    QCOMPARE(boxes, 1);
    QCOMPARE(table.frame(0).title(), QStringLiteral("No. 20"));
  }

  void theCloseBoxHidesTheTableUntilItIsOpenedAgain() {
    ShownTable shown;
    // Button 2 moves the view three weeks ahead, to 13.
    shown.table().pagingButton(2).click();  // 3週後
    QPointer<FormRaceMap> table = &shown.table();
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    table->close();
    QVERIFY(!table->isVisible());
    // Closing hides the window without unloading it: the host still holds the same view and the
    // week stays 13.
    QCOMPARE(shown.host.view(Screen::FormRaceMap), static_cast<ScreenView*>(table.data()));
    QCOMPARE(shown.game.ViewWeek, Integer{13});

    // Registering again shows the same window and resets it to the current week.
    shown.pressRegister();
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->frame(0).title(), QStringLiteral("今週のレースNo. 10"));
  }
};

}  // namespace zekra::ui

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(zekra::ui::FormRaceMapTest)
#include "form_race_map_test.moc"
