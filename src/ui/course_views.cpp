/*
 * Draws the race screen's two course pictures from the race state. CourseStripView keeps child
 * widgets for the start and finishing lines, the distance post with its caption and a marker per
 * gate. Its render moves, shows or hides each one only when it differs from what was last set.
 * CourseOverviewView paints a white bar with 100 m turn cells shaded and, on render, moves only
 * its field marker. Its setCourse sets the scale, turn marks and captions; until then segment_ is
 * 0 and no turns are drawn.
 */
#include "ui/course_views.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "race/race_view.h"
#include "ui/race_pictures.h"
#include "ui/twips.h"
#include "ui/widget_colours.h"

namespace zekra::ui {

namespace {

constexpr double kStripHeight = 2280;  // markers stand 120..1920 twips down, 240 tall
constexpr double kLineWidth = 30;

// The course overview: the bar's inner area starts 325 twips from the form's
// left and is 9020 wide, so that with the field marker's 240 twips metre 0
// lies under the marker at the start (left edge 220) and metre D under it at
// the finish (left edge 9220).
constexpr double kBarLeft = 325;
constexpr double kBarInnerWidth = 9020;
constexpr double kBarTop = 210;
constexpr double kBarHeight = 210;
constexpr double kCaptionTop = kBarTop + kBarHeight + 15;
constexpr double kOverviewHeight = 660;

// kButtonFace stands for the system colour, so it is taken from the default palette's
// `systemRole`; any other value is a BGR colour converted by fromBgr.
QColor colourOf(RaceColour colour, QPalette::ColorRole systemRole) {
  if (colour == kButtonFace) return QPalette().color(systemRole);
  return fromBgr(colour);
}

QWidget* line(QWidget* parent, const QColor& colour) {
  auto* widget = new QWidget(parent);
  FillWith(*widget, colour);
  widget->resize(px(kLineWidth), px(kStripHeight));
  return widget;
}

}  // namespace

// Gate 0 gets no marker here: markers run from 1 to kCardRows - 1, matching the loops in setField
// and render.
CourseStripView::CourseStripView(QWidget* parent)
    : QWidget(parent),
      startLine_(line(this, QColor(255, 255, 255))),
      finishLine_(line(this, QColor(230, 30, 30))),
      distancePost_(line(this, QColor(255, 255, 255))),
      postCaption_(new QLabel(this)) {
  setObjectName(QStringLiteral("PCosu"));
  resize(px(kStripWidth), px(kStripHeight));
  setBackground(0x8000);
  finishLine_->hide();
  QFont captionFont = font();
  captionFont.setBold(true);
  postCaption_->setFont(captionFont);
  postCaption_->setObjectName(QStringLiteral("LabelM"));
  postCaption_->setText(QStringLiteral("100M"));
  postCaption_->adjustSize();
  SetTextColour(*postCaption_, QColor(255, 255, 255));
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    auto* marker = new QLabel(this);
    marker->setObjectName(QStringLiteral("IMark%1").arg(gate));
    marker->resize(kMarkerPixels, kMarkerPixels);
    marker->hide();
    markers_[gate] = marker;
    // A sentinel position, so the first render that shows this marker moves it.
    shownAt_[gate] = QPoint(-1, -1);
  }
}

void CourseStripView::setField(Integer playerGate) {
  const qreal ratio = devicePixelRatioF();
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    markers_[gate]->setPixmap(
        RunnerMarker(static_cast<int>(gate), static_cast<Integer>(gate) == playerGate, ratio));
  }
}

void CourseStripView::setBackground(RaceColour colour) {
  background_ = colour;
  FillWith(*this, colourOf(colour, QPalette::Button));
}

void CourseStripView::render(const RaceState& race) {
  const CourseStrip& strip = race.view.course;
  // Post and caption colours are recomputed only here, when PCosu differs from the last
  // background. Without their own colours, both are white.
  if (strip.PCosu != background_) {
    setBackground(strip.PCosu);
    FillWith(*distancePost_, strip.LineMColour ? colourOf(*strip.LineMColour, QPalette::Button)
                                               : QColor(255, 255, 255));
    SetTextColour(*postCaption_, strip.LabelMColour
                                     ? colourOf(*strip.LabelMColour, QPalette::Button)
                                     : QColor(255, 255, 255));
  }
  // A negative runner count is clamped to 0, which hides every marker.
  const auto runners = static_cast<std::size_t>(std::max<Integer>(race.runners(), 0));
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    QLabel* marker = markers_[gate];
    // A gate shows only if it is in the field and its marker is visible. Hide and show are called
    // only on a change, to keep widget calls off each tick.
    const bool shown = gate <= runners && strip.markerVisible[gate];
    if (!shown) {
      if (!marker->isHidden()) marker->hide();
      continue;
    }
    // markerPixel is used as pixels directly, while markerTop is in twips and goes through px.
    const QPoint at(static_cast<int>(strip.markerPixel[gate]), px(strip.markerTop[gate]));
    if (at != shownAt_[gate]) {
      marker->move(at);
      shownAt_[gate] = at;
    }
    if (marker->isHidden()) marker->show();
  }
  const int start = px(strip.startLineLeft);
  if (startLine_->x() != start) startLine_->move(start, 0);
  if (strip.distancePostVisible) {
    const int post = px(strip.distancePostLeft);
    if (distancePost_->x() != post) distancePost_->move(post, 0);
    if (strip.LabelM != caption_) {
      caption_ = strip.LabelM;
      postCaption_->setText(QString::fromStdString(caption_));
      postCaption_->adjustSize();
    }
    const QPoint captionAt(post + px(kLineWidth) + 2, 2);
    if (postCaption_->pos() != captionAt) postCaption_->move(captionAt);
    if (distancePost_->isHidden()) {
      distancePost_->show();
      postCaption_->show();
    }
  } else if (!distancePost_->isHidden()) {
    distancePost_->hide();
    postCaption_->hide();
  }
  if (strip.finishLineVisible) {
    // At metre D, moved on by the width of the field marker: where a runner's
    // nose is when it reaches the line.
    const int finish = px(strip.finishLineLeft) + kMarkerPixels;
    if (finishLine_->x() != finish) finishLine_->move(finish, 0);
    if (finishLine_->isHidden()) finishLine_->show();
  } else if (!finishLine_->isHidden()) {
    finishLine_->hide();
  }
}

CourseOverviewView::CourseOverviewView(QWidget* parent)
    : QWidget(parent),
      fieldMarker_(new QLabel(this)),
      halfCaption_(new QLabel(this)),
      goalCaption_(new QLabel(this)) {
  setObjectName(QStringLiteral("PicCourse"));
  fieldMarker_->setObjectName(QStringLiteral("IMark0"));
  halfCaption_->setObjectName(QStringLiteral("LHalfM"));
  goalCaption_->setObjectName(QStringLiteral("LGoalM"));
  resize(px(kStripWidth), px(kOverviewHeight));
  fieldMarker_->resize(kMarkerPixels, kMarkerPixels);
  fieldMarker_->setPixmap(FieldMarker(devicePixelRatioF()));
  fieldMarker_->move(px(220), 0);
  for (QLabel* caption : {halfCaption_, goalCaption_}) {
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->resize(60, px(kOverviewHeight - kCaptionTop));
  }
}

double CourseOverviewView::metreLeft(double metre) const {
  return kBarLeft + 15 + segment_ * metre / 100;
}

void CourseOverviewView::setCourse(const RaceData& race, const std::string& halfCaption,
                                   const std::string& goalCaption) {
  distance_ = race.Distance;
  turns_ = TurnMarks(race);
  // Twips per 100 m, rounded, so the course spans 9000 of the bar's 9020 inner twips: distance
  // 2000 gives 9000 / 20 = 450, and 1800 gives 500. A distance of 0 or below leaves 0 rather than
  // dividing by it.
  segment_ = distance_ > 0 ? std::nearbyint((kBarInnerWidth - 20) / (distance_ / 100)) : 0;
  halfCaption_->setText(QString::fromStdString(halfCaption));
  goalCaption_->setText(QString::fromStdString(goalCaption));
  const int captionTop = px(kCaptionTop);
  halfCaption_->move(px(metreLeft(distance_ / 2)) - halfCaption_->width() / 2, captionTop);
  goalCaption_->move(px(metreLeft(distance_)) - goalCaption_->width() / 2, captionTop);
  update();
}

void CourseOverviewView::render(const RaceState& race) {
  // markerPixel_ starts at -1, so a first left of 0 or more always moves the marker.
  const int left = px(race.view.course.fieldMarkerLeft);
  if (left != markerPixel_) {
    markerPixel_ = left;
    fieldMarker_->move(left, 0);
  }
}

void CourseOverviewView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRectF bar(kBarLeft / kTwipsPerPixel, kBarTop / kTwipsPerPixel,
                   kBarInnerWidth / kTwipsPerPixel, kBarHeight / kTwipsPerPixel);
  painter.fillRect(bar, Qt::white);
  const QColor turn = fromBgr(0xFFC0C0);
  for (const int metre : turns_) {
    // Each turn mark shades from its own metre to the end of its 100 m cell, because `metre / 100`
    // in `to` is integer division. With segment_ 450, metre 300 shades 1350..1800 twips (plus 15),
    // and metre 350 shades 1575..1800.
    const double from = segment_ * metre / 100 + 15;
    const double to = segment_ * (metre / 100 + 1) + 15;
    // The shading starts 15 twips below the bar's top and reaches its bottom, leaving a white
    // strip along the top.
    painter.fillRect(QRectF((kBarLeft + from) / kTwipsPerPixel, (kBarTop + 15) / kTwipsPerPixel,
                            (to - from) / kTwipsPerPixel, (kBarHeight - 15) / kTwipsPerPixel),
                     turn);
  }
  painter.setPen(QColor(120, 120, 120));
  painter.drawRect(bar.adjusted(-0.5, -0.5, 0.5, 0.5));
}

}  // namespace zekra::ui
