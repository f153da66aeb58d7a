#include "ranch/advice.h"

#include <cmath>

#include "game/game.h"
#include "ranch/advice_tables.h"

namespace zekra {

namespace {

constexpr const char* kLineBreak = "\r\n";

std::string_view BandText(const BandedTexts& table, double value) {
  for (const TextBand& band : table.bands) {
    if (value < band.below) return band.text;
  }
  return table.beyond;
}

std::string AfterName(const ZekraRecord& horse, std::string_view text) {
  return horse.Name + std::string(text);
}

// k = 0 of the random advice: how far the body weight is from the ideal.
std::string BodyWeightText(const ZekraRecord& horse) {
  const Integer difference = checked(horse.Weight - horse.IdealWeight);
  return std::string(BandText(kBodyWeightTexts, difference));
}

std::string RandomAdvice(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  const auto pick = static_cast<int>(std::floor(4 * static_cast<double>(game.rng.next())));
  switch (pick) {
    case 0: return BodyWeightText(horse);
    case 1: return AffectionText(horse, roundToInteger(horse.Affection.value()));
    case 2:
      // Mood + Vitality is a whole Integer before the fatigue comes off, so
      // it overflows on its own.
      return MoodText(horse, checked(checked(horse.Mood + horse.Vitality) - horse.Fatigue));
    default: return GutsText(horse, horse.Guts);
  }
}

}  // namespace

std::string ConditionText(const ZekraRecord& horse) {
  // Real arithmetic, left to right: no Mood or Vitality can make it fail, so
  // the top text never stands in for a failed reckoning.
  const double condition = horse.Mood / 10.0 * horse.Vitality / 10.0;
  return std::string(BandText(kConditionTexts, condition));
}

std::string AffectionText(const ZekraRecord& horse, Integer value) {
  return AfterName(horse, BandText(kAffectionTexts, value));
}

std::string MoodText(const ZekraRecord& horse, Integer value) {
  return AfterName(horse, BandText(kMoodTexts, value));
}

std::string GutsText(const ZekraRecord& horse, Integer value) {
  return AfterName(horse, BandText(kGutsTexts, value));
}

std::string PersonalityText(const ZekraRecord& horse) {
  const Integer temper = checked(horse.MoodPotential + horse.VitalityPotential);
  return std::string(kFirstRacesGreeting) + kLineBreak +
         std::string(BandText(kTemperTexts, temper));
}

void WeekMes(Game& game, Integer week) {
  const ZekraRecord& horse = game.MyZekra;
  if (week == 0) {
    game.Form1.TMain = PersonalityText(horse);
    return;
  }
  for (const WeekAdvice& advice : kWeekAdvice) {
    if (advice.week == week) {
      game.Form1.TMain =
          advice.afterName ? AfterName(horse, advice.text) : std::string(advice.text);
      return;
    }
  }
  game.Form1.TMain = RandomAdvice(game);
}

}  // namespace zekra
