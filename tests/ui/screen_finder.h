#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "state/host.h"
#include "ui/qt_host.h"

namespace zekra::ui::test {

// The window of a loaded screen; null when it has none.
inline QWidget* windowOf(QtHost& host, Screen screen) {
  ScreenView* view = host.view(screen);
  return view ? &view->window() : nullptr;
}

// The button of a window with this caption, as the player finds it; null
// when there is none.
inline QAbstractButton* buttonIn(QWidget* window, const QString& caption) {
  if (!window) return nullptr;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

// The caption's button as the player can press it: shown and enabled.
inline bool canPress(QWidget* window, const QString& caption) {
  QAbstractButton* button = buttonIn(window, caption);
  return button && button->isVisible() && button->isEnabled();
}

}  // namespace zekra::ui::test
