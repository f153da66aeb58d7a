/*
 * Checks the ranch screen, FormMain, as a QtHost shows it. Each case builds a fresh ShownRanch, a
 * seeded foal in week 20 with its data in a temporary folder, then clicks, types and waits, and
 * compares the widgets with the Game model they paint. Pressing 決定 returns only after the decided
 * week's pause, so anything meant to happen during the pause is scheduled beforehand with
 * QTimer::singleShot and runs inside that wait. Message boxes are answered ahead of time through
 * the test helpers, since a modal box would otherwise block the case. The screenshots case writes
 * pictures only when ZEKRA_SCREENSHOTS names a folder.
 */
#include "ui/form_main.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/race_horse.h"
#include "game/game.h"
#include "message_boxes.h"
#include "ranch/advice.h"
#include "ranch/face.h"
#include "ranch/main_show.h"
#include "records/hall_of_fame.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "training/care_menus.h"
#include "ui/face_pictures.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

// One seed for both the foal and the generator, so every case starts from the same horse and the
// same draws.
constexpr std::uint64_t kSeed = 5;
// The week each case starts in; WeeksLeft becomes 200 minus it, 180, which is why the
// remaining-weeks label reads 179 after one week.
constexpr Integer kWeek = 20;

// Model texts end their lines with "\r\n" while the labels are compared with "\n", so expected
// texts go through this before a QCOMPARE.
QString shown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A foal of the seed in its twentieth week on the ranch screen, its data in
// a folder of its own.
struct ShownRanch {
  // Members are built in declaration order, so data, both players, rng and host exist before game
  // is made from them; moving game above them would hand it an empty path and unbuilt objects. The
  // pause scale 0.02 keeps each pause short enough for the suite.
  ShownRanch() : game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    ZekraRecord& horse = game.MyZekra;
    horse = cli::FoalOfSeed(kSeed);
    horse.GameTime = kWeek;
    horse.WeeksLeft = static_cast<Integer>(200 - kWeek);
    horse.EntryWeek = -1;
    horse.Money = Number::ofInteger(3000);
    game.ViewWeek = kWeek;
    // The factory captures this, so a ShownRanch must stay where it was built for as long as its
    // screen can be made.
    host.registerScreen(Screen::Form1, [this] { return std::make_unique<FormMain>(game, host); });
    // The model is filled and the week's text written before the screen is shown, so its first
    // paint already has them.
    MainShow(game);
    WeekMes(game, kWeek);
    host.showScreen(Screen::Form1, ShowMode::Modeless);
    // A QPointer turns null once the screen is deleted, which the closing cases wait for.
    screen = dynamic_cast<FormMain*>(host.view(Screen::Form1));
  }

  ZekraRecord& horse() { return game.MyZekra; }
  bool loaded(Screen shown) const {
    // True when the host currently lists the screen as loaded; used to check that a button opened,
    // or did not open, its screen.
    const std::vector<Screen> screens = host.loadedScreens();
    return std::find(screens.begin(), screens.end(), shown) != screens.end();
  }
  // The horse the autosave holds, if it was written.
  std::optional<ZekraRecord> autosaved() const {
    // A missing file gives nullopt rather than a read attempt, so a case can tell a save never
    // written from one holding the wrong week.
    if (!std::filesystem::exists(game.paths.autosave())) return std::nullopt;
    return ReadRecord(game.paths.autosave());
  }

  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  SeededRng rng{kSeed};
  QtHost host{ranchPlayer, racePlayer};
  Game game;
  QPointer<FormMain> screen;
};

// What the screen showed while the decided week waited in its pause.
struct DuringPause {
  // True when the model's AutoAdvance is -1, the value the cases treat as the pause after 決定.
  bool inPause = false;
  QString report;
  bool okShown = false;
  bool decideShown = false;
  bool loadEnabled = false;
  bool resetEnabled = false;
};

// Reads the widgets and the model in one go from inside the pause, since by the time the click
// returns the screen shows the next week.
DuringPause look(ShownRanch& ranch) {
  FormMain& screen = *ranch.screen;
  DuringPause seen;
  seen.inPause = ranch.game.Form1.AutoAdvance == -1;
  seen.report = screen.labelText("TMain");
  seen.okShown = screen.button("Command1").isVisible();
  seen.decideShown = screen.button("Command3").isVisible();
  seen.loadEnabled = screen.button("Command7").isEnabled();
  seen.resetEnabled = screen.button("Command5").isEnabled();
  return seen;
}

// A click on the option's round button, where the player clicks it.
void clickOption(QRadioButton& option) {
  // Without a position QTest clicks the middle of the widget, on its text; x 8 lands on the round
  // indicator at its left.
  QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option.height() / 2));
}

int entriesOfWeek(const std::string& log, Integer week) {
  // For week 20 the heading is "20 週目\r\n"; each occurrence in the log counts as one filed week.
  const std::string heading = Str(week) + " 週目\r\n";
  int entries = 0;
  // Each new search starts at at + 1, past the heading just found, so every occurrence is counted
  // once and the loop ends at npos.
  for (std::size_t at = log.find(heading); at != std::string::npos;
       at = log.find(heading, at + 1)) {
    ++entries;
  }
  return entries;
}

}  // namespace

class FormMainTest final : public QObject {
  Q_OBJECT

 private slots:
  // The Japanese setup runs once for the whole suite, before the first case.
  void initTestCase() { UseJapanese(*qApp); }

  void theScreenShowsTheHorseAndTheWeeksChoices() {
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral("Zekra"));
    QVERIFY(screen.isVisible());
    const MainScreen& model = ranch.game.Form1;
    for (const char* label :
         {"lName", "LRank", "LLevel", "LSeiseki", "LRentai", "LTaijyuu", "LNokori", "LST", "LSP",
          "LJyuuba", "LSyougai", "LKigen", "LMyMoney", "LTSetumei", "LKaibaSetumei",
          "LTrainerSetumei", "LabelStable", "LabelPool", "LabelRecorder"}) {
      // The label's name is the failure message, so a blank label is named in the output.
      QVERIFY2(!screen.labelText(label).isEmpty(), label);
    }
    QCOMPARE(screen.labelText("lName"), QString::fromStdString(ranch.horse().Name));
    QCOMPARE(screen.labelText("LKigen"), QString::fromStdString(model.LKigen));
    // The first choices cost 8 for training, as LTSetumei shows, and 4 for feed: 12 in all.
    QCOMPARE(screen.labelText("LCost"), QStringLiteral(" 12"));
    QCOMPARE(screen.labelText("TMain"), shown(model.TMain));
    QCOMPARE(screen.labelText("LTSetumei"), QStringLiteral("主に、持久力と馬体調整。\nCost 8"));
    QCOMPARE(screen.option("Option1", 0).text(), QStringLiteral("ウッドチップ"));
    QCOMPARE(screen.option("Option2", 11).text(), QStringLiteral("シャンパン"));
    QCOMPARE(screen.option("OpTrainer", 5).text(), QStringLiteral("Torimi"));
    QCOMPARE(screen.option("OpTyoukyouRyou", 2).text(), QStringLiteral("一杯"));
    QCOMPARE(screen.option("OpEsaRyou", 1).text(), QStringLiteral("普通"));

    // The first choices are checked; what the ranch does not offer is hidden.
    QVERIFY(screen.option("Option1", 0).isChecked());
    QVERIFY(screen.option("OpTyoukyouRyou", 0).isChecked());
    QVERIFY(screen.option("Option2", 0).isChecked());
    // The feed amount starts on its middle choice, index 1, 普通, where every other group starts on
    // index 0.
    QVERIFY(screen.option("OpEsaRyou", 1).isChecked());
    QVERIFY(screen.option("OpTrainer", 0).isChecked());
    for (int menu : {5, 6, 8}) QVERIFY(!screen.option("Option1", menu).isVisible());
    for (int feed : {10, 11}) QVERIFY(!screen.option("Option2", feed).isVisible());
    for (int trainer = 1; trainer < 6; ++trainer) {
      QVERIFY(!screen.option("OpTrainer", trainer).isVisible());
    }
    QVERIFY(screen.button("Command3").isVisible());
    QVERIFY(!screen.button("Command1").isVisible());
    QVERIFY(!screen.button("ComBuild_0").isVisible());
    QVERIFY(screen.button("ComBuild_7").isVisible());
    QVERIFY(!screen.button("Command5RaceLog").isEnabled());
    QVERIFY(!screen.button("CommandLog").isEnabled());
    QVERIFY(screen.faceTimer().isActive());
    // A tick every 150 ms; later cases count their waits in these ticks.
    QCOMPARE(screen.faceTimer().interval(), 150);
  }

  void theScreenFitsASmallDesktop() {
    ShownRanch ranch;
    // The size it opens at, within 1366×768 less a title bar and a panel.
    const QSize opens = ranch.screen->sizeHint().expandedTo(ranch.screen->minimumSize());
    QVERIFY2(opens.width() <= 1340 && opens.height() <= 700,
             qPrintable(QStringLiteral("%1×%2").arg(opens.width()).arg(opens.height())));
    QCOMPARE(ranch.screen->size(), opens);
  }

  void aClickedOptionRunsItsRuleAndTheRulesChoicesArePaintedOnly() {
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    const CareSelection& care = ranch.game.CareSelection;
    QRadioButton& easy = screen.option("OpTyoukyouRyou", 0);
    QRadioButton& strong = screen.option("OpTyoukyouRyou", 1);
    // The spies show that a choice the rules move is set without a clicked signal, so no handler
    // runs a second time for it.
    QSignalSpy easyClicks(&easy, &QAbstractButton::clicked);
    QSignalSpy strongClicks(&strong, &QAbstractButton::clicked);

    // 坂道 withdraws 馬なり and moves the intensity to 強め.
    clickOption(screen.option("Option1", 3));
    QCOMPARE(care.TrainingChoice, 3);
    // 坂道's cost 16 plus the first feed's 4.
    QCOMPARE(screen.labelText("LCost"), QStringLiteral(" 20"));
    QCOMPARE(screen.labelText("LTSetumei"), QStringLiteral("速さを重点的に鍛えます。\nCost 16"));
    QCOMPARE(care.IntensityChoice, 1);
    QVERIFY(strong.isChecked());
    QVERIFY(!easy.isVisible());
    // Neither intensity button emitted clicked: the rule checked 強め itself.
    QCOMPARE(easyClicks.count(), 0);
    QCOMPARE(strongClicks.count(), 0);

    // A choice the rules make is painted, not clicked: no rule runs for it.
    ranch.game.CareSelection.TrainingChoice = 4;
    screen.render();
    QVERIFY(screen.option("Option1", 4).isChecked());
    QCOMPARE(screen.labelText("LTSetumei"), QStringLiteral("速さを重点的に鍛えます。\nCost 16"));

    clickOption(screen.option("Option2", 2));  // イチゴ
    QCOMPARE(care.FeedChoice, 2);
    QCOMPARE(screen.labelText("LKaibaSetumei"), QStringLiteral("主に疲れを取ります。Cost6"));
    // 16 for 坂道 and 6 for イチゴ make 22, the feed's 6 replacing the first feed's 4.
    QCOMPARE(screen.labelText("LCost"), QStringLiteral(" 22"));
    clickOption(screen.option("OpEsaRyou", 2));
    QCOMPARE(care.FeedAmountChoice, 2);
    clickOption(screen.option("OpTyoukyouRyou", 2));
    QCOMPARE(care.IntensityChoice, 2);
  }

  void decidingShowsTheReportAndTheWeekAdvancesAfterThePause() {
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    DuringPause seen;
    bool pressedLockedButtons = false;
    // A zero-delay timer fires at the first turn of the event loop, which is the pause the click
    // below enters.
    QTimer::singleShot(0, &screen, [&] {
      seen = look(ranch);
      // Off while the week waits: nothing opens.
      screen.button("Command7").click();
      // Command7 opens the load screen and Command5 the Form3 screen, as the button table below
      // shows; both are pressed while disabled.
      screen.button("Command5").click();
      pressedLockedButtons = true;
    });
    // Returns only after the pause has ended and the week has advanced by itself.
    screen.button("Command3").click();

    QVERIFY(seen.inPause);
    QVERIFY(!seen.report.isEmpty());
    QCOMPARE(seen.report, shown(ranch.game.LastWeek.report));
    QVERIFY(seen.okShown);
    QVERIFY(!seen.decideShown);
    QVERIFY(!seen.loadEnabled);
    QVERIFY(!seen.resetEnabled);
    QVERIFY(pressedLockedButtons);
    // The disabled buttons opened nothing.
    QVERIFY(!ranch.loaded(Screen::FormLoad));
    QVERIFY(!ranch.loaded(Screen::Form3));

    // The week advanced by itself: filed, advised, saved.
    QCOMPARE(ranch.horse().GameTime, kWeek + 1);
    QCOMPARE(entriesOfWeek(ranch.horse().TrainingLog, kWeek), 1);
    QCOMPARE(screen.labelText("TMain"), shown(ranch.game.Form1.TMain));
    // The decided week's report has been replaced by the next week's text.
    QVERIFY(screen.labelText("TMain") != seen.report);
    // 180 weeks left at the start, one fewer after the week: 179.
    QCOMPARE(screen.labelText("LNokori"), QString::number(200 - kWeek - 1));
    const std::optional<ZekraRecord> saved = ranch.autosaved();
    QVERIFY(saved);
    QCOMPARE(saved->GameTime, kWeek + 1);
    QVERIFY(screen.button("Command3").isVisible());
    QVERIFY(!screen.button("Command1").isVisible());
    QVERIFY(screen.button("Command7").isEnabled());
    QVERIFY(screen.button("Command5").isEnabled());
  }

  void okDuringThePauseAdvancesTheWeekOnce_data() {
    QTest::addColumn<bool>("byEnter");
    // The case runs twice, once by clicking OK and once by pressing Enter.
    QTest::newRow("the OK button") << false;
    QTest::newRow("the Enter key") << true;
  }

  void okDuringThePauseAdvancesTheWeekOnce() {
    QFETCH(bool, byEnter);
    ShownRanch ranch;
    ranch.host.setPauseScale(0.25);  // half a second to press "OK" in
    FormMain& screen = *ranch.screen;
    DuringPause seen;
    // 20 ms in, the pause has begun and OK is shown.
    QTimer::singleShot(20, &screen, [&] {
      seen = look(ranch);
      if (byEnter) {
        // Enter goes to the screen, which answers it with the button on show, here OK.
        QTest::keyClick(&screen, Qt::Key_Return);
      } else {
        screen.button("Command1").click();
      }
    });
    if (byEnter) {
      QTest::keyClick(&screen, Qt::Key_Return);  // "決定", the button shown
    } else {
      screen.button("Command3").click();
    }

    QVERIFY(seen.inPause);
    QVERIFY(seen.okShown);
    QCOMPARE(ranch.horse().GameTime, kWeek + 1);
    QCOMPARE(entriesOfWeek(ranch.horse().TrainingLog, kWeek), 1);
    // No heading for week 21: OK advanced once, and the end of the pause did not advance a second
    // time.
    QCOMPARE(entriesOfWeek(ranch.horse().TrainingLog, kWeek + 1), 0);
    // Back to 0 once the advance is done, where -1 marked the pause.
    QCOMPARE(ranch.game.Form1.AutoAdvance, 0);
    QVERIFY(screen.button("Command3").isVisible());
  }

  void aDoubleClickOrAHeldEnterDoesNotSkipTheReport() {
    ShownRanch ranch;
    ranch.host.setPauseScale(0.25);
    FormMain& screen = *ranch.screen;
    bool stillWaiting = false;
    QTimer::singleShot(20, &screen, [&] {
      // The second half of a double-click on "決定" lands on "OK".
      QPushButton& ok = screen.button("Command1");
      const QPointF at = QRectF(ok.rect()).center();
      // Qt's double-click sequence is press, release, double-click, release; only the second half
      // is sent here, straight to OK.
      QMouseEvent second(QEvent::MouseButtonDblClick, at, ok.mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&ok, &second);
      QMouseEvent release(QEvent::MouseButtonRelease, at, ok.mapToGlobal(at), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&ok, &release);
      // The final true marks the press as auto-repeated, as a held key sends it.
      QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
      QApplication::sendEvent(&screen, &held);
      // Read at once, still inside the pause: neither event may have ended it.
      stillWaiting = ranch.game.Form1.AutoAdvance == -1;
    });
    screen.button("Command3").click();
    QVERIFY(stillWaiting);
    // The week still advanced, once, when the pause ran out.
    QCOMPARE(ranch.horse().GameTime, kWeek + 1);
    QCOMPARE(entriesOfWeek(ranch.horse().TrainingLog, kWeek + 1), 0);
  }

  void theFaceCyclesItsPicturesAndFollowsTheMood() {
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    // A mood of 90 is expected to bring the cheerful pictures 1 to 3.
    ranch.horse().Mood = 90;
    std::vector<int> pictures;
    QVERIFY(test::waitUntil(
        [&] {
          const int picture = screen.face().picture();
          // Only changes are kept, so several ticks on one picture count once; the wait ends at
          // seven changes.
          if (pictures.empty() || pictures.back() != picture) pictures.push_back(picture);
          return pictures.size() >= 7;
        },
        10'000));
    // The cheerful pictures, back and forth: 1, 2, 3, 2, 1 ...
    pictures.erase(pictures.begin());  // the picture of the mood before
    for (std::size_t k = 1; k < pictures.size(); ++k) {
      QVERIFY(pictures[k] >= 1 && pictures[k] <= 3);
      // Neighbours differ by exactly one: the face steps back and forth instead of jumping, say,
      // from 3 to 1.
      QCOMPARE(std::abs(pictures[k] - pictures[k - 1]), 1);
    }
    QVERIFY(std::count(pictures.begin(), pictures.end(), 1) >= 1);
    QVERIFY(std::count(pictures.begin(), pictures.end(), 3) >= 1);

    ranch.horse().Mood = 20;
    // At mood 20 the face settles among pictures 7 to 9.
    QVERIFY(test::waitUntil([&] { return screen.face().picture() >= 7; }, 10'000));
    QVERIFY(screen.face().picture() <= 9);

    // A press on the face reads the mood at once.
    ranch.horse().Mood = 60;
    // The press must update FaceState right away, without waiting for a tick.
    QTest::mousePress(&screen.face(), Qt::LeftButton);
    QCOMPARE(ranch.horse().FaceState, 3);
    QTest::mouseRelease(&screen.face(), Qt::LeftButton);
  }

  void closingAsksAndNoKeepsEverything_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("the close box") << false;
    QTest::newRow("Zekraを終了") << true;
  }

  void closingAsksAndNoKeepsEverything() {
    QFETCH(bool, byMenu);
    ShownRanch ranch;
    // Quits through the menu item or the window's close box, as the data row chose.
    const auto quit = [&] {
      if (byMenu) {
        ranch.screen->menuItem("mnuEndZekra").trigger();
      } else {
        ranch.screen->close();
      }
    };
    test::SeenBox seen;
    // Armed before quit() because the box is modal and quit() returns only after it is answered.
    test::answerNextBox(QMessageBox::No, &seen);
    quit();
    QVERIFY(seen.answered);
    QCOMPARE(seen.text, QStringLiteral("Zekraを本当に終了しますか？"));
    // Yes is the default button, so Enter in the box would quit.
    QVERIFY(seen.yesIsDefault);
    QVERIFY(ranch.screen->isVisible());
    QVERIFY(!ranch.host.gameOver());
    QVERIFY(!ranch.game.Ending);
    // Answering No leaves the face timer running.
    QVERIFY(ranch.screen->faceTimer().isActive());

    test::answerNextBox(QMessageBox::Yes);
    quit();
    // Yes ends the game and writes the autosave with the current horse.
    QVERIFY(ranch.host.gameOver());
    const std::optional<ZekraRecord> saved = ranch.autosaved();
    QVERIFY(saved);
    QCOMPARE(saved->Name, ranch.horse().Name);
    // The screen goes away through the event loop, so QTRY_VERIFY keeps processing events until
    // the pointer is null.
    QTRY_VERIFY(ranch.screen.isNull());
  }

  void closingWhileTheWeekWaitsEndsTheGameThere() {
    ShownRanch ranch;
    ranch.host.setPauseScale(0.25);
    // Fires inside the pause the click below enters, and quits from there.
    QTimer::singleShot(20, [&ranch] {
      test::answerNextBox(QMessageBox::Yes);
      ranch.screen->close();
    });
    ranch.screen->button("Command3").click();
    // The game ended while the click was still in its pause.
    QVERIFY(ranch.host.gameOver());
    QCOMPARE(ranch.horse().GameTime, kWeek);  // the turn stopped in its pause
    QTRY_VERIFY(ranch.screen.isNull());
  }

  void eachButtonOpensItsScreen_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("opens");
    QTest::addColumn<bool>("ranchStays");
    // The Screen value is stored as an int in the data table and cast back in the case.
    const auto row = [](const char* control, Screen screen, bool ranchStays) {
      QTest::newRow(control) << QString::fromUtf8(control) << static_cast<int>(screen)
                             << ranchStays;
    };
    row("Command4", Screen::FormRaceMap, true);
    row("Command5RaceLog", Screen::FormRaceLog, true);
    row("CommandLog", Screen::Dialog, true);
    row("c", Screen::FormLegendry, true);
    row("Command8", Screen::frmOptions, true);
    row("ComT", Screen::frmOptions, true);
    row("Command6", Screen::FormSave, true);
    row("Command7", Screen::FormLoad, true);
    row("Command2", Screen::FormNewGame, true);
    // Only these two rows expect the ranch to be hidden once their screen opens.
    row("Command5", Screen::Form3, false);
    row("mnuBokujyouCreate", Screen::FormNewGame, false);
  }

  void eachButtonOpensItsScreen() {
    QFETCH(QString, control);
    QFETCH(int, opens);
    QFETCH(bool, ranchStays);
    ShownRanch ranch;
    // Without it the two record buttons stay disabled, as the first case shows, and the enabled
    // check below would fail.
    ranch.horse().Facilities.Recorder = 2;  // both records kept
    // The model is recomputed from the changed facilities and repainted before any button is
    // pressed.
    MainShow(ranch.game);
    ranch.screen->render();
    const QByteArray name = control.toUtf8();
    // Controls whose names start with mnu are menu actions, not buttons.
    if (control.startsWith(QStringLiteral("mnu"))) {
      ranch.screen->menuItem(name.constData()).trigger();
    } else {
      QPushButton& button = ranch.screen->button(name.constData());
      QVERIFY(button.isEnabled());
      button.click();
    }
    QVERIFY(ranch.loaded(static_cast<Screen>(opens)));
    QCOMPARE(ranch.screen->isVisible(), ranchStays);
    if (control == QStringLiteral("c")) {
      // Opening it also switches the ranch music to the farewell track.
      QCOMPARE(ranch.ranchPlayer.url(), MusicPath(ranch.game, track::kFarewell));
    }
  }

  void anOfferedFacilityIsBuiltAndItsMenuAppears() {
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    ranch.game.Form1.ComBuild[1] = true;  // as a race win offers the pool
    screen.render();
    QVERIFY(screen.button("ComBuild_1").isVisible());
    // The offered facility's button reads 増資, while ComBuild_7 keeps 依頼.
    QCOMPARE(screen.button("ComBuild_1").text(), QStringLiteral("増資"));
    QCOMPARE(screen.button("ComBuild_7").text(), QStringLiteral("依頼"));
    QVERIFY(!screen.option("Option1", 8).isVisible());

    screen.button("ComBuild_1").click();
    // Building raises the pool to level 1, which brings in menu 8 and takes the offer away.
    QCOMPARE(ranch.horse().Facilities.Pool, 1);
    QVERIFY(screen.option("Option1", 8).isVisible());
    QVERIFY(!screen.button("ComBuild_1").isVisible());
    QCOMPARE(screen.labelText("LabelPool"), QStringLiteral("小規模"));
    QCOMPARE(screen.labelText("LMyMoney"), QString::fromStdString(ranch.game.Form1.LMyMoney));
    // The report names the 1000 GP the pool cost.
    QCOMPARE(screen.labelText("TMain"), QStringLiteral(" 1000GPかけてプールを新築しました！！"));
  }

  void theRunningStyleAndTheSexMark_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("litBox");
    QTest::addColumn<QColor>("colour");
    // Styles below 0 or above 3 light the nearest end box in light green; styles 0 and 2 light
    // their own box in red.
    QTest::newRow("-1: the first box, light green") << -1 << 0 << QColor(192, 255, 192);
    QTest::newRow("0: the first box, red") << 0 << 0 << QColor(255, 0, 0);
    QTest::newRow("2: the third box, red") << 2 << 2 << QColor(255, 0, 0);
    QTest::newRow("4: the last box, light green") << 4 << 3 << QColor(192, 255, 192);
  }

  void theRunningStyleAndTheSexMark() {
    QFETCH(int, style);
    QFETCH(int, litBox);
    QFETCH(QColor, colour);
    ShownRanch ranch;
    ranch.horse().RunningStyle = static_cast<Integer>(style);
    // Only the style-2 row uses Sex 1, so both sex marks are checked across the rows.
    ranch.horse().Sex = static_cast<Integer>(style == 2 ? 1 : 0);
    MainShow(ranch.game);
    ranch.screen->render();
    // Boxes that are not lit keep the screen's button colour.
    const QColor buttonFace = ranch.screen->palette().color(QPalette::Button);
    for (int box = 0; box < 4; ++box) {
      const auto* picture =
          ranch.screen->findChild<QWidget*>(QStringLiteral("Picture7_%1").arg(box));
      QCOMPARE(picture->palette().color(QPalette::Window), box == litBox ? colour : buttonFace);
    }
    QCOMPARE(ranch.screen->labelText("SexMark"),
             style == 2 ? QStringLiteral("牝") : QStringLiteral("牡"));
  }

  // Among the last cases: the second answer it keeps ready for a message
  // that should not come stays waiting afterwards.
  void aFaceThatCannotBeWorkedOutStandsStillAfterOneMessage() {
    ShownRanch ranch;
    ranch.horse().FaceState = 32767;  // a damaged file: the next frame overflows
    std::vector<test::SeenBox> seen;
    // Two answers are armed and only one should be used; the second stays waiting, as the comment
    // above says.
    test::answerNextBoxes({QMessageBox::Ok, QMessageBox::Ok}, &seen);
    QVERIFY(test::waitUntil([&] { return seen.size() == 1; }, 5000));
    QTest::qWait(600);  // four ticks of the face timer
    // Still one box after four ticks: the face stood still instead of raising the error on each
    // tick.
    QCOMPARE(seen.size(), std::size_t{1});
    // Touching the face works it out from the mood again, and it moves on.
    TouchFace(ranch.game);
    ranch.screen->render();
    const Integer before = ranch.game.Form1.FacePicture;
    // A changed picture shows the face timer moving again.
    QVERIFY(test::waitUntil([&] { return ranch.game.Form1.FacePicture != before; }, 5000));
  }

  // With ZEKRA_SCREENSHOTS set to a folder, pictures of the screen for a
  // person to look at.
  void screenshots() {
    const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
    // Skipped unless a folder is given.
    if (folder.isEmpty()) QSKIP("ZEKRA_SCREENSHOTS is not set");
    QDir().mkpath(folder);
    ShownRanch ranch;
    FormMain& screen = *ranch.screen;
    // The foal's first week, with the words on its character.
    ranch.horse().GameTime = 0;
    ranch.horse().WeeksLeft = 200;
    MainShow(ranch.game);
    WeekMes(ranch.game, 0);
    screen.render();
    screen.grab().save(folder + QStringLiteral("/ranch-week0.png"));

    // A horse in mid-career with every facility, trainer and offer.
    ZekraRecord& horse = ranch.horse();
    horse.GameTime = 120;
    horse.WeeksLeft = 80;
    horse.Class = 6;
    horse.Firsts = 4;
    horse.Seconds = 3;
    horse.Thirds = 1;
    horse.Unplaced = 6;
    horse.Prize = Number::ofWhole(12800);
    horse.Money = Number::ofWhole(23456);
    horse.Affection = Number::ofDouble(64.0);
    horse.RunningStyle = 1;
    horse.Mood = 95;
    Facilities& ranchFacilities = horse.Facilities;
    ranchFacilities.Stable = 3;
    ranchFacilities.Pool = 3;
    ranchFacilities.SpecialTraining = 2;
    ranchFacilities.ObstacleEquipment = 1;
    ranchFacilities.RecreationEquipment = 2;
    ranchFacilities.HotSpringEquipment = 1;
    ranchFacilities.BreedingStaff = 2;
    ranchFacilities.Recorder = 2;
    MainShow(ranch.game);
    // Offers the rewards of a race win, every build offer but the last, and training 8, all in the
    // model before one repaint.
    OfferRaceWinRewards(ranch.game, 7);
    ranch.game.Form1.ComBuild = {true, true, true, true, true, true, true, false};
    SelectTraining(ranch.game, 8);
    screen.render();
    // Lets the face timer run a few ticks before the grab.
    QTest::qWait(400);
    screen.grab().save(folder + QStringLiteral("/ranch-career.png"));

    // Grabbed inside the pause the click enters, so the picture shows the week's report.
    QTimer::singleShot(0, &screen,
                       [&] { screen.grab().save(folder + QStringLiteral("/ranch-report.png")); });
    screen.button("Command3").click();

    horse.Mood = 10;
    QTest::qWait(400);
    screen.grab().save(folder + QStringLiteral("/ranch-gloomy.png"));
    screen.resize(1280, 700);  // as large as a 1366 × 768 desktop allows
    QTest::qWait(200);
    screen.grab().save(folder + QStringLiteral("/ranch-wide.png"));

    // Nine faces in a 3-by-3 grid of 96-pixel squares set 104 pixels apart after an 8-pixel
    // margin: 3 × 104 + 8 = 320 pixels square.
    QImage faces(3 * 104 + 8, 3 * 104 + 8, QImage::Format_ARGB32);
    faces.fill(Qt::white);
    QPainter painter(&faces);
    for (int picture = 1; picture <= 9; ++picture) {
      // Picture 5 goes to column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1, so its square starts at
      // 8 + 104 = 112 both ways.
      PaintFace(painter,
                QRectF(8 + ((picture - 1) % 3) * 104, 8 + ((picture - 1) / 3) * 104, 96, 96),
                picture);
    }
    painter.end();
    faces.save(folder + QStringLiteral("/ranch-faces.png"));
  }
};

}  // namespace zekra::ui

// Creates the QApplication and runs every private slot above as a test case.
QTEST_MAIN(zekra::ui::FormMainTest)
#include "form_main_test.moc"
