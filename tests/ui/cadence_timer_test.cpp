#include "ui/cadence_timer.h"

#include <QTest>
#include <chrono>
#include <thread>

#include "wait_until.h"

namespace zekra::ui {

class CadenceTimerTest final : public QObject {
  Q_OBJECT

 private slots:
  void itFiresUntilStoppedAndTakesANewInterval() {
    CadenceTimer timer;
    timer.setInterval(2);
    int fired = 0;
    connect(&timer, &CadenceTimer::timeout, &timer, [&] {
      if (++fired == 5) timer.stop();
    });
    timer.start();
    QVERIFY(timer.isActive());
    QVERIFY(test::waitUntil([&] { return !timer.isActive(); }, 5000));
    QCOMPARE(fired, 5);
    QTest::qWait(20);
    QCOMPARE(fired, 5);
    timer.setInterval(7);
    QCOMPARE(timer.interval(), 7);
    QVERIFY(!timer.isActive());
  }

  void aLongStallIsNotMadeUpInABurst() {
    CadenceTimer timer;
    timer.setInterval(20);
    int fired = 0;
    connect(&timer, &CadenceTimer::timeout, &timer, [&] {
      // The first firing stands still for ten intervals, as a frozen pause.
      if (++fired == 1) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    timer.start();
    QVERIFY(test::waitUntil([&] { return fired >= 1; }, 5000));
    // Caught up in a burst, some nine firings would come at once.
    QTest::qWait(15);
    QCOMPARE(fired, 1);
  }
};

}  // namespace zekra::ui

QTEST_MAIN(zekra::ui::CadenceTimerTest)
#include "cadence_timer_test.moc"
