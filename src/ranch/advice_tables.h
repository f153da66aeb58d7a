#pragma once

#include <string_view>
#include <vector>

#include "state/integer_math.h"

namespace zekra {

// One band of a state text: the text for every value below `below`.
struct TextBand {
  double below;
  std::string_view text;
};

// The bands of one state text, lowest first, and the text for a value that
// no band's bound exceeds.
struct BandedTexts {
  std::vector<TextBand> bands;
  std::string_view beyond;
};

// LKigen, by the condition value.
extern const BandedTexts kConditionTexts;

// The words on the horse, each following its name.
extern const BandedTexts kAffectionTexts;
extern const BandedTexts kMoodTexts;
extern const BandedTexts kGutsTexts;

// The greeting of week 0, then a word on the horse's temper.
extern const std::string_view kFirstRacesGreeting;
extern const BandedTexts kTemperTexts;

// The random advice on the body weight, by its distance from the ideal.
extern const BandedTexts kBodyWeightTexts;

// The advice of the weeks that have their own; those `afterName` follow the
// horse's name.
struct WeekAdvice {
  Integer week;
  std::string_view text;
  bool afterName;
};
extern const std::vector<WeekAdvice> kWeekAdvice;

}  // namespace zekra
