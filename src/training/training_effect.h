#pragma once

#include "game/game.h"

namespace zekra {

// The face the main screen shows for a mood: 0 from 80 up, 3 from 40, 6 below.
Integer FaceStateOf(Integer mood);

// The base grade G of a training at `intensity`: the condition class from
// mood and vitality, the temper the face shows (one draw unless the face is
// 0), then fatigue above 20, the intensity and affection.
Integer BaseGrade(Game& game, Integer intensity);

// The success factor S: two draws, the second plus the training-success rate
// times the first over 200, at most 1. Single precision.
float SuccessFactor(Game& game);

// One week's training of menu `menu` at intensity `intensity` (0 馬なり,
// 1 強め, 2 一杯): changes the horse in care, applies the weekly limits and
// returns the training grade that picks the report. Gentle training grades
// -3 and below (lower is better), the hot spring -2, harder training 0 and up.
Integer TrainingEffect(Game& game, Integer menu, Integer intensity);

}  // namespace zekra
