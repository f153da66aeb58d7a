/*
 * Turns the foal subcommand's arguments into a headless foal creation. parseOptions checks each
 * flag and its value. foalCommand then builds a seeded or scripted generator and a Game on a
 * HeadlessHost, loads the foal screen, puts in any given answers and creates the foal. It writes
 * the record file when asked and prints the draws used with the record as indented JSON. Every
 * refusal is raised as BadInput.
 */
#include "cli/foal_command.h"

#include <array>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/record_json.h"
#include "foal/foal_creation.h"
#include "game/game.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "state/text_codec.h"

namespace zekra::cli {

namespace {

constexpr const char* kUsage =
    "usage: zekra-cli foal [--name NAME] [--answers LIST] (--seed N | --draws LIST) [--out FILE]";

struct FoalOptions {
  std::optional<std::string> name;
  std::optional<std::array<Integer, kQuestionCount>> answers;
  std::optional<std::uint64_t> seed;
  std::optional<std::vector<float>> draws;
  std::optional<std::string> outFile;
};

// Splits on every comma, without trimming, so a trailing comma adds an empty item that
// parseInteger refuses. Exactly kQuestionCount items are needed, each parsed into 0..3 and
// reported by its 1-based question number.
std::array<Integer, kQuestionCount> parseAnswers(const std::string& text) {
  std::vector<std::string> items(1);
  for (const char c : text) {
    if (c == ',') {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  if (items.size() != kQuestionCount) {
    throw BadInput("--answers needs ten answers 0..3, comma-separated; got " +
                   std::to_string(items.size()));
  }
  std::array<Integer, kQuestionCount> answers{};
  for (std::size_t q = 0; q < items.size(); ++q) {
    answers[q] = static_cast<Integer>(
        parseInteger(items[q], "answer to question " + std::to_string(q + 1), 0, 3));
  }
  return answers;
}

std::string checkedName(const std::string& name) {
  if (!cp932CanHold(name)) throw BadInput("name '" + name + "' has a character CP932 cannot hold");
  // CP932 keeps some characters only as a look-alike ("〜" as "～"): the
  // record printed would then differ from the record file written.
  const std::string kept = decodeCp932(encodeCp932(name));
  if (kept != name) {
    throw BadInput("name '" + name + "' has a character CP932 keeps only as another ('" + kept +
                   "')");
  }
  // Checked last, on a name already known to survive the CP932 round trip unchanged.
  if (characterCount(name) > kFoalNameLength) {
    throw BadInput("name '" + name + "' is longer than the name box's 10 characters");
  }
  return name;
}

FoalOptions parseOptions(const std::vector<std::string>& arguments) {
  FoalOptions options;
  // Every flag takes exactly one value, so i moves by two per option. A flag given as the last
  // argument is refused before anything past the end is read.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const bool known = flag == "--name" || flag == "--answers" || flag == "--seed" ||
                       flag == "--draws" || flag == "--out";
    if (!known) throw BadInput("unexpected argument '" + flag + "' (" + kUsage + ")");
    if (i + 1 == arguments.size()) throw BadInput(flag + " needs a value (" + kUsage + ")");
    const std::string& value = arguments[++i];
    // Each value is checked before setOnce runs, so a bad value is reported even when the same
    // flag turns out to be given twice.
    if (flag == "--name") setOnce(options.name, flag, checkedName(value));
    if (flag == "--answers") setOnce(options.answers, flag, parseAnswers(value));
    if (flag == "--seed") setOnce(options.seed, flag, parseSeed(value));
    if (flag == "--draws") setOnce(options.draws, flag, parseDraws(value));
    if (flag == "--out") setOnce(options.outFile, flag, value);
  }
  // Equal presence means both or neither, and both cases are refused: exactly one source of draws
  // must be named.
  if (options.seed.has_value() == options.draws.has_value()) {
    throw BadInput(std::string("give either --seed or --draws (") + kUsage + ")");
  }
  return options;
}

}  // namespace

void foalCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  FoalOptions options = parseOptions(arguments);
  GeneratorChoice generator = options.seed ? GeneratorChoice::seeded(*options.seed)
                                           : GeneratorChoice::scripted(std::move(*options.draws));
  HeadlessHost host;
  // The Game draws from generator.rng(), so the generator must outlive the game; here both are
  // locals declared in that order.
  Game game(generator.rng(), host, GamePaths{});

  // As if every question had been shown and answered: the screen's random
  // page steps take no draw here.
  LoadFoalScreen(game, options.name);
  // Answers is indexed from 1, so item q of the list goes to slot q + 1. Without --answers,
  // whatever LoadFoalScreen left stays.
  if (options.answers) {
    for (std::size_t q = 0; q < kQuestionCount; ++q)
      game.Form3.Answers[q + 1] = (*options.answers)[q];
  }
  CreateFoal(game);

  // The record file is written before anything is printed, so a failed write leaves no JSON on
  // out. Its error is reported as bad input.
  if (options.outFile) {
    try {
      WriteRecord(*options.outFile, game.MyZekra);
    } catch (const RecordFileError& failure) {
      throw BadInput(failure.what());
    }
  }
  nlohmann::ordered_json result;
  // Read after CreateFoal, so it counts every draw the creation took.
  result["DrawsUsed"] = generator.drawsUsed();
  result["Record"] = recordToJson(game.MyZekra);
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
