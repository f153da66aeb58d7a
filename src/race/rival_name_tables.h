#pragma once

#include <array>
#include <cstddef>

#include "state/integer_math.h"

namespace zekra::rival_names {

// A stat a legend leaves as the rival had it.
inline constexpr Integer kKeep = -32768;

struct Legend {
  const char* name;
  // Power, Guts, HeavyTrack, Stamina, Speed, Hurdle, RunningStyle.
  std::array<Integer, 7> stats;
  bool form;  // Mood 200, Vitality 200, Fatigue 0, Weight at IdealWeight
  Integer abilityLow;
  Integer abilityHigh;
};

// A legend taken while the draw is below `below`.
struct BoundedLegend {
  int below;
  Legend legend;
};

inline constexpr std::size_t kMaleBandCount = 107;
inline constexpr std::size_t kFemaleBandCount = 73;
inline constexpr std::size_t kMaleLegendCount = 82;
inline constexpr std::size_t kMaleLegendsBOwn = 14;
inline constexpr std::size_t kMaleLegendsBFromA = 40;  // from D = 40 pool B follows pool A
inline constexpr std::size_t kFemaleLegendCount = 19;
inline constexpr std::size_t kStableHorseCount = 9;

extern const std::array<const char*, kMaleBandCount> kMaleBands;
extern const std::array<const char*, kFemaleBandCount> kFemaleBands;
extern const std::array<Legend, kMaleLegendCount> kMaleLegendsA;
extern const std::array<BoundedLegend, kMaleLegendsBOwn> kMaleLegendsB;
extern const std::array<Legend, kFemaleLegendCount> kFemaleLegends;
extern const std::array<Legend, kStableHorseCount> kStableHorses;
extern const std::array<BoundedLegend, kStableHorseCount> kFallbackStableHorses;

}  // namespace zekra::rival_names
