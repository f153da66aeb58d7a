#include "ui/form_foal.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foal/foal_creation.h"
#include "foal/new_ranch.h"
#include "game/game.h"
#include "message_boxes.h"
#include "ui/form_new_game.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"

namespace zekra::ui {
namespace {

// The ranch and the race table, which the foal screen hands over to, as
// plain windows whose showing and hiding the test can see.
class StandInScreen final : public QWidget, public ScreenView {
 public:
  // The host shows and hides this widget itself, so shown() can tell whether the foal screen
  // handed over to it.
  QWidget& window() override { return *this; }
  void render() override {}
};

// A game with the foal screen and the new-ranch dialog on the Qt host.
struct FoalGame {
  // The default seed gives every test the same random start. Members are built in declaration
  // order, so data, rng, ranch and race already exist when host and game use them here.
  explicit FoalGame(std::uint64_t seed = 7)
      : rng(seed),
        host(ranch, race),
        game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    for (Screen screen : {Screen::Form1, Screen::FormRaceMap}) {
      host.registerScreen(screen, [] { return std::make_unique<StandInScreen>(); });
    }
    // The host calls this each time it loads Form3, so every NewFoal gets a fresh FormFoal with
    // its URL opener replaced.
    host.registerScreen(Screen::Form3, [this] {
      auto screen = std::make_unique<FormFoal>(game, host);
      screen->setUrlOpener([this](const QUrl& url) {
        opened.push_back(url);
        // The opener records every URL and opens nothing; its answer is browserAnswers, which a
        // test sets to false to act as a desktop without a browser.
        return browserAnswers;
      });
      return screen;
    });
    host.registerScreen(Screen::FormNewGame,
                        [this] { return std::make_unique<FormNewGame>(game, host); });
  }

  // Null when Form3 is not loaded, so callers that dereference it rely on NewFoal having run.
  FormFoal* foal() const { return dynamic_cast<FormFoal*>(host.view(Screen::Form3)); }
  // Null covers both a screen that is not loaded and one that is loaded but hidden.
  QWidget* shown(Screen screen) const {
    ScreenView* view = host.view(screen);
    return view && view->window().isVisible() ? &view->window() : nullptr;
  }
  // Unlike shown(), a loaded screen counts here even while hidden, which is how the tests tell an
  // unloaded screen from a hidden one.
  bool loaded(Screen screen) const {
    const std::vector<Screen> screens = host.loadedScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  template <typename Control>
  Control& control(const char* name) const {
    // Searches every descendant of the foal screen by object name. A missing name aborts the whole
    // run through qFatal rather than failing one test.
    auto* found = foal()->findChild<Control*>(QString::fromUtf8(name));
    if (!found) qFatal("no control %s", name);
    return *found;
  }

  // Declared first so its path is valid when game is constructed from it.
  QTemporaryDir data;
  SeededRng rng;
  SilentPlayer ranch;
  SilentPlayer race;
  QtHost host;
  Game game;
  // Every URL the foal screen asked to open, in order.
  std::vector<QUrl> opened;
  bool browserAnswers = true;
};

bool endsWith(const std::string& text, const std::string& end) {
  // The size check comes first so the subtraction cannot wrap. For "Sound/bgm1.mid" and "bgm1.mid"
  // the comparison starts at 14 − 8 = 6.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Japanese comes into the name box through the input method, which commits
// what the player composed.
void typeInto(QLineEdit& box, const QString& text) {
  // A commit-only event enters the text through the line edit's own input handling, so a selection
  // is replaced and the length limit applies as for typed text.
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(&box, &commit);
}

// Whether a control lies wholly inside its window.
bool insideWindow(const QWidget& control) {
  const QWidget& window = *control.window();
  // Maps the control's top-left corner into window coordinates and builds its full rectangle
  // there. contains() is true only when every edge lies within the window's rect, whose origin is
  // 0,0.
  const QRect placed(control.mapTo(&window, QPoint(0, 0)), control.size());
  return window.rect().contains(placed);
}

// Saves a picture of a window when ZEKRA_SCREENSHOTS names a folder.
void picture(QWidget& window, const char* name) {
  // Without the variable nothing is written. The result of save() is not checked, so a picture
  // that cannot be written never fails a test.
  const char* folder = std::getenv("ZEKRA_SCREENSHOTS");
  if (!folder) return;
  window.grab().save(QString::fromUtf8(folder) + "/" + QString::fromUtf8(name) + ".png");
}

}  // namespace

class FormFoalTest final : public QObject {
  Q_OBJECT

 private slots:
  // Walks the whole title, naming, questions and OK path, then checks the new horse and the
  // hand-over to the ranch.
  void aFoalIsNamedAnsweredAndHandedToTheRanch() {
    FoalGame g;
    NewFoal(g.game);
    QPointer<FormFoal> foal = g.foal();
    QVERIFY(foal && foal->isVisible());
    QCOMPARE(foal->windowTitle(), QStringLiteral("Zekra"));
    // The title page shows Picture2 alone: no name box, and the ranch is not yet shown.
    QVERIFY(g.control<QWidget>("Picture2").isVisible());
    QVERIFY(!g.control<QLineEdit>("TName").isVisible());
    QVERIFY(!g.shown(Screen::Form1));
    picture(*foal, "foal-title");

    g.control<QPushButton>("Command2").click();  // 初めから
    QVERIFY(!g.control<QWidget>("Picture2").isVisible());
    QLineEdit& name = g.control<QLineEdit>("TName");
    QVERIFY(name.isVisible());
    QCOMPARE(name.text(), QString::fromStdString(g.game.MyZekra.Name));  // the offered name
    QVERIFY(!name.text().isEmpty());
    QCOMPARE(g.control<QLabel>("Label2").text(),
             QStringLiteral("子馬が産まれました！！ぜひ、名前を決めてあげてください。"));
    QVERIFY(!g.control<QLabel>("LQ").isVisible());
    QCOMPARE(foal->focusWidget(), &name);
    QVERIFY(name.hasSelectedText());  // typing replaces the offered name

    // The name goes straight into MyZekra.Name as it is committed, before any confirmation.
    typeInto(name, QStringLiteral("ハヤテノカゼ"));
    QCOMPARE(g.game.MyZekra.Name, std::string("ハヤテノカゼ"));
    picture(*foal, "foal-naming");

    // Enter in the name box goes on to the questions.
    QTest::keyClick(&name, Qt::Key_Return);
    // Holds the question numbers actually shown, which may skip some. The last question is
    // answered after the loop, because reaching kQuestionCount swaps Command1 for COk.
    std::vector<Integer> seen;
    while (g.game.Form3.QuestionNo < kQuestionCount) {
      const Integer q = g.game.Form3.QuestionNo;
      seen.push_back(q);
      QVERIFY(!name.isVisible());
      QVERIFY(g.control<QLabel>("LQ").isVisible());
      QCOMPARE(g.control<QLabel>("Label2").text(), QString::fromStdString(g.game.Form3.Label2));
      QVERIFY(g.control<QRadioButton>("Option1_0").isChecked());  // answer 0 until chosen
      QVERIFY(g.control<QPushButton>("Command1").isVisible());
      QVERIFY(!g.control<QPushButton>("COk").isVisible());
      QCOMPARE(foal->focusWidget(), &g.control<QPushButton>("Command1"));
      if (seen.size() == 1) picture(*foal, "foal-question");
      // Even questions take answer 2 and odd ones answer 1, so a question that was answered can be
      // told from a skipped one, which keeps 0. For example q = 4 picks Option1_2, whose caption
      // is Option1Captions[2].
      auto& option = g.control<QRadioButton>(q % 2 == 0 ? "Option1_2" : "Option1_1");
      QCOMPARE(option.text(), QString::fromStdString(g.game.Form3.Option1Captions[q % 2 ? 1 : 2]));
      QTest::mouseClick(&option, Qt::LeftButton);
      QVERIFY(option.isChecked());
      QCOMPARE(static_cast<int>(g.game.Form3.Answers[static_cast<std::size_t>(q)]),
               q % 2 == 0 ? 2 : 1);
      g.control<QPushButton>("Command1").click();  // 次へ
      // Only a rise is required, since the next question can jump ahead.
      QVERIFY(g.game.Form3.QuestionNo > q);
    }
    QVERIFY(seen.size() >= 3 && seen.size() <= 9);
    QVERIFY(!g.control<QPushButton>("Command1").isVisible());
    QPushButton& ok = g.control<QPushButton>("COk");
    QVERIFY(ok.isVisible());
    QVERIFY(ok.isDefault());
    QTest::mouseClick(&g.control<QRadioButton>("Option1_3"), Qt::LeftButton);
    // The final page writes its answer into slot 10 of Answers.
    QCOMPARE(static_cast<int>(g.game.Form3.Answers[10]), 3);
    picture(*foal, "foal-last-question");

    // OK creates the horse with 200 weeks left and 1000 in money.
    ok.click();
    const ZekraRecord& horse = g.game.MyZekra;
    QCOMPARE(horse.Name, std::string("ハヤテノカゼ"));
    QCOMPARE(static_cast<int>(horse.WeeksLeft), 200);
    QCOMPARE(horse.Money.value(), 1000.0);
    QVERIFY(horse.Speed > 0 && horse.Stamina > 0);
    // Questions jumped over keep answer 0.
    for (Integer q = 1; q < kQuestionCount; ++q) {
      const bool answered = std::find(seen.begin(), seen.end(), q) != seen.end();
      QCOMPARE(static_cast<int>(g.game.Form3.Answers[static_cast<std::size_t>(q)]),
               answered ? (q % 2 == 0 ? 2 : 1) : 0);
    }
    // The foal screen is unloaded once the ranch takes over. The widget itself may be deleted
    // later in the event loop, so QTRY_VERIFY polls for the pointer to clear.
    QVERIFY(!g.loaded(Screen::Form3));
    QVERIFY(g.shown(Screen::Form1));
    QVERIFY(g.shown(Screen::FormRaceMap));
    // The ranch's music replaces the title page's spring02.mid.
    QVERIFY(endsWith(g.ranch.url(), "bgm1.mid"));
    QTRY_VERIFY(foal.isNull());
  }

  // Twelve characters are committed and the box keeps the first ten. Clearing the box then empties
  // both MyZekra.Name and Form3.TName instead of putting back the offered name.
  void theNameBoxHoldsTenCharactersAndAnEmptyNameIsKept() {
    FoalGame g;
    NewFoal(g.game);
    g.control<QPushButton>("Command2").click();
    QLineEdit& name = g.control<QLineEdit>("TName");
    name.selectAll();
    typeInto(name, QStringLiteral("アイウエオカキクケコサシ"));
    QCOMPARE(name.text(), QStringLiteral("アイウエオカキクケコ"));
    QCOMPARE(g.game.MyZekra.Name, std::string("アイウエオカキクケコ"));
    name.selectAll();
    QTest::keyClick(&name, Qt::Key_Backspace);
    QCOMPARE(g.game.MyZekra.Name, std::string());
    QCOMPARE(g.game.Form3.TName, std::string());
  }

  // MusicOn is 0 when off and -1 when on. Switching off empties the player's URL, and switching on
  // starts spring02.mid again.
  void theMusicSwitchFlipsItsCaptionAndTheMusic() {
    FoalGame g;
    NewFoal(g.game);
    QPushButton& music = g.control<QPushButton>("Command4");
    QCOMPARE(music.text(), QStringLiteral("音楽 ON"));
    QVERIFY(endsWith(g.ranch.url(), "spring02.mid"));
    music.click();
    QCOMPARE(music.text(), QStringLiteral("音楽 OFF"));
    QCOMPARE(static_cast<int>(g.game.MusicOn), 0);
    QCOMPARE(g.ranch.url(), std::string());
    music.click();
    QCOMPARE(music.text(), QStringLiteral("音楽 ON"));
    QCOMPARE(static_cast<int>(g.game.MusicOn), -1);
    QVERIFY(endsWith(g.ranch.url(), "spring02.mid"));

    // A new foal screen shows the switch as it was left.
    music.click();
    // The switch state lives in game.MusicOn, so a new screen reads OFF from it.
    NewFoal(g.game);
    QCOMPARE(g.control<QPushButton>("Command4").text(), QStringLiteral("音楽 OFF"));
  }

  // The manual is a local index.html that must exist; opening it leaves the title page as it was.
  void theHomePageButtonOpensTheManual() {
    FoalGame g;
    NewFoal(g.game);
    g.control<QPushButton>("Command5").click();
    QCOMPARE(g.opened.size(), 1U);
    const QUrl& url = g.opened.front();
    QVERIFY(url.isLocalFile());
    const std::filesystem::path manual = url.toLocalFile().toStdString();
    QVERIFY(std::filesystem::is_regular_file(manual));
    QCOMPARE(QString::fromStdString(manual.filename().string()), QStringLiteral("index.html"));
    // Nothing in the game changes: the title page stays.
    QVERIFY(g.control<QWidget>("Picture2").isVisible());

    // The manual stands on its own: every picture and page it refers to lies
    // beside it, and it sends the player nowhere else.
    QFile page(url.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Captures each src or href value that does not begin with "#", which skips links within the
    // page. For href="pics/a.png" it captures pics/a.png.
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#][^\"]*)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
      const QString target = match.captured(1);
      // A colon marks a scheme or a drive, so only relative paths pass; each one must then be a
      // file beside the manual.
      QVERIFY2(!target.contains(QStringLiteral(":")), qPrintable(target));
      QVERIFY2(std::filesystem::is_regular_file(manual.parent_path() / target.toStdString()),
               qPrintable(target));
      if (target.endsWith(QStringLiteral(".png"))) ++pictures;
    }
    QVERIFY(pictures > 0);

    // A desktop without a browser says so instead of doing nothing.
    g.browserAnswers = false;
    test::SeenBox seen;
    test::answerNextBox(QMessageBox::Ok, &seen);
    g.control<QPushButton>("Command5").click();
    QVERIFY(seen.answered);
    QVERIFY(seen.text.startsWith(QStringLiteral("説明書を開けませんでした。")));
    QCOMPARE(g.opened.size(), 2U);
  }

  // The load screen is a stand-in here: it takes a horse back or is closed.
  void continuingTakesAStabledHorseOrReturnsToTheTitle_data() {
    QTest::addColumn<bool>("horseTaken");
    QTest::newRow("a horse taken back") << true;
    QTest::newRow("closed without one") << false;
  }

  // The single-shot timer runs inside the load screen's modal wait opened by "続きから". It records
  // whether the foal screen was hidden, sets the horse's name, week and SlotLoaded when a horse is
  // taken back, then unloads the load screen to end the wait.
  void continuingTakesAStabledHorseOrReturnsToTheTitle() {
    QFETCH(bool, horseTaken);
    FoalGame g;
    g.host.registerScreen(Screen::FormLoad, [] { return std::make_unique<StandInScreen>(); });
    NewFoal(g.game);
    QPointer<FormFoal> foal = g.foal();
    bool foalHidden = false;
    QTimer::singleShot(20, [&] {
      foalHidden = foal && !foal->isVisible() && g.shown(Screen::FormLoad);
      if (horseTaken) {
        g.game.MyZekra.Name = "クルージングブルー";
        g.game.MyZekra.GameTime = 80;
        g.game.SlotLoaded = -1;
      }
      g.host.unloadScreen(Screen::FormLoad);
    });
    g.control<QPushButton>("Command3").click();  // 続きから
    // True only if, at the timer's firing, the foal screen was hidden and the load screen shown.
    QVERIFY(foalHidden);
    QVERIFY(!g.loaded(Screen::FormLoad));
    if (horseTaken) {
      QVERIFY(!g.loaded(Screen::Form3));
      QVERIFY(g.shown(Screen::Form1));
      // A horse taken back leads to the ranch with this welcome in the main text.
      QCOMPARE(g.game.Form1.TMain, std::string("また貴方にあえて嬉しそうです！"));
      QTRY_VERIFY(foal.isNull());
    } else {
      QVERIFY(foal && foal->isVisible());
      QVERIFY(g.control<QWidget>("Picture2").isVisible());
      QVERIFY(!g.shown(Screen::Form1));
      QVERIFY(endsWith(g.ranch.url(), "spring02.mid"));
    }
  }

  // Four ways out of the dialog; only "作成" (Command1) starts a new foal.
  void theNewRanchDialogCreatesOrKeepsTheRanch_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("newFoal");
    QTest::newRow("作成") << "Command1" << true;
    QTest::newRow("継続") << "Command2" << false;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "Escape" << false;
  }

  // The ranch is set up with a horse and a report and shown modeless first, so the test can see
  // the dialog hide it and then either restore it or replace it with a foal.
  void theNewRanchDialogCreatesOrKeepsTheRanch() {
    QFETCH(QString, how);
    QFETCH(bool, newFoal);
    FoalGame g;
    g.game.MyZekra.Name = "アメニモマケズ";
    g.game.MyZekra.GameTime = 50;
    g.game.Form1.TMain = "今週の報告";
    g.host.showScreen(Screen::Form1, ShowMode::Modeless);
    g.host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);

    QString title;
    bool ranchHidden = false;
    QTimer::singleShot(20, [&] {
      QWidget& dialog = g.host.view(Screen::FormNewGame)->window();
      title = dialog.windowTitle();
      // Checked from inside the dialog's modal wait, while the dialog is up.
      ranchHidden = !g.shown(Screen::Form1) && !g.shown(Screen::FormRaceMap);
      picture(dialog, "new-ranch");
      if (how == QStringLiteral("close")) {
        dialog.close();
      } else if (how == QStringLiteral("Escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.findChild<QPushButton*>(how)->click();
      }
    });
    OpenNewRanch(g.game);  // shown modally: returns once the dialog is gone
    QCOMPARE(title, QStringLiteral("牧場-新規牧場"));
    QVERIFY(ranchHidden);
    QVERIFY(!g.loaded(Screen::FormNewGame));
    if (newFoal) {
      QVERIFY(g.foal() && g.foal()->isVisible());
      QVERIFY(g.control<QWidget>("Picture2").isVisible());
      QVERIFY(!g.shown(Screen::Form1));
      QCOMPARE(static_cast<int>(g.game.MyZekra.GameTime), 0);
      QVERIFY(g.game.MyZekra.Name != "アメニモマケズ");
    } else {
      QVERIFY(!g.loaded(Screen::Form3));
      QVERIFY(g.shown(Screen::Form1));
      QVERIFY(g.shown(Screen::FormRaceMap));
      QCOMPARE(g.game.MyZekra.Name, std::string("アメニモマケズ"));
      QCOMPARE(static_cast<int>(g.game.MyZekra.GameTime), 50);
      // Keeping the ranch still clears the weekly report text.
      QCOMPARE(g.game.Form1.TMain, std::string());
    }
  }

  // On the naming page the close box asks first. No leaves the page as it was; Yes sets Ending,
  // ends the host's game and writes the autosave.
  void theCloseBoxAsksBeforeQuitting() {
    FoalGame g;
    NewFoal(g.game);
    g.control<QPushButton>("Command2").click();
    QPointer<FormFoal> foal = g.foal();
    test::SeenBox seen;
    test::answerNextBox(QMessageBox::No, &seen);
    foal->close();
    QVERIFY(seen.answered);
    QCOMPARE(seen.text, QStringLiteral("Zekraを本当に終了しますか？"));
    QVERIFY(seen.yesIsDefault);
    QVERIFY(foal && foal->isVisible());
    QVERIFY(g.control<QLineEdit>("TName").isVisible());  // the naming page as it was
    QVERIFY(!g.game.Ending);

    // Yes ends the game and saves the foal being named.
    test::answerNextBox(QMessageBox::Yes);
    foal->close();
    QVERIFY(g.game.Ending);
    QVERIFY(g.host.gameOver());
    QVERIFY(std::filesystem::exists(g.game.paths.autosave()));
    QTRY_VERIFY(foal.isNull());
  }

  // Every question fits with the longest name the box holds: no text is cut
  // and nothing lies outside the window.
  void everyQuestionFitsOnItsPage() {
    // Types past the box's limit so the longest name it holds is used, then checks every question
    // page with that name in place.
    FoalGame g;
    NewFoal(g.game);
    g.control<QPushButton>("Command2").click();
    QLineEdit& name = g.control<QLineEdit>("TName");
    name.selectAll();
    typeInto(name, QStringLiteral("ロジスティクスアートＸ"));
    QVERIFY(insideWindow(name) && insideWindow(g.control<QLabel>("Label1")));
    g.control<QPushButton>("Command1").click();
    for (Integer q = 1; q <= kQuestionCount; ++q) {
      // The step is relative to the current question: at question 3, q = 4 gives 1. Each q is
      // therefore reached in turn, whatever order the answers would take.
      ShowQuestion(g.game.Form3, static_cast<Integer>(q - g.game.Form3.QuestionNo));
      g.foal()->render();
      const QLabel& question = g.control<QLabel>("Label2");
      // A wrapped question needs heightForWidth at its width; if that exceeds the label's height,
      // text is cut off.
      QVERIFY2(question.heightForWidth(question.width()) <= question.height(),
               qPrintable(question.text()));
      QVERIFY2(insideWindow(question), qPrintable(question.text()));
      for (const char* option : {"Option1_0", "Option1_1", "Option1_2", "Option1_3"}) {
        const QRadioButton& answer = g.control<QRadioButton>(option);
        // A size hint wider than the button means its caption is clipped.
        QVERIFY2(answer.isVisible() && answer.sizeHint().width() <= answer.width() &&
                     insideWindow(answer),
                 qPrintable(answer.text()));
      }
      // Only the last question shows COk in place of Command1.
      const char* next = q < kQuestionCount ? "Command1" : "COk";
      QVERIFY(g.control<QPushButton>(next).isVisible() &&
              insideWindow(g.control<QPushButton>(next)));
    }
  }

  // The title page's four buttons and every caption in Picture2 must fit whole, both inside the
  // window and in their own width.
  void theTitlePageFitsItsWindow() {
    FoalGame g;
    NewFoal(g.game);
    for (const char* name : {"Command2", "Command3", "Command4", "Command5"}) {
      const QPushButton& button = g.control<QPushButton>(name);
      QVERIFY2(insideWindow(button) && button.sizeHint().width() <= button.width(), name);
    }
    for (const QLabel* label : g.control<QWidget>("Picture2").findChildren<QLabel*>()) {
      QVERIFY2(insideWindow(*label) && label->sizeHint().width() <= label->width(),
               qPrintable(label->text()));
    }
  }
};

}  // namespace zekra::ui

// A custom main switches the application to Japanese before any test builds a widget.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  zekra::ui::UseJapanese(application);
  zekra::ui::FormFoalTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form_foal_test.moc"
