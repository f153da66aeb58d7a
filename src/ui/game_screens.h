#pragma once

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// Tells the host how to make every screen of the game that has a window.
void RegisterGameScreens(QtHost& host, Game& game);

}  // namespace zekra::ui
