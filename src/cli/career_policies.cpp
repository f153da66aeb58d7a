#include "cli/career_policies.h"

#include <algorithm>
#include <cmath>

#include "state/rng.h"
#include "training/care_catalogue.h"
#include "training/facilities.h"
#include "training/facility_catalogue.h"

namespace zekra::cli {

namespace {

// Mixed into the seed, so that a policy's draws never repeat the game's.
constexpr std::uint64_t kPolicyStream = 0x9E3779B97F4A7C15ULL;

using Condition = bool (*)(const Game&);

const ZekraRecord& horseOf(const Game& game) { return game.MyZekra; }
int weightGap(const Game& game) { return horseOf(game).Weight - horseOf(game).IdealWeight; }
bool always(const Game&) { return true; }

// How the horse feels: the training's grade and the race's stamina both
// follow mood and vitality, and fatigue takes from both.
bool wornOut(const Game& game) {
  const ZekraRecord& h = horseOf(game);
  return h.Fatigue >= 35 || h.Vitality < 45 || h.Mood < 45;
}
bool fit(const Game& game) {
  const ZekraRecord& h = horseOf(game);
  return h.Fatigue <= 20 && h.Vitality >= 60 && h.Mood >= 60;
}
bool inTopForm(const Game& game) {
  const ZekraRecord& h = horseOf(game);
  return h.Fatigue <= 10 && h.Vitality >= 90 && h.Mood >= 90;
}

// The registered race runs with the advance of this week (1) or the next (2).
bool raceInWeeks(const Game& game, int weeks) {
  const ZekraRecord& h = horseOf(game);
  return h.EntryWeek != -1 && h.EntryWeek - h.GameTime <= weeks;
}
bool raceNextWeek(const Game& game) { return raceInWeeks(game, 1); }
bool raceInTwoWeeks(const Game& game) { return raceInWeeks(game, 2); }

bool speedBehind(const Game& game) { return horseOf(game).SpeedBase < horseOf(game).StaminaBase; }

double money(const Game& game) { return horseOf(game).Money.value(); }

// balanced: the first rule whose condition holds and whose menu the screen
// offers decides the week's training; its intensity is the most the menu
// offers up to the one named.
struct TrainingRule {
  const char* why;
  Condition when;
  Integer menu;
  Integer intensity;
};
const std::array<TrainingRule, 9> kBalancedTraining = {{
    {"worn out after a win: the hot spring", wornOut, kHotSpring, kEasy},
    {"worn out: a week's rest", wornOut, kRest, kEasy},
    {"the race is next week: an easy canter", raceNextWeek, kWoodChips, kEasy},
    {"the race is near: nothing heavy", raceInTwoWeeks, kWoodChips, kStrong},
    {"in top form: special training", inTopForm, kSpecialTraining, kFull},
    {"fit: the pool builds everything", fit, kPool, kFull},
    {"fit, speed behind stamina: turf", [](const Game& g) { return fit(g) && speedBehind(g); },
     kTurf, kStrong},
    {"fit: wood chips for stamina", fit, kWoodChips, kStrong},
    {"not quite fit: an easy week on the chips", always, kWoodChips, kEasy},
}};

// balanced: the feed by the horse's weight against its ideal, then by what
// it lacks; the first rule that holds and is offered.
struct FeedRule {
  const char* why;
  Condition when;
  Integer feed;
};
const std::array<FeedRule, 6> kBalancedFeeds = {{
    {"a graded win to celebrate, when the ranch can spare it",
     [](const Game& g) { return money(g) >= 3000; }, kCake},
    {"too light: bananas", [](const Game& g) { return weightGap(g) <= -6; }, 4},
    {"too heavy: cabbage, which weighs little", [](const Game& g) { return weightGap(g) >= 8; }, 1},
    {"tired: strawberries", [](const Game& g) { return horseOf(g).Fatigue >= 20; }, 2},
    {"sulking: radish", [](const Game& g) { return horseOf(g).Mood < 60; }, 6},
    {"otherwise carrots", always, kCarrot},
}};

struct AmountRule {
  const char* why;
  Condition when;
  Integer amount;
};
const std::array<AmountRule, 3> kBalancedAmounts = {{
    {"under its ideal weight: plenty", [](const Game& g) { return weightGap(g) <= -4; }, 2},
    {"over it: little", [](const Game& g) { return weightGap(g) >= 4; }, 0},
    {"otherwise the usual", always, 1},
}};

struct TrainerRule {
  const char* why;
  Condition when;
  Integer trainer;
};
const std::array<TrainerRule, 3> kBalancedTrainers = {{
    {"a rich ranch hires Hanabe for better training",
     [](const Game& g) { return money(g) >= 6000; }, 4},
    {"Nogisa takes fatigue away", [](const Game& g) { return money(g) >= 4000; }, 1},
    {"otherwise Self, which builds trust for free", always, kSelf},
}};

// balanced buys a facility when the game lets it and this much stays beyond
// the price, for the weeks of care until the next prize.
struct FacilityRule {
  Integer facility;
  double keepAfter;
};
const std::array<FacilityRule, kFacilities> kBalancedFacilities = {{
    {kStableFacility, 1000},
    {kPoolFacility, 1000},
    {kSpecialTrainingFacility, 1000},
    {3, 1500},  // obstacles: jumps are rare
    {4, 1000},  // recreation: better rest
    {5, 1000},  // hot spring
    {6, 1000},  // breeding staff: higher mood and vitality
    {kRecorderFacility, 1500},
}};

// balanced looks at the table while it is not worn out and the career has
// weeks left for a race.
bool readyToRace(const Game& game) {
  const ZekraRecord& h = horseOf(game);
  return h.WeeksLeft > 2 && h.Fatigue < 50 && h.Vitality >= 35 && h.Mood >= 35;
}

// Races a few weeks ahead, so that the weeks before can freshen the horse.
constexpr int kFirstWeekAhead = 2;

// How far a race's class lies from the horse's: a conditional horse runs its
// own class (the table offers it no lower), an open one its class or the one
// below, where a win still raises it.
std::optional<int> classDistance(Integer horseClass, Integer raceClass) {
  if (horseClass <= 4) {
    if (raceClass < horseClass || raceClass > horseClass + 1) return std::nullopt;
    return raceClass - horseClass;
  }
  if (raceClass > horseClass || raceClass < horseClass - 2) return std::nullopt;
  return horseClass - raceClass;
}

template <std::size_t N>
Integer highestOfferedUpTo(const OptionGroup<N>& group, Integer wanted) {
  for (Integer k = wanted; k >= 0; --k) {
    if (group.offers(k)) return k;
  }
  for (Integer k = 0; k < static_cast<Integer>(N); ++k) {
    if (group.offers(k)) return k;
  }
  return 0;
}

class BalancedPolicy final : public CareerPolicy {
 public:
  Integer answer(Integer question) override {
    // Speed above all, then power and the potentials.
    static constexpr std::array<Integer, 11> kAnswers = {0, 1, 3, 0, 0, 0, 2, 3, 1, 1, 2};
    return kAnswers.at(static_cast<std::size_t>(question));
  }

  bool builds(const Game& game, Integer facility) override {
    const FacilityRule& rule = kBalancedFacilities.at(static_cast<std::size_t>(facility));
    const Integer level = FacilityLevel(horseOf(game).Facilities, facility);
    return money(game) - static_cast<double>(FacilityPrice(facility, level)) >= rule.keepAfter;
  }

  bool looksForRace(const Game& game) override { return readyToRace(game); }

  std::optional<Integer> picksRace(const Game& game,
                                   const std::vector<RaceOffer>& offers) override {
    const ZekraRecord& h = horseOf(game);
    std::optional<Integer> best;
    int bestDistance = 0;
    for (const RaceOffer& offer : offers) {
      if (offer.week - h.GameTime < kFirstWeekAhead) continue;
      const std::optional<int> distance = classDistance(h.Class, offer.race.RaceClass);
      if (!distance) continue;
      // The nearest week of the closest class.
      if (!best || *distance < bestDistance || (*distance == bestDistance && offer.week < *best)) {
        best = offer.week;
        bestDistance = *distance;
      }
    }
    return best;
  }

  Integer training(const Game& game) override {
    for (const TrainingRule& rule : kBalancedTraining) {
      if (game.Form1.Option1.offers(rule.menu) && rule.when(game)) {
        intensity_ = rule.intensity;
        return rule.menu;
      }
    }
    intensity_ = kEasy;
    return kWoodChips;
  }

  Integer intensity(const Game& game) override {
    return highestOfferedUpTo(game.Form1.OpTyoukyouRyou, intensity_);
  }

  Integer feed(const Game& game) override {
    for (const FeedRule& rule : kBalancedFeeds) {
      if (game.Form1.Option2.offers(rule.feed) && rule.when(game)) return rule.feed;
    }
    return kCarrot;
  }

  Integer feedAmount(const Game& game) override {
    for (const AmountRule& rule : kBalancedAmounts) {
      if (game.Form1.OpEsaRyou.offers(rule.amount) && rule.when(game)) return rule.amount;
    }
    return 1;
  }

  Integer trainer(const Game& game) override {
    for (const TrainerRule& rule : kBalancedTrainers) {
      if (game.Form1.OpTrainer.offers(rule.trainer) && rule.when(game)) return rule.trainer;
    }
    return kSelf;
  }

 private:
  Integer intensity_ = kEasy;
};

// random: every choice uniform among what is offered.
class RandomPolicy final : public CareerPolicy {
 public:
  explicit RandomPolicy(std::uint64_t seed) : rng_(seed ^ kPolicyStream) {}

  Integer answer(Integer) override { return pick(4); }
  bool builds(const Game&, Integer) override { return pick(2) == 1; }
  bool looksForRace(const Game&) override { return pick(2) == 1; }

  std::optional<Integer> picksRace(const Game&, const std::vector<RaceOffer>& offers) override {
    // Registering for any one of them, or for none.
    const Integer k = pick(static_cast<Integer>(offers.size() + 1));
    if (static_cast<std::size_t>(k) == offers.size()) return std::nullopt;
    return offers[static_cast<std::size_t>(k)].week;
  }

  Integer training(const Game& game) override { return pickOffered(game.Form1.Option1); }
  Integer intensity(const Game& game) override { return pickOffered(game.Form1.OpTyoukyouRyou); }
  Integer feed(const Game& game) override { return pickOffered(game.Form1.Option2); }
  Integer feedAmount(const Game& game) override { return pickOffered(game.Form1.OpEsaRyou); }
  Integer trainer(const Game& game) override { return pickOffered(game.Form1.OpTrainer); }

 private:
  Integer pick(Integer count) {
    const auto k = static_cast<Integer>(std::floor(static_cast<double>(rng_.next()) * count));
    return std::min<Integer>(k, static_cast<Integer>(count - 1));
  }

  template <std::size_t N>
  Integer pickOffered(const OptionGroup<N>& group) {
    std::vector<Integer> offered;
    for (Integer k = 0; k < static_cast<Integer>(N); ++k) {
      if (group.offers(k)) offered.push_back(k);
    }
    if (offered.empty()) return 0;
    return offered[static_cast<std::size_t>(pick(static_cast<Integer>(offered.size())))];
  }

  SeededRng rng_;
};

}  // namespace

std::unique_ptr<CareerPolicy> MakeCareerPolicy(std::string_view name, std::uint64_t seed) {
  if (name == "balanced") return std::make_unique<BalancedPolicy>();
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

}  // namespace zekra::cli
