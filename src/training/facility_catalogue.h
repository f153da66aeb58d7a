#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ranch/main_screen.h"
#include "state/integer_math.h"

namespace zekra {

// The ranch's facilities, by their `ComBuild` index.
inline constexpr Integer kStableFacility = 0;
inline constexpr Integer kPoolFacility = 1;
inline constexpr Integer kSpecialTrainingFacility = 2;
inline constexpr Integer kRecorderFacility = 7;

// The level names of each facility's label; a level past the list has none.
extern const std::array<std::array<std::string_view, 6>, kFacilities> kFacilityLevelNames;

// The report of a building or hiring bought for the price written before it
// (facilities 0 to 6).
extern const std::array<std::string_view, kFacilities - 1> kFacilityBuiltTexts;

}  // namespace zekra
