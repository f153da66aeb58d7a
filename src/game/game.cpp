/*
 * Constructs Game with its main screen model, binding the generator and host by reference;
 * ResetMyZekra zeroes the horse and ViewWeek.
 */
#include "game/game.h"

#include "ranch/main_show.h"

namespace zekra {

Game::Game(Rng& generator, Host& platform, GamePaths folders)
    : Form1(MakeMainScreen()), rng(generator), host(platform), paths(std::move(folders)) {}

void ResetMyZekra(Game& game) {
  game.MyZekra = ZekraRecord{};
  game.MyZekra.GameTime = 0;
  game.ViewWeek = 0;
}

}  // namespace zekra
