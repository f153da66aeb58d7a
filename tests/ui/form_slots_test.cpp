// The stable slot screens and the training record window: on the ranch with
// every real screen, and through the real app from the ranch's and the title
// page's buttons.
#include "ui/form_slots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/zekra_app.h"
#include "cli/race_horse.h"
#include "foal/foal_screen.h"
#include "game/game.h"
#include "ranch/main_show.h"
#include "running_game.h"
#include "screen_finder.h"
#include "state/number.h"
#include "state/record_file.h"
#include "ui/form_main.h"
#include "ui/game_screens.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"
#include "ui/training_record_dialog.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

using test::buttonIn;
using test::canPress;
using test::MessageBoxes;
using test::RunningGame;
using test::shown;
using test::typeInto;
using test::WhenReady;
using test::windowOf;

// The same seed feeds the rng and horseNamed's foal.
constexpr std::uint64_t kSeed = test::kGameSeed;
constexpr int kTimeout = 10'000;  // ms

// Starts from the foal the command-line code makes for the seed, then sets name, week and prize;
// WeeksLeft follows from the week (week 150 leaves 50, as the stall caption shows), and the horse
// is registered two weeks ahead, e.g. week 30 gives EntryWeek 32.
ZekraRecord horseNamed(const std::string& name, Integer week, std::int32_t prize) {
  ZekraRecord horse = cli::FoalOfSeed(kSeed);
  horse.Name = name;
  horse.GameTime = week;
  horse.WeeksLeft = static_cast<Integer>(kCareerWeeks - week);
  horse.EntryWeek = static_cast<Integer>(week + 2);
  horse.Prize = Number::ofLong(prize);
  horse.Money = Number::ofDouble(5000);
  return horse;
}

// The ranch with every real screen, a horse in care in mid-career and the
// stable's folder ready, as start-up leaves it.
struct SlotRanch {
  // The game is built in the initializer list from the temporary directory's path; data, the
  // players, rng and host are declared before game, so all exist by then. The body registers every
  // real screen, creates the slot folder, puts a week-30 horse in care, fills the ranch with
  // MainShow and shows it modeless.
  SlotRanch() : game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    RegisterGameScreens(host, game);
    std::filesystem::create_directories(game.paths.slotFolder());
    game.MyZekra = horseNamed("ボクジョウノウマ", 30, 800);
    game.Form1.TMain = "今週の報告";
    MainShow(game);
    host.showScreen(Screen::Form1, ShowMode::Modeless);
  }

  FormMain& ranch() { return *dynamic_cast<FormMain*>(host.view(Screen::Form1)); }
  // Null when the screen is not loaded, which the polling conditions rely on.
  FormSlots* form(Screen screen) { return dynamic_cast<FormSlots*>(host.view(screen)); }
  bool shows(Screen screen) {
    QWidget* window = windowOf(host, screen);
    return window && window->isVisible();
  }
  bool loaded(Screen screen) const {
    const std::vector<Screen> screens = host.loadedScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  // Stalls count from 0, so 厩舎1 is k 0; stabled gives an empty name for a stall with no file.
  void stable(int k, const ZekraRecord& horse) const { WriteRecord(game.paths.slot(k), horse); }
  std::string stabled(int k) const {
    if (!std::filesystem::exists(game.paths.slot(k))) return {};
    return ReadRecord(game.paths.slot(k)).Name;
  }
  // The ranch's "SAVE" for FormSave, "LOAD" for FormLoad.
  QPushButton& opener(Screen screen) {
    return ranch().button(screen == Screen::FormSave ? "Command6" : "Command7");
  }

  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  SeededRng rng{kSeed};
  QtHost host{ranchPlayer, racePlayer};
  Game game;
  // Records the texts of message boxes and answers them in the order given to answer().
  MessageBoxes boxes;
};

// Whether the middle of the button's left margin, where no caption is,
// shows this colour.
bool paintedIn(QPushButton& button, const QColor& colour) {
  // Samples one pixel at a twelfth of the width and half the height, e.g. (10, 15) on a 120 × 30
  // button, and accepts each channel within 11 of the colour.
  const QImage picture = button.grab().toImage();
  const QColor face = picture.pixelColor(picture.width() / 12, picture.height() / 2);
  return std::abs(face.red() - colour.red()) < 12 && std::abs(face.green() - colour.green()) < 12 &&
         std::abs(face.blue() - colour.blue()) < 12;
}

// Whether a control lies wholly inside its window.
bool insideWindow(const QWidget& control) {
  const QWidget& window = *control.window();
  const QRect placed(control.mapTo(&window, QPoint(0, 0)), control.size());
  return window.rect().contains(placed);
}

const QColor kWarningRed(255, 30, 30);

// A red of any shade: the warning as a button shows it while it is off too.
bool reddish(QPushButton& button) {
  // Looser than paintedIn: red above 200 with green and blue below 160 counts, so (255, 30, 30)
  // and (220, 120, 120) pass but grey does not.
  const QImage picture = button.grab().toImage();
  const QColor face = picture.pixelColor(picture.width() / 12, picture.height() / 2);
  return face.red() > 200 && face.green() < 160 && face.blue() < 160;
}

// The log as the window shows it: lines broken by LF, no empty line last.
QString shownLog(const std::string& log) {
  // shown() gives the window's text; trailing line feeds are then removed one at a time.
  QString text = shown(log);
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

class FormSlotsTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Screens open and close throughout these tests; with this off, closing the last window does
    // not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void eachStallShowsItsHorseOrThatItIsEmpty_data() {
    QTest::addColumn<bool>("saving");
    QTest::newRow("FormSave") << true;
    QTest::newRow("FormLoad") << false;
  }

  void eachStallShowsItsHorseOrThatItIsEmpty() {
    QFETCH(bool, saving);
    const Screen screen = saving ? Screen::FormSave : Screen::FormLoad;
    SlotRanch g;
    // Only stall k 1 holds a horse, at week 150 with 12000 prize; the other two stay empty.
    g.stable(1, horseNamed("アメニモマケズ", 150, 12000));

    // Everything is copied out while the modal screen is up and checked after it has closed.
    struct Seen {
      bool modal = false;
      QString title;
      QString question;
      QStringList names, money, time, captions;
      std::vector<bool> enabled, red, horse, inside;
    } seen;
    // The opener's click blocks in the screen's modal wait, so the checks run from WhenReady once
    // the screen shows and end by pressing close.
    WhenReady onScreen(
        [&] { return g.shows(screen); },
        [&] {
          FormSlots& form = *g.form(screen);
          seen.modal = form.windowModality() == Qt::ApplicationModal;
          seen.title = form.windowTitle();
          seen.question = form.findChild<QLabel*>(QStringLiteral("Question"))->text();
          for (int k = 0; k < kStableSlots; ++k) {
            seen.names << form.labelText("LZekraName", k);
            seen.money << form.labelText("LZekraMoney", k);
            seen.time << form.labelText("LZekraTime", k);
            QPushButton& button = form.slotButton(k);
            seen.captions << button.text();
            seen.enabled.push_back(button.isEnabled());
            seen.red.push_back(paintedIn(button, kWarningRed));
            seen.horse.push_back(form.showsHorse(k));
            seen.inside.push_back(
                insideWindow(button) &&
                insideWindow(*form.findChild<QLabel*>(QStringLiteral("LZekraTime_%1").arg(k))));
          }
          seen.inside.push_back(insideWindow(form.closeButton()));
          form.closeButton().click();
        });
    g.opener(screen).click();
    QVERIFY(onScreen.done());

    QVERIFY(seen.modal);
    QCOMPARE(seen.title, saving ? QStringLiteral("Save-Zekra") : QStringLiteral("Load-Zekra"));
    QCOMPARE(seen.question, saving ? QStringLiteral("この馬の話を、どこに書き記しますか？")
                                   : QStringLiteral("どの馬の話を思い出しますか？"));
    const QString empty = QStringLiteral("＜預かっていません＞");
    QCOMPARE(seen.names, (QStringList{empty, QStringLiteral("アメニモマケズ"), empty}));
    QCOMPARE(seen.money, (QStringList{QStringLiteral("賞金額　"), QStringLiteral("賞金額　 12000"),
                                      QStringLiteral("賞金額　")}));
    QCOMPARE(seen.time, (QStringList{QStringLiteral("残り週　"), QStringLiteral("残り週　 50"),
                                     QStringLiteral("残り週　")}));
    const QString caption = saving ? QStringLiteral("保存") : QStringLiteral("この馬に決定");
    QCOMPARE(seen.captions, (QStringList{caption, caption, caption}));
    QCOMPARE(seen.horse, (std::vector<bool>{false, true, false}));
    if (saving) {
      // Every stall takes the horse; the one holding a horse warns in red.
      QCOMPARE(seen.enabled, (std::vector<bool>{true, true, true}));
      QCOMPARE(seen.red, (std::vector<bool>{false, true, false}));
    } else {
      // Loading can pick only a stall that holds a horse, and nothing warns.
      QCOMPARE(seen.enabled, (std::vector<bool>{false, true, false}));
      QCOMPARE(seen.red, (std::vector<bool>{false, false, false}));
    }
    // Each stall's button and time label, and the close button, must lie inside the window.
    QVERIFY(std::all_of(seen.inside.begin(), seen.inside.end(), [](bool in) { return in; }));

    // "閉じる": the screen is gone and nothing changed.
    QVERIFY(!g.loaded(screen));
    QVERIFY(g.shows(Screen::Form1));
    QCOMPARE(g.game.MyZekra.Name, std::string("ボクジョウノウマ"));
    QCOMPARE(g.game.Form1.TMain, std::string("今週の報告"));
    QCOMPARE(g.stabled(1), std::string("アメニモマケズ"));
    QCOMPARE(g.boxes.seenTexts(), QStringList());
  }

  void theCloseBoxAndEscapeCloseWithoutAnyChange_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("escape");
    QTest::newRow("FormSave, close box") << true << false;
    QTest::newRow("FormSave, Escape") << true << true;
    QTest::newRow("FormLoad, close box") << false << false;
    QTest::newRow("FormLoad, Escape") << false << true;
  }

  void theCloseBoxAndEscapeCloseWithoutAnyChange() {
    QFETCH(bool, saving);
    QFETCH(bool, escape);
    const Screen screen = saving ? Screen::FormSave : Screen::FormLoad;
    SlotRanch g;
    g.stable(0, horseNamed("アメニモマケズ", 150, 12000));
    // Held as a QPointer so the later wait can see the screen deleted.
    QPointer<FormSlots> form;
    WhenReady onScreen([&] { return g.shows(screen); },
                       [&] {
                         form = g.form(screen);
                         if (escape) {
                           QTest::keyClick(form, Qt::Key_Escape);
                         } else {
                           form->close();
                         }
                       });
    g.opener(screen).click();
    QVERIFY(onScreen.done());
    QVERIFY(!g.loaded(screen));
    // Deletion comes later through the event loop, so it is polled for.
    QVERIFY(test::waitUntil([&] { return form.isNull(); }, kTimeout));
    QCOMPARE(g.game.MyZekra.Name, std::string("ボクジョウノウマ"));
    QCOMPARE(g.stabled(0), std::string("アメニモマケズ"));
    QCOMPARE(g.game.Form1.TMain, std::string("今週の報告"));
    QVERIFY(g.shows(Screen::Form1));
    // The title page never loaded: closing changed nothing.
    QVERIFY(!g.loaded(Screen::Form3));
    QCOMPARE(g.boxes.seenTexts(), QStringList());
  }

  void enterOnOpeningNeverOverwritesNorReplacesAHorse_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("focused");
    // Saving: the first empty stall, not the filled 厩舎1. Loading would
    // replace the horse in care: Enter closes.
    QTest::newRow("FormSave") << true << QStringLiteral("Command2_1");
    QTest::newRow("FormLoad") << false << QStringLiteral("Command1");
  }

  void enterOnOpeningNeverOverwritesNorReplacesAHorse() {
    QFETCH(bool, saving);
    QFETCH(QString, focused);
    const Screen screen = saving ? Screen::FormSave : Screen::FormLoad;
    SlotRanch g;
    g.stable(0, horseNamed("アメニモマケズ", 150, 12000));
    QString focus;
    WhenReady onScreen([&] { return g.shows(screen); },
                       [&] {
                         FormSlots* form = g.form(screen);
                         // The focused control's name is taken as the screen opens, before any key
                         // is pressed.
                         focus =
                             form->focusWidget() ? form->focusWidget()->objectName() : QString();
                         form->close();
                       });
    g.opener(screen).click();
    QVERIFY(onScreen.done());
    QCOMPARE(focus, focused);
  }

  void aSecondPressDuringTheScreensPausesDoesNothing_data() {
    QTest::addColumn<bool>("saving");
    QTest::newRow("保存") << true;
    QTest::newRow("この馬に決定") << false;
  }

  void aSecondPressDuringTheScreensPausesDoesNothing() {
    QFETCH(bool, saving);
    const Screen screen = saving ? Screen::FormSave : Screen::FormLoad;
    SlotRanch g;
    g.host.setPauseScale(0.2);  // time enough to click in either pause
    // Loading needs two filled stalls so both presses have a horse to act on.
    if (!saving) {
      g.stable(0, horseNamed("ヒダリノウマ", 40, 100));
      g.stable(1, horseNamed("ミギノウマ", 60, 200));
    }
    // Only one message is answered; a second press that acted would show another, which
    // unexpected() reports.
    g.boxes.answer({QMessageBox::Ok});

    bool buttonsOff = true;
    bool pressedAgain = false;
    // During the pause before the message: the other stall and the same one
    // again, by the mouse and by a click already on its way to the handler.
    WhenReady duringPause(
        [&] {
          // Fires in the pause after the first press: the model has locked the slot buttons and
          // the message has not yet appeared.
          return g.form(screen) && model(g.game, screen).SlotButtonsLocked &&
                 !MessageBoxes::boxShown();
        },
        [&] {
          FormSlots& form = *g.form(screen);
          // Presses the other stall first, then the same one; the mouse click meets a disabled
          // button, while emitting clicked reaches the handler directly, as a click already queued
          // would.
          for (int k : {1, 0}) {
            buttonsOff = buttonsOff && !form.slotButton(k).isEnabled();
            QTest::mouseClick(&form.slotButton(k), Qt::LeftButton);
            emit form.slotButton(k).clicked();
          }
          pressedAgain = true;
        });
    WhenReady onScreen([&] { return g.shows(screen); },
                       [&] { g.form(screen)->slotButton(0).click(); });
    g.opener(screen).click();
    QVERIFY(onScreen.done());
    QVERIFY(pressedAgain);
    QVERIFY(buttonsOff);
    QVERIFY(!g.loaded(screen));
    // Only stall 0's press took effect: one message, the horse saved into index 0 and index 1 left
    // empty.
    if (saving) {
      QCOMPARE(g.boxes.seenTexts(),
               QStringList{QStringLiteral("ボクジョウノウマの伝説を書き記しました。")});
      QCOMPARE(g.stabled(0), std::string("ボクジョウノウマ"));
      QCOMPARE(g.stabled(1), std::string());
    } else {
      QCOMPARE(g.boxes.seenTexts(),
               QStringList{QStringLiteral("ヒダリノウマの話を思い出しました。")});
      // Loading takes the horse out of stall 0 into care and leaves stall 1 as it was.
      QCOMPARE(g.game.MyZekra.Name, std::string("ヒダリノウマ"));
      QCOMPARE(g.stabled(0), std::string());
      QCOMPARE(g.stabled(1), std::string("ミギノウマ"));
    }
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void aSavedStallShowsItsNewHorseInRedAndTheNextFoalFollows() {
    SlotRanch g;
    g.boxes.answer({QMessageBox::Ok});
    bool savedShownRed = false;
    bool savedShowsHorse = false;
    QString savedName;
    WhenReady inMessage([&] { return g.form(Screen::FormSave) && MessageBoxes::boxShown(); },
                        [&] {
                          // Reads stall index 2 while the save's message box is up, before the
                          // screen closes.
                          FormSlots& form = *g.form(Screen::FormSave);
                          savedName = form.labelText("LZekraName", 2);
                          savedShowsHorse = form.showsHorse(2);
                          savedShownRed = reddish(form.slotButton(2));
                        });
    WhenReady onScreen([&] { return g.shows(Screen::FormSave); },
                       [&] { g.form(Screen::FormSave)->slotButton(2).click(); });
    g.opener(Screen::FormSave).click();
    QVERIFY(inMessage.done());
    // The stall now holds the horse, and warns of it in red.
    QCOMPARE(savedName, QStringLiteral("ボクジョウノウマ"));
    QVERIFY(savedShowsHorse);
    QVERIFY(savedShownRed);
    // The horse has left: the next foal's title page replaces the ranch.
    QVERIFY(!g.loaded(Screen::FormSave));
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QCOMPARE(g.stabled(2), std::string("ボクジョウノウマ"));
    QCOMPARE(g.game.Form1.TMain, std::string("保存完了しました。\r\nおやすみなさい・・・zZ"));
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void aHorseLeavesForItsStallAndComesBackThroughTheApp() {
    RunningGame g;
    ZekraRecord earlier = horseNamed("ツヅキノウマ", 50, 4200);
    // The autosave starts the game with this horse in care once the start-up question is answered
    // Yes.
    g.writeAutosave(earlier);
    g.boxes.answer({QMessageBox::Yes});
    g.app.start();
    QVERIFY(g.shows(Screen::Form1));

    // "SAVE" into 厩舎1: the title page of the next foal.
    g.boxes.answer({QMessageBox::Ok});
    const QStringList toSave =
        g.pickStall(Screen::FormSave, 0, [&] { g.press(Screen::Form1, QStringLiteral("SAVE")); });
    // pickStall returns one entry per stall as name, money, weeks and button state joined by "|";
    // when saving every button is on.
    const QString emptyStall = QStringLiteral("＜預かっていません＞|賞金額　|残り週　|on");
    QCOMPARE(toSave, (QStringList{emptyStall, emptyStall, emptyStall}));
    QCOMPARE(g.boxes.seenTexts().back(), QStringLiteral("ツヅキノウマの伝説を書き記しました。"));
    QVERIFY(!g.loaded(Screen::FormSave));
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QCOMPARE(g.stabled(0), std::string("ツヅキノウマ"));

    // "続きから" on the title page: the horse comes back to the ranch.
    g.boxes.answer({QMessageBox::Ok});
    const QStringList toLoad = g.pickStall(
        Screen::FormLoad, 0, [&] { g.press(Screen::Form3, QStringLiteral("続きから")); });
    // When loading, the empty stalls' buttons are off.
    const QString noHorse = QStringLiteral("＜預かっていません＞|賞金額　|残り週　|off");
    QCOMPARE(toLoad, (QStringList{QStringLiteral("ツヅキノウマ|賞金額　 4200|残り週　 150|on"),
                                  noHorse, noHorse}));
    QCOMPARE(g.boxes.seenTexts().back(), QStringLiteral("ツヅキノウマの話を思い出しました。"));
    QVERIFY(!g.loaded(Screen::FormLoad));
    QVERIFY(!g.loaded(Screen::Form3));
    QVERIFY(g.shows(Screen::Form1));
    QCOMPARE(g.ranch()->labelText("lName"), QStringLiteral("ツヅキノウマ"));
    QCOMPARE(g.ranch()->labelText("TMain"), QStringLiteral("また貴方にあえて嬉しそうです！"));
    // The horse made at week 50 had EntryWeek 52; coming back clears it.
    QCOMPARE(g.game().MyZekra.EntryWeek, Integer{-1});
    QCOMPARE(g.stabled(0), std::string());

    // Into 厩舎3, a new foal on the ranch, and "LOAD" brings the first back.
    g.boxes.answer({QMessageBox::Ok});
    g.pickStall(Screen::FormSave, 2, [&] { g.press(Screen::Form1, QStringLiteral("SAVE")); });
    QCOMPARE(g.stabled(2), std::string("ツヅキノウマ"));
    // makeFoal puts a new named foal on the ranch in place of the horse in care.
    QVERIFY(g.makeFoal(QStringLiteral("アタラシイウマ")));
    QCOMPARE(g.ranch()->labelText("lName"), QStringLiteral("アタラシイウマ"));
    g.boxes.answer({QMessageBox::Ok});
    const QStringList fromRanch =
        g.pickStall(Screen::FormLoad, 2, [&] { g.press(Screen::Form1, QStringLiteral("LOAD")); });
    QCOMPARE(fromRanch.back(), QStringLiteral("ツヅキノウマ|賞金額　 4200|残り週　 150|on"));
    QVERIFY(!g.loaded(Screen::FormLoad));
    QVERIFY(g.shows(Screen::Form1));
    QCOMPARE(g.ranch()->labelText("lName"), QStringLiteral("ツヅキノウマ"));
    QCOMPARE(g.ranch()->labelText("LNokori"), QStringLiteral("150"));
    QCOMPARE(g.ranch()->labelText("TMain"), QStringLiteral("また貴方にあえて嬉しそうです！"));
    QCOMPARE(g.stabled(2), std::string());
    // The race table opens at the horse's week for its next registration.
    QVERIFY(g.shows(Screen::FormRaceMap));
    // The table opens at the loaded horse's week, 50.
    QCOMPARE(g.game().ViewWeek, Integer{50});
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  void continuingWithoutAPickReturnsToTheTitlePage() {
    RunningGame g;
    g.app.start();
    QVERIFY(g.shows(Screen::Form3));
    // Set from inside the modal load screen by pressing its close button.
    bool closed = false;
    WhenReady onScreen([&] { return g.shows(Screen::FormLoad); },
                       [&] { closed = g.press(Screen::FormLoad, QStringLiteral("閉じる")); });
    QVERIFY(g.press(Screen::Form3, QStringLiteral("続きから")));
    QVERIFY(onScreen.done());
    QVERIFY(closed);
    QVERIFY(!g.loaded(Screen::FormLoad));
    QVERIFY(g.shows(Screen::Form3));
    QVERIFY(!g.shows(Screen::Form1));
    QVERIFY(canPress(g.window(Screen::Form3), QStringLiteral("初めから")));
    QCOMPARE(g.boxes.seenTexts(), QStringList());
  }

  void theTrainingRecordShowsTheLogAndRefreshesBesideTheRanch() {
    RunningGame g;
    ZekraRecord horse = horseNamed("キロクノウマ", 12, 0);
    // Recorder 2 gives the ranch its record button; 1 removes it, as the end of the test shows.
    horse.Facilities.Recorder = 2;
    // Newest week first, with CRLF line ends and a trailing blank line.
    horse.TrainingLog = " 11 週目\r\n良い調教でした。\r\n\r\n 10 週目\r\n休ませました。\r\n\r\n";
    g.writeAutosave(horse);
    g.boxes.answer({QMessageBox::Yes});
    g.app.start();
    QVERIFY(g.shows(Screen::Form1));

    QVERIFY(g.press(Screen::Form1, QStringLiteral("調教記録")));
    auto* record = dynamic_cast<TrainingRecordDialog*>(g.host().view(Screen::Dialog));
    QVERIFY(record && record->isVisible());
    QPointer<TrainingRecordDialog> opened = record;
    QCOMPARE(record->windowTitle(), QStringLiteral("調教履歴"));
    QCOMPARE(record->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("調教記録"));
    QVERIFY(record->textLog().isReadOnly());
    // The window shows LF line ends and no trailing empty lines.
    QCOMPARE(record->textLog().toPlainText(),
             QStringLiteral(" 11 週目\n良い調教でした。\n\n 10 週目\n休ませました。"));
    QCOMPARE(record->refreshButton().text(), QStringLiteral("更新"));
    QCOMPARE(record->closeButton().text(), QStringLiteral("閉じる"));
    // Beside the ranch, not in its way: the week is played while it is open.
    QCOMPARE(record->windowModality(), Qt::NonModal);
    QVERIFY(g.press(Screen::Form1, QStringLiteral("決定")));
    // Playing week 12 while the window is open takes GameTime to 13.
    QCOMPARE(g.game().MyZekra.GameTime, Integer{13});
    QVERIFY(record->isVisible());
    // The window does not refresh itself after the week.
    QVERIFY(record->textLog().toPlainText().startsWith(QStringLiteral(" 11 週目")));

    // "更新": the week just played is on top.
    record->refreshButton().click();
    const QString refreshed = record->textLog().toPlainText();
    QVERIFY(refreshed.startsWith(QStringLiteral(" 12 週目\n")));
    QVERIFY(refreshed.endsWith(QStringLiteral(" 10 週目\n休ませました。")));
    // Refreshing puts week 12, just played, on top and the oldest entry last, matching the whole
    // log.
    QCOMPARE(refreshed, shownLog(g.game().MyZekra.TrainingLog));

    // The ranch's button again brings the open window forward as it is.
    QVERIFY(g.press(Screen::Form1, QStringLiteral("決定")));
    QVERIFY(g.press(Screen::Form1, QStringLiteral("調教記録")));
    // The same object comes forward and keeps its text.
    QCOMPARE(g.host().view(Screen::Dialog), static_cast<ScreenView*>(record));
    QCOMPARE(record->textLog().toPlainText(), refreshed);

    // "閉じる" unloads it; the close box does the same to the next one.
    record->closeButton().click();
    QVERIFY(!g.loaded(Screen::Dialog));
    // The unloaded window is deleted later through the event loop.
    QVERIFY(test::waitUntil([&] { return opened.isNull(); }, kTimeout));
    QVERIFY(g.press(Screen::Form1, QStringLiteral("調教記録")));
    record = dynamic_cast<TrainingRecordDialog*>(g.host().view(Screen::Dialog));
    QVERIFY(record && record->isVisible());
    // Another week was played since, so week 13 is newest now.
    QVERIFY(record->textLog().toPlainText().startsWith(QStringLiteral(" 13 週目\n")));
    record->close();
    QVERIFY(!g.loaded(Screen::Dialog));
    QVERIFY(g.shows(Screen::Form1));

    // Without the complete record keeping there is no window to open.
    g.game().MyZekra.Facilities.Recorder = 1;
    // The ranch model and shown screens are redrawn so the button disappears; pressing it then
    // finds nothing.
    MainShow(g.game());
    g.host().renderShownScreens();
    QVERIFY(!g.press(Screen::Form1, QStringLiteral("調教記録")));
    QVERIFY(!g.loaded(Screen::Dialog));
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }

  // With ZEKRA_SCREENSHOTS set to a folder, pictures of the screens for a
  // person to look at.
  void screenshots() {
    const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("ZEKRA_SCREENSHOTS is not set");
    // mkpath creates the folder; the saves below are not checked.
    QDir().mkpath(folder);
    for (const bool saving : {true, false}) {
      const Screen screen = saving ? Screen::FormSave : Screen::FormLoad;
      SlotRanch g;
      g.stable(1, horseNamed("アメニモマケズ", 150, 12000));
      WhenReady onScreen([&] { return g.shows(screen); },
                         [&] {
                           FormSlots& form = *g.form(screen);
                           // A short wait lets the screen finish drawing before the grab.
                           QTest::qWait(100);
                           form.grab().save(folder + (saving ? QStringLiteral("/slots-save.png")
                                                             : QStringLiteral("/slots-load.png")));
                           form.closeButton().click();
                         });
      g.opener(screen).click();
      QVERIFY(onScreen.done());
    }

    RunningGame g;
    ZekraRecord horse = horseNamed("キロクノウマ", 20, 3000);
    horse.Facilities.Recorder = 2;
    g.writeAutosave(horse);
    g.boxes.answer({QMessageBox::Yes});
    g.app.start();
    // Six played weeks give the record entries to show.
    for (int week = 0; week < 6; ++week) QVERIFY(g.press(Screen::Form1, QStringLiteral("決定")));
    QVERIFY(g.press(Screen::Form1, QStringLiteral("調教記録")));
    QWidget* record = g.window(Screen::Dialog);
    QTest::qWait(100);
    record->grab().save(folder + QStringLiteral("/training-record.png"));
  }

 private:
  // The slot model whose SlotButtonsLocked flag is read during the pause.
  static const SlotScreen& model(const Game& game, Screen screen) {
    return screen == Screen::FormSave ? game.FormSave : game.FormLoad;
  }
};

}  // namespace zekra::ui

QTEST_MAIN(zekra::ui::FormSlotsTest)
#include "form_slots_test.moc"
