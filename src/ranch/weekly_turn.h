#pragma once

namespace zekra {

class Game;

// "決定": pays the week's cost, runs the week's care and shows its report
// (or the bankruptcy), then, after a pause in which "OK" may be pressed,
// advances the week unless "OK" already did.
void DecideWeek(Game& game);

// "OK", and the automatic advance after the decide step's pause: files the
// report in the training log, moves the week on, and then, by the week,
// starts a new foal after a bankruptcy, hands over to the race screen,
// retires the horse, shows the new week's advice, drops the one-week options
// and autosaves.
void AdvanceWeek(Game& game);

// "OK" as the player presses it: nothing while the button is hidden. True
// when the week advanced.
bool PressOk(Game& game);

// "登録": the race table, opened at the current week.
void RegisterRace(Game& game);

// "リセット": the horse is abandoned for a new foal, without a question.
// Nothing while the button is off.
void ResetFoal(Game& game);

}  // namespace zekra
