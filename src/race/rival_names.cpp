/*
 * Picks a name for a computer rival, sometimes overwriting its stats and abilities with those of a
 * named horse from the tables. RivalName derives a level from the rival's stats, condition,
 * abilities and several draws. NameByLevel maps that level to a band name or a legend, and the
 * result is checked against every entrant's name, with a clash leading to another draw or a deeper
 * rerun. Overflow or too-deep reruns inside the guarded steps give the rival a fallback stable
 * horse and naming carries on. Every draw comes from the one Rng in a fixed sequence, so
 * reordering the steps changes which names come out.
 */
#include "race/rival_names.h"

#include <algorithm>
#include <stdexcept>

#include "race/rival_name_tables.h"
#include "state/shared_helpers.h"

namespace zekra {

namespace {

using namespace rival_names;

// Renaming went deeper than the bound: a failure the fallback catches, as
// running out of room for the nested calls would be.
class RenamingTooDeep : public std::runtime_error {
 public:
  RenamingTooDeep() : std::runtime_error("rival renaming went too deep") {}
};

Integer ability(const ZekraRecord& horse, std::size_t k) { return horse.AbilityBlock.Abilities[k]; }

double draw(Rng& rng) { return static_cast<double>(rng.next()); }

std::string takeLegend(ZekraRecord& rival, const Legend& legend, Rng& rng) {
  // The pointers follow the order of Legend::stats. A kKeep entry leaves the rival's own value.
  Integer* const fields[] = {&rival.Power, &rival.Guts,   &rival.HeavyTrack,  &rival.Stamina,
                             &rival.Speed, &rival.Hurdle, &rival.RunningStyle};
  for (std::size_t k = 0; k < legend.stats.size(); ++k) {
    if (legend.stats[k] != kKeep) *fields[k] = legend.stats[k];
  }
  if (legend.form) {
    rival.Mood = 200;
    rival.Vitality = 200;
    rival.Fatigue = 0;
    rival.Weight = rival.IdealWeight;
  }
  // The abilities are regenerated only after the stats and form are written, and the updated rival
  // is passed in.
  rival.AbilityBlock = GenerateAbilities(rng, legend.abilityLow, legend.abilityHigh, rival);
  return legend.name;
}

template <std::size_t N>
const Legend& boundedPick(const std::array<BoundedLegend, N>& pool, double d) {
  // The first entry whose bound exceeds d is taken, and d beyond every bound falls to the last
  // entry; with bounds 10 and 30, a d of 25 takes the second entry.
  for (const BoundedLegend& entry : pool) {
    if (d < entry.below) return entry.legend;
  }
  return pool.back().legend;
}

template <std::size_t N>
const Legend& evenPick(const std::array<Legend, N>& pool, double d) {
  // d is truncated to an index and clamped, so d equal to N still picks the last entry.
  return pool[std::min(static_cast<std::size_t>(d), N - 1)];
}

// The rival's level for this race, and the sex the race asks for. A failure
// here is not caught.
Integer unprotectedLevel(ZekraRecord& rival, const RaceData& race, Rng& rng) {
  // For example, a stat sum of 300 with Vitality 100, Mood 100 and Fatigue 50 gives a condition of
  // 150 and a level of 330.
  Integer level = checked(checked(rival.Guts + rival.Stamina) + rival.Speed);
  const Integer condition = checked(checked(rival.Vitality + rival.Mood) - rival.Fatigue);
  level = roundToInteger(level + condition / 5.0);
  level = roundToInteger(101 * draw(rng) + level - 51);
  if (race.RaceClass >= 7) level = checked(level + checked(3 * ability(rival, 15)));
  // Races under 1800 m read ability 0, under 2400 m ability 1, and longer races ability 2.
  // Surfaces 0 to 2 then add abilities 3 to 5.
  std::size_t distance = 2;
  if (race.Distance < 1800) {
    distance = 0;
  } else if (race.Distance < 2400) {
    distance = 1;
  }
  level = checked(level + checked(3 * ability(rival, distance)));
  if (race.Surface >= 0 && race.Surface <= 2) {
    level =
        checked(level + checked(3 * ability(rival, 3 + static_cast<std::size_t>(race.Surface))));
  }
  level = checked(level + checked(5 * ability(rival, 26)));
  level = checked(level + checked(2 * ability(rival, 17)));
  level = checked(level + checked(3 * ability(rival, 14)));
  if (race.RaceClass == 10) {
    level = 1000;
    rival.Sex = draw(rng) < 0.2 ? 1 : 0;
  }
  // A level of 330 becomes 8 * 330 / 18 - 50 = 96.67, rounded to 97. That is below 100, so four
  // more draws worth up to 28 are added. Class 10's fixed 1000 scales to 394, while class 11 sets
  // 2000 after scaling and so lands in the legend range.
  level = roundToInteger(checked(8 * level) / 18.0 - 50);
  if (level < 100) {
    const double r1 = draw(rng);
    const double r2 = draw(rng);
    const double r3 = draw(rng);
    const double r4 = draw(rng);
    level = roundToInteger(level + 7 * r1 + 7 * r2 + 7 * r3 + 7 * r4);
  }
  if (race.RaceClass == 11) {
    level = 2000;
    rival.Sex = 0;
  }
  // This overrides any sex set above, including class 11's.
  if (race.FemaleOnly == 1) rival.Sex = 1;
  return level;
}

std::string fallbackHorse(ZekraRecord& rival, Rng& rng) {
  return takeLegend(rival, boundedPick(kFallbackStableHorses, 100 * draw(rng)), rng);
}

std::string rivalName(ZekraRecord& rival, const RaceData& race, const RaceEntrants& entrants,
                      Rng& rng, int depth);

std::string renamed(ZekraRecord& rival, const RaceData& race, const RaceEntrants& entrants,
                    Rng& rng, int depth) {
  // Past this depth the rerun throws, and the enclosing protectedStep turns that into a fallback
  // horse.
  if (depth >= kMaxRenamingDepth) throw RenamingTooDeep();
  return rivalName(rival, race, entrants, rng, depth + 1);
}

// Once the sex is settled, a failed step hands the rival to the stable's
// fallback horse, and naming goes on with the next step.
template <class Step>
void protectedStep(std::string& name, ZekraRecord& rival, Rng& rng, Step step) {
  // Only these two errors are caught. Any other exception leaves RivalName.
  try {
    step();
  } catch (const OverflowError&) {
    name = fallbackHorse(rival, rng);
  } catch (const RenamingTooDeep&) {
    name = fallbackHorse(rival, rng);
  }
}

std::string rivalName(ZekraRecord& rival, const RaceData& race, const RaceEntrants& entrants,
                      Rng& rng, int depth) {
  // This runs outside every guarded step and also settles the rival's sex, which NameByLevel
  // reads.
  Integer level = unprotectedLevel(rival, race, rng);
  std::string name;
  protectedStep(name, rival, rng, [&] { level = roundToInteger(level + rival.Power / 2.0); });
  protectedStep(name, rival, rng, [&] {
    if (level < 100) level = roundToInteger(level + 100 * draw(rng));
  });
  protectedStep(name, rival, rng, [&] { name = NameByLevel(rival, level, rng); });

  // The count is clamped to 20 so the index stays within Entrants. Slot 0, the player's horse
  // name, is checked too.
  const int runners = std::min<int>(race.Runners, static_cast<int>(kRaceSlots) - 1);
  // In this first pass, a clash with a draw under 9 takes stable horse 0 to 8. Otherwise the whole
  // naming reruns one level deeper, with a fresh level and name.
  for (int i = 0; i <= runners; ++i) {
    const std::string& taken = entrants[static_cast<std::size_t>(i)].Name;
    protectedStep(name, rival, rng, [&] {
      if (name != taken) return;
      const double x = 100 * draw(rng);
      if (x < 9) {
        name = takeLegend(rival, kStableHorses[static_cast<std::size_t>(x)], rng);
      } else {
        name = renamed(rival, race, entrants, rng, depth);
      }
    });
  }
  // The second pass catches clashes that remain after the first, and any that a rerun or stable
  // horse brought in, this time always by rerunning.
  for (int i = 0; i <= runners; ++i) {
    const std::string& taken = entrants[static_cast<std::size_t>(i)].Name;
    protectedStep(name, rival, rng, [&] {
      if (name == taken) name = renamed(rival, race, entrants, rng, depth);
    });
  }
  return name;
}

}  // namespace

std::string NameByLevel(ZekraRecord& rival, Integer level, Rng& rng) {
  if (rival.Sex == 0) {
    if (level < 100) return kMaleBands[0];
    // Between 100 and 185 each band spans two levels, so level 150 gives index 26. Between 186 and
    // 437 each spans four, so level 300 gives 72. At 438 and above a legend is drawn.
    if (level < 186) return kMaleBands[static_cast<std::size_t>(1 + (level - 100) / 2)];
    if (level < 438) return kMaleBands[static_cast<std::size_t>(44 + (level - 186) / 4)];
    const double d = 82 * draw(rng);
    if (level <= 1000) return takeLegend(rival, evenPick(kMaleLegendsA, d), rng);
    // Above 1000, a draw under 40 picks from pool B by its bounds; otherwise an even pick is made
    // from pool A.
    if (d < kMaleLegendsBFromA) return takeLegend(rival, boundedPick(kMaleLegendsB, d), rng);
    return takeLegend(rival, evenPick(kMaleLegendsA, d), rng);
  }
  if (level < 100) return kFemaleBands[0];
  if (level < 460) {
    // Each band spans five levels, starting from 95: level 100 gives index 1 and level 459 gives
    // 72.
    const auto n = static_cast<std::size_t>((level - 95) / 5);
    // The last two named mares run their own way.
    if (n == 71) rival.RunningStyle = 1;
    if (n == 72) rival.RunningStyle = 2;
    return kFemaleBands[n];
  }
  return takeLegend(rival, evenPick(kFemaleLegends, 19 * draw(rng)), rng);
}

std::string RivalName(ZekraRecord& rival, const RaceData& race, const RaceEntrants& entrants,
                      Rng& rng) {
  return rivalName(rival, race, entrants, rng, 0);
}

}  // namespace zekra
