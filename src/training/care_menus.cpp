/*
 * Click handlers for the care option groups on the main screen, plus the refresh that shows or
 * hides options by facilities and race-win rewards. Each handler stores its choice in
 * game.CareSelection before updating descriptions and LCost, so ShowCareCost reads the new choice.
 * SelectTraining also sets which intensities are visible and moves the stored intensity when its
 * option is hidden.
 */
#include "training/care_menus.h"

#include "training/care_catalogue.h"
#include "training/care_costs.h"
#include "training/trainers.h"

namespace zekra {

namespace {

// The three flags map in order to 馬なり, 強め and 一杯.
void offerIntensities(Game& game, bool easy, bool strong, bool full) {
  game.Form1.OpTyoukyouRyou.visible = {easy, strong, full};
}

}  // namespace

void ShowCareCost(Game& game) {
  const CareSelection& care = game.CareSelection;
  game.Form1.LCost = Str(CareCost(care.TrainingChoice, care.FeedChoice, care.TrainerChoice));
}

void SelectTraining(Game& game, Integer menu) {
  Integer& intensity = game.CareSelection.IntensityChoice;
  game.CareSelection.TrainingChoice = menu;
  game.Form1.LTSetumei = TrainingDescription(menu);
  switch (menu) {
    case kWoodChips:
    case kDirt:
    case kTurf:
    case kObstacle: offerIntensities(game, true, true, true); break;
    case kSlope:
      offerIntensities(game, false, true, true);
      // On the slope 馬なり is hidden, so it becomes 強め; 強め and 一杯 are kept as chosen.
      if (intensity == kEasy) intensity = kStrong;
      break;
    case kSpecialTraining:
      offerIntensities(game, false, false, true);
      if (intensity == kEasy || intensity == kStrong) intensity = kFull;
      break;
    case kHotSpring:
    case kRest:
      intensity = kEasy;
      offerIntensities(game, true, false, false);
      break;
    // The pool resets the intensity to 馬なり and offers intensities by pool level: level 1 offers
    // only 馬なり, level 2 adds 強め, and level 3 offers all three.
    case kPool: {
      intensity = kEasy;
      const Integer pool = game.MyZekra.Facilities.Pool;
      offerIntensities(game, pool >= 1, pool >= 2, pool >= 3);
      break;
    }
    // For an index outside the menus, the choice and its (empty) description are still stored, but
    // the intensity and its visible options stay as they were.
    default: break;
  }
  ShowCareCost(game);
}

void SelectIntensity(Game& game, Integer intensity) {
  game.CareSelection.IntensityChoice = intensity;
}

void SelectFeed(Game& game, Integer feed) {
  game.CareSelection.FeedChoice = feed;
  game.Form1.LKaibaSetumei = FeedDescription(feed);
  ShowCareCost(game);
}

void SelectFeedAmount(Game& game, Integer amount) { game.CareSelection.FeedAmountChoice = amount; }

void SelectTrainer(Game& game, Integer trainer) {
  game.CareSelection.TrainerChoice = trainer;
  game.Form1.LTrainerSetumei = TrainerDescription(trainer);
  ShowCareCost(game);
  SetTrainerEffect(game.MyZekra, trainer);
}

void OfferRaceWinRewards(Game& game, Integer raceClass) {
  game.Form1.Option1.show(kHotSpring, true);
  // The class ranges do not overlap, so one win offers either ケーキ or シャンパン, never both. A class of
  // 4 or below offers only 温泉.
  if (raceClass >= 5 && raceClass <= 9) game.Form1.Option2.show(kCake, true);
  if (raceClass >= 10) game.Form1.Option2.show(kChampagne, true);
}

void WithdrawRaceWinRewards(Game& game) {
  MainScreen& screen = game.Form1;
  screen.Option2.show(kCake, false);
  screen.Option2.show(kChampagne, false);
  screen.Option1.show(kHotSpring, false);
}

void RefreshCareOptions(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  ShowCareCost(game);
  // The rewards are hidden at either end of the career, when WeeksLeft is 0 or kCareerWeeks.
  if (horse.WeeksLeft == 0 || horse.WeeksLeft == kCareerWeeks) WithdrawRaceWinRewards(game);
  // This matches build(), which shows these two options as soon as level 1 is bought.
  screen.Option1.show(kPool, horse.Facilities.Pool >= 1);
  screen.Option1.show(kSpecialTraining, horse.Facilities.SpecialTraining >= 1);
  RefreshTrainers(game);
}

}  // namespace zekra
