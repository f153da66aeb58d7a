#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/integer_math.h"

namespace zekra {

inline constexpr Integer kQuestionCount = 10;
inline constexpr std::size_t kAnswerChoices = 4;
inline constexpr std::size_t kFoalNameLength = 10;  // characters the name box holds

// What the questionnaire adds to the foal's starting values.
struct FoalScores {
  Integer ScorePower = 0;
  Integer ScoreStamina = 0;
  Integer ScoreStaminaPotential = 0;
  Integer ScoreSpeed = 0;
  Integer ScoreSpeedPotential = 0;
  Integer ScoreHurdle = 0;
  Integer ScoreHeavyTrack = 0;
  Integer ScoreGuts = 0;  // to Guts and to GutsPotential
  Integer ScoreStyle = 0;
  Integer ScoreMoodPotential = 0;
  Integer ScoreVitalityPotential = 0;

  friend bool operator==(const FoalScores&, const FoalScores&) = default;
};

// The foal screen Form3: its variables and the controls the rules change.
// A fresh one comes with every new foal.
struct FoalScreen {
  Integer QuestionNo = 0;                             // 0 the naming page, 1..10 the questions
  std::array<Integer, kQuestionCount + 1> Answers{};  // an unseen question keeps 0
  FoalScores Scores;

  bool Picture2Visible = true;  // the title page
  std::string Command4 = "音楽 ON";
  std::string Label2 = "子馬が産まれました！！ぜひ、名前を決めてあげてください。";
  std::string TName;
  bool TNameVisible = true;
  bool Label1Visible = true;
  std::string LQ = "Q:";
  std::array<std::string, kAnswerChoices> Option1Captions;
  std::array<bool, kAnswerChoices> Option1Visible{};
  Integer Option1Selected = -1;  // -1: none
  bool Command1Visible = true;
  bool Command1Focused = false;
  bool COkVisible = false;
};

}  // namespace zekra
