#include "ranch/face.h"

#include <array>

#include "game/game.h"
#include "training/training_effect.h"

namespace zekra {

namespace {

constexpr std::array<Integer, 4> kFaceCycle = {1, 2, 3, 2};

}  // namespace

void FaceChenge(Game& game) { game.MyZekra.FaceState = FaceStateOf(game.MyZekra.Mood); }

void FaceTimerTick(Game& game) {
  MainScreen& screen = game.Form1;
  const auto step = static_cast<std::size_t>(screen.FaceStep) % kFaceCycle.size();
  screen.FacePicture = checked(game.MyZekra.FaceState + kFaceCycle[step]);
  screen.FaceStep = static_cast<Integer>((step + 1) % kFaceCycle.size());
  FaceChenge(game);
}

void TouchFace(Game& game) { FaceChenge(game); }

}  // namespace zekra
