// A short career through the real app, as a player would play it: a foal,
// some weeks, a race, a save and a load, then a horse from the stable in its
// last week retired into the hall of fame, and the next foal.
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <string>

#include "cli/race_horse.h"
#include "game/game.h"
#include "running_game.h"
#include "state/number.h"
#include "state/record_file.h"
#include "ui/form_legendry.h"
#include "ui/form_race.h"
#include "ui/form_race_map.h"
#include "ui/japanese.h"
#include "wait_until.h"

namespace zekra::ui {
namespace {

using test::canPress;
using test::RunningGame;
using test::WhenReady;

constexpr int kRaceTimeout = 120'000;  // ms; a sanitized build runs slower

int racesRun(const ZekraRecord& horse) {
  return horse.Firsts + horse.Seconds + horse.Thirds + horse.Unplaced;
}

}  // namespace

class CareerTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseJapanese(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void aShortCareerFromFoalToTheHallOfFame() {
    RunningGame g;
    g.app.start();

    // The foal, and three weeks of care.
    QVERIFY(g.makeFoal(QStringLiteral("ハジメノイッポ")));
    for (int week = 0; week < 3; ++week) QVERIFY(g.press(Screen::Form1, "決定"));
    QCOMPARE(g.horse().GameTime, Integer{3});
    QCOMPARE(ReadRecord(g.autosave()).GameTime, Integer{3});

    // Next week's race, registered on the table and run on the race screen.
    QVERIFY(g.press(Screen::Form1, "登録"));
    QPointer<FormRaceMap> table = g.table();
    QVERIFY(table && table->pickButton(0).isVisible());
    WhenReady onEntry([&] { return g.shows(Screen::Entry); },
                      [&] { g.press(Screen::Entry, "出走登録"); });
    table->pickButton(0).click();
    QVERIFY(onEntry.done());
    QCOMPARE(g.horse().EntryWeek, Integer{4});
    QVERIFY(g.press(Screen::Form1, "決定"));
    QVERIFY(g.shows(Screen::FormRace));
    QVERIFY(g.press(Screen::FormRace, "出走"));
    QVERIFY(test::waitUntil([&] { return canPress(g.window(Screen::FormRace), "牧場へ"); },
                            kRaceTimeout));
    QVERIFY(g.press(Screen::FormRace, "牧場へ"));
    QVERIFY(g.shows(Screen::Form1));
    QCOMPARE(racesRun(g.horse()), 1);
    const ZekraRecord raced = g.horse();

    // "SAVE" into 厩舎1: the horse leaves for its stall, the next foal's title
    // page follows; "続きから" brings it back as it was.
    g.boxes.answer({QMessageBox::Ok});
    g.pickStall(Screen::FormSave, 0, [&] { g.press(Screen::Form1, "SAVE"); });
    QCOMPARE(g.stabled(0), std::string("ハジメノイッポ"));
    QVERIFY(g.shows(Screen::Form3));
    g.boxes.answer({QMessageBox::Ok});
    g.pickStall(Screen::FormLoad, 0, [&] { g.press(Screen::Form3, "続きから"); });
    QVERIFY(g.shows(Screen::Form1));
    QCOMPARE(g.horse().Name, raced.Name);
    QCOMPARE(g.horse().GameTime, raced.GameTime);
    QCOMPARE(racesRun(g.horse()), 1);
    QCOMPARE(g.horse().RaceLog, raced.RaceLog);
    QCOMPARE(g.stabled(0), std::string());

    // A horse in its last week, kept in 厩舎2, comes back with "LOAD".
    ZekraRecord veteran = cli::FoalOfSeed(test::kGameSeed);
    veteran.Name = "ラストラン";
    veteran.GameTime = 199;
    veteran.WeeksLeft = 1;
    veteran.EntryWeek = -1;
    veteran.Prize = Number::ofWhole(12000);
    veteran.Money = Number::ofDouble(3000);
    WriteRecord(g.game().paths.slot(1), veteran);
    g.boxes.answer({QMessageBox::Ok});
    g.pickStall(Screen::FormLoad, 1, [&] { g.press(Screen::Form1, "LOAD"); });
    QCOMPARE(g.horse().Name, std::string("ラストラン"));

    // "決定": the farewell, the hall of fame with the horse in it, then the
    // next foal.
    QString firstInHall;
    WhenReady inHall([&] { return g.shows(Screen::FormLegendry); },
                     [&] {
                       auto* hall =
                           dynamic_cast<FormLegendry*>(g.host().view(Screen::FormLegendry));
                       firstInHall = hall->rowText(0, "lName");
                       g.press(Screen::FormLegendry, "閉じる");
                     });
    QVERIFY(g.press(Screen::Form1, "決定"));
    QVERIFY(inHall.done());
    QCOMPARE(firstInHall, QStringLiteral("ラストラン"));
    QVERIFY(g.shows(Screen::Form3));
    const ZekraRecord legend = ReadRecord(g.game().paths.hallOfFame(0));
    QCOMPARE(legend.Name, std::string("ラストラン"));
    QCOMPARE(legend.GameTime, Integer{kCareerWeeks});
    QCOMPARE(legend.Prize, veteran.Prize);
    QCOMPARE(g.boxes.unexpected(), QStringList());
  }
};

}  // namespace zekra::ui

QTEST_MAIN(zekra::ui::CareerTest)
#include "career_test.moc"
