#pragma once

class QPainter;
class QRectF;

namespace zekra::ui {

// The pictures of the foal screen and the new-ranch dialog, drawn by code so
// they stay sharp at any scale.

// The title page: a horse galloping against the sunrise over the meadow, and
// the game's name.
void PaintTitlePicture(QPainter& painter, const QRectF& area);

// The naming and question pages' banner: a foal on a morning meadow.
void PaintMeadowBanner(QPainter& painter, const QRectF& area);

// The new-ranch dialog's banner: the ranch's barn and fence at dawn.
void PaintRanchBanner(QPainter& painter, const QRectF& area);

}  // namespace zekra::ui
