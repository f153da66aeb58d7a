#pragma once

class QWidget;

namespace zekra::ui {

// Centres a top-level window, frame included, on the available area of the
// screen it is on. Call from its first show, once the window system has
// given it a frame.
void CentreOnScreen(QWidget& window);

}  // namespace zekra::ui
