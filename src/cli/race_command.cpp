/*
 * Runs the race subcommand. parseOptions checks the flags. raceCommand then takes a scripted
 * generator from a draws file or a seeded one, and takes the horse from a record file or the
 * seed's foal. It registers the horse for the week's race and runs the race headless inside a
 * RaceWatch that marks draw counts at each stage. The report is merged into one JSON object after
 * the seed and printed indented. A per-tick trace, when asked for, goes to its own file as one
 * JSON line per tick.
 */
#include "cli/race_command.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "calendar/race_calendar.h"
#include "cli/calendar_command.h"
#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/race_horse.h"
#include "cli/race_report.h"
#include "game/game.h"
#include "race/headless_race.h"
#include "race/race_state.h"
#include "state/headless_host.h"
#include "state/integer_math.h"

namespace zekra::cli {

namespace {

constexpr const char* kUsage =
    "usage: zekra-cli race --seed N --week W [--class C] [--horse FILE] [--draws-file FILE] "
    "[--trace FILE]";

struct RaceOptions {
  std::optional<std::uint64_t> seed;
  std::optional<Integer> week;
  std::optional<Integer> horseClass;
  std::optional<std::string> horseFile;
  std::optional<std::string> drawsFile;
  std::optional<std::string> traceFile;
};

// Unlike foal, --seed and --draws-file may both be given. The draws file then drives the
// generator, while the seed still picks the foal and is printed.
RaceOptions parseOptions(const std::vector<std::string>& arguments) {
  RaceOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const bool known = flag == "--seed" || flag == "--week" || flag == "--class" ||
                       flag == "--horse" || flag == "--draws-file" || flag == "--trace";
    if (!known) throw BadInput("unexpected argument '" + flag + "' (" + kUsage + ")");
    if (i + 1 == arguments.size()) throw BadInput(flag + " needs a value (" + kUsage + ")");
    const std::string& value = arguments[++i];
    if (flag == "--seed") setOnce(options.seed, flag, parseSeed(value));
    if (flag == "--week") {
      // Week is only bounded to the 16-bit range here; RegisterForRace refuses a week with no
      // race. Class is held to -1..12 the same way.
      setOnce(options.week, flag, static_cast<Integer>(parseInteger(value, "week", -32768, 32767)));
    }
    if (flag == "--class") {
      setOnce(options.horseClass, flag, static_cast<Integer>(parseInteger(value, "class", -1, 12)));
    }
    if (flag == "--horse") setOnce(options.horseFile, flag, value);
    if (flag == "--draws-file") setOnce(options.drawsFile, flag, value);
    if (flag == "--trace") setOnce(options.traceFile, flag, value);
  }
  if (!options.week) throw BadInput(std::string("--week is missing (") + kUsage + ")");
  // With only --draws-file, the seed defaults to 0, both for the foal and for the printed Seed.
  if (!options.seed && !options.drawsFile) {
    throw BadInput(std::string("give --seed or --draws-file (") + kUsage + ")");
  }
  return options;
}

std::vector<float> readDraws(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BadInput(file + ": cannot read the draws");
  std::string content;
  std::array<char, 4096> buffer{};
  // The last short read fails yet still sets gcount, so the gcount test appends that tail. Only a
  // bad stream, not end of file, counts as a read failure.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    content.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw BadInput(file + ": cannot read the draws");
  // Commas, blanks and line breaks all separate draws, so a file with one draw per line, including
  // CR LF endings, parses.
  return parseDraws(content, true);
}

void traceTick(const RaceState& race, std::string& trace) {
  nlohmann::ordered_json line;
  line["Tick"] = race.Tick - 1;
  auto runners = nlohmann::ordered_json::array();
  // Gates run from 1, matching the race's arrays. Each runner is a positional array: gate,
  // position, velocity, stamina left, lane, push power and excitement.
  for (std::size_t gate = 1; gate <= static_cast<std::size_t>(race.runners()); ++gate) {
    runners.push_back({gate, realToJson(race.Position[gate]), realToJson(race.Velocity[gate]),
                       realToJson(race.StaminaLeft[gate]), realToJson(race.Lane[gate]),
                       realToJson(race.PushPower[gate]), race.Excitement[gate]});
  }
  line["Runners"] = std::move(runners);
  // Written compact with a newline after each, so the trace is one JSON object per line.
  trace += dumpShortest(line);
  trace += '\n';
}

}  // namespace

void raceCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const RaceOptions options = parseOptions(arguments);
  const std::uint64_t seed = options.seed.value_or(0);
  GeneratorChoice generator = options.drawsFile
                                  ? GeneratorChoice::scripted(readDraws(*options.drawsFile))
                                  : GeneratorChoice::seeded(seed);
  // FoalOfSeed runs on its own SeededRng, so making the foal takes no draws from the race's
  // generator.
  ZekraRecord horse = options.horseFile ? readExistingRecord(*options.horseFile) : FoalOfSeed(seed);
  const Integer week = *options.week;
  const RaceData raceOfWeek =
      RegisterForRace(horse, week, options.horseClass.value_or(horse.Class));

  HeadlessHost host;
  host.showMusicRelativeTo(kSoundFolder);
  Game game(generator.rng(), host, GamePaths{{}, kSoundFolder});
  // Copied in after registration, so the race sees the week fields RegisterForRace set.
  game.MyZekra = horse;
  // RaceWatch installs its own race calls in the game and puts the game's back when destroyed.
  // Declared after game, it is destroyed first.
  RaceWatch watch(game, host);
  std::optional<RaceState> finished;
  nlohmann::ordered_json entrants;
  std::string trace;
  // A horse file with values no career reaches can push a 16-bit sum out of
  // range; the race stops there as the game would, and the file is to blame.
  try {
    // The set-up values, before the race changes them.
    entrants = watch.setUpRace(raceOfWeek);
    watch.raceBegins();
    // The headless run stops a race stuck beyond any the calendar holds.
    finished = RunRaceHeadless(game, [&](const RaceState& running) {
      // The trace is built in memory and written only after the race and the report succeed, so a
      // refused run writes no trace file.
      if (options.traceFile) traceTick(running, trace);
    });
    watch.settled();
    if (finished) throwOnSettlementFailure(*finished);
  } catch (const OverflowError& failure) {
    const std::string where = options.horseFile ? *options.horseFile + ": " : std::string();
    throw BadInput(where + "the race stopped: " + failure.what());
  }
  // A plain runtime_error rather than BadInput, since no option produces this.
  if (!finished) throw std::runtime_error("the race was not run");

  nlohmann::ordered_json result;
  result["Seed"] = seed;
  // A seeded run leaves DrawsUsed out of the report.
  const std::optional<std::size_t> drawsUsed =
      generator.isScripted() ? std::optional(generator.drawsUsed()) : std::nullopt;
  nlohmann::ordered_json report = raceReportJson(game, week, watch, entrants, *finished, drawsUsed);
  // ordered_json keeps insertion order, so Seed comes first and the report's keys follow in their
  // own order.
  for (auto& [key, value] : report.items()) result[key] = std::move(value);

  if (options.traceFile) {
    // The stream state is checked after close, so a failed open, write or flush is reported.
    std::ofstream file(*options.traceFile, std::ios::binary | std::ios::trunc);
    file << trace;
    file.close();
    if (!file) throw BadInput(*options.traceFile + ": cannot write the trace");
  }
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
