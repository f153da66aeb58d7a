/*
 * Drives the preview's race without a player and saves pictures of it. A 2 ms timer calls look().
 * The first look saves the setup picture and queues a click on the start button. Later looks save
 * the mid picture and then the finish picture, and finally click the result button. A failed save
 * stops the timer and emits failed.
 */
#include "race_preview/screenshot_tour.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <utility>

#include "game/game.h"
#include "race_preview/race_preview.h"
#include "ui/form_race.h"

namespace zekra::preview {

ScreenshotTour::ScreenshotTour(RacePreview& preview, QString folder)
    : preview_(preview), folder_(std::move(folder)) {
  // The short, precise interval takes the mid picture close to its mark.
  watch_.setInterval(2);
  watch_.setTimerType(Qt::PreciseTimer);
  connect(&watch_, &QTimer::timeout, this, &ScreenshotTour::look);
}

void ScreenshotTour::start() {
  if (!QDir().mkpath(folder_)) {
    emit failed(QStringLiteral("cannot make the folder ") + folder_);
    return;
  }
  // Give the window system a moment to show the window before the first look.
  QTimer::singleShot(400, this, [this] { watch_.start(); });
}

bool ScreenshotTour::save(const char* name) {
  ui::FormRace* screen = preview_.screen();
  if (!screen) return false;
  const QString file = QDir(folder_).filePath(QString::fromUtf8(name));
  if (!screen->grab().save(file)) {
    watch_.stop();
    emit failed(QStringLiteral("cannot write ") + file);
    return false;
  }
  return true;
}

void ScreenshotTour::look() {
  ui::FormRace* screen = preview_.screen();
  Game& game = preview_.game();
  // Once the screen or the race is gone, the tour ends quietly.
  if (!screen || !game.Race) {
    watch_.stop();
    return;
  }
  const RaceState& race = *game.Race;
  if (!started_) {
    started_ = true;
    // If the setup picture cannot be saved, the start button is never pressed.
    if (!save("race-setup.png")) return;
    // Pressed from the event loop, as a click would be.
    QMetaObject::invokeMethod(&screen->startButton(), &QPushButton::click, Qt::QueuedConnection);
    return;
  }
  // Example: for a distance of 2000, the mid picture is taken once FieldCentre reaches 1100.
  if (!midTaken_ && race.FieldCentre >= race.RaceDef.Distance * 0.55) {
    midTaken_ = true;
    if (!save("race-mid.png")) return;
  }
  if (!finishTaken_ && race.view.Command1Visible) {
    finishTaken_ = true;
    // The timer is stopped before the save, so no later look runs. The result button is pressed
    // only if the picture was written.
    watch_.stop();
    if (!save("race-finish.png")) return;
    QMetaObject::invokeMethod(&screen->resultButton(), &QPushButton::click, Qt::QueuedConnection);
  }
}

}  // namespace zekra::preview
