/*
 * Defines the score changes each questionnaire answer adds, indexed by question and then by
 * answer, and the luck rows, one of which is applied once per foal by its bound. In foal_creation,
 * addChange adds a change into FoalScores and applyLuck walks kLuckRows. A field left out of an
 * initialiser adds 0. Only questions 5 and 10 change Style, so the sum stays in −1..6; a skipped
 * question's answer 0 gives 0 from question 5 and 3 from question 10.
 */
#include "foal/score_tables.h"

namespace zekra::foal_tables {

// clang-format off
const std::array<std::array<ScoreChange, kAnswerChoices>, kQuestionCount> kAnswerScores = {{
    {{  // 1: the cause of the light injury
        {.Power = -5, .Stamina = 5, .Hurdle = 10, .Guts = 5, .MoodPotential = -5, .VitalityPotential = 5},
        {.Stamina = 5, .Speed = 10, .HeavyTrack = -5, .Guts = -5, .MoodPotential = -5, .VitalityPotential = 5},
        {.Stamina = 5, .Speed = -5, .Hurdle = 10, .Guts = 5, .MoodPotential = -5, .VitalityPotential = 5},
        {.Power = 5, .Stamina = -10, .HeavyTrack = 5, .Guts = 5},
    }},
    {{  // 2: where to look for the foal
        {.Stamina = -5, .StaminaPotential = 10, .Speed = -5, .SpeedPotential = 10},
        {.Stamina = -5, .StaminaPotential = 10, .Speed = -5, .SpeedPotential = 10},
        {.Stamina = -5, .StaminaPotential = 15, .Speed = -10, .SpeedPotential = 5},
        {.Stamina = -10, .StaminaPotential = 5, .Speed = -5, .SpeedPotential = 15},
    }},
    {{  // 3: cheering it up
        {.Power = 10, .Guts = -5},
        {.Power = 10, .Guts = -5},
        {.Power = -5, .Guts = 10},
        {.Power = -5, .Guts = 10},
    }},
    {{  // 4: the thunderstorm
        {.Hurdle = -5, .HeavyTrack = 20},
        {.Hurdle = -5, .HeavyTrack = 20},
        {.Hurdle = 30, .HeavyTrack = -5},
        {.Hurdle = 30, .HeavyTrack = -5},
    }},
    {{  // 5: where to pray for its growth
        {.Hurdle = 10},
        {.Hurdle = 10, .Style = 1},
        {.Hurdle = 10, .Style = 2},
        {.Hurdle = 10, .Style = 3},
    }},
    {{  // 6: the first care of training
        {.Hurdle = 5},
        {.Stamina = 5},
        {.Speed = 5},
        {.Power = 5},
    }},
    {{  // 7: the first training
        {.Stamina = 5, .Guts = 5},
        {.Power = 5, .Stamina = 5},
        {.Speed = 5, .Guts = 5},
        {.Power = 5, .Speed = 5},
    }},
    {{  // 8: it still wants to run
        {.Guts = 5},
        {.Speed = 5},
        {.Stamina = 5},
        {.Power = 5},
    }},
    {{  // 9: tired from training
        {.Power = 5},
        {.Speed = 5},
        {.Stamina = 5},
        {.Guts = 5},
    }},
    {{  // 10: what you hope for
        {.Power = 10, .Style = 3},
        {.Hurdle = 10, .HeavyTrack = 10, .Style = -1},
        {.Speed = 10, .Style = 1},
        {.Stamina = 10, .Style = -1},
    }},
}};

// The bounds rise row by row, because applyLuck takes the first bound at or above the draw;
// reordering the rows would change which one applies. Example: a draw of 450 passes 20, 100, 200
// and 300 and takes the 500 row: StaminaPotential +40, SpeedPotential +35, Guts +5, and −5 to both
// mood and vitality potential. Draws up to 20 get the largest amounts, and draws above 700 add
// nothing.
const std::array<LuckRow, 6> kLuckRows = {{
    {20.0F,  {.Stamina = 80, .StaminaPotential = 100, .Speed = 80, .SpeedPotential = 100, .Hurdle = 80, .HeavyTrack = 80, .Guts = 80, .MoodPotential = 80, .VitalityPotential = 80}},
    {100.0F, {.Stamina = 50, .StaminaPotential = 80, .Speed = 50, .SpeedPotential = 80, .Hurdle = 50, .HeavyTrack = 50, .Guts = 50, .MoodPotential = 50, .VitalityPotential = 50}},
    {200.0F, {.Stamina = 35, .StaminaPotential = 65, .Speed = 35, .SpeedPotential = 65, .Hurdle = 35, .HeavyTrack = 35, .Guts = 35, .MoodPotential = 35, .VitalityPotential = 35}},
    {300.0F, {.Stamina = 20, .StaminaPotential = 50, .Speed = 20, .SpeedPotential = 50, .Hurdle = 20, .HeavyTrack = 20, .Guts = 20, .MoodPotential = 20, .VitalityPotential = 20}},
    {500.0F, {.StaminaPotential = 40, .SpeedPotential = 35, .Guts = 5, .MoodPotential = -5, .VitalityPotential = -5}},
    {700.0F, {.StaminaPotential = 30, .SpeedPotential = 30, .Guts = 30, .MoodPotential = -15, .VitalityPotential = -15}},
}};
// clang-format on

}  // namespace zekra::foal_tables
