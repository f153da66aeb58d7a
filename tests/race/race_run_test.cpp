/*
 * Runs complete races through SetUpRace and RaceTick for seven race definitions, twelve seeds
 * each. It checks that finishing places form exactly 1..n and that entrant names are distinct. It
 * also checks that the player's horse keeps its name at PlayerGate, and that rivals obey the
 * fillies and class 11 sex rules.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "race/set_up.h"
#include "race/tick.h"
#include "race_fixture.h"

namespace zekra {
namespace {

using testing::playerHorse;
using testing::raceOf;

// Runs a race to its last place; returns the number of ticks.
int runToTheEnd(RaceState& race, Rng& rng) {
  // The 100000-tick cap turns a race that never finishes into a test failure instead of a hang;
  // ADD_FAILURE records it without leaving the function, so the break is needed to end the loop.
  while (!FinishRace(race)) {
    RaceTick(race, rng);
    if (race.Tick > 100000) ADD_FAILURE() << "the race never ends";
    if (race.Tick > 100000) break;
  }
  return race.Tick;
}

TEST(WholeRace, PlacesAreAPermutationAndNamesAreDistinct) {
  const RaceData races[] = {raceOf(8, 2400, 0, 16, 2, 4),  raceOf(0, 1200, 1, 10, 1, 1),
                            raceOf(11, 2000, 0, 16, 2, 3), raceOf(10, 2423, 0, 16, 1, 4),
                            raceOf(6, 3300, 2, 14, 2, 5),  raceOf(7, 1600, 0, 15, 1, 2),
                            raceOf(5, 1000, 0, 13, 0, 0)};
  for (const RaceData& def : races) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // Mixing in the race class gives each definition its own sequence while keeping every run
      // reproducible from its seed.
      SeededRng rng(seed * 7919 + static_cast<std::uint64_t>(def.RaceClass));
      ZekraRecord horse = playerHorse();
      RaceData femaleDef = def;
      // Seeds 4, 8 and 12 turn each definition into a fillies race as well.
      femaleDef.FemaleOnly = seed % 4 == 0 ? 1 : 0;
      RaceState race;
      SetUpRace(race, horse, femaleDef, rng);
      runToTheEnd(race, rng);

      const auto n = static_cast<std::size_t>(def.Runners);
      std::vector<Integer> places;
      std::set<std::string> names;
      for (std::size_t gate = 1; gate <= n; ++gate) {
        places.push_back(race.place(gate));
        names.insert(race.Entrants[gate].Name);
        // The player's horse is skipped because its sex comes from playerHorse, not from the rival
        // rules.
        if (static_cast<Integer>(gate) != race.PlayerGate) {
          EXPECT_NE(race.Entrants[gate].Name, horse.Name);
          // The fillies' rule comes last, so it wins even in the championship.
          if (femaleDef.FemaleOnly == 1) {
            EXPECT_EQ(race.Entrants[gate].Sex, 1);
          } else if (def.RaceClass == 11) {
            EXPECT_EQ(race.Entrants[gate].Sex, 0);
          }
        }
      }
      // Sorting and comparing against 1..n catches both a repeated place and a missing one.
      std::sort(places.begin(), places.end());
      for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(places[k], static_cast<Integer>(k + 1));
      EXPECT_EQ(names.size(), n) << "seed " << seed << " distance " << def.Distance;
      EXPECT_EQ(race.Entrants[static_cast<std::size_t>(race.PlayerGate)].Name, horse.Name);
      EXPECT_NE(race.view.LTimeFast, "一着タイム");
    }
  }
}

}  // namespace
}  // namespace zekra
