#pragma once

namespace zekra {

class Game;

// The entry screen's load: the details and prizes of the race picked.
void LoadEntry(Game& game);

// "出走登録": registers the horse for the week picked.
void RegisterEntry(Game& game);

// "キャンセル".
void CancelEntry(Game& game);

}  // namespace zekra
