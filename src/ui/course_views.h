#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "race/race_state.h"

class QLabel;

namespace zekra::ui {

// PCosu: 100 m of course around the field, with the runners' markers, the
// start and finishing lines and the distance post. Only what changed since
// the last render is touched, so a tick costs a few widget moves.
class CourseStripView final : public QWidget {
 public:
  explicit CourseStripView(QWidget* parent);
  // New pictures for a race's field: the player's marker gets its ring.
  void setField(Integer playerGate);
  void render(const RaceState& race);

 private:
  void setBackground(RaceColour colour);

  std::array<QLabel*, kCardRows> markers_{};
  std::array<QPoint, kCardRows> shownAt_{};
  QWidget* startLine_;
  QWidget* finishLine_;
  QWidget* distancePost_;
  QLabel* postCaption_;
  RaceColour background_ = 0;
  std::string caption_;
};

// PicCourse and IMark(0): the whole course as a bar with its turns shaded,
// and the field's place on it. Spans the form's width, so the field marker's
// left edge is in the form's own twips.
class CourseOverviewView final : public QWidget {
 public:
  explicit CourseOverviewView(QWidget* parent);
  void setCourse(const RaceData& race, const std::string& halfCaption,
                 const std::string& goalCaption);
  void render(const RaceState& race);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double metreLeft(double metre) const;  // twips from the form's left

  QLabel* fieldMarker_;
  QLabel* halfCaption_;
  QLabel* goalCaption_;
  std::vector<int> turns_;
  double distance_ = 0;
  double segment_ = 0;  // twips per 100 m on the bar
  int markerPixel_ = -1;
};

}  // namespace zekra::ui
