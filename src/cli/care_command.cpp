/*
 * Implements zekra-cli care: loads one horse record from a file, sets up the main screen for the
 * week after a race, plays the chosen clicks, and runs one week of care. It prints the choices,
 * cost, grades, report, random draws used and the resulting record as JSON. Randomness comes from
 * either a seed or a scripted list of draws, and exactly one must be given. The game runs on a
 * HeadlessHost with default GamePaths.
 */
#include "cli/care_command.h"

#include <map>
#include <optional>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/care_choices.h"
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

struct CareRequest {
  std::string horse;
  CareChoices choices;
  std::optional<std::uint64_t> seed;
  std::optional<std::vector<float>> draws;
};

// Arguments are read in name-value pairs, stepping by 2. The seen map refuses a flag given twice,
// including the care flags that parseCareChoice would also refuse.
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
    if (parseCareChoice(name, value, request.choices)) continue;
    if (name == "--horse") {
      request.horse = value;
    } else if (name == "--seed") {
      request.seed = parseSeed(value);
    } else if (name == "--draws") {
      request.draws = parseDraws(value);
    } else {
      throw BadInput("unknown option '" + name + "'\n" + kUsage);
    }
  }
  if (!seen["--horse"]) throw BadInput(std::string("--horse FILE is required\n") + kUsage);
  // Equal has_value results mean both were given or neither was.
  if (request.seed.has_value() == request.draws.has_value()) {
    throw BadInput(std::string("give exactly one of --seed N and --draws LIST\n") + kUsage);
  }
  return request;
}

}  // namespace

void careCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const CareRequest request = parse(arguments);
  // The generator is kept so that drawsUsed can be read after the week has run.
  GeneratorChoice generator = request.seed ? GeneratorChoice::seeded(*request.seed)
                                           : GeneratorChoice::scripted(*request.draws);
  HeadlessHost host;
  Game game(generator.rng(), host, GamePaths{});
  game.MyZekra = readExistingRecord(request.horse);

  // The main screen as it stands for this horse in the week after the race.
  if (request.choices.wonClass) OfferRaceWinRewards(game, *request.choices.wonClass);
  RefreshCareOptions(game);

  // A damaged horse can overflow as early as a trainer's click sets its rates.
  CareOutcome outcome;
  // Both the clicks and the week's care sit inside the try, so an OverflowError from either
  // becomes BadInput naming the horse file.
  try {
    clickChoices(game, request.choices);
    outcome = RunWeeklyCare(game);
  } catch (const OverflowError& failure) {
    throw BadInput(request.horse + ": the week's care stopped: " + failure.what());
  }

  Json result = Json::object();
  result["Choices"] = choicesToJson(game.CareSelection);
  // The cost is read from the main screen's label as the clicks left it.
  result["Cost"] = game.Form1.LCost;
  result["TrainingGrade"] = outcome.trainingGrade;
  // JSON null when the week produced no feed grade.
  result["FeedGrade"] = outcome.feedGrade ? Json(*outcome.feedGrade) : Json(nullptr);
  result["Report"] = outcome.report;
  result["DrawsUsed"] = generator.drawsUsed();
  result["Record"] = recordToJson(game.MyZekra);
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
