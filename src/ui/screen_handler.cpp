#include "ui/screen_handler.h"

#include <exception>
#include <string>

#include "game/failure_text.h"
#include "game/game.h"
#include "ui/qt_host.h"

namespace zekra::ui {

bool RunHandler(QtHost& host, Game& game, const std::function<void()>& handler) {
  bool done = false;
  try {
    handler();
    done = true;
  } catch (const std::exception& failure) {
    game.host.messageBox(FailureMessage("処理を続けられませんでした。", failure), "Zekra");
  } catch (...) {
    // Nothing may leave a handler into Qt's event loop, which would end the
    // program without its last save.
    game.host.messageBox("処理を続けられませんでした。思わぬ誤りが起きました。", "Zekra");
  }
  host.renderShownScreens();
  return done;
}

}  // namespace zekra::ui
