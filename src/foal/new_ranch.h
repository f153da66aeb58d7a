#pragma once

namespace zekra {

class Game;

// A new foal's birth: the foal screen is loaded afresh and shown in place of
// the ranch and the race table.
void NewFoal(Game& game);

// The new-ranch dialog FormNewGame. "作成" closes the ranch for a new foal.
void CreateNewRanch(Game& game);
// "継続" keeps the current ranch running.
void ContinueRanch(Game& game);

}  // namespace zekra
