#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "race/race_state.h"

namespace zekra::cli {

// The winner's time as the race screen shows it after its caption, e.g.
// "02:01:30"; empty while no one has finished.
std::string WinnerTime(const RaceView& view);

// zekra-cli race --seed N --week W [--class C] [--horse FILE]
//                [--draws-file FILE] [--trace FILE]:
// one race run headless, printed as one JSON object. Throws BadInput for
// anything it refuses.
void raceCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
