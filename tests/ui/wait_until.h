#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace zekra::ui::test {

// Runs the event loop until `done` holds or `timeoutMs` pass; true when it
// holds. Unlike QTRY_VERIFY, which sleeps between its looks, the loop keeps
// running, so the game's 1 ms timers fire at their own pace meanwhile.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  look.setInterval(2);
  QElapsedTimer elapsed;
  elapsed.start();
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done() || elapsed.hasExpired(timeoutMs)) loop.quit();
  });
  look.start();
  loop.exec();
  return done();
}

}  // namespace zekra::ui::test
