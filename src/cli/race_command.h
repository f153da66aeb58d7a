#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zekra::cli {

// zekra-cli race --seed N --week W [--class C] [--horse FILE]
//                [--draws-file FILE] [--trace FILE]:
// one race run headless, printed as one JSON object. Throws BadInput for
// anything it refuses.
void raceCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
