#pragma once

#include <cstdint>
#include <string>

#include "calendar/race_data.h"
#include "state/integer_math.h"

namespace zekra {

class Game;

// Surfaces of `RaceData::Surface`. The calendar uses turf, dirt and jumps on
// turf; the race itself also understands the other two.
namespace surface {
inline constexpr Integer kNone = -1;
inline constexpr Integer kTurf = 0;      // 芝
inline constexpr Integer kDirt = 1;      // ダート
inline constexpr Integer kJumpTurf = 2;  // 障害芝
inline constexpr Integer kJumpDirt = 3;  // 障害ダ
inline constexpr Integer kTurfDirt = 4;  // 芝ダ
}  // namespace surface

// Course directions of `RaceData::Course`.
namespace course {
inline constexpr Integer kStraight = 0;     // 直線
inline constexpr Integer kRightHanded = 1;  // 右回り
inline constexpr Integer kLeftHanded = 2;   // 左回り
}  // namespace course

// The weeks that carry a race; every other week number gives the empty race.
inline constexpr Integer kFirstRaceWeek = 1;
inline constexpr Integer kLastRaceWeek = 199;

// The highest class of a horse that still runs the conditional races.
inline constexpr Integer kLastConditionalClass = 4;

// The race run in `week` for a horse of class `horseClass`: a horse of class
// kLastConditionalClass or below sees the rotation of conditional races, any
// other the open calendar.
RaceData GetRaceOfWeek(Integer week, Integer horseClass);
// The same for the horse in care.
RaceData GetRaceOfWeek(const Game& game, Integer week);

// Texts of the class codes: the conditional race's name, the grade shown on
// the race table (both -1..11) and the horse's class (-1..12); empty for any
// other code.
std::string ClassRaceTitle(Integer code);
std::string ClassLabel(Integer code);
std::string HorseClassName(Integer code);

// "芝", "ダート", … for -1..4; empty otherwise.
std::string SurfaceName(Integer surface);
// "直線", "右回り", … for -1..4; empty otherwise.
std::string CourseName(Integer course);

// The prize in GP for finishing `place` in a race of class `raceClass`; 0 for
// a class outside 0..11 and for a place of 0 or less.
std::int32_t PrizeMoney(Integer raceClass, Integer place);

// The field size, the player's horse included.
Integer RunnersOfClass(Integer raceClass);

// 0 on the straight course, else 1 (up to 1400 m) to 5 (above 2800 m).
Integer DistanceTypeOf(Integer distance, Integer course);

}  // namespace zekra
