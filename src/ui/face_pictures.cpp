/*
 * Paints the horse's face pictures by code on a 100-unit rounded board scaled to any square.
 * PaintFace takes pictures 1 to 9, three moods of three frames each, and PaintLegendFace takes
 * pictures 1 to 3 of a crowned face in a hall. Both use the same part painters, drawn back to
 * front: background and neck, then ears, head, forelock and features inside a head transform that
 * tilts about the base of the neck, then effects in board coordinates. FaceView and LegendFaceView
 * hold a picture number, repaint only when it changes, and paint their whole rect through these
 * functions.
 */
#include "ui/face_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace zekra::ui {

namespace {

// The face is drawn on a board of 100 × 100 units.
constexpr double kBoard = 100.0;

// Picture numbers map to these in order, three pictures each, so the enum order must match
// (picture - 1) / 3 in PaintFace.
enum class Mood { Cheerful, Ordinary, Gloomy };

const QColor kCoat(0xC8, 0x7A, 0x3E);
const QColor kCoatShade(0xA8, 0x5E, 0x2A);
const QColor kOutline(0x5A, 0x32, 0x16);
const QColor kMuzzle(0xF3, 0xD6, 0xAE);
const QColor kMane(0x4A, 0x2A, 0x14);
const QColor kBlaze(0xFF, 0xFB, 0xF3);
const QColor kInnerEar(0xF0, 0xA8, 0x9A);
const QColor kEye(0x2B, 0x1A, 0x10);

// Offsets for one frame of one mood, in board units or degrees; a default Pose is the resting
// head.
struct Pose {
  double lift = 0;      // the head moves up (negative) or down
  double tilt = 0;      // degrees, about the base of the neck
  double leftEar = 0;   // degrees, outward positive
  double rightEar = 0;  // degrees, outward positive
  double glance = 0;    // the pupils move sideways
  double forelockSway = 0;
};

// A closed outline symmetric about x = 50, from the crown at y 17 to the chin at y 89, widest at
// the cheeks (24..76).
QPainterPath headOutline() {
  QPainterPath head;
  head.moveTo(50, 17);
  head.cubicTo(66, 17, 77, 28, 76, 44);
  head.cubicTo(75, 54, 70, 60, 69, 68);
  head.cubicTo(68, 80, 62, 89, 50, 89);
  head.cubicTo(38, 89, 32, 80, 31, 68);
  head.cubicTo(30, 60, 25, 54, 24, 44);
  head.cubicTo(23, 28, 34, 17, 50, 17);
  head.closeSubpath();
  return head;
}

// Round joins and caps keep the outline smooth at the path's corners and ends.
QPen outlinePen(double width = 1.6) {
  QPen pen(kOutline, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void paintBackground(QPainter& painter, Mood mood) {
  // The gradient is centred above the middle of the board, and its two colours set the mood's sky.
  QRadialGradient sky(QPointF(50, 38), 70);
  switch (mood) {
    case Mood::Cheerful:
      sky.setColorAt(0, QColor(0xFF, 0xF6, 0xD0));
      sky.setColorAt(1, QColor(0xFF, 0xD2, 0x86));
      break;
    case Mood::Ordinary:
      sky.setColorAt(0, QColor(0xEE, 0xF7, 0xFF));
      sky.setColorAt(1, QColor(0xAE, 0xD4, 0xF2));
      break;
    case Mood::Gloomy:
      sky.setColorAt(0, QColor(0xE8, 0xE5, 0xEE));
      sky.setColorAt(1, QColor(0xA9, 0xA3, 0xB8));
      break;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(0, 0, kBoard, kBoard), 14, 14);

  // The paddock behind the horse.
  QPainterPath hill;
  hill.moveTo(0, 84);
  hill.cubicTo(25, 76, 70, 80, 100, 74);
  hill.lineTo(100, 100);
  hill.lineTo(0, 100);
  hill.closeSubpath();
  // Only the gloomy mood dulls the grass.
  painter.setBrush(mood == Mood::Gloomy ? QColor(0x7F, 0x9A, 0x74) : QColor(0x8C, 0xC8, 0x6A));
  painter.drawPath(hill);
}

// Drawn before the head, so the head covers the neck's top edge at y 74.
void paintNeck(QPainter& painter) {
  QPainterPath neck;
  neck.moveTo(33, 100);
  neck.cubicTo(34, 90, 36, 80, 38, 74);
  neck.lineTo(62, 74);
  neck.cubicTo(64, 80, 66, 90, 67, 100);
  neck.closeSubpath();
  painter.setPen(outlinePen());
  painter.setBrush(kCoatShade);
  painter.drawPath(neck);
  // The mane shows at both sides of the neck.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMane);
  // side -1 and 1 mirror each tuft about x = 50.
  for (const double side : {-1.0, 1.0}) {
    QPainterPath tuft;
    tuft.moveTo(50 + side * 15, 76);
    tuft.cubicTo(50 + side * 22, 82, 50 + side * 21, 92, 50 + side * 19, 100);
    tuft.lineTo(50 + side * 16, 100);
    tuft.cubicTo(50 + side * 16, 92, 50 + side * 14, 84, 50 + side * 12, 78);
    tuft.closeSubpath();
    painter.drawPath(tuft);
  }
}

// One ear, pointing up at 0 degrees and turning outward with `angle`.
void paintEar(QPainter& painter, double side, double angle) {
  painter.save();
  // The ear's base is the pivot, 15 units either side of the middle. Rotating by side * angle
  // turns both ears outward for a positive angle.
  painter.translate(50 + side * 15, 28);
  painter.rotate(side * angle);
  QPainterPath ear;
  // The shape's x terms are multiplied by side, so the two ears are mirror images.
  ear.moveTo(-side * 6, 4);
  ear.cubicTo(-side * 8, -6, -side * 4, -16, side * 1, -22);
  ear.cubicTo(side * 6, -15, side * 8, -6, side * 7, 3);
  ear.closeSubpath();
  painter.setPen(outlinePen());
  painter.setBrush(kCoat);
  painter.drawPath(ear);
  QPainterPath inner;
  inner.moveTo(-side * 2.5, 1);
  inner.cubicTo(-side * 4, -6, -side * 1.5, -12, side * 1, -16);
  inner.cubicTo(side * 3.5, -11, side * 4.5, -5, side * 3.5, 1);
  inner.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInnerEar);
  painter.drawPath(inner);
  painter.restore();
}

void paintHead(QPainter& painter) {
  const QPainterPath head = headOutline();
  // The coat is shaded from top left to bottom right and lightened 8% at the top.
  QLinearGradient coat(QPointF(30, 20), QPointF(70, 90));
  coat.setColorAt(0, kCoat.lighter(108));
  coat.setColorAt(1, kCoatShade);
  painter.setPen(Qt::NoPen);
  painter.setBrush(coat);
  painter.drawPath(head);

  painter.save();
  // Blaze and muzzle are clipped to the head, so the muzzle ellipse, which reaches y 91, does not
  // spill below the chin at 89.
  painter.setClipPath(head);
  // The white blaze down the face.
  QPainterPath blaze;
  blaze.moveTo(45, 29);
  blaze.quadTo(50, 23, 55, 29);
  blaze.quadTo(53, 36, 52.5, 44);
  blaze.lineTo(53, 66);
  blaze.quadTo(50, 70, 47, 66);
  blaze.lineTo(47.5, 44);
  blaze.quadTo(47, 36, 45, 29);
  blaze.closeSubpath();
  painter.setBrush(kBlaze);
  painter.drawPath(blaze);
  // The muzzle.
  painter.setBrush(kMuzzle);
  painter.drawEllipse(QPointF(50, 78), 19, 13);
  painter.restore();

  // The outline is stroked last, so it lies over the edges of the blaze and muzzle.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(outlinePen());
  painter.drawPath(head);
}

void paintForelock(QPainter& painter, double sway) {
  QPainterPath forelock;
  forelock.moveTo(40, 24);
  forelock.cubicTo(42, 14, 58, 13, 60, 23);
  // Only the lower tips take the sway; the roots at (40, 24) and (60, 23) stay fixed.
  forelock.cubicTo(58, 28, 55 + sway, 31, 53 + sway, 37);
  forelock.cubicTo(51 + sway, 32, 49 + sway, 31, 47 + sway, 35);
  forelock.cubicTo(46 + sway, 30, 43, 28, 40, 24);
  forelock.closeSubpath();
  painter.setPen(QPen(kMane.darker(130), 1.0));
  painter.setBrush(kMane);
  painter.drawPath(forelock);
}

void paintOpenEye(QPainter& painter, const QPointF& at, double glance) {
  painter.setPen(outlinePen(1.2));
  painter.setBrush(Qt::white);
  painter.drawEllipse(at, 6.2, 7.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kEye);
  // The pupil is moved sideways by `glance` and slightly down. The two white dots are highlights
  // that move with it.
  const QPointF pupil = at + QPointF(glance, 0.8);
  painter.drawEllipse(pupil, 4.2, 5.2);
  painter.setBrush(Qt::white);
  painter.drawEllipse(pupil + QPointF(-1.4, -2.0), 1.6, 1.6);
  painter.drawEllipse(pupil + QPointF(1.5, 1.8), 0.7, 0.7);
}

// A happy squint, "^".
void paintSmilingEye(QPainter& painter, const QPointF& at) {
  QPainterPath arc;
  arc.moveTo(at + QPointF(-5.5, 2));
  arc.quadTo(at + QPointF(0, -6), at + QPointF(5.5, 2));
  painter.setPen(outlinePen(2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(arc);
}

// Heavy lids over the eye and a brow that falls outward.
void paintTiredEye(QPainter& painter, const QPointF& at, double side, double lid) {
  // An open eye first, then a coat-coloured fill over its upper part down to `lid` below its
  // centre. The fill is clipped to a rim slightly larger than the white, so the lid covers the
  // eye's outline too.
  paintOpenEye(painter, at, 0);
  painter.save();
  QPainterPath eye;
  eye.addEllipse(at, 6.9, 7.7);
  painter.setClipPath(eye);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kCoat);
  painter.drawRect(QRectF(at.x() - 8, at.y() - 9, 16, 9 + lid));
  painter.restore();
  painter.setPen(outlinePen(1.4));
  // The lid's edge line, at the height of the fill's bottom.
  painter.drawLine(at + QPointF(-6, lid), at + QPointF(6, lid));
  painter.setPen(outlinePen(1.6));
  // For side -1 the brow runs from (+5, -10) to (-5, -8) about the eye, so its outer end is lower.
  painter.drawLine(at + QPointF(-side * 5, -10), at + QPointF(side * 5, -8));
}

void paintNostrils(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x7A, 0x4A, 0x2C));
  for (const double side : {-1.0, 1.0}) {
    painter.save();
    // Each nostril is turned 18 degrees about its own centre, mirrored by side.
    painter.translate(50 + side * 7, 78);
    painter.rotate(side * 18);
    painter.drawEllipse(QPointF(0, 0), 2.2, 3.2);
    painter.restore();
  }
}

void paintCheeks(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  // Alpha 110 of 255 lets the coat show through the blush.
  painter.setBrush(QColor(0xFF, 0x8A, 0x8A, 110));
  painter.drawEllipse(QPointF(33, 62), 5, 3.2);
  painter.drawEllipse(QPointF(67, 62), 5, 3.2);
}

// A four-pointed star: each quad curve uses the centre as its control point, so the sides bow
// inward.
void paintSparkle(QPainter& painter, const QPointF& at, double size) {
  QPainterPath star;
  star.moveTo(at + QPointF(0, -size));
  star.quadTo(at, at + QPointF(size, 0));
  star.quadTo(at, at + QPointF(0, size));
  star.quadTo(at, at + QPointF(-size, 0));
  star.quadTo(at, at + QPointF(0, -size));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 230));
  painter.drawPath(star);
}

void paintHeart(QPainter& painter, const QPointF& at, double size) {
  QPainterPath body;
  // Two cubic lobes meet at the dip above `at`, and two quad curves close at the point below it.
  body.moveTo(at + QPointF(-size * 0.78, -size * 0.3));
  body.cubicTo(at + QPointF(-size * 0.9, -size * 1.05), at + QPointF(-size * 0.1, -size * 1.0),
               at + QPointF(0, -size * 0.45));
  body.cubicTo(at + QPointF(size * 0.1, -size * 1.0), at + QPointF(size * 0.9, -size * 1.05),
               at + QPointF(size * 0.78, -size * 0.3));
  body.quadTo(at + QPointF(size * 0.5, size * 0.3), at + QPointF(0, size * 0.85));
  body.quadTo(at + QPointF(-size * 0.5, size * 0.3), at + QPointF(-size * 0.78, -size * 0.3));
  painter.setPen(QPen(QColor(0xC8, 0x30, 0x50), 0.9));
  painter.setBrush(QColor(0xFF, 0x5C, 0x7C));
  painter.drawPath(body);
}

void paintRainCloud(QPainter& painter, int frame) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x80, 0x7A, 0x8E));
  const QPointF at(80, 14);
  painter.drawEllipse(at, 9, 5.5);
  painter.drawEllipse(at + QPointF(-7, 2), 6, 4.5);
  painter.drawEllipse(at + QPointF(7, 2), 6, 4.5);
  painter.drawEllipse(at + QPointF(-2, -4), 6, 5);
  QPen rain(QColor(0x6C, 0x8C, 0xC8), 1.4);
  rain.setCapStyle(Qt::RoundCap);
  painter.setPen(rain);
  const double fall = 3.0 * frame;
  for (const double x : {-6.0, 0.0, 6.0}) {
    // The drop's top wraps within 9 units below y 23, and each drop is offset by 0.8 per unit of
    // x. x = -6 gives 23, 26 and 29 for frames 0 to 2; x = 0 gives 27.8, 30.8, then 24.8, as 10.8
    // wraps to 1.8.
    const double top = 23 + std::fmod(fall + (x + 6) * 0.8, 9.0);
    painter.drawLine(QPointF(at.x() + x, top), QPointF(at.x() + x - 1, top + 3));
  }
}

void paintSweat(QPainter& painter, int frame) {
  // The drop slides 3 units down per frame from y 36, at the head's right edge.
  const QPointF at(74, 36 + 3.0 * frame);
  QPainterPath drop;
  drop.moveTo(at + QPointF(0, -5));
  drop.cubicTo(at + QPointF(2, -1), at + QPointF(3.5, 1.5), at + QPointF(0, 3));
  drop.cubicTo(at + QPointF(-3.5, 1.5), at + QPointF(-2, -1), at + QPointF(0, -5));
  painter.setPen(QPen(QColor(0x4A, 0x7A, 0xC0), 0.9));
  painter.setBrush(QColor(0xBE, 0xE0, 0xFF));
  painter.drawPath(drop);
}

void paintMouth(QPainter& painter, Mood mood, int frame) {
  switch (mood) {
    case Mood::Cheerful: {
      // An open, laughing mouth; wider on the last frame.
      const double open = 4.0 + 1.5 * frame;
      QPainterPath mouth;
      mouth.moveTo(42, 83);
      mouth.quadTo(50, 84.5, 58, 83);
      mouth.quadTo(56, 83 + open, 50, 83 + open);
      mouth.quadTo(44, 83 + open, 42, 83);
      mouth.closeSubpath();
      painter.setPen(outlinePen(1.3));
      painter.setBrush(QColor(0x9A, 0x2A, 0x2A));
      painter.drawPath(mouth);
      painter.save();
      painter.setClipPath(mouth);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0xF0, 0x7A, 0x80));
      // The tongue is centred on the mouth's lowest point and clipped to it, so only its top half
      // shows.
      painter.drawEllipse(QPointF(50, 83 + open), 5, 2.8);
      painter.restore();
      break;
    }
    case Mood::Ordinary: {
      QPainterPath mouth;
      mouth.moveTo(44, 84.5);
      // The smile flattens by 0.4 per frame, its control point rising from 87.5 to 86.7.
      mouth.quadTo(50, 87.5 - 0.4 * frame, 56, 84.5);
      painter.setPen(outlinePen(1.4));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(mouth);
      break;
    }
    case Mood::Gloomy: {
      QPainterPath mouth;
      mouth.moveTo(44, 87);
      // The control point above the ends turns the curve into a frown.
      mouth.quadTo(50, 82.5, 56, 87);
      painter.setPen(outlinePen(1.4));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(mouth);
      break;
    }
  }
}

// `frame` indexes three-entry tables, so it must be 0, 1 or 2; PaintFace passes only such values.
Pose poseOf(Mood mood, int frame) {
  static constexpr std::array<double, 3> kBounce = {0.0, -1.8, -3.4};
  static constexpr std::array<double, 3> kSide = {-1.0, 0.0, 1.0};
  const auto f = static_cast<std::size_t>(frame);
  Pose pose;
  switch (mood) {
    case Mood::Cheerful:
      pose.lift = kBounce[f];
      // The ears swing opposite ways: frame 0 gives -1 and 9 degrees, frame 1 gives 4 and 4, and
      // frame 2 gives 9 and -1.
      pose.leftEar = 4 + 5 * kSide[f];
      pose.rightEar = 4 - 5 * kSide[f];
      pose.forelockSway = 1.5 * kSide[f];
      break;
    case Mood::Ordinary:
      pose.tilt = 2.0 * kSide[f];
      pose.leftEar = 14;
      pose.rightEar = f == 2 ? 30 : 14;  // a twitch of the ear
      pose.glance = 1.6 * kSide[f];
      pose.forelockSway = kSide[f];
      break;
    case Mood::Gloomy:
      // The gloomy head sinks and leans further each frame, while the ears droop further from 62
      // and 58 degrees.
      pose.lift = 1.2 * static_cast<double>(f);
      pose.tilt = -1.5 * static_cast<double>(f);
      pose.leftEar = 62 + 3 * static_cast<double>(f);
      pose.rightEar = 58 + 3 * static_cast<double>(f);
      break;
  }
  return pose;
}

}  // namespace

void PaintFace(QPainter& painter, const QRectF& area, int picture) {
  // Numbers outside 1..9 fall back to 4, the ordinary face's first frame. Picture 8, for example,
  // gives mood (8 - 1) / 3 = 2, gloomy, and frame 7 % 3 = 1.
  if (picture < 1 || picture > 9) picture = 4;
  const auto mood = static_cast<Mood>((picture - 1) / 3);
  const int frame = (picture - 1) % 3;
  const Pose pose = poseOf(mood, frame);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The board is the largest square that fits, centred in `area` and scaled to 100 units a side;
  // the rest of a non-square area is left unpainted.
  const double side = std::min(area.width(), area.height());
  painter.translate(area.center() - QPointF(side / 2, side / 2));
  painter.scale(side / kBoard, side / kBoard);
  QPainterPath board;
  board.addRoundedRect(QRectF(0, 0, kBoard, kBoard), 14, 14);
  // Everything after this is clipped to the rounded board, so nothing is painted outside its
  // rounded corners.
  painter.setClipPath(board);

  paintBackground(painter, mood);
  paintNeck(painter);

  painter.save();
  // The head turns about (50, 96), the base of the neck, and is then shifted down 2 units plus the
  // pose's lift.
  painter.translate(50, 96);
  painter.rotate(pose.tilt);
  // A little below the middle, so the ears keep clear of the top edge.
  painter.translate(-50, -96 + 2 + pose.lift);
  paintEar(painter, -1, pose.leftEar);
  paintEar(painter, 1, pose.rightEar);
  paintHead(painter);
  paintForelock(painter, pose.forelockSway);

  // Eye centres are in head coordinates, so they follow the tilt and lift.
  const QPointF leftEye(39, 47);
  const QPointF rightEye(61, 47);
  switch (mood) {
    case Mood::Cheerful:
      if (frame == 2) {
        paintSmilingEye(painter, leftEye);
        paintSmilingEye(painter, rightEye);
      } else {
        paintOpenEye(painter, leftEye, 0);
        paintOpenEye(painter, rightEye, 0);
      }
      paintCheeks(painter);
      break;
    case Mood::Ordinary:
      paintOpenEye(painter, leftEye, pose.glance);
      paintOpenEye(painter, rightEye, pose.glance);
      break;
    case Mood::Gloomy:
      // The lids fall 0.5, 0.9 and 1.3 units below the eye centre over the three frames.
      paintTiredEye(painter, leftEye, -1, 0.5 + 0.4 * frame);
      paintTiredEye(painter, rightEye, 1, 0.5 + 0.4 * frame);
      break;
  }
  paintNostrils(painter);
  paintMouth(painter, mood, frame);
  // Painted inside the head transform, so the sweat drop tilts and sinks with the head.
  if (mood == Mood::Gloomy) paintSweat(painter, frame);
  painter.restore();

  // Effects are painted after restore, in board coordinates, so they stay still while the head
  // moves.
  if (mood == Mood::Cheerful) {
    static constexpr std::array<double, 3> kTwinkle = {1.0, 0.55, 1.25};
    const auto f = static_cast<std::size_t>(frame);
    paintSparkle(painter, QPointF(15, 18), 5.5 * kTwinkle[f]);
    // Each sparkle reads kTwinkle through a different index, so the three never all pulse
    // together.
    paintSparkle(painter, QPointF(86, 30), 4.0 * kTwinkle[2 - f]);
    paintSparkle(painter, QPointF(11, 52), 3.0 * kTwinkle[(f + 1) % 3]);
    paintHeart(painter, QPointF(84, 12 - 1.5 * frame), 6.0);
  } else if (mood == Mood::Gloomy) {
    paintRainCloud(painter, frame);
  }

  // Clipping is turned off so the board path does not cut the border's stroke. The rectangle is
  // inset half a unit so the 1-unit pen stays on the board.
  painter.setClipping(false);
  painter.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, kBoard - 1, kBoard - 1), 14, 14);
  painter.restore();
}

namespace {

// The hall of honour: a night-blue room, beams of light from above that sway
// from picture to picture, and the red carpet.
void paintHall(QPainter& painter, int frame) {
  static constexpr std::array<double, 3> kSway = {-5.0, 0.0, 5.0};
  // The hall's gradient is light in the upper middle and dark at the edges.
  QRadialGradient hall(QPointF(50, 34), 78);
  hall.setColorAt(0, QColor(0x4C, 0x3E, 0x90));
  hall.setColorAt(1, QColor(0x15, 0x17, 0x3A));
  painter.setPen(Qt::NoPen);
  painter.setBrush(hall);
  painter.drawRoundedRect(QRectF(0, 0, kBoard, kBoard), 14, 14);

  painter.save();
  // The beams fan out from a pivot 12 units above the board, and the whole fan sways -5, 0 or 5
  // degrees with the frame.
  painter.translate(50, -12);
  painter.rotate(kSway[static_cast<std::size_t>(frame)]);
  for (const double angle : {-36.0, -13.0, 13.0, 36.0}) {
    painter.save();
    painter.rotate(angle);
    // Each beam fades to transparent along its 125-unit length.
    QLinearGradient beam(QPointF(0, 0), QPointF(0, 125));
    beam.setColorAt(0, QColor(0xFF, 0xF1, 0xB8, 170));
    beam.setColorAt(1, QColor(0xFF, 0xF1, 0xB8, 0));
    QPainterPath path;
    path.moveTo(-2, 0);
    path.lineTo(2, 0);
    path.lineTo(16, 125);
    path.lineTo(-16, 125);
    path.closeSubpath();
    painter.setBrush(beam);
    painter.drawPath(path);
    painter.restore();
  }
  painter.restore();

  painter.setBrush(QColor(0x9A, 0x1E, 0x30));
  // Only the top of this ellipse, from y 88 down, falls on the board; the rest is clipped.
  painter.drawEllipse(QPointF(50, 106), 64, 18);
}

// The winner's laurel, hung round the neck and rising beside the head.
void paintLaurel(QPainter& painter) {
  constexpr double kPi = 3.14159265358979323846;
  const QPointF centre(50, 60);
  constexpr double kRadius = 37;
  // A point on a circle of radius 37 around (50, 60), measured from straight down, with side -1
  // mirroring it to the left. 0 degrees is (50, 97), 90 is 37 units to the side at y 60, and 128
  // is about (50 ± 29, 37) beside the head.
  const auto at = [&centre](double side, double degrees) {
    const double a = degrees * kPi / 180.0;
    return centre + QPointF(side * kRadius * std::sin(a), kRadius * std::cos(a));
  };
  const QColor vein(0x93, 0x66, 0x08);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath branch;
    branch.moveTo(at(side, 6));
    // The branch is a polyline through points every 6 degrees from 6 to 128.
    for (double degrees = 12; degrees <= 128; degrees += 6) branch.lineTo(at(side, degrees));
    painter.setPen(QPen(vein, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(branch);

    for (double degrees = 14; degrees <= 126; degrees += 10) {
      const double a = degrees * kPi / 180.0;
      // A pair of leaves at each step along the branch, one leaning out and
      // one in, pointing up the branch.
      const double along = std::atan2(-std::sin(a), side * std::cos(a)) * 180.0 / kPi;
      for (const double lean : {34.0, -34.0}) {
        painter.save();
        painter.translate(at(side, degrees));
        // lean * side mirrors the lean for the left branch.
        painter.rotate(along + lean * side);
        QLinearGradient gold(QPointF(0, -3), QPointF(0, 3));
        gold.setColorAt(0, QColor(0xFF, 0xE2, 0x7A));
        gold.setColorAt(1, QColor(0xD8, 0x9E, 0x1A));
        painter.setPen(QPen(vein, 0.6));
        painter.setBrush(gold);
        // Centred 4.2 units out with a 4.8 radius, the leaf starts just behind the branch point
        // and reaches forward.
        painter.drawEllipse(QPointF(4.2, 0), 4.8, 2.1);
        painter.restore();
      }
    }
  }
  // The ribbon that ties it under the chin.
  painter.setPen(QPen(QColor(0x7A, 0x10, 0x20), 0.6));
  painter.setBrush(QColor(0xD8, 0x30, 0x44));
  for (const double side : {-1.0, 1.0}) {
    QPainterPath tail;
    tail.moveTo(50, 96);
    tail.lineTo(50 + side * 6, 100);
    tail.lineTo(50 + side * 3, 100);
    tail.closeSubpath();
    painter.drawPath(tail);
  }
  // The knot covers the point where the two tails meet.
  painter.drawEllipse(QPointF(50, 96), 2.4, 2.0);
}

// A small golden crown resting on the forelock, a jewel glinting in turn.
void paintCrown(QPainter& painter, int frame) {
  QPainterPath crown;
  crown.moveTo(40.5, 17);
  crown.lineTo(39, 7);
  crown.lineTo(44.5, 11.5);
  crown.lineTo(50, 3.5);
  crown.lineTo(55.5, 11.5);
  crown.lineTo(61, 7);
  crown.lineTo(59.5, 17);
  crown.closeSubpath();
  QLinearGradient gold(QPointF(0, 4), QPointF(0, 17));
  gold.setColorAt(0, QColor(0xFF, 0xE8, 0x8A));
  gold.setColorAt(1, QColor(0xE0, 0xA4, 0x1C));
  painter.setPen(QPen(QColor(0x8A, 0x5E, 0x08), 0.9));
  painter.setBrush(gold);
  painter.drawPath(crown);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xF4, 0xC0));
  painter.drawRect(QRectF(40.5, 14.2, 19, 1.6));
  painter.setBrush(QColor(0xD0, 0x24, 0x3C));
  painter.drawEllipse(QPointF(50, 11.6), 1.8, 1.8);
  painter.setBrush(QColor(0x2E, 0x7C, 0xE0));
  painter.drawEllipse(QPointF(44.6, 13.2), 1.1, 1.1);
  painter.drawEllipse(QPointF(55.4, 13.2), 1.1, 1.1);
  static constexpr std::array<QPointF, 3> kTips = {QPointF(39, 7), QPointF(50, 3.5),
                                                   QPointF(61, 7)};
  // One tip glints per frame: left, middle, then right.
  paintSparkle(painter, kTips[static_cast<std::size_t>(frame)], 3.2);
}

}  // namespace

void PaintLegendFace(QPainter& painter, const QRectF& area, int picture) {
  // Numbers outside 1..3 fall back to 1; picture n is frame n - 1.
  if (picture < 1 || picture > 3) picture = 1;
  const int frame = picture - 1;
  const auto f = static_cast<std::size_t>(frame);
  static constexpr std::array<double, 3> kLift = {0.0, -1.6, -3.0};
  static constexpr std::array<double, 3> kTilt = {-1.5, 0.0, 1.5};
  static constexpr std::array<double, 3> kEars = {6.0, 2.0, 6.0};

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(area.width(), area.height());
  painter.translate(area.center() - QPointF(side / 2, side / 2));
  painter.scale(side / kBoard, side / kBoard);
  QPainterPath board;
  board.addRoundedRect(QRectF(0, 0, kBoard, kBoard), 14, 14);
  painter.setClipPath(board);

  paintHall(painter, frame);
  paintNeck(painter);
  paintLaurel(painter);

  painter.save();
  painter.translate(50, 96);
  painter.rotate(kTilt[f]);
  // The head sits 4 units down here, 2 more than in PaintFace.
  painter.translate(-50, -96 + 4 + kLift[f]);
  paintEar(painter, -1, kEars[f]);
  paintEar(painter, 1, kEars[f]);
  paintHead(painter);
  // The forelock sways by the tilt values, -1.5, 0 and 1.5.
  paintForelock(painter, kTilt[f]);
  paintCrown(painter, frame);
  const QPointF leftEye(39, 47);
  const QPointF rightEye(61, 47);
  if (frame == 2) {
    // A proud wink.
    paintOpenEye(painter, leftEye, 0);
    paintSmilingEye(painter, rightEye);
  } else {
    // In frames 0 and 1 both pupils glance left, then right, together.
    paintOpenEye(painter, leftEye, frame == 0 ? -0.8 : 0.8);
    paintOpenEye(painter, rightEye, frame == 0 ? -0.8 : 0.8);
  }
  paintCheeks(painter);
  paintNostrils(painter);
  // The cheerful mouth opens 4, 5.5 and 7 units over the frames, as in PaintFace.
  paintMouth(painter, Mood::Cheerful, frame);
  painter.restore();

  static constexpr std::array<double, 3> kTwinkle = {1.0, 0.55, 1.25};
  paintSparkle(painter, QPointF(13, 22), 5.0 * kTwinkle[f]);
  paintSparkle(painter, QPointF(88, 18), 4.0 * kTwinkle[2 - f]);
  paintSparkle(painter, QPointF(90, 58), 3.0 * kTwinkle[(f + 1) % 3]);
  paintSparkle(painter, QPointF(9, 64), 3.4 * kTwinkle[(f + 2) % 3]);

  painter.setClipping(false);
  // A gold border 1.6 units wide, inset 0.8 so it stays on the board.
  painter.setPen(QPen(QColor(0xC8, 0x9A, 0x2A), 1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.8, 0.8, kBoard - 1.6, kBoard - 1.6), 14, 14);
  painter.restore();
}

FaceView::FaceView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PFace"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Not opaque: the corners outside the rounded board, and any space outside the centred square,
  // are left unpainted.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FaceView::setPicture(int picture) {
  // An unchanged number schedules no repaint.
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void FaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFace(painter, QRectF(rect()), picture_);
}

void FaceView::mousePressEvent(QMouseEvent* event) {
  // The press is accepted, so Qt does not pass it on to the parent.
  event->accept();
  emit touched();
}

void FaceView::mouseMoveEvent(QMouseEvent* event) {
  // Without mouse tracking, moves arrive only while a button is held.
  if (event->buttons() != Qt::NoButton) emit touched();
}

LegendFaceView::LegendFaceView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PFace"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LegendFaceView::setPicture(int picture) {
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void LegendFaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLegendFace(painter, QRectF(rect()), picture_);
}

}  // namespace zekra::ui
