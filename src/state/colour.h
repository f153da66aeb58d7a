#pragma once

namespace zekra {

// A control's colour as red, green and blue, 0..255 each.
struct Colour {
  int Red = 0;
  int Green = 0;
  int Blue = 0;

  friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace zekra
