/*
 * Turns a training grade into its report line, draws a feed's outcome code and applies that
 * outcome to the horse. `FeedEffect` adds the weight gain and picks a code from the feed's band
 * table. `FeedMessage` then applies the shared feeding changes and the code's own changes, and
 * returns the code's text. Both draw from `game.rng`, so the number and order of draws decide
 * every result.
 */
#include "training/outcomes.h"

#include <cmath>

#include "training/outcome_tables.h"

namespace zekra {

namespace {

constexpr const char* kLineBreak = "\r\n";

// Every integer change in this file goes through `checked` on the plain sum.
void add(Integer& field, int points) { field = checked(field + points); }

void addAffection(ZekraRecord& horse, double points) {
  horse.Affection += Number::ofDouble(points);
}

// The celebration outcomes: affection, then condition, then the ceilings of
// mood and vitality.
void celebrate(ZekraRecord& horse, double affection, int vitality, int fatigue, int mood,
               int potentials) {
  // Affection is a `Number` and is added as a double. The other changes are whole points.
  addAffection(horse, affection);
  add(horse.Vitality, vitality);
  add(horse.Fatigue, fatigue);
  add(horse.Mood, mood);
  add(horse.MoodPotential, potentials);
  add(horse.VitalityPotential, potentials);
}

// A code outside -1 to 16 changes nothing here. The horse still keeps the shared changes
// `FeedMessage` made first.
void applyFeedOutcome(ZekraRecord& horse, Integer outcome) {
  switch (outcome) {
    case -1:
      add(horse.Mood, 6);
      add(horse.Vitality, 6);
      add(horse.Fatigue, -6);
      break;
    case 0: add(horse.Mood, 6); break;
    case 1: add(horse.Mood, 8); break;
    case 2: add(horse.Mood, 12); break;
    case 3: add(horse.Mood, 18); break;
    case 4: add(horse.Vitality, 6); break;
    case 5: add(horse.Vitality, 10); break;
    case 6: add(horse.Vitality, 14); break;
    case 7: add(horse.Fatigue, -6); break;
    case 8: add(horse.Fatigue, -12); break;
    case 9: add(horse.Fatigue, -16); break;
    case 10:
      add(horse.Vitality, -1);
      add(horse.Weight, -1);
      add(horse.Fatigue, -2);
      break;
    case 11:
      add(horse.Weight, 4);
      add(horse.Vitality, -2);
      add(horse.Fatigue, 3);
      break;
    case 12:
      add(horse.Weight, -3);
      add(horse.Vitality, -3);
      add(horse.Fatigue, 5);
      break;
    case 13: celebrate(horse, 0.2, 8, -6, 6, 1); break;
    case 14: celebrate(horse, 0.3, 8, -8, 8, 1); break;
    case 15: celebrate(horse, 0.4, 9, -9, 9, 2); break;
    case 16: celebrate(horse, 0.5, 10, -10, 10, 2); break;
    default: break;
  }
}

}  // namespace

std::string TrainingMessage(const ZekraRecord& horse, Integer grade) {
  // The default text is the defeat one. A latest place of 1 picks the win text and 0 the
  // before-first-race text, so any other place, such as 3, reads as a defeat.
  if (grade >= kRaceTalkLow && grade <= kRaceTalkHigh) {
    const Integer latestPlace = horse.RecentPlaces[0];
    std::string_view text = kAfterDefeatMessage;
    if (latestPlace == 1) text = kAfterWinMessage;
    if (latestPlace == 0) text = kBeforeFirstRaceMessage;
    return std::string(text) + kLineBreak;
  }
  // The first band whose `upTo` is at least the grade wins. A grade above every band gets only the
  // line break.
  for (const GradeText& band : kTrainingMessages) {
    if (grade <= band.upTo) return std::string(band.text) + kLineBreak;
  }
  return kLineBreak;
}

Integer FeedEffect(Game& game, Integer feed, Integer amount) {
  ZekraRecord& horse = game.MyZekra;
  // The gain is floor(1.5·amount + 2): amount 0 gives 2, amount 1 gives 3, amount 2 gives 5.
  horse.Weight = checked(horse.Weight + static_cast<long long>(std::floor(1.5 * amount + 2)));
  // Rounding 30·r makes 0 and 30 half as likely as the draws between.
  const auto e = static_cast<int>(roundHalfEven(30 * static_cast<double>(game.rng.next())));
  // This draw comes after the outcome draw, so adding it shifts no earlier draw. With amount 1 and
  // r = 0.7 the extra gain is floor(0.5 + 0.7 + 2) = 3.
  if (feed == 4 || feed == 5) {
    const auto r = static_cast<double>(game.rng.next());
    horse.Weight = checked(horse.Weight + static_cast<long long>(std::floor(amount / 2.0 + r + 2)));
  }
  // An unknown feed has already gained weight and drawn, and yields code 0.
  if (feed < 0 || static_cast<std::size_t>(feed) >= kFeedOutcomes.size()) return 0;
  for (const FeedBand& band : kFeedOutcomes[static_cast<std::size_t>(feed)]) {
    if (e <= band.upTo) return band.code;
  }
  // A draw past the last band also yields 0.
  return 0;
}

std::string FeedMessage(Game& game, Integer outcome) {
  ZekraRecord& horse = game.MyZekra;
  // Every feeding gives these changes before the outcome's own.
  add(horse.Fatigue, -3);
  add(horse.Mood, 1);
  add(horse.Vitality, 1);
  applyFeedOutcome(horse, outcome);
  // Codes map to indexes as code + 1, so -1 gives 0 and 16 gives 17. Any other code gets only the
  // line break.
  const int index = outcome - kLowestFeedOutcome;
  if (index < 0 || static_cast<std::size_t>(index) >= kFeedOutcomeTexts.size()) return kLineBreak;
  return std::string(kFeedOutcomeTexts[static_cast<std::size_t>(index)]) + kLineBreak;
}

}  // namespace zekra
