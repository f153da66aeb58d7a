#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/career_policies.h"
#include "state/zekra_record.h"

namespace zekra::cli {

// How a career ended, as the driver saw it.
struct CareerEnd {
  // The horse as the hall of fame received it, or, after a bankruptcy, as it
  // was when the bankruptcy's week advance began.
  ZekraRecord horse;
  int turns = 0;  // "決定" pressed
  int races = 0;  // races run and settled
  bool bankrupt = false;
  bool retired = false;
  std::optional<std::size_t> hallOfFameRank;  // 0..8
  std::size_t drawsUsed = 0;                  // the game generator's, all told
};

// A career has some 200 decisions; one still running after this many is stuck.
inline constexpr int kCareerTurnLimit = 10'000;

// Plays a whole career as a player at the screens would, with the game's
// generator seeded by `seed`, in the data root `data` (which must exist):
// start-up, the foal screen, then week after week the policy's facilities,
// race entries and care, "決定" and the race of a race week, until the horse
// retires or the ranch goes bankrupt. With `log`, one JSON line per turn is
// appended to it. Throws RunFailure when no end comes within `turnLimit`
// turns.
CareerEnd PlayCareer(std::uint64_t seed, CareerPolicy& policy, const std::filesystem::path& data,
                     std::string* log = nullptr, int turnLimit = kCareerTurnLimit);

// zekra-cli career --seed N [--policy NAME] [--data DIR] [--out FILE]
// [--log FILE]: a whole career and its summary as one JSON object.
void careerCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
