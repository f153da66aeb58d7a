#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "race/race_state.h"
#include "state/rng.h"

namespace zekra {

inline constexpr int kBarWidth = 2175;  // twips

// Minutes, seconds and tenths of race time without leading zeros: tick 1234
// is "2:3:4".
std::string RaceClockText(std::int32_t tick);

// The split point of the race and room for every text the tick writes, so
// the tick never allocates. The race card does this; a copied race state
// needs it again, since a copy keeps no spare room.
void PrepareRaceTexts(RaceState& race);

// The gate's name label, female mark and the player's highlight.
void ShowRunnerName(RaceState& race, std::size_t gate);

// The race card, last step of the set-up: captions, the field's ratings, the
// running-style boxes, hidden rows, comments and odds, weights and the bars.
void DrawRaceCard(RaceState& race, Rng& rng);

// The course strip and the overview marker, after every move of the field
// centre.
void DrawCourse(RaceState& race);

// A runner's marker height on the strip: the rail at the top, or at the
// bottom on a right-handed course.
double MarkerTop(const RaceData& race, double lane);

// The split label, after runner `gate` moved this tick.
void ShowSplitTime(RaceState& race, std::size_t gate);

// LTime := the clock of the current tick.
void ShowRaceClock(RaceState& race);

// Speed bars with the current tick, then stamina bars.
void DrawBars(RaceState& race);

int StaminaBarWidth(double staminaLeft, double staminaFull);
SpeedBar SpeedBarOf(double velocity, std::int32_t tick);

// Places 1..5 into the result line.
void AddToResultLine(RaceView& view, Integer place, Integer gate);

// The running order while the race is open (the live-order timer).
void LiveOrder(RaceState& race);

// The result timer: the order as placed, the end of the race, the clock.
void ResultTimer(RaceState& race);

// The metres x = 0, 100, 200, … below the distance whose 100 m lie on a turn,
// as the course overview shades them.
std::vector<int> TurnMarks(const RaceData& race);

}  // namespace zekra
