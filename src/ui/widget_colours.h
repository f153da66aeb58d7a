#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zekra::ui {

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
