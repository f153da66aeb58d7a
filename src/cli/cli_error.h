#pragma once

#include <stdexcept>

namespace zekra::cli {

// Input the tool refuses: its message is shown and the exit status is 2.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A run that could not come to its end, through no fault of the input: its
// message is shown and the exit status is 1.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zekra::cli
