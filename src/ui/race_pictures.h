#pragma once

#include <QColor>
#include <QPixmap>

namespace zekra::ui {

// The race screen's pictures, drawn for this game.
inline constexpr int kMarkerPixels = 16;  // markers are 240 twips square

// The colour of a gate: its cap on the course and its number on the card,
// two gates to a colour.
QColor GateColour(int gate);
QColor GateNumberColour(int gate);

// A runner on the course strip: its cap with the gate number, seen from
// above; the player's horse wears a gold ring.
QPixmap RunnerMarker(int gate, bool player, qreal devicePixelRatio);

// The field on the course overview: a small horse's head over the bar.
QPixmap FieldMarker(qreal devicePixelRatio);

}  // namespace zekra::ui
