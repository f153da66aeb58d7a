#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdint>

#include "race/race_state.h"

namespace zekra::ui {

// The race screen is laid out in twips, 15 to a device-independent pixel
// (the course strip rounds its markers to the same pixels); Qt scales those
// pixels to the screen by itself.
inline constexpr double kTwipsPerPixel = kStripTwipsPerPixel;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect twipsRect(double left, double top, double width, double height) {
  return {px(left), px(top), px(width), px(height)};
}

// The game writes colours as &HBBGGRR.
inline QColor fromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace zekra::ui
