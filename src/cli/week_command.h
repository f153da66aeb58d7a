#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zekra::cli {

// zekra-cli week --horse FILE [--training T] [--intensity I] [--feed F]
//   [--amount A] [--trainer R] [--won-class C] [--ok-during-pause]
//   (--seed N | --draws LIST) [--data DIR] [--out FILE]:
// one weekly turn on the horse in FILE, played through the main screen's
// buttons as the game plays it, printed as JSON. Throws BadInput for anything
// it refuses, before anything is written.
void weekCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
