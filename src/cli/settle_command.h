#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zekra::cli {

// zekra-cli settle --horse FILE --week W --place P (--seed N | --draws LIST)
//                  [--out FILE]:
// the race of week W set up for the horse, which is given place P without
// running it, then settled with its level-up. One JSON object. Throws
// BadInput for anything it refuses; nothing is written then.
void settleCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
