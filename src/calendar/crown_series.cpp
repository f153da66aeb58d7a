#include "calendar/crown_series.h"

namespace zekra {

// clang-format off
const std::array<std::array<const char*, kCrownLegs>, kCrownSeries> kCrownSeriesLegs = {{
  //  leg 1          leg 2             leg 3
    {"桜花賞",      "オークス",       "秋華賞"},
    {"皐月賞",      "日本ダービー",   "菊花賞"},
    {"2000ギニー",  "英ダービー",     "セントレジャー"},
    {"英ダービー",  "ＫＧ６世＆ＱＥ", "凱旋門賞"},
}};
// clang-format on

}  // namespace zekra
