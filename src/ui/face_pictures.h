#pragma once

#include <QWidget>

class QPainter;
class QRectF;

namespace zekra::ui {

// The nine pictures of the horse's face, drawn by code: 1 to 3 cheerful,
// 4 to 6 ordinary, 7 to 9 gloomy, each mood in the three frames of its
// animation (the face shows them 1, 2, 3, 2 in turn). Any other number
// paints the ordinary face at rest. The face keeps its proportions and is
// centred in `area`.
void PaintFace(QPainter& painter, const QRectF& area, int picture);

// The three pictures of the hall of fame's champion, drawn by code: the
// horse crowned in a laurel wreath under the lights, shown 1, 2, 3, 2 in
// turn. Any other number paints the first.
void PaintLegendFace(QPainter& painter, const QRectF& area, int picture);

// The picture box of an animated face: it shows one of the nine pictures
// and tells when the player presses on it or moves over it with a button
// held.
class FaceView final : public QWidget {
  Q_OBJECT

 public:
  explicit FaceView(QWidget* parent = nullptr);

  int picture() const { return picture_; }
  void setPicture(int picture);

  QSize sizeHint() const override { return {112, 112}; }
  QSize minimumSizeHint() const override { return {96, 96}; }

 signals:
  void touched();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int picture_ = 0;
};

// The hall of fame's face: one of the champion's three pictures.
class LegendFaceView final : public QWidget {
  Q_OBJECT

 public:
  explicit LegendFaceView(QWidget* parent = nullptr);

  int picture() const { return picture_; }
  void setPicture(int picture);

  QSize sizeHint() const override { return {128, 128}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int picture_ = 1;
};

}  // namespace zekra::ui
