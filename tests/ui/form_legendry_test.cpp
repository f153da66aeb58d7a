/*
 * Tests the hall-of-fame screen opened modally the way the ranch opens it, in a temporary data
 * folder of its own. ShownHall writes records into the hall-of-fame files, then open() queues a
 * callback that runs once the modal wait has begun. That callback checks the screen and must close
 * it so RunHandler can return. A watchdog unloads a screen left open, so a test fails instead of
 * hanging. The tests cover row captions and grades, the farewell music, the face animation, each
 * way of closing and the window size.
 */
#include "ui/form_legendry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "records/hall_of_fame.h"
#include "sound/music.h"
#include "state/number.h"
#include "state/record_file.h"
#include "ui/face_pictures.h"
#include "ui/japanese.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/silent_player.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

// Limits the watchdog and the polling waits.
constexpr int kTimeout = 10'000;  // ms

// Every grade steps off one number. With grade 200 this gives Speed 200, Stamina 180, HeavyTrack
// 160, Points 210, Power 140 and Guts 120, while Hurdle stays at 30 and the career figures are
// fixed.
ZekraRecord legend(const std::string& name, long long prize, Integer grade) {
  ZekraRecord horse;
  horse.Name = name;
  horse.Prize = Number::ofWhole(prize);
  horse.Class = 9;
  horse.Firsts = 12;
  horse.Seconds = 3;
  horse.Thirds = 2;
  horse.Unplaced = 4;
  horse.G1Wins = 5;
  horse.Speed = grade;
  horse.Stamina = static_cast<Integer>(grade - 20);
  horse.HeavyTrack = static_cast<Integer>(grade - 40);
  horse.Hurdle = 30;
  horse.AbilityBlock.Points = static_cast<Integer>(grade + 10);
  horse.Power = static_cast<Integer>(grade - 60);
  horse.Guts = static_cast<Integer>(grade - 80);
  return horse;
}

// A hall of fame in a data folder of its own, shown modally from the ranch
// as "歴代" shows it.
struct ShownHall {
  // game is built after data, rng and host because of the members' declaration order; the slot
  // folder is created before any record is written.
  ShownHall() : game(rng, host, GamePaths{data.path().toStdString(), "Sound"}) {
    host.setPauseScale(0.02);
    host.registerScreen(Screen::FormLegendry,
                        [this] { return std::make_unique<FormLegendry>(game, host); });
    std::filesystem::create_directories(game.paths.slotFolder());
  }

  // Horse n goes to hall-of-fame file n, so vector order is file order, which the screen shows as
  // rank 1 first.
  void enter(const std::vector<ZekraRecord>& horses) const {
    for (std::size_t n = 0; n < horses.size(); ++n) {
      WriteRecord(game.paths.hallOfFame(static_cast<int>(n)), horses[n]);
    }
  }
  bool loaded() const {
    const std::vector<Screen> screens = host.loadedScreens();
    return std::find(screens.begin(), screens.end(), Screen::FormLegendry) != screens.end();
  }
  // "歴代": `whileShown` runs inside the modal screen's wait, which returns
  // once the screen closes.
  // A screen that does not close when asked is unloaded after a while, so
  // the test fails instead of waiting for ever.
  void open(const std::function<void(FormLegendry&)>& whileShown) {
    // A zero-delay timer runs only once the event loop turns, which here is inside the modal wait
    // that RunHandler enters. A failing QVERIFY returns from this lambda only, but the failure is
    // still recorded.
    QTimer::singleShot(0, &host, [this, whileShown] {
      auto* screen = dynamic_cast<FormLegendry*>(host.view(Screen::FormLegendry));
      QVERIFY(screen && screen->isVisible());
      whileShown(*screen);
    });
    // The watchdog sets leftOpen and unloads the screen, which ends the wait.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &host, [this] {
      leftOpen = true;
      host.unloadScreen(Screen::FormLegendry);
    });
    stuck.start(kTimeout);
    // Blocks until the hall-of-fame screen is closed or unloaded.
    RunHandler(host, game, [this] { OpenHallOfFame(game); });
    QVERIFY(!leftOpen);
  }

  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  SeededRng rng{3};
  QtHost host{ranchPlayer, racePlayer};
  Game game;
  bool leftOpen = false;
};

}  // namespace

class FormLegendryTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  // Two records fill ranks 1 and 2 and the other seven show "未登録". Rank 1 grades every ability,
  // while rank 2 leaves the dash and guts captions empty. Closing then leaves the farewell track
  // playing on the ranch player.
  void theRowsShowTheFilesRankOneFirstThenTheFarewellPlays() {
    ShownHall hall;
    hall.enter({legend("ハヤブサ", 91000, 200), legend("ツバメ", 30500, 160)});
    QString caption;
    bool modal = false;
    std::vector<QString> names;
    QStringList first;
    QStringList second;
    bool rowTwoHasExtraGrades = true;
    hall.open([&](FormLegendry& screen) {
      caption = screen.windowTitle();
      // Either form of modality is accepted.
      modal = screen.isModal() || screen.windowModality() == Qt::ApplicationModal;
      for (std::size_t row = 0; row < kHallOfFameRanks; ++row) {
        names.push_back(screen.rowText(row, "lName"));
      }
      for (const char* name :
           {"Label1", "LRank", "LSeiseki", "LG1No", "LWinMoney", "LLastClass", "LSP", "LST", "LPW",
            "LJump", "Label6", "Label4", "Label5", "Label7", "Label8"}) {
        first << screen.rowText(0, name);
        second << screen.rowText(1, name);
      }
      rowTwoHasExtraGrades = !screen.rowText(1, "Label4").isEmpty();
      QCOMPARE(screen.closeButton().text(), QStringLiteral("閉じる"));
      screen.closeButton().click();
    });

    QCOMPARE(caption, QStringLiteral("殿堂馬"));
    QVERIFY(modal);
    QCOMPARE(names,
             (std::vector<QString>{
                 QStringLiteral("ハヤブサ"), QStringLiteral("ツバメ"), QStringLiteral("未登録"),
                 QStringLiteral("未登録"), QStringLiteral("未登録"), QStringLiteral("未登録"),
                 QStringLiteral("未登録"), QStringLiteral("未登録"), QStringLiteral("未登録")}));
    QCOMPARE(first, (QStringList{"歴代1位", "ランク", "生涯成績  12- 3- 2- 4", "(内GⅠ 5勝)",
                                 "獲得賞金 91000", "最終クラス　ＧⅠ制覇", "スピード S",
                                 "スタミナ A", "パワー B", "ジャンプ H", "潜在能力 ☆", "ダッシュC",
                                 "根性 D", "？？", "？？"}));
    QCOMPARE(second.mid(0, 11),
             (QStringList{"歴代2位", "ランク", "生涯成績  12- 3- 2- 4", "(内GⅠ 5勝)",
                          "獲得賞金 30500", "最終クラス　ＧⅠ制覇", "スピード B", "スタミナ C",
                          "パワー D", "ジャンプ H", "潜在能力 A"}));
    // Only rank 1 grades the dash and the guts.
    QVERIFY(!rowTwoHasExtraGrades);
    QVERIFY(!hall.loaded());
    QCOMPARE(hall.ranchPlayer.url(), MusicPath(hall.game, track::kFarewell));
  }

  // Rank 9 with no file behind it keeps the screen's design-time captions.
  void anEmptyRankKeepsItsDesignCaptions() {
    ShownHall hall;
    QStringList row;
    hall.open([&](FormLegendry& screen) {
      for (const char* name :
           {"Label1", "lName", "LSeiseki", "LG1No", "LWinMoney", "LLastClass", "LSP", "Label6"}) {
        row << screen.rowText(8, name);
      }
      screen.closeButton().click();
    });
    QCOMPARE(row, (QStringList{"歴代9位", "未登録", "生涯成績　　", "（G1　", "獲得賞金　",
                               "最終クラス　", "スピード", "潜在能力"}));
  }

  // The face timer runs at 150 ms. Polling records each change of picture until eight are seen,
  // and neighbouring pictures must differ by exactly one, so 1 never jumps to 3.
  void theFaceCyclesItsThreePictures() {
    ShownHall hall;
    std::vector<int> pictures;
    int interval = 0;
    bool ticking = false;
    hall.open([&](FormLegendry& screen) {
      interval = screen.faceTimer().interval();
      ticking = screen.faceTimer().isActive();
      test::waitUntil(
          [&] {
            const int picture = screen.face().picture();
            // Only changes are stored, so polling the same picture twice adds nothing.
            if (pictures.empty() || pictures.back() != picture) pictures.push_back(picture);
            return pictures.size() >= 8;
          },
          kTimeout);
      screen.closeButton().click();
    });
    QCOMPARE(interval, 150);
    QVERIFY(ticking);
    // 1, 2, 3, 2, 1, 2, 3, 2 …: back and forth a picture at a time.
    QCOMPARE(pictures.size(), std::size_t{8});
    for (std::size_t k = 0; k < pictures.size(); ++k) {
      QVERIFY(pictures[k] >= 1 && pictures[k] <= 3);
      if (k > 0) QCOMPARE(std::abs(pictures[k] - pictures[k - 1]), 1);
    }
    QVERIFY(std::count(pictures.begin(), pictures.end(), 1) >= 1);
    QVERIFY(std::count(pictures.begin(), pictures.end(), 3) >= 1);
  }

  void closingUnloadsSoTheNextOpeningReadsTheFilesAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("閉じる") << QStringLiteral("button");
    QTest::newRow("the close box") << QStringLiteral("close box");
    QTest::newRow("Escape") << QStringLiteral("escape");
  }

  // After each way of closing, the screen must be unloaded and then deleted. A second opening with
  // a new rank-2 file must show it, which proves the files are read again.
  void closingUnloadsSoTheNextOpeningReadsTheFilesAgain() {
    QFETCH(QString, how);
    ShownHall hall;
    hall.enter({legend("ハヤブサ", 91000, 200)});
    QPointer<FormLegendry> first;
    hall.open([&](FormLegendry& screen) {
      first = &screen;
      if (how == QStringLiteral("button")) {
        screen.closeButton().click();
      } else if (how == QStringLiteral("close box")) {
        screen.close();
      } else {
        QTest::keyClick(&screen, Qt::Key_Escape);
      }
    });
    // The wait ended with the window.
    QVERIFY(!hall.loaded());
    // Deletion can come after the wait ends, so this polls until the pointer clears.
    QVERIFY(test::waitUntil([&] { return first.isNull(); }, kTimeout));

    hall.enter({legend("ハヤブサ", 91000, 200), legend("ツバメ", 30500, 160)});
    QString second;
    hall.open([&](FormLegendry& screen) {
      second = screen.rowText(1, "lName");
      screen.closeButton().click();
    });
    QCOMPARE(second, QStringLiteral("ツバメ"));
  }

  // The screen must open no larger than 1340 by 700.
  void theScreenFitsASmallDesktop() {
    ShownHall hall;
    QSize opens;
    hall.open([&](FormLegendry& screen) {
      opens = screen.size();
      screen.closeButton().click();
    });
    QVERIFY2(opens.width() <= 1340 && opens.height() <= 700,
             qPrintable(QStringLiteral("%1×%2").arg(opens.width()).arg(opens.height())));
  }

  // With ZEKRA_SCREENSHOTS set to a folder, a picture of the screen with
  // several entries for a person to look at, and the face's three pictures.
  void screenshots() {
    const QString folder = qEnvironmentVariable("ZEKRA_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("ZEKRA_SCREENSHOTS is not set");
    QDir().mkpath(folder);
    ShownHall hall;
    std::vector<ZekraRecord> legends = {
        legend("ミラクルハヤブサ", 312500, 215), legend("ツバメガエシ", 91000, 185),
        legend("シンゲツ", 48200, 170), legend("カゼノコ", 30500, 150),
        legend("アオイホノオ", 12800, 130)};
    // Careers of their own: wins, places, ＧⅠ wins and the class retired in.
    const std::vector<std::array<Integer, 6>> careers = {{21, 4, 2, 3, 11, 11},
                                                         {14, 6, 3, 7, 6, 10},
                                                         {9, 5, 4, 10, 3, 9},
                                                         {7, 7, 5, 12, 1, 7},
                                                         {5, 3, 6, 15, 0, 6}};
    for (std::size_t k = 0; k < legends.size(); ++k) {
      const std::array<Integer, 6>& career = careers[k];
      legends[k].Firsts = career[0];
      legends[k].Seconds = career[1];
      legends[k].Thirds = career[2];
      legends[k].Unplaced = career[3];
      legends[k].G1Wins = career[4];
      legends[k].Class = career[5];
    }
    hall.enter(legends);
    hall.open([&](FormLegendry& screen) {
      QTest::qWait(400);
      QVERIFY(screen.grab().save(folder + QStringLiteral("/hall-of-fame.png")));
      screen.closeButton().click();
    });

    // Three 208-pixel cells plus an 8-pixel margin. Each face is painted at 200 by 200 from x = 8
    // + (picture − 1) × 208, so picture 2 starts at 216.
    QImage faces(3 * 208 + 8, 208 + 8, QImage::Format_ARGB32);
    faces.fill(Qt::white);
    QPainter painter(&faces);
    for (int picture = 1; picture <= 3; ++picture) {
      PaintLegendFace(painter, QRectF(8 + (picture - 1) * 208, 8, 200, 200), picture);
    }
    painter.end();
    QVERIFY(faces.save(folder + QStringLiteral("/hall-of-fame-faces.png")));
  }
};

}  // namespace zekra::ui

// QTEST_MAIN creates the application, so the switch to Japanese happens in initTestCase instead.
QTEST_MAIN(zekra::ui::FormLegendryTest)
#include "form_legendry_test.moc"
