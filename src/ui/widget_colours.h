#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "state/colour.h"

namespace zekra::ui {

// A colour the game's rules give a control, as Qt paints it.
inline QColor ToQColor(const Colour& colour) { return {colour.Red, colour.Green, colour.Blue}; }

// The rules' colour, or the control's own when the rules give none.
inline QColor ToQColor(const std::optional<Colour>& colour, const QColor& design) {
  return colour ? ToQColor(*colour) : design;
}

// A widget filled with one colour, as the game's coloured labels, boxes,
// bars and lines are.
inline void FillWith(QWidget& widget, const QColor& colour) {
  widget.setAutoFillBackground(true);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
}

inline void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace zekra::ui
