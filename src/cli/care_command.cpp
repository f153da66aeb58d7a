#include "cli/care_command.h"

#include <map>
#include <optional>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/record_json.h"
#include "game/game.h"
#include "state/headless_host.h"
#include "training/care_catalogue.h"
#include "training/care_menus.h"
#include "training/weekly_care.h"

namespace zekra::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: zekra-cli care --horse FILE [--training T] [--intensity I] [--feed F] [--amount A] "
    "[--trainer R] [--won-class C] (--seed N | --draws LIST)";

// The options in the order the main screen's clicks are replayed.
struct CareRequest {
  std::string horse;
  std::optional<Integer> training, intensity, feed, amount, trainer, wonClass;
  std::optional<std::uint64_t> seed;
  std::optional<std::vector<float>> draws;
};

Integer choiceIn(std::string_view text, std::string_view what, std::size_t count) {
  return static_cast<Integer>(parseInteger(text, what, 0, static_cast<long long>(count) - 1));
}

CareRequest parse(const std::vector<std::string>& arguments) {
  CareRequest request;
  std::map<std::string, bool> seen;
  for (std::size_t at = 0; at < arguments.size(); at += 2) {
    const std::string& name = arguments[at];
    if (name.rfind("--", 0) != 0) throw BadInput("unexpected argument '" + name + "'");
    if (at + 1 == arguments.size()) throw BadInput(name + " needs a value");
    if (seen[name]) throw BadInput(name + " is given twice");
    seen[name] = true;
    const std::string& value = arguments[at + 1];
    if (name == "--horse") {
      request.horse = value;
    } else if (name == "--training") {
      request.training = choiceIn(value, "training menu", kTrainingMenus);
    } else if (name == "--intensity") {
      request.intensity = choiceIn(value, "intensity", kIntensities);
    } else if (name == "--feed") {
      request.feed = choiceIn(value, "feed", kFeeds);
    } else if (name == "--amount") {
      request.amount = choiceIn(value, "feed amount", kFeedAmounts);
    } else if (name == "--trainer") {
      request.trainer = choiceIn(value, "trainer", kTrainers);
    } else if (name == "--won-class") {
      request.wonClass = static_cast<Integer>(parseInteger(value, "race class", 0, 11));
    } else if (name == "--seed") {
      request.seed = parseSeed(value);
    } else if (name == "--draws") {
      request.draws = parseDraws(value);
    } else {
      throw BadInput("unknown option '" + name + "'\n" + kUsage);
    }
  }
  if (!seen["--horse"]) throw BadInput(std::string("--horse FILE is required\n") + kUsage);
  if (request.seed.has_value() == request.draws.has_value()) {
    throw BadInput(std::string("give exactly one of --seed N and --draws LIST\n") + kUsage);
  }
  return request;
}

template <std::size_t N>
void requireOffered(const OptionGroup<N>& group, Integer index, const std::string& what,
                    std::string_view caption, const std::string& why) {
  if (!group.offers(index)) {
    throw BadInput(what + " " + std::to_string(index) + " (" + std::string(caption) +
                   ") is not offered " + why);
  }
}

// Clicks the options given, in the main screen's order, each only if the
// screen offers it at that moment.
void clickChoices(Game& game, const CareRequest& request) {
  const MainScreen& screen = game.Form1;
  if (request.training) {
    requireOffered(screen.Option1, *request.training, "training menu",
                   TrainingCaption(*request.training), "to this horse");
    SelectTraining(game, *request.training);
  }
  if (request.intensity) {
    const Integer menu = game.CareSelection.TrainingChoice;
    requireOffered(screen.OpTyoukyouRyou, *request.intensity, "intensity",
                   IntensityCaption(*request.intensity),
                   "with " + std::string(TrainingCaption(menu)));
    SelectIntensity(game, *request.intensity);
  }
  if (request.feed) {
    requireOffered(screen.Option2, *request.feed, "feed", FeedCaption(*request.feed),
                   request.wonClass ? "after a win of this class" : "without a race win");
    SelectFeed(game, *request.feed);
  }
  if (request.amount) SelectFeedAmount(game, *request.amount);
  if (request.trainer) {
    requireOffered(screen.OpTrainer, *request.trainer, "trainer",
                   kTrainerOptions[static_cast<std::size_t>(*request.trainer)].caption,
                   "to this horse");
    SelectTrainer(game, *request.trainer);
  }
}

Json choicesToJson(const CareSelection& care) {
  Json choices = Json::object();
  choices["TrainingChoice"] = care.TrainingChoice;
  choices["IntensityChoice"] = care.IntensityChoice;
  choices["FeedChoice"] = care.FeedChoice;
  choices["FeedAmountChoice"] = care.FeedAmountChoice;
  choices["TrainerChoice"] = care.TrainerChoice;
  return choices;
}

}  // namespace

void careCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const CareRequest request = parse(arguments);
  GeneratorChoice generator = request.seed ? GeneratorChoice::seeded(*request.seed)
                                           : GeneratorChoice::scripted(*request.draws);
  HeadlessHost host;
  Game game(generator.rng(), host, GamePaths{});
  game.MyZekra = readExistingRecord(request.horse);

  // The main screen as it stands for this horse in the week after the race.
  if (request.wonClass) OfferRaceWinRewards(game, *request.wonClass);
  RefreshCareOptions(game);

  // A damaged horse can overflow as early as a trainer's click sets its rates.
  CareOutcome outcome;
  try {
    clickChoices(game, request);
    outcome = RunWeeklyCare(game);
  } catch (const OverflowError& failure) {
    throw BadInput(request.horse + ": the week's care stopped: " + failure.what());
  }

  Json result = Json::object();
  result["Choices"] = choicesToJson(game.CareSelection);
  result["Cost"] = game.Form1.LCost;
  result["TrainingGrade"] = outcome.trainingGrade;
  result["FeedGrade"] = outcome.feedGrade ? Json(*outcome.feedGrade) : Json(nullptr);
  result["Report"] = outcome.report;
  result["DrawsUsed"] = generator.drawsUsed();
  result["Record"] = recordToJson(game.MyZekra);
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
