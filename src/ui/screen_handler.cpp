#include "ui/screen_handler.h"

#include <exception>
#include <string>

#include "game/game.h"
#include "ui/qt_host.h"

namespace zekra::ui {

void RunHandler(QtHost& host, Game& game, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    game.host.messageBox(
        std::string("思わぬ誤りで処理を続けられませんでした。\r\n(") + failure.what() + ")",
        "Zekra");
  }
  host.renderShownScreens();
}

}  // namespace zekra::ui
