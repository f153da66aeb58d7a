/*
 * Turns the care flags of the command line into CareChoices and plays them as clicks on the main
 * screen. parseCareChoice range-checks each value against its menu's size and stores it once
 * through setOnce. clickChoices then checks each against what its option group offers at that
 * moment and calls the matching Select function, in the order training, intensity, feed, amount,
 * trainer. The order matters: the intensity check runs after SelectTraining and names the training
 * stored in CareSelection.
 */
#include "cli/care_choices.h"

#include <string_view>

#include "cli/cli_error.h"
#include "cli/options.h"
#include "training/care_catalogue.h"
#include "training/care_menus.h"

namespace zekra::cli {

namespace {

// Accepts 0..count − 1; e.g. a count of 5 allows 0..4.
Integer choiceIn(std::string_view text, std::string_view what, std::size_t count) {
  return static_cast<Integer>(parseInteger(text, what, 0, static_cast<long long>(count) - 1));
}

// Builds messages like "intensity 2 (caption) is not offered with <training caption>".
template <std::size_t N>
void requireOffered(const OptionGroup<N>& group, Integer index, const std::string& what,
                    std::string_view caption, const std::string& why) {
  if (!group.offers(index)) {
    throw BadInput(what + " " + std::to_string(index) + " (" + std::string(caption) +
                   ") is not offered " + why);
  }
}

}  // namespace

bool parseCareChoice(const std::string& flag, const std::string& value, CareChoices& choices) {
  if (flag == "--training") {
    setOnce(choices.training, flag, choiceIn(value, "training menu", kTrainingMenus));
  } else if (flag == "--intensity") {
    setOnce(choices.intensity, flag, choiceIn(value, "intensity", kIntensities));
  } else if (flag == "--feed") {
    setOnce(choices.feed, flag, choiceIn(value, "feed", kFeeds));
  } else if (flag == "--amount") {
    setOnce(choices.amount, flag, choiceIn(value, "feed amount", kFeedAmounts));
  } else if (flag == "--trainer") {
    setOnce(choices.trainer, flag, choiceIn(value, "trainer", kTrainers));
  } else if (flag == "--won-class") {
    // A race class 0..11, not a menu index; it is not passed to any Select function in
    // clickChoices.
    setOnce(choices.wonClass, flag, static_cast<Integer>(parseInteger(value, "race class", 0, 11)));
  } else {
    return false;
  }
  return true;
}

void clickChoices(Game& game, const CareChoices& choices) {
  const MainScreen& screen = game.Form1;
  if (choices.training) {
    requireOffered(screen.Option1, *choices.training, "training menu",
                   TrainingCaption(*choices.training), "to this horse");
    SelectTraining(game, *choices.training);
  }
  if (choices.intensity) {
    const Integer menu = game.CareSelection.TrainingChoice;
    requireOffered(screen.OpTyoukyouRyou, *choices.intensity, "intensity",
                   IntensityCaption(*choices.intensity),
                   "with " + std::string(TrainingCaption(menu)));
    SelectIntensity(game, *choices.intensity);
  }
  if (choices.feed) {
    // wonClass only picks the wording here; what the feed group offers comes from the screen as
    // the caller set it up.
    requireOffered(screen.Option2, *choices.feed, "feed", FeedCaption(*choices.feed),
                   choices.wonClass ? "after a win of this class" : "without a race win");
    SelectFeed(game, *choices.feed);
  }
  // The amount has no offer check, only the range check of parsing.
  if (choices.amount) SelectFeedAmount(game, *choices.amount);
  if (choices.trainer) {
    requireOffered(screen.OpTrainer, *choices.trainer, "trainer",
                   kTrainerOptions[static_cast<std::size_t>(*choices.trainer)].caption,
                   "to this horse");
    SelectTrainer(game, *choices.trainer);
  }
}

// Reads the game's selection after the clicks, so choices that were not clicked show their current
// values.
nlohmann::ordered_json choicesToJson(const CareSelection& care) {
  nlohmann::ordered_json choices = nlohmann::ordered_json::object();
  choices["TrainingChoice"] = care.TrainingChoice;
  choices["IntensityChoice"] = care.IntensityChoice;
  choices["FeedChoice"] = care.FeedChoice;
  choices["FeedAmountChoice"] = care.FeedAmountChoice;
  choices["TrainerChoice"] = care.TrainerChoice;
  return choices;
}

}  // namespace zekra::cli
