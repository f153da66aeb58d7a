/*
 * Times three fixed workloads under a fixed seed and prints one rate per line. The first loop
 * clocks only the RaceTick loops of each race; the second clocks whole races with SetUpRace. The
 * third plays kCareers careers with the "balanced" policy under a DataRoot. One SeededRng runs on
 * from the first loop into the second, so the second loop's races draw different numbers from the
 * first loop's.
 */
#include "cli/bench_command.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/career_command.h"
#include "cli/career_policies.h"
#include "cli/cli_error.h"
#include "cli/data_root.h"
#include "race/set_up.h"
#include "race/tick.h"
#include "state/rng.h"

namespace zekra::cli {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kBenchSeed = 20240601;
constexpr int kRaces = 200;
constexpr int kCareers = 10;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

// Fields are set directly, not read from the calendar: Surface 0 is turf, Course 2 is left-handed,
// and DistanceType 4 is what DistanceTypeOf gives for 2400 m off the straight course.
RaceData benchRace() {
  RaceData race;
  race.RaceNo = "No. 43";
  race.RaceName = "日本ダービー";
  race.RaceClass = 8;
  race.Distance = 2400;
  race.Surface = 0;
  race.Runners = 16;
  race.Course = 2;
  race.DistanceType = 4;
  race.CrownLeg[5] = 1;
  return race;
}

// Every entry of AbilityBlock.Abilities is set to 3.
ZekraRecord benchHorse() {
  ZekraRecord horse;
  horse.Name = "ベンチマーク";
  horse.Class = 7;
  horse.Speed = 190;
  horse.Stamina = 180;
  horse.Power = 170;
  horse.Guts = 120;
  horse.HeavyTrack = 130;
  horse.Hurdle = 80;
  horse.Mood = 85;
  horse.Vitality = 65;
  horse.Fatigue = 10;
  horse.Weight = 478;
  horse.IdealWeight = 476;
  horse.RunningStyle = 2;
  horse.Affection = Number::ofDouble(150);
  for (Integer& level : horse.AbilityBlock.Abilities) level = 3;
  return horse;
}

void benchCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  if (!arguments.empty()) throw BadInput("usage: zekra-cli bench");
  SeededRng rng(kBenchSeed);
  const RaceData race = benchRace();

  // Ticks alone: the races are set up outside the clock.
  double tickSeconds = 0;
  // Sum of each race's final state.Tick, divided by tickSeconds for the first figure.
  long long ticks = 0;
  for (int k = 0; k < kRaces; ++k) {
    // A fresh horse and state per race, so nothing one race changes carries into the next.
    ZekraRecord horse = benchHorse();
    RaceState state;
    SetUpRace(state, horse, race, rng);
    // Started after SetUpRace, so set-up time stays out of tickSeconds.
    const auto start = Clock::now();
    while (!FinishRace(state)) RaceTick(state, rng);
    tickSeconds += secondsSince(start);
    ticks += state.Tick;
  }

  // Whole races, set-up included.
  const auto start = Clock::now();
  for (int k = 0; k < kRaces; ++k) {
    ZekraRecord horse = benchHorse();
    RaceState state;
    SetUpRace(state, horse, race, rng);
    while (!FinishRace(state)) RaceTick(state, rng);
  }
  const double raceSeconds = secondsSince(start);

  // Whole balanced careers, start-up to retirement, files and all.
  double careerSeconds = 0;
  {
    // Scoped to this block, so the DataRoot is destroyed before the figures are printed.
    DataRoot data(std::nullopt, "bench");
    const auto careersStart = Clock::now();
    for (int k = 0; k < kCareers; ++k) {
      // Career k uses seed kBenchSeed + k for both its policy and its play, so each career differs
      // but every run repeats them.
      const std::uint64_t seed = kBenchSeed + static_cast<std::uint64_t>(k);
      const std::unique_ptr<CareerPolicy> policy = MakeCareerPolicy("balanced", seed);
      PlayCareer(seed, *policy, data.path());
    }
    careerSeconds = secondsSince(careersStart);
  }

  // Each rate is truncated to a whole number by the cast.
  out << "race_ticks_per_second: "
      << static_cast<long long>(static_cast<double>(ticks) / tickSeconds) << '\n';
  out << "races_per_second: " << static_cast<long long>(kRaces / raceSeconds) << '\n';
  out << "careers_per_second: " << static_cast<long long>(kCareers / careerSeconds) << '\n';
}

}  // namespace zekra::cli
