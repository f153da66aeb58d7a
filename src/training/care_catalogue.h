#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ranch/main_screen.h"
#include "state/integer_math.h"

namespace zekra {

// Training menus (`Option1`).
inline constexpr Integer kWoodChips = 0;
inline constexpr Integer kDirt = 1;
inline constexpr Integer kTurf = 2;
inline constexpr Integer kSlope = 3;
inline constexpr Integer kObstacle = 4;
inline constexpr Integer kSpecialTraining = 5;
inline constexpr Integer kHotSpring = 6;
inline constexpr Integer kRest = 7;
inline constexpr Integer kPool = 8;

// Intensities (`OpTyoukyouRyou`).
inline constexpr Integer kEasy = 0;    // 馬なり
inline constexpr Integer kStrong = 1;  // 強め
inline constexpr Integer kFull = 2;    // 一杯

// Feeds (`Option2`) the rules single out.
inline constexpr Integer kCarrot = 0;
inline constexpr Integer kNoFeed = 8;
inline constexpr Integer kCake = 10;
inline constexpr Integer kChampagne = 11;

// Trainers (`OpTrainer`) the rules single out.
inline constexpr Integer kSelf = 0;
inline constexpr Integer kTorimi = 5;

// One entry of a care menu: its option caption, the text of its description
// box and its weekly cost in GP.
struct CareOption {
  std::string_view caption;
  std::string_view description;
  Integer cost;
};

extern const std::array<CareOption, kTrainingMenus> kTrainingMenuOptions;
extern const std::array<std::string_view, kIntensities> kIntensityCaptions;
extern const std::array<CareOption, kFeeds> kFeedOptions;
extern const std::array<std::string_view, kFeedAmounts> kFeedAmountCaptions;
extern const std::array<CareOption, kTrainers> kTrainerOptions;

// The caption of an option, or the empty text for an index outside its menu.
std::string_view TrainingCaption(Integer menu);
std::string_view IntensityCaption(Integer intensity);
std::string_view FeedCaption(Integer feed);
std::string_view FeedAmountCaption(Integer amount);

}  // namespace zekra
