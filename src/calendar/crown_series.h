#pragma once

#include <array>
#include <cstddef>

#include "state/zekra_record.h"

namespace zekra {

inline constexpr std::size_t kCrownLegs = 3;

// The races of the four crown series, leg 1 to leg 3: series 0 the fillies'
// crown, 1 the colts' crown, 2 the British crown, 3 the European crown.
// "英ダービー" is a leg of two series.
extern const std::array<std::array<const char*, kCrownLegs>, kCrownSeries> kCrownSeriesLegs;

// The entry of `RaceData::CrownLeg` that marks leg `leg` (1..3) of `series`.
constexpr std::size_t CrownLegEntry(std::size_t series, std::size_t leg) {
  return kPlacingColumns * series + leg - 1;
}

}  // namespace zekra
