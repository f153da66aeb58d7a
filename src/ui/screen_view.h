#pragma once

class QWidget;

namespace zekra::ui {

// A screen of the game as the Qt host holds it: a window over one of the
// core's screen models.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual QWidget& window() = 0;
  // Paints the model as it stands now.
  virtual void render() = 0;
  // The game is unloading the screen: its timers stop, nothing more runs.
  virtual void unloading() {}
};

}  // namespace zekra::ui
