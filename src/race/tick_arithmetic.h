#pragma once

#include "state/integer_math.h"

// The rounding of the tick, inlined for its hot loop. Values in range take
// the fast path; anything else goes to the shared helpers, which raise the
// overflow.
namespace zekra::tick_arithmetic {

// The nearest whole number, halves to even: adding and taking away 1.5·2^52
// leaves it under the default rounding, exactly for |x| < 2^51.
inline double nearestWhole(double x) {
  constexpr double kShift = 0x1.8p52;
  if (!(x > -0x1p51 && x < 0x1p51)) return roundHalfEven(x);
  return (x + kShift) - kShift;
}

// R(x) into a 16-bit value.
inline Integer nearest(double x) {
  if (x > -40000.0 && x < 40000.0) {
    const double whole = nearestWhole(x);
    if (whole >= -32768.0 && whole <= 32767.0) return static_cast<Integer>(whole);
  }
  return roundToInteger(x);
}

}  // namespace zekra::tick_arithmetic
