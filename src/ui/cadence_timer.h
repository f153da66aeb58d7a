#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace zekra::ui {

// A repeating timer that keeps its cadence on the steady clock: each firing
// is due one interval after the previous one was due, not after it actually
// ran. A plain 1 ms QTimer starts its next interval from its late wake-up and
// runs about a tenth slow; this one catches up on the small delays. After a
// long stall (a frozen pause) it starts afresh instead of firing in a burst.
class CadenceTimer final : public QObject {
  Q_OBJECT

 public:
  explicit CadenceTimer(QObject* parent = nullptr);
  void setInterval(int milliseconds);
  int interval() const { return interval_; }
  void start();
  void stop();
  bool isActive() const { return active_; }

 signals:
  void timeout();

 private:
  void fire();
  void scheduleNext();

  QTimer shot_;
  std::chrono::steady_clock::time_point due_;
  int interval_ = 0;
  bool active_ = false;
};

}  // namespace zekra::ui
