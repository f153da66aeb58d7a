#pragma once

#include <exception>
#include <string>

namespace zekra {

// What went wrong, in words the player can act on, followed on its own line
// by the technical detail in brackets: "<what> <kind>\r\n(<detail>)". The
// kind names a value too large for the horse's data, a file that could not
// be read or written, or anything else as an unexpected error.
std::string FailureMessage(const std::string& what, const std::exception& failure);

}  // namespace zekra
