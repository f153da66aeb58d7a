#pragma once

#include "state/integer_math.h"

namespace zekra {

class Game;

// The level-up a race brings: n + 1 passes over the horse's abilities
// (n ≥ 0, worked out by the settlement from the race's class and the place),
// then the screen is refreshed and every ability is marked raised (1),
// lowered (-1) or unchanged (0), the changed ones painted in their glow
// colours. The settlement loads the screen first (`LoadAbilitiesScreen`).
void LevelUpCommand(Game& game, Integer n);

// One pass: a try for each ability the last race calls for, in the order of
// the pass, then プライド and 貫禄 recomputed.
void LevelUpPass(Game& game);

// One chance, one draw, for ability k (0..32) to rise; 天性 is read as it
// stands now, so a change earlier in the pass counts.
void TryLevelUp(Game& game, Integer k);

// What a successful chance does: ability k rises by one up to 6, except
// 天性, which falls by one on a second draw below 0.5 and never goes
// below -1.
void RaiseLevel(Game& game, Integer k);

// Recomputes the total `Points` and redraws it and the 33 buttons.
void RefreshAbilities(Game& game);

// Loads the window frmOptions without showing it; a window already loaded
// is left as it is.
void LoadAbilitiesScreen(Game& game);

// The main screen's "特殊能力": opens the window modally with the horse in
// care. Does nothing while the weekly turn waits in a pause.
void OpenSpecialAbilities(Game& game);

// The main screen's "特": the window shown modally with the horse in care,
// the calendar left as it is.
void ShowSpecialAbilities(Game& game);

// "OK": closes the window; the marks and the glow's phase stay for the next
// opening.
void CloseAbilitiesScreen(Game& game);

// Timer1, every 100 ms while the window is loaded, shown or hidden: one step
// of the glow of the changed abilities, the total and the legends.
void AbilitiesGlowTick(Game& game);

// The mouse over ability k's button: the box explains ability k.
void HoverAbility(Game& game, Integer k);

// The mouse over the list outside the buttons.
void HoverAbilityFrame(Game& game);

}  // namespace zekra
