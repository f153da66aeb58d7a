/*
 * Paints three scenes (the title picture, the meadow banner and the ranch banner) with QPainter
 * primitives, fitted to whatever rectangle the caller passes. Each public function saves the
 * painter, layers sky gradient, sun, hills, fence and a silhouette from back to front, then
 * restores it. Scene positions are fractions of the area's width and height. The horse and foal
 * are drawn in their own fixed coordinate boxes and placed by translate and scale inside a nested
 * save and restore. The anonymous-namespace helpers for legs, strands, hills, fences and the sun
 * are shared by the scenes.
 */
#include "ui/foal_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <array>
#include <cmath>

namespace zekra::ui {

namespace {

// One leg of a silhouette: hip (or shoulder), knee (or hock), fetlock and
// hoof, thinner towards the ground.
struct Leg {
  // The top point sits inside the body outline, which is painted afterwards and hides the stroke's
  // start.
  QPointF top;
  QPointF joint;
  QPointF fetlock;
  QPointF hoof;
};

// The round caps and joins let consecutive segments meet without gaps at the joints. The pen stays
// set after the call, so callers switch to Qt::NoPen before filling outlines.
void strokeSegment(QPainter& painter, const QColor& colour, double width, const QPointF& from,
                   const QPointF& to) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(from, to);
}

// The width tapers in three steps: upper from top to joint, their average from joint to fetlock,
// and lower from fetlock to hoof. For example, 13 and 5 give 13, 9 and 5.
void paintLeg(QPainter& painter, const QColor& colour, const Leg& leg, double upper, double lower) {
  strokeSegment(painter, colour, upper, leg.top, leg.joint);
  strokeSegment(painter, colour, (upper + lower) / 2, leg.joint, leg.fetlock);
  strokeSegment(painter, colour, lower, leg.fetlock, leg.hoof);
  // The hoof, a little wider than the pastern.
  const QPointF toe = leg.hoof + (leg.hoof - leg.fetlock) * 0.12;
  // The hoof stroke starts 70% of the way down the pastern and runs 12% past the hoof point, at
  // 1.35 times the lower width (5 gives 6.75).
  strokeSegment(painter, colour, lower * 1.35, leg.fetlock + (leg.hoof - leg.fetlock) * 0.7, toe);
}

// A flowing strand (tail or mane): wide at its root, pointed at its end.
QPainterPath strand(const QPointF& root, const QPointF& c1, const QPointF& c2, const QPointF& end,
                    double width) {
  // The outline goes out along one side and back along the other. The offsets shrink from full at
  // the root to 0.7, 0.3 and 0 at the tip, which makes the point. The width is measured
  // vertically, whatever the strand's direction.
  const QPointF across(0, width / 2);
  QPainterPath path(root - across);
  path.cubicTo(c1 - across * 0.7, c2 - across * 0.3, end);
  path.cubicTo(c2 + across * 0.3, c1 + across * 0.7, root + across);
  path.closeSubpath();
  return path;
}

// A horse at full gallop facing right, in a box about 230 × 135 with its
// back near y = 40.
void paintGallopingHorse(QPainter& painter, const QColor& colour) {
  // The helper changes the render hint, brush and pen, so saving first hands the caller's state
  // back unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);

  // Legs first, so the body covers their tops.
  paintLeg(painter, colour, {{152, 74}, {178, 90}, {198, 84}, {210, 90}}, 13, 5);  // leading fore
  // The second foreleg, folded back under the chest.
  paintLeg(painter, colour, {{142, 78}, {160, 102}, {150, 116}, {158, 125}}, 12, 5);
  paintLeg(painter, colour, {{70, 66}, {48, 92}, {24, 102}, {11, 109}}, 17, 5);  // trailing hind
  // The second hind leg, reaching under the belly.
  paintLeg(painter, colour, {{86, 70}, {100, 98}, {92, 116}, {101, 125}}, 15, 5);

  // paintLeg left a thick pen set; without this reset every filled path below would get a heavy
  // outline.
  painter.setPen(Qt::NoPen);
  // The tail streaming behind, its lower edge in locks.
  QPainterPath tail;
  // The top edge runs from the root out to the tip at (2, 54). Three curves then zig-zag back,
  // dipping to 64 and 72 to form the locks, and the path closes under the quarters at (62, 62).
  tail.moveTo(62, 46);
  tail.cubicTo(42, 34, 22, 38, 2, 54);
  tail.cubicTo(12, 54, 18, 56, 12, 64);
  tail.cubicTo(22, 58, 28, 60, 22, 72);
  tail.cubicTo(34, 62, 46, 60, 62, 62);
  tail.closeSubpath();
  painter.drawPath(tail);

  // Body: quarters, barrel and shoulder.
  QPainterPath body;
  // The path starts and ends at the back of the quarters. It is painted after the legs and tail so
  // that it covers their roots.
  body.moveTo(54, 58);
  body.cubicTo(54, 38, 74, 32, 96, 38);  // croup to back
  body.cubicTo(114, 42, 126, 40, 138, 34);
  body.cubicTo(158, 28, 172, 48, 168, 70);  // withers to chest
  body.cubicTo(164, 82, 150, 88, 136, 84);
  body.cubicTo(120, 82, 104, 86, 88, 84);  // belly
  body.cubicTo(68, 84, 54, 76, 54, 58);
  painter.drawPath(body);

  // The neck stretched forward and the head.
  QPainterPath neck;
  // The neck overlaps the body from the back to the chest, so no seam shows between the two fills.
  neck.moveTo(126, 46);
  neck.cubicTo(138, 30, 158, 16, 182, 12);  // crest to poll
  neck.lineTo(194, 30);
  neck.cubicTo(182, 44, 174, 56, 168, 74);  // throat to chest
  neck.closeSubpath();
  painter.drawPath(neck);

  QPainterPath head;
  // The head's back edge overlaps the neck's poll, joining the two shapes.
  head.moveTo(180, 10);
  head.cubicTo(188, 5, 197, 7, 202, 12);  // forehead
  head.lineTo(223, 34);                   // face to the nose
  head.cubicTo(228, 40, 224, 47, 217, 47);
  head.cubicTo(211, 47, 207, 45, 202, 44);  // chin
  head.cubicTo(194, 42, 188, 36, 186, 28);  // cheek back to the throat
  head.closeSubpath();
  painter.drawPath(head);

  QPainterPath ear;
  // The ear tip reaches y = -4, just above the nominal box.
  ear.moveTo(181, 11);
  ear.lineTo(181, -4);
  ear.lineTo(190, 7);
  ear.closeSubpath();
  painter.drawPath(ear);

  // The mane flying back from the crest, and the forelock.
  painter.drawPath(strand({178, 19}, {168, 8}, {160, 6}, {150, 8}, 7));
  painter.drawPath(strand({166, 25}, {156, 14}, {146, 13}, {136, 16}, 7));
  painter.drawPath(strand({154, 32}, {144, 22}, {134, 22}, {124, 26}, 6));
  painter.drawPath(strand({186, 8}, {190, 6}, {194, 8}, {198, 14}, 4));
  painter.restore();
}

// A young foal standing on long legs, facing left, in a box about 70 × 70
// with its hooves at y = 70.
void paintStandingFoal(QPainter& painter, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  // The foal faces left, so the two forelegs stand near x = 20 and the hind legs near x = 50. The
  // body ellipse spans y 24 to 41 and hides the leg tops at y = 36.
  paintLeg(painter, colour, {{20, 36}, {19, 52}, {18, 64}, {17, 70}}, 6, 3);
  paintLeg(painter, colour, {{27, 36}, {28, 52}, {28, 64}, {29, 70}}, 6, 3);
  paintLeg(painter, colour, {{48, 36}, {52, 50}, {50, 64}, {51, 70}}, 7, 3);
  paintLeg(painter, colour, {{54, 36}, {58, 50}, {57, 64}, {59, 70}}, 7, 3);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(15, 24, 46, 17));
  QPainterPath neck;
  neck.moveTo(16, 30);
  neck.cubicTo(14, 22, 10, 14, 8, 8);
  neck.lineTo(16, 6);
  neck.cubicTo(20, 14, 24, 22, 28, 28);
  neck.closeSubpath();
  painter.drawPath(neck);
  QPainterPath head;
  head.moveTo(16, 4);
  head.cubicTo(12, 0, 6, 2, 4, 6);
  // The nose reaches x = -4, just left of the box.
  head.lineTo(-2, 15);
  head.cubicTo(-4, 19, 0, 21, 3, 19);
  head.lineTo(12, 14);
  head.closeSubpath();
  painter.drawPath(head);
  QPainterPath ear;
  ear.moveTo(13, 4);
  ear.lineTo(16, -4);
  ear.lineTo(17, 5);
  ear.closeSubpath();
  painter.drawPath(ear);
  painter.drawPath(strand({60, 28}, {66, 30}, {68, 38}, {66, 48}, 5));  // a short tail
  painter.restore();
}

// Rolling ground from `left` to `right`: a smooth curve through the given
// heights, filled down to `bottom`.
QPainterPath hills(const QRectF& area, const std::array<double, 5>& heights, double bottom) {
  // The path starts at the bottom-left so the closed shape can be filled. Each curve's control
  // points share the y of their own endpoint, so every given height is a flat-topped crest or
  // trough. With a width of 400, the five heights fall at x 0, 100, 200, 300 and 400.
  QPainterPath path(QPointF(area.left(), bottom));
  const double step = area.width() / static_cast<double>(heights.size() - 1);
  path.lineTo(area.left(), heights[0]);
  for (std::size_t i = 1; i < heights.size(); ++i) {
    const double x0 = area.left() + step * static_cast<double>(i - 1);
    const double x1 = x0 + step;
    path.cubicTo(x0 + step / 2, heights[i - 1], x1 - step / 2, heights[i], x1, heights[i]);
  }
  path.lineTo(area.right(), bottom);
  path.closeSubpath();
  return path;
}

// A post-and-rail fence along y = base, from x0 to x1.
void paintFence(QPainter& painter, const QColor& colour, double x0, double x1, double base,
                double height, double spacing) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The post width is an eighth of the height, but at least 1.5; rails are 70% of that. A height
  // of 20 gives posts 2.5 wide and rails 1.75.
  const double post = std::max(1.5, height / 8);
  painter.setPen(QPen(colour, post * 0.7, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(x0, base - height * 0.75), QPointF(x1, base - height * 0.75));
  painter.drawLine(QPointF(x0, base - height * 0.4), QPointF(x1, base - height * 0.4));
  painter.setPen(QPen(colour, post, Qt::SolidLine, Qt::FlatCap));
  // The 0.5 tolerance lets a post land on x1 despite rounding: 0 to 100 at 25 gives posts at 0,
  // 25, 50, 75 and 100. Spacing must be positive for the loop to end.
  for (double x = x0; x <= x1 + 0.5; x += spacing) {
    painter.drawLine(QPointF(x, base), QPointF(x, base - height));
  }
  painter.restore();
}

// A radial glow 3.2 radii wide fades from the glow colour to fully transparent, and the solid core
// goes on top. Pen and brush are left changed for the caller.
void paintSun(QPainter& painter, const QPointF& centre, double radius, const QColor& core,
              const QColor& glow) {
  QRadialGradient halo(centre, radius * 3.2);
  QColor faded = glow;
  faded.setAlpha(0);
  halo.setColorAt(0, glow);
  halo.setColorAt(1, faded);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 3.2, radius * 3.2);
  painter.setBrush(core);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

void PaintTitlePicture(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = area.width();
  const double h = area.height();
  // The horizon lies 64% of the way down; the sky, sun, hills and horse are all placed relative to
  // it.
  const double horizon = area.top() + h * 0.64;

  QLinearGradient sky(area.topLeft(), QPointF(area.left(), horizon));
  sky.setColorAt(0.0, QColor(0x27, 0x2a, 0x5e));
  sky.setColorAt(0.45, QColor(0x8c, 0x4b, 0x86));
  sky.setColorAt(0.75, QColor(0xe8, 0x7a, 0x5d));
  sky.setColorAt(1.0, QColor(0xff, 0xd2, 0x8a));
  // The sky runs 2 pixels past the horizon, so no gap shows under the far hills.
  painter.fillRect(QRectF(area.left(), area.top(), w, horizon - area.top() + 2), sky);

  // A few fading stars in the night side of the sky.
  painter.setPen(Qt::NoPen);
  const std::array<QPointF, 9> stars = {
      QPointF(0.08, 0.05), QPointF(0.21, 0.11), QPointF(0.35, 0.04),
      QPointF(0.47, 0.13), QPointF(0.58, 0.06), QPointF(0.73, 0.09),
      QPointF(0.86, 0.04), QPointF(0.94, 0.15), QPointF(0.66, 0.17)};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Alpha cycles 110, 150, 190 with i % 3, and the radius alternates 1.0 and 1.6 with i % 2, so
    // neighbouring stars differ.
    painter.setBrush(QColor(255, 255, 240, 110 + static_cast<int>(i % 3) * 40));
    const double r = 1.0 + static_cast<double>(i % 2) * 0.6;
    painter.drawEllipse(QPointF(area.left() + stars[i].x() * w, area.top() + stars[i].y() * h), r,
                        r);
  }

  // The sun sits at 70% of the width, just above the horizon, so the far hills cut off its lower
  // glow.
  const QPointF sun(area.left() + w * 0.7, horizon - h * 0.02);
  paintSun(painter, sun, h * 0.12, QColor(0xff, 0xf1, 0xc4), QColor(255, 214, 140, 200));

  // Thin clouds lit from below.
  painter.setBrush(QColor(255, 190, 150, 90));
  painter.drawRoundedRect(QRectF(area.left() + w * 0.08, area.top() + h * 0.36, w * 0.3, h * 0.02),
                          h * 0.01, h * 0.01);
  painter.drawRoundedRect(QRectF(area.left() + w * 0.5, area.top() + h * 0.28, w * 0.36, h * 0.018),
                          h * 0.009, h * 0.009);
  painter.drawRoundedRect(QRectF(area.left() + w * 0.6, area.top() + h * 0.42, w * 0.22, h * 0.014),
                          h * 0.007, h * 0.007);

  // Far hills, then the near meadow.
  painter.setBrush(QColor(0x6e, 0x3f, 0x63));
  // The last height equals the horizon, so the far range meets the sky's bottom at the right edge.
  painter.drawPath(hills(
      area,
      {horizon - h * 0.05, horizon - h * 0.09, horizon - h * 0.03, horizon - h * 0.07, horizon},
      area.bottom()));
  QLinearGradient meadow(QPointF(area.left(), horizon - h * 0.04), area.bottomLeft());
  meadow.setColorAt(0, QColor(0x3b, 0x4a, 0x3a));
  meadow.setColorAt(1, QColor(0x14, 0x22, 0x18));
  painter.setBrush(meadow);
  // The ridge sits 6% below the horizon. It carries the fence and sets the height of the horse's
  // hooves.
  const double ridge = horizon + h * 0.06;
  painter.drawPath(hills(area, {ridge + h * 0.04, ridge, ridge - h * 0.02, ridge, ridge + h * 0.03},
                         area.bottom()));
  // The fence starts 4 pixels left of the area, so it enters from beyond the edge.
  paintFence(painter, QColor(0x1a, 0x14, 0x22), area.left() - 4, area.left() + w * 0.42,
             ridge + h * 0.045, h * 0.05, w * 0.045);

  // The horse crosses in front of the sun.
  const double scale = h * 0.0021;
  painter.save();
  // This maps the horse's local point (126, 121) onto the sun's x and the ridge. The hooves, near
  // local y 125, stand just below the ridge line.
  painter.translate(sun.x() - 126 * scale, ridge - 121 * scale);
  painter.scale(scale, scale);
  paintGallopingHorse(painter, QColor(0x1c, 0x12, 0x24));
  painter.restore();

  // The game's name with a soft shadow.
  QFont title(QStringLiteral("DejaVu Serif"));
  // The pixel size is 20% of the height, so the name scales with the picture rather than with the
  // screen's font settings.
  title.setPixelSize(static_cast<int>(h * 0.2));
  title.setBold(true);
  title.setItalic(true);
  title.setLetterSpacing(QFont::PercentageSpacing, 104);
  painter.setFont(title);
  const QRectF titleBox(area.left() + w * 0.06, area.top() + h * 0.06, w * 0.6, h * 0.26);
  // The translucent shadow is drawn first, offset down and right by about 1% of the height; the
  // gold text then covers it.
  painter.setPen(QColor(20, 10, 40, 150));
  painter.drawText(titleBox.translated(h * 0.008, h * 0.01), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Zekra"));
  QLinearGradient gold(titleBox.topLeft(), titleBox.bottomLeft());
  gold.setColorAt(0.2, QColor(0xff, 0xf4, 0xd2));
  gold.setColorAt(0.9, QColor(0xff, 0xbf, 0x5e));
  // A pen built from the gradient brush paints the glyphs themselves in the gold gradient.
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zekra"));
  painter.restore();
}

void PaintMeadowBanner(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = area.width();
  const double h = area.height();
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(0x9f, 0xd3, 0xf2));
  sky.setColorAt(0.7, QColor(0xe6, 0xf4, 0xfa));
  painter.fillRect(area, sky);
  paintSun(painter, QPointF(area.left() + w * 0.86, area.top() + h * 0.3), h * 0.14,
           QColor(0xff, 0xf6, 0xd0), QColor(255, 240, 190, 170));

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  // The clouds are given as fractions of the area. Each height is stretched 1.4 times, so they
  // overlap into puffs.
  for (const QRectF& cloud : {QRectF(0.12, 0.16, 0.12, 0.12), QRectF(0.19, 0.1, 0.1, 0.16),
                              QRectF(0.5, 0.22, 0.1, 0.1), QRectF(0.56, 0.17, 0.08, 0.13)}) {
    painter.drawEllipse(QRectF(area.left() + cloud.x() * w, area.top() + cloud.y() * h,
                               cloud.width() * w, cloud.height() * h * 1.4));
  }

  painter.setBrush(QColor(0xa9, 0xd0, 0x8e));
  painter.drawPath(hills(area,
                         {area.top() + h * 0.62, area.top() + h * 0.5, area.top() + h * 0.6,
                          area.top() + h * 0.48, area.top() + h * 0.58},
                         area.bottom()));
  QLinearGradient grass(QPointF(area.left(), area.top() + h * 0.7), area.bottomLeft());
  grass.setColorAt(0, QColor(0x7f, 0xb8, 0x5f));
  grass.setColorAt(1, QColor(0x5c, 0x99, 0x45));
  painter.setBrush(grass);
  painter.drawPath(hills(area,
                         {area.top() + h * 0.8, area.top() + h * 0.74, area.top() + h * 0.72,
                          area.top() + h * 0.76, area.top() + h * 0.7},
                         area.bottom()));
  // The fence runs 4 pixels past the right edge, so it leaves the picture without an end post
  // showing.
  paintFence(painter, QColor(0xf7, 0xf2, 0xe6), area.left() + w * 0.52, area.right() + 4,
             area.top() + h * 0.86, h * 0.2, w * 0.05);

  // The newborn foal.
  const double scale = h / 110;
  painter.save();
  painter.translate(area.left() + w * 0.3, area.top() + h * 0.87 - 70 * scale);
  painter.scale(scale, scale);
  paintStandingFoal(painter, QColor(0x6b, 0x45, 0x2c));
  painter.restore();
  painter.restore();
}

void PaintRanchBanner(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = area.width();
  const double h = area.height();
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(0x5a, 0x6f, 0xb0));
  sky.setColorAt(0.65, QColor(0xf4, 0xb7, 0x8a));
  sky.setColorAt(1, QColor(0xff, 0xe1, 0xa8));
  painter.fillRect(area, sky);
  // The sun sits low, at 78% of the height, and the hills drawn next hide its lower half.
  paintSun(painter, QPointF(area.left() + w * 0.2, area.top() + h * 0.78), h * 0.16,
           QColor(0xff, 0xf1, 0xc4), QColor(255, 220, 160, 190));

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3e, 0x4f, 0x3b));
  painter.drawPath(hills(area,
                         {area.top() + h * 0.86, area.top() + h * 0.8, area.top() + h * 0.84,
                          area.top() + h * 0.78, area.top() + h * 0.82},
                         area.bottom()));

  // The barn: walls, gable roof and its door.
  const QColor dark(0x2a, 0x1e, 0x2a);
  const double base = area.top() + h * 0.84;
  const double barnLeft = area.left() + w * 0.7;
  // The barn's width follows the height, not the width, so its shape stays the same however wide
  // the banner is.
  const double barnWidth = h * 0.9;
  painter.setBrush(dark);
  painter.drawRect(QRectF(barnLeft, base - h * 0.42, barnWidth, h * 0.42));
  QPainterPath roof;
  // The eaves overhang each wall by 6% of the height. They start 2% below the wall's top, so no
  // gap shows between roof and walls.
  roof.moveTo(barnLeft - h * 0.06, base - h * 0.4);
  roof.lineTo(barnLeft + barnWidth / 2, base - h * 0.74);
  roof.lineTo(barnLeft + barnWidth + h * 0.06, base - h * 0.4);
  roof.closeSubpath();
  painter.drawPath(roof);
  // The door and the round loft window share the warm lit colour against the dark barn.
  painter.setBrush(QColor(0xff, 0xd9, 0x8e));
  painter.drawRect(
      QRectF(barnLeft + barnWidth * 0.38, base - h * 0.28, barnWidth * 0.24, h * 0.28));
  painter.drawEllipse(QPointF(barnLeft + barnWidth / 2, base - h * 0.52), h * 0.05, h * 0.05);
  // The fence runs from 36% across to just short of the barn. It sits one pixel below the ground
  // line, so its posts meet the hills.
  paintFence(painter, dark, area.left() + w * 0.36, barnLeft - h * 0.1, base + 1, h * 0.2,
             w * 0.05);
  painter.restore();
}

}  // namespace zekra::ui
