#pragma once

#include <functional>

namespace zekra {
class Game;
}

namespace zekra::ui {

class QtHost;

// Runs one handler of a screen: one call into the rules, then every shown
// screen paints the model anew. A failure of the rules (a damaged horse's
// 16-bit overflow, a file that cannot be written) is shown in a message and
// the game goes on in the state the rules left it; nothing escapes into Qt.
// True when the handler went through.
bool RunHandler(QtHost& host, Game& game, const std::function<void()>& handler);

}  // namespace zekra::ui
