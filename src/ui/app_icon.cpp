/*
 * Draws the face picture 1 (cheerful, first frame) inset by a sixteenth of the shorter side, and
 * packs renderings at seven square sizes into one QIcon.
 */
#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <algorithm>

#include "ui/face_pictures.h"

namespace zekra::ui {

namespace {

constexpr int kCheerfulAtRest = 1;
constexpr double kMargin = 1.0 / 16;

}  // namespace

void PaintAppIcon(QPainter& painter, const QRectF& area) {
  const double inset = std::min(area.width(), area.height()) * kMargin;
  PaintFace(painter, area.adjusted(inset, inset, -inset, -inset), kCheerfulAtRest);
}

QIcon AppIcon() {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap picture(side, side);
    // Filled transparent first, so the corners outside the rounded board stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintAppIcon(painter, QRectF(picture.rect()));
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace zekra::ui
