/*
 * Drives the ranch face. Each timer tick shows FaceState plus the next offset of the 1, 2, 3, 2
 * cycle, then reads the mood again to set FaceState.
 */
#include "ranch/face.h"

#include <array>

#include "game/game.h"
#include "training/training_effect.h"

namespace zekra {

namespace {

constexpr std::array<Integer, 4> kFaceCycle = {1, 2, 3, 2};

}  // namespace

void FaceChenge(Game& game) { game.MyZekra.FaceState = FaceStateOf(game.MyZekra.Mood); }

Integer NextFaceOffset(Integer& step) {
  // Example: a step of 5 gives at = 1, returns offset 2 and sets step to 2.
  const auto at = static_cast<std::size_t>(step) % kFaceCycle.size();
  step = static_cast<Integer>((at + 1) % kFaceCycle.size());
  return kFaceCycle[at];
}

void FaceTimerTick(Game& game) {
  MainScreen& screen = game.Form1;
  screen.FacePicture = checked(game.MyZekra.FaceState + NextFaceOffset(screen.FaceStep));
  FaceChenge(game);
}

void TouchFace(Game& game) { FaceChenge(game); }

}  // namespace zekra
