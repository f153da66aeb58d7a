#pragma once

namespace zekra {

class Game;

// A new foal's birth: the foal screen is loaded afresh and shown in place of
// the ranch and the race table.
void NewFoal(Game& game);

// The menu item "新規牧場": the new-ranch dialog FormNewGame in place of the
// ranch and the race table. Nothing while the item is off.
void OpenNewRanch(Game& game);

// The new-ranch dialog's "作成": the ranch closes for a new foal.
void CreateNewRanch(Game& game);
// "継続": the current ranch runs on.
void ContinueRanch(Game& game);
// Its close box counts as "継続", so the ranch always comes back.
void CloseNewRanchDialog(Game& game);

}  // namespace zekra
