#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zekra::cli {

// zekra-cli foal [--name NAME] [--answers LIST] (--seed N | --draws LIST)
// [--out FILE]: a foal created headless as the foal screen creates it, printed
// with the draws it took. Throws BadInput for anything it refuses.
void foalCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
