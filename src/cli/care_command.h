#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zekra::cli {

// zekra-cli care --horse FILE [--training T] [--intensity I] [--feed F]
//   [--amount A] [--trainer R] [--won-class C] (--seed N | --draws LIST):
// one week of care for the horse in FILE, with the choices clicked as on the
// main screen, printed as JSON. Throws BadInput for anything it refuses.
void careCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
