/*
 * Draws the race screen's small pictures and chooses gate colours. GateColour maps gate numbers
 * onto eight cap colours, two gates to a colour, and GateNumberColour picks dark or light digits
 * from that colour's lightness. RunnerMarker uses both to paint a numbered cap, and FieldMarker
 * paints a fixed head outline; both start from the same transparent square pixmap.
 */
#include "ui/race_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace zekra::ui {

namespace {

// White, black, red, blue, yellow, green, orange, pink.
constexpr std::array<QRgb, 8> kCapColours = {0xF4F4F4, 0x202020, 0xD8262E, 0x1E5BC6,
                                             0xF2D21B, 0x2E9E44, 0xF08A1C, 0xF08FB8};

// The pixmap has kMarkerPixels times the ratio device pixels per side but paints in logical
// pixels, so drawing coordinates stay within 0 to 16; ratio 2, for example, gives a 32 by 32
// pixmap.
QPixmap blank(qreal ratio) {
  QPixmap picture(static_cast<int>(kMarkerPixels * ratio), static_cast<int>(kMarkerPixels * ratio));
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QColor GateColour(int gate) {
  // Gates 1 and 2 map to index 0, 3 and 4 to index 1, and 15 and 16 to index 7, while 17 wraps
  // back to 0. Gates at or below -1 give a negative index, which is clamped to 0.
  const int index = ((gate - 1) / 2) % static_cast<int>(kCapColours.size());
  return QColor::fromRgb(kCapColours[static_cast<std::size_t>(index < 0 ? 0 : index)]);
}

QColor GateNumberColour(int gate) {
  const QColor cap = GateColour(gate);
  // A cap with lightness above 150 gets near-black digits; any other cap gets near-white ones.
  return cap.lightness() > 150 ? QColor(20, 20, 20) : QColor(250, 250, 250);
}

QPixmap RunnerMarker(int gate, bool player, qreal devicePixelRatio) {
  QPixmap picture = blank(devicePixelRatio);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 1.5-pixel inset keeps the player's 2-pixel ring inside the 16-pixel square.
  const QRectF cap(1.5, 1.5, kMarkerPixels - 3.0, kMarkerPixels - 3.0);
  if (player) {
    painter.setPen(QPen(QColor(255, 200, 0), 2.0));
  } else {
    painter.setPen(QPen(QColor(30, 30, 30, 200), 1.0));
  }
  painter.setBrush(GateColour(gate));
  painter.drawEllipse(cap);
  QFont font = painter.font();
  // Two-digit gate numbers drop to an 8-pixel font so they fit inside the cap.
  font.setPixelSize(gate >= 10 ? 8 : 10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(GateNumberColour(gate));
  painter.drawText(cap, Qt::AlignCenter, QString::number(gate));
  return picture;
}

QPixmap FieldMarker(qreal devicePixelRatio) {
  QPixmap picture = blank(devicePixelRatio);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // A horse's head facing the finish: muzzle to the right, ears up.
  QPainterPath head;
  head.moveTo(3.0, 15.0);
  head.lineTo(4.5, 7.0);
  head.lineTo(6.0, 2.0);
  head.lineTo(7.5, 5.0);
  head.lineTo(9.0, 1.5);
  head.lineTo(10.0, 5.5);
  head.lineTo(14.5, 9.5);
  head.lineTo(13.5, 12.0);
  head.lineTo(9.5, 11.0);
  head.lineTo(9.0, 15.0);
  head.closeSubpath();
  painter.setPen(QPen(QColor(255, 255, 255), 1.2));
  painter.setBrush(QColor(140, 70, 30));
  painter.drawPath(head);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 20, 20));
  painter.drawEllipse(QPointF(9.2, 7.2), 0.9, 0.9);
  return picture;
}

}  // namespace zekra::ui
