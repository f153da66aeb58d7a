#pragma once

#include <string>

#include "game/game.h"

namespace zekra {

// The training report for a training grade, ending in CR LF. Grades 38 to 41
// read the place of the latest race.
std::string TrainingMessage(const ZekraRecord& horse, Integer grade);

// Feeds `feed` (never "無し") in amount `amount` (0 少なめ, 1 普通, 2 多め):
// the weight gain, then the draw of the outcome code (-1 to 16).
Integer FeedEffect(Game& game, Integer feed, Integer amount);

// Applies a feed outcome to the horse and returns its text, ending in CR LF.
std::string FeedMessage(Game& game, Integer outcome);

}  // namespace zekra
