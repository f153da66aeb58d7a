#pragma once

#include <optional>
#include <string>

#include "foal/foal_screen.h"
#include "state/integer_math.h"

namespace zekra {

class Game;

// The foal screen's load: clears the horse in care and the scores, reseeds
// the generator and offers a name drawn from the default pool (one draw). A
// name given instead (zekra-cli --name) takes no draw.
void LoadFoalScreen(Game& game, const std::optional<std::string>& givenName = std::nullopt);

// "初めから": uncovers the naming page.
void StartFromBeginning(Game& game);

// "続きから": a horse taken back from a stable slot replaces the foal; with
// none taken, the title page returns.
void ContinueSavedGame(Game& game);

// "音楽 ON"/"音楽 OFF": switches the music.
void ToggleMusic(Game& game);

// Typing in the name box: the box holds at most ten characters, and the
// horse takes its text at once.
void EditFoalName(Game& game, const std::string& text);

// Sets the first nine scores to 0; the two potential scores are left alone.
void ClearScores(FoalScores& scores);

// Moves the page by `step` (kept within 0..10) and shows it, with the name in
// the box put into the question; answer 0 is selected for the page shown.
void ShowQuestion(FoalScreen& screen, Integer step);

// "次へ": on to the answers, one, two or three questions further (one draw).
void NextQuestion(Game& game);

// Clicking answer button `answer` (0..3) on the page shown.
void ChooseAnswer(FoalScreen& screen, Integer answer);

// Adds every question's score changes for its answer, questions 1 to 10.
void ApplyAnswers(FoalScreen& screen);

// "OK": the foal's starting record from the answers, a luck draw and the
// dice; then the ranch takes over and the foal screen closes.
void CreateFoal(Game& game);

// CreateFoal's last step: the ranch shown with the foal's greeting, the race
// table beside it, the foal screen unloaded.
void HandOverToRanch(Game& game);

}  // namespace zekra
