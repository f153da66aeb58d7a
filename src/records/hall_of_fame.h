#pragma once

#include <cstddef>
#include <optional>

#include "state/zekra_record.h"

namespace zekra {

class Game;

// Offers a horse to the hall of fame: it takes the first rank whose holder
// won strictly less prize money (an empty Prize counting 0), everything
// below moves down one rank and the old rank 9 is dropped. Only the files
// that change are written, rank 9 first and the new horse's rank last, so a
// crash between two files can show a horse twice but never loses one. The
// rows are refreshed. Returns the rank's index 0..8, or none when the horse
// did not enter.
std::optional<std::size_t> InsertLegend(Game& game, const ZekraRecord& horse);

// The retiring horse in care, offered to the hall of fame.
std::optional<std::size_t> AddMyHorse(Game& game);

// Row i (0..8) from its file; an empty rank changes only the name label.
void LegWriteMe(Game& game, std::size_t i);

// The screen's load: every row from its file, the face at its first picture.
void LoadHallOfFame(Game& game);

// The main screen's "歴代": the screen is loaded with every row from its
// file and shown modally; once the player closes it the farewell music plays.
void OpenHallOfFame(Game& game);

// "閉じる", and the window's close box: the screen is unloaded, so the next
// opening reads the nine files afresh.
void CloseHallOfFame(Game& game);

// Timer1, every 150 ms: the face shows the pictures 1, 2, 3, 2 in turn.
void HallOfFameFaceTick(Game& game);

}  // namespace zekra
