#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/race_data.h"
#include "game/game.h"

namespace zekra::cli {

// A race the race table offers for registration ("登録可能").
struct RaceOffer {
  Integer week = 0;
  RaceData race;
};

// How a built-in player plays a career: what it clicks on the foal screen,
// the ranch screen and the race table. The driver asks only about what the
// screens offer at that moment, and clicks what the policy answers. A policy
// decides with a generator of its own, never with the game's.
class CareerPolicy {
 public:
  virtual ~CareerPolicy() = default;

  // The answer (0..3) to the foal screen's question `question` (1..10).
  virtual Integer answer(Integer question) = 0;

  // Whether to click `ComBuild`(facility), which is offered and affordable.
  virtual bool builds(const Game& game, Integer facility) = 0;

  // Whether to open the race table this week; asked while no race is
  // registered.
  virtual bool looksForRace(const Game& game) = 0;
  // The week to register for, one of `offers` (which may be empty), or none.
  virtual std::optional<Integer> picksRace(const Game& game,
                                           const std::vector<RaceOffer>& offers) = 0;

  // The week's care, asked in the screen's order, each once the choice
  // before it is clicked; each answer is an option the screen offers then.
  virtual Integer training(const Game& game) = 0;
  virtual Integer intensity(const Game& game) = 0;
  virtual Integer feed(const Game& game) = 0;
  virtual Integer feedAmount(const Game& game) = 0;
  virtual Integer trainer(const Game& game) = 0;
};

// The policies by name: "balanced" plays as a sensible player, "random"
// picks uniformly among whatever is offered.
inline constexpr std::array<std::string_view, 2> kCareerPolicyNames = {"balanced", "random"};

// The policy of that name, its generator seeded from `seed`; none for a name
// not in kCareerPolicyNames.
std::unique_ptr<CareerPolicy> MakeCareerPolicy(std::string_view name, std::uint64_t seed);

}  // namespace zekra::cli
