#pragma once

#include <string>

#include "state/integer_math.h"

namespace zekra {

// The week's cost in GP of a training menu, a feed and a trainer. An index of
// -1, or any index outside its menu, adds nothing.
Integer CareCost(Integer training, Integer feed, Integer trainer);

// The description box texts: a menu's description, CR LF, "Cost " and its cost;
// a feed's description (ending in "Cost") with its cost right after it; a
// trainer's description, CR LF, "Cost " and its cost.
std::string TrainingDescription(Integer menu);
std::string FeedDescription(Integer feed);
std::string TrainerDescription(Integer trainer);

}  // namespace zekra
