/*
 * Runs one week of care for the horse in care: it sets the week's growth rate, applies the
 * training or rest, then any feed, then the trainer's effect, building the report text as it goes.
 * The report and the grades come back together.
 */
#include "training/weekly_care.h"

#include "state/shared_helpers.h"
#include "training/care_catalogue.h"
#include "training/outcomes.h"
#include "training/trainers.h"
#include "training/training_effect.h"

namespace zekra {

namespace {

constexpr Integer kRestReport = -1;

}  // namespace

CareOutcome RunWeeklyCare(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  const CareSelection& care = game.CareSelection;
  CareOutcome outcome;

  // The growth curve is read at the number of weeks already played, that is, the career length
  // minus the weeks left.
  horse.GrowthRate = GrowthCurve(horse.GrowthType, checked(kCareerWeeks - horse.WeeksLeft));

  // Resting gets no caption line, and its message is picked by the fixed rest report code -1
  // instead of by the grade.
  if (care.TrainingChoice == kRest) {
    outcome.trainingGrade = TrainingEffect(game, kRest, care.IntensityChoice);
    outcome.report = TrainingMessage(horse, kRestReport);
  } else {
    outcome.report = "調教: ";
    outcome.report += TrainingCaption(care.TrainingChoice);
    outcome.report += IntensityCaption(care.IntensityChoice);
    outcome.report += "\r\n ";
    outcome.trainingGrade = TrainingEffect(game, care.TrainingChoice, care.IntensityChoice);
    outcome.report += TrainingMessage(horse, outcome.trainingGrade);
  }

  if (care.FeedChoice != kNoFeed) {
    outcome.report += "飼葉: ";
    outcome.report += FeedCaption(care.FeedChoice);
    outcome.report += FeedAmountCaption(care.FeedAmountChoice);
    outcome.report += "\r\n ";
    outcome.feedGrade = FeedEffect(game, care.FeedChoice, care.FeedAmountChoice);
    outcome.report += FeedMessage(game, *outcome.feedGrade);
  }

  TrainerWeekEffect(game);
  return outcome;
}

std::string WeeklyCare(Game& game) { return RunWeeklyCare(game).report; }

}  // namespace zekra
