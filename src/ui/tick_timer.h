#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

namespace zekra::ui {

// A screen's timer that runs one of the game's ticks (a face, a glow, a
// pulse). A tick that fails has shown its message: the timer then stands
// still instead of showing the same message every tick, until what the tick
// works on has changed or the screen starts it again. While a tick's message
// is open, the ticks that fall due meanwhile are skipped.
template <typename State>
class TickTimer {
 public:
  // `tick` runs the game's tick and tells whether it went through; `state`
  // reads what the tick works on.
  TickTimer(int intervalMs, std::function<bool()> tick, std::function<State()> state)
      : tick_(std::move(tick)), state_(std::move(state)) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fire(); });
  }
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  void start() {
    stoppedAt_.reset();
    timer_.start();
  }
  void stop() { timer_.stop(); }
  // A timer a failure stopped starts again: from the screen's render once
  // what the tick works on has changed, or at once after a handler that
  // went through.
  void resumeIfChanged() {
    if (stoppedAt_ && *stoppedAt_ != state_()) start();
  }
  void resume() {
    if (stoppedAt_) start();
  }
  const QTimer& timer() const { return timer_; }

 private:
  void fire() {
    if (ticking_) return;
    ticking_ = true;
    if (!tick_()) {
      timer_.stop();
      stoppedAt_ = state_();
    }
    ticking_ = false;
  }

  QTimer timer_;
  std::function<bool()> tick_;
  std::function<State()> state_;
  bool ticking_ = false;
  std::optional<State> stoppedAt_;  // what the failed tick worked on
};

}  // namespace zekra::ui
