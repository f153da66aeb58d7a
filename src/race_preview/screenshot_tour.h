#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace zekra::preview {

class RacePreview;

// Plays the preview's race by itself and pictures the race screen on the way:
// race-setup.png before "出走", race-mid.png once the field is past half the
// distance, race-finish.png with the result; then presses "牧場へ".
class ScreenshotTour final : public QObject {
  Q_OBJECT

 public:
  ScreenshotTour(RacePreview& preview, QString folder);
  void start();

 signals:
  // A picture could not be written; the tour stops.
  void failed(const QString& message);

 private:
  void look();
  bool save(const char* name);

  RacePreview& preview_;
  QString folder_;
  QTimer watch_;
  bool started_ = false;
  bool midTaken_ = false;
  bool finishTaken_ = false;
};

}  // namespace zekra::preview
