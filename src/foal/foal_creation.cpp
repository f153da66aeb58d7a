/*
 * Runs the foal screen Form3 from its load to the hand-over to the ranch. LoadFoalScreen builds a
 * fresh FoalScreen, clears the horse and offers a name. ShowQuestion and NextQuestion move through
 * the naming page and questions 1 to 10, while ChooseAnswer records each answer in
 * FoalScreen::Answers. CreateFoal folds the answers and a luck draw into FoalScores, rolls the
 * horse's record from dice plus those scores, and brings back the ranch screens. Game::Form3 and
 * Game::MyZekra are the shared state: the typed name goes into both, and every draw comes from the
 * generator held in Game.
 */
#include "foal/foal_creation.h"

#include <algorithm>
#include <cmath>

#include "foal/name_pool.h"
#include "foal/questionnaire.h"
#include "foal/score_tables.h"
#include "game/game.h"
#include "ranch/advice.h"
#include "ranch/main_show.h"
#include "ranch/stable_slots.h"
#include "sound/music.h"
#include "state/shared_helpers.h"

namespace zekra {

namespace {

using foal_tables::ScoreChange;

constexpr Integer kFirstPage = 0;
constexpr Integer kLastPage = kQuestionCount;

// Each addition passes its sum through checked before storing it, and addChange does this field by
// field for all eleven scores.
void add(Integer& score, Integer amount) { score = checked(score + amount); }

void addChange(FoalScores& scores, const ScoreChange& change) {
  add(scores.ScorePower, change.Power);
  add(scores.ScoreStamina, change.Stamina);
  add(scores.ScoreStaminaPotential, change.StaminaPotential);
  add(scores.ScoreSpeed, change.Speed);
  add(scores.ScoreSpeedPotential, change.SpeedPotential);
  add(scores.ScoreHurdle, change.Hurdle);
  add(scores.ScoreHeavyTrack, change.HeavyTrack);
  add(scores.ScoreGuts, change.Guts);
  add(scores.ScoreStyle, change.Style);
  add(scores.ScoreMoodPotential, change.MoodPotential);
  add(scores.ScoreVitalityPotential, change.VitalityPotential);
}

// Rows are tried in table order, and only the first whose bound is at least luck applies; a luck
// above every bound adds nothing. Example: luck 150 passes 20 and 100, meets 200, and adds that
// row's +35 and +65 amounts once.
void applyLuck(FoalScores& scores, float luck) {
  for (const foal_tables::LuckRow& row : foal_tables::kLuckRows) {
    if (luck <= row.bound) {
      addChange(scores, row.change);
      return;
    }
  }
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
  // The count is tested after the lead byte's length is read but before that character is taken,
  // so the loop stops just past the count-th character. Example: "あいう" (three bytes each) with
  // count 2 ends at byte 6 and returns "あい". The min keeps a sequence that is cut short at the end
  // of the text inside the text.
  std::size_t end = 0;
  std::size_t characters = 0;
  while (end < text.size()) {
    const auto lead = static_cast<unsigned char>(text[end]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (characters == count) break;
    end = std::min(text.size(), end + length);
    ++characters;
  }
  return text.substr(0, end);
}

// v = R(r·3 + ScoreStyle − 1) in single precision; the remainder by 4 keeps
// the sign of v, and anything below −1 is cut to −1.
Integer runningStyle(float draw, Integer scoreStyle) {
  // Example: draw 0.9 with ScoreStyle 3 gives 2.7 + 3 − 1 = 4.7, rounded to 5, remainder 1. Draw 0
  // with ScoreStyle −1 gives −3, remainder −3, which is cut to −1. A half-way value rounds to
  // even, so 2.5 gives 2. Since the remainder lies strictly between −4 and 4, the result is always
  // −1, 0, 1, 2 or 3.
  const float v = roundHalfEven(draw * 3.0F + static_cast<float>(scoreStyle) - 1.0F);
  const auto style = static_cast<Integer>(std::fmod(v, 4.0F));
  return style < -1 ? Integer{-1} : style;
}

// The music button's caption for the current setting.
const char* musicCaption(const Game& game) { return game.MusicOn == -1 ? "音楽 ON" : "音楽 OFF"; }

}  // namespace

void LoadFoalScreen(Game& game, const std::optional<std::string>& givenName) {
  // A new FoalScreen returns the page, the answers, the scores and every control to their defaults
  // before anything else reads them.
  game.Form3 = FoalScreen{};
  ResetMyZekra(game);
  ClearScores(game.Form3.Scores);
  // Reseeded before the name draw, so the default name offered depends on the clock.
  game.rng.reseedFromClock();
  if (givenName) {
    EditFoalName(game, *givenName);
  } else {
    // The draw times the pool size, floored, gives the index, and at() keeps it within the pool's
    // 21 entries.
    const auto k = static_cast<std::size_t>(
        std::floor(static_cast<double>(game.rng.next()) * kDefaultNames.size()));
    EditFoalName(game, kDefaultNames.at(k));
  }
  game.Form3.QuestionNo = kFirstPage;
  PlayTrack(game, track::kTitle);
  game.Form3.Command4 = musicCaption(game);
}

void StartFromBeginning(Game& game) {
  PlayTrack(game, track::kQuestionnaire);
  game.Form3.Picture2Visible = false;
}

void ContinueSavedGame(Game& game) {
  Host& host = game.host;
  // The slot screen is shown modally, so the lines after it run only once it closes; if the game
  // started ending meanwhile, the method stops with no screen brought back.
  host.loadScreen(Screen::FormLoad);
  OpenSlotScreen(game, Screen::FormLoad);
  host.hideScreen(Screen::Form3);
  host.showScreen(Screen::FormLoad, ShowMode::Modal);
  if (game.Ending) return;
  // SlotLoaded −1 means a horse was taken back, so the ranch replaces the foal screen. Otherwise
  // the foal screen returns, the slot screen is unloaded and the title theme plays again.
  if (game.SlotLoaded == -1) {
    WelcomeBack(game);
    host.showScreen(Screen::Form1, ShowMode::Modeless);
    host.unloadScreen(Screen::Form3);
  } else {
    host.showScreen(Screen::Form3, ShowMode::Modeless);
    host.unloadScreen(Screen::FormLoad);
    PlayTrack(game, track::kTitle);
  }
}

void ToggleMusic(Game& game) {
  // Flips between −1 (on) and 0 (off); any other value also becomes −1.
  game.MusicOn = game.MusicOn == -1 ? Integer{0} : Integer{-1};
  game.Form3.Command4 = musicCaption(game);
  // Switching off empties the player at once; on restarts the title theme.
  PlayTrack(game, track::kTitle);
}

void EditFoalName(Game& game, const std::string& text) {
  // The same cut text goes to the box and to the horse, so the two agree after every edit.
  game.Form3.TName = firstCharacters(text, kFoalNameLength);
  game.MyZekra.Name = game.Form3.TName;
}

void ClearScores(FoalScores& scores) {
  // The designated initialisers leave every other field at its default 0, so only the two
  // potential scores survive.
  const FoalScores kept{.ScoreMoodPotential = scores.ScoreMoodPotential,
                        .ScoreVitalityPotential = scores.ScoreVitalityPotential};
  scores = kept;
}

void ShowQuestion(FoalScreen& screen, Integer step) {
  // Example: page 9 with step 3 gives 12, which is clamped to 10. Questions skipped in this way
  // keep answer 0 in Answers.
  screen.QuestionNo = std::clamp(checked(screen.QuestionNo + step), kFirstPage, kLastPage);
  screen.Command1Visible = true;
  screen.Command1Focused = true;
  screen.COkVisible = false;
  screen.LQ = "Q:";
  // Selecting answer 0 also writes 0 into Answers for the page shown, so a page that is left
  // without a click counts as answer 0.
  ChooseAnswer(screen, 0);
  // Page 0 shows the name box, hides all four answer buttons and has no question text.
  if (screen.QuestionNo == kFirstPage) {
    screen.Label2 = kNamingText;
    screen.TNameVisible = true;
    screen.Label1Visible = true;
    screen.Option1Visible = {};
    return;
  }
  screen.Label2 = QuestionText(screen.QuestionNo, screen.TName);
  const auto& answers = AnswerTexts(screen.QuestionNo);
  for (std::size_t i = 0; i < kAnswerChoices; ++i) screen.Option1Captions[i] = answers[i];
  // On question 10 the next button gives way to OK, which leads to CreateFoal.
  if (screen.QuestionNo == kLastPage) {
    screen.Command1Visible = false;
    screen.Command1Focused = false;
    screen.COkVisible = true;
  }
}

void NextQuestion(Game& game) {
  FoalScreen& screen = game.Form3;
  screen.TNameVisible = false;
  screen.Label1Visible = false;
  screen.Option1Visible.fill(true);
  // For r from 0 up to but not including 1, floor(r·3) + 1 gives a step of 1, 2 or 3.
  const auto step = static_cast<Integer>(std::floor(static_cast<double>(game.rng.next()) * 3) + 1);
  ShowQuestion(screen, step);
}

void ChooseAnswer(FoalScreen& screen, Integer answer) {
  screen.Option1Selected = answer;
  // at() rejects a page outside 0..10.
  screen.Answers.at(static_cast<std::size_t>(screen.QuestionNo)) = answer;
}

void ApplyAnswers(FoalScreen& screen) {
  // Page 0 is skipped, because Answers[0] only holds the naming page's selection. at() rejects an
  // answer outside 0..3.
  for (Integer q = 1; q <= kQuestionCount; ++q) {
    const auto answer = static_cast<std::size_t>(screen.Answers.at(static_cast<std::size_t>(q)));
    addChange(screen.Scores,
              foal_tables::kAnswerScores.at(static_cast<std::size_t>(q - 1)).at(answer));
  }
}

namespace {

// The foal's starting record from the answers, a luck draw and the dice.
void RollFoal(Game& game) {
  Rng& rng = game.rng;
  FoalScores& s = game.Form3.Scores;
  ZekraRecord& horse = game.MyZekra;
  const auto D = [&rng](Integer sides, Integer count) { return RollDice(rng, sides, count); };

  // The generator is reseeded here and again before the current stats, so each group of draws
  // starts from a new clock seed.
  rng.reseedFromClock();
  // ApplyAnswers adds onto Scores as they stand. ResetMyZekra then clears the horse and ViewWeek
  // but leaves the scores.
  ApplyAnswers(game.Form3);
  ResetMyZekra(game);
  applyLuck(s, rng.next() * 1000.0F);

  // The potentials are set first. ScoreGuts feeds both GutsPotential here and Guts below.
  horse.MoodPotential = checked(D(10, 7) + s.ScoreMoodPotential);
  horse.VitalityPotential = checked(D(10, 7) + s.ScoreVitalityPotential);
  horse.StaminaPotential = checked(D(10, 12) + s.ScoreStaminaPotential);
  horse.SpeedPotential = checked(D(10, 12) + s.ScoreSpeedPotential);
  horse.PowerPotential = D(10, 7);
  horse.HeavyTrackPotential = D(10, 7);
  horse.HurdlePotential = D(10, 7);
  horse.GutsPotential = checked(D(8, 10) + s.ScoreGuts);

  horse.Name = game.Form3.TName;
  rng.reseedFromClock();

  horse.Guts = checked(D(10, 5) + s.ScoreGuts + 20);
  // Each Base value adds dice to the stat set on the line before it, and Weight builds on
  // IdealWeight in the same way, so these pairs must keep their order.
  horse.GutsBase = checked(D(10, 4) + horse.Guts);
  horse.Power = checked(D(10, 7) + s.ScorePower);
  horse.Speed = checked(D(10, 7) + s.ScoreSpeed + 15);
  horse.SpeedBase = checked(D(10, 5) + horse.Speed);
  horse.Stamina = checked(D(10, 7) + s.ScoreStamina + 15);
  horse.StaminaBase = checked(D(10, 5) + horse.Stamina);
  horse.Vitality = checked(D(10, 5) + 40);
  horse.Mood = checked(D(10, 5) + 40);
  horse.IdealWeight = checked(D(60, 2) + 400);
  horse.Weight = checked(D(10, 1) + horse.IdealWeight);
  horse.Class = 0;
  horse.Firsts = 0;
  horse.Seconds = 0;
  horse.Thirds = 0;
  horse.Unplaced = 0;
  horse.WeeksLeft = kCareerWeeks;
  horse.HeavyTrack = checked(D(10, 7) + s.ScoreHeavyTrack + 20);
  horse.HeavyTrackBase = checked(D(10, 3) + horse.HeavyTrack);
  horse.Hurdle = checked(D(10, 10) + s.ScoreHurdle + 20);
  horse.HurdleBase = checked(D(10, 2) + horse.Hurdle);

  horse.GrowthType = floorToInteger(static_cast<double>(rng.next()) * 6);
  horse.Sex = floorToInteger(2 * static_cast<double>(rng.next()));
  // The style sum can only come from questions 5 and 10, so it lies in −1..6, and runningStyle
  // turns it into −1..3.
  horse.RunningStyle = runningStyle(rng.next(), s.ScoreStyle);

  for (Integer& place : horse.RecentPlaces) place = D(8, 2);
  for (Integer& raceClass : horse.RecentRaceClass) raceClass = D(3, 2);

  // The generated block is overridden afterwards regardless of the dice: five points, ability 26
  // set to −1 and ability 14 set to 0.
  horse.AbilityBlock = GenerateAbilities(rng, -1, 5, horse);
  horse.AbilityBlock.Points = 5;
  horse.AbilityBlock.Abilities[26] = -1;  // プライド
  horse.AbilityBlock.Abilities[14] = 0;   // 貫禄

  // GameTime is still 0 from ResetMyZekra, so the race table opens at week 0.
  game.ViewWeek = horse.GameTime;
  horse.Money = Number::ofInteger(1000);
  horse.EntryWeek = -1;
  horse.FaceState = 3;
}

}  // namespace

void CreateFoal(Game& game) {
  RollFoal(game);
  HandOverToRanch(game);
}

// The ranch is shown and filled by MainShow before WeekMes(game, 0) adds the greeting. Form3 is
// unloaded last, once the race table is up.
void HandOverToRanch(Game& game) {
  game.Form1.TMain.clear();
  game.host.showScreen(Screen::Form1, ShowMode::Modeless);
  MainShow(game);
  PlayTrack(game, track::kRanch);
  WeekMes(game, 0);
  game.host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
  game.host.unloadScreen(Screen::Form3);
}

}  // namespace zekra
