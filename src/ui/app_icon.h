#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace zekra::ui {

// The game's icon: the horse's cheerful face on its rounded board, with a
// small margin so it sits among other programs' icons. Drawn by code at any
// size.
void PaintAppIcon(QPainter& painter, const QRectF& area);

// The icon at the usual sizes, for the windows.
QIcon AppIcon();

}  // namespace zekra::ui
