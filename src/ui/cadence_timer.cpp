#include "ui/cadence_timer.h"

#include <algorithm>
#include <cmath>

namespace zekra::ui {

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

CadenceTimer::CadenceTimer(QObject* parent) : QObject(parent) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  connect(&shot_, &QTimer::timeout, this, &CadenceTimer::fire);
}

void CadenceTimer::setInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  if (active_) {
    due_ = Clock::now() + std::chrono::milliseconds(interval_);
    shot_.start(interval_);
  }
}

void CadenceTimer::start() {
  active_ = true;
  due_ = Clock::now() + std::chrono::milliseconds(interval_);
  shot_.start(interval_);
}

void CadenceTimer::stop() {
  active_ = false;
  shot_.stop();
}

void CadenceTimer::fire() {
  if (!active_) return;
  emit timeout();
  // The handler may have stopped or restarted the timer.
  if (active_ && !shot_.isActive()) scheduleNext();
}

void CadenceTimer::scheduleNext() {
  const auto interval = std::chrono::milliseconds(interval_);
  const Clock::time_point now = Clock::now();
  due_ += interval;
  if (due_ + interval < now) due_ = now + interval;  // stalled: no burst of firings
  const double wait = std::chrono::duration<double, std::milli>(due_ - now).count();
  // Whole milliseconds, to the nearest: early or late by half a millisecond
  // at most, and never drifting.
  shot_.start(static_cast<int>(std::max(0.0, std::nearbyint(wait))));
}

}  // namespace zekra::ui
