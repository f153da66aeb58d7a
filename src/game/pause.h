#pragma once

namespace zekra {

class Game;

// The timed pause of the rules. With processEvents the player may click
// meanwhile, so another handler can run inside it. Returns false once the
// game is ending (then it does not wait at all): the handler that waited must
// stop where it is.
bool Pause(Game& game, float seconds, bool processEvents);

}  // namespace zekra
