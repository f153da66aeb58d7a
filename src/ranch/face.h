#pragma once

#include "state/integer_math.h"

namespace zekra {

class Game;

// FaceState from the horse's mood: 0 cheerful, 3 ordinary, 6 gloomy.
void FaceChenge(Game& game);

// Timer2, every 150 ms: the face shows the pictures FaceState + 1, + 2, + 3
// and + 2 in turn, then the mood is read again, so a change of mood shows
// from the next tick.
void FaceTimerTick(Game& game);

// A mouse button pressed on the face, or moved over it while held.
void TouchFace(Game& game);

// The animated faces of the ranch and of the hall of fame show their
// pictures 1, 2, 3, 2 in turn: the offset of the picture for `step` (taken
// modulo 4), with `step` moved on to the next one.
Integer NextFaceOffset(Integer& step);

}  // namespace zekra
