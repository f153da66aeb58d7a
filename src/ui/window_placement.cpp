/*
 * Centres a window's frame on its screen's available area, and does nothing when the window has no
 * screen.
 */
#include "ui/window_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zekra::ui {

void CentreOnScreen(QWidget& window) {
  const QScreen* shownOn = window.screen();
  if (!shownOn) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(shownOn->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace zekra::ui
