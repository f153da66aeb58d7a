#pragma once

#include <string>

namespace zekra {

class Game;
struct ZekraRecord;

// The top-two rate as the ranch and the race record show it: the share of
// races finished first or second, made a percent and cut to whole (4 of 7
// reads "57"); "0" before the first race.
std::string TopTwoRate(const ZekraRecord& horse);

// The screen's load: a fresh screen (design colours, the pulse at rest),
// filled from the horse in care.
void LoadRaceRecord(Game& game);

// Fills every text of the race record screen from the horse in care; "更新"
// runs it again. The titles' colours and the pulse are left as they are. A
// placings total beyond 16 bits throws OverflowError, the race log already
// shown.
void ShowRaceRecord(Game& game);

// The main screen's "出走記録": the screen is loaded, filled from the horse
// in care, unless it is open already, and shown beside the ranch without
// waiting. Nothing while the button is off.
void OpenRaceRecord(Game& game);

// "閉じる", and the window's close box: the screen is unloaded, so the next
// "出走記録" fills it afresh from the horse as it is then.
void CloseRaceRecord(Game& game);

// Timer1, every 100 ms: one step of the pulse, and the titles of the complete
// crowns take its grey.
void TitlePulseTick(Game& game);

}  // namespace zekra
