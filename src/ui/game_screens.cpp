#include "ui/game_screens.h"

#include <memory>

#include "ui/form_race.h"
#include "ui/qt_host.h"

namespace zekra::ui {

void RegisterGameScreens(QtHost& host, Game& game) {
  host.registerScreen(Screen::FormRace, [&game] { return std::make_unique<FormRace>(game); });
}

}  // namespace zekra::ui
