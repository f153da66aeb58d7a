#pragma once

#include "state/host.h"

namespace zekra {

class Game;

// The load of a slot screen (Screen::FormSave or Screen::FormLoad): a fresh
// screen, its report reset to 0, and the three slots shown.
void OpenSlotScreen(Game& game, Screen screen);

// WriteMe: slot k (0..2) as the screen shows it, read from its file.
void ShowSlot(Game& game, Screen screen, int k);

// FormSave's "保存" of slot k: the horse in care is written into it.
void SaveIntoSlot(Game& game, int k);

// FormLoad's "この馬に決定" of slot k: its horse comes into care and the
// slot is emptied.
void LoadFromSlot(Game& game, int k);

// "閉じる" of either slot screen: it closes without any change.
void CloseSlotScreen(Game& game, Screen screen);

// "SAVE": the horse leaves for a stable slot and the next foal is born.
// Nothing while the button is off.
void SaveHorse(Game& game);

// "LOAD": a horse comes back from a stable slot. Nothing while the button is
// off.
void LoadHorse(Game& game);

// A horse taken back into care, from its slot or from the autosave: the
// one-week offers are gone, its old registration is dropped, and the ranch
// shows it.
void BackInCare(Game& game);

// How the ranch greets a horse back from its slot, by "LOAD" or by the foal
// screen's "続きから": the one-week offers are gone and its old registration
// is dropped.
void WelcomeBack(Game& game);

}  // namespace zekra
