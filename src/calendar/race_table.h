#pragma once

#include <cstddef>

#include "calendar/race_data.h"
#include "calendar/race_table_screen.h"
#include "state/integer_math.h"

namespace zekra {

class Game;

// Redraws the race table for the weeks startWeek .. startWeek + 3, with the
// entry state of slots 1..3.
void WriteSchedule(Game& game, Integer startWeek);

// Slot i for a week of the calendar (1..199): a frame coloured by how many
// weeks ahead it lies, and the race's labels.
void WriteRaceFrame(Game& game, Integer startWeek, std::size_t i);

// Slot i for a week outside the calendar: the empty race's labels; the frame
// keeps its look except for the very first week of a career.
void WriteEmptyFrame(Game& game, Integer startWeek, std::size_t i);

// The detail labels of slot i.
void WriteRaceLabels(RaceTableScreen& screen, const RaceData& race, std::size_t i);

// The table's load and its getting the focus.
void ShowRaceTable(Game& game);

// Command4(index): the paging buttons "1週後", "1週前", "3週後", "3週前", "現在".
void PageRaceTable(Game& game, std::size_t index);

// Command3(index): "登録可能" of slot index + 1 opens the entry screen for
// its week; once that closes the table shows the current week again.
void PickRace(Game& game, std::size_t index);

// The table's close box: the table only hides, ready to be shown again with
// the weeks it was showing.
void CloseRaceTable(Game& game);

}  // namespace zekra
