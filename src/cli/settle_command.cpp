/*
 * Implements `settle`. It parses the flags, loads the horse, registers it for the week's race and
 * lets RaceWatch set that race up. It then skips running the race: it writes the requested place
 * into the player's entrant and settles the race directly. The draw marks, the set-up entrants,
 * the settlement's outputs and the settled record go into one JSON object. The record file is
 * written only when --out is given and settlement succeeded, and an overflow during set-up or
 * settlement becomes BadInput.
 */
#include "cli/settle_command.h"

#include <cstdint>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "calendar/race_calendar.h"
#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/race_report.h"
#include "cli/record_json.h"
#include "game/game.h"
#include "race/set_up.h"
#include "race/settlement.h"
#include "ranch/main_show.h"
#include "state/headless_host.h"
#include "state/record_file.h"

namespace zekra::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: zekra-cli settle --horse FILE --week W --place P (--seed N | --draws LIST) "
    "[--out FILE]";

struct SettleRequest {
  std::optional<std::string> horse;
  std::optional<Integer> week;
  std::optional<Integer> place;
  std::optional<std::uint64_t> seed;
  std::optional<std::vector<float>> draws;
  std::optional<std::string> outFile;
};

// Each flag takes the next argument as its value without checking it, so `--horse --week` takes
// `--week` as the horse file name.
SettleRequest parse(const std::vector<std::string>& arguments) {
  SettleRequest request;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& flag = arguments[at];
    if (flag.rfind("--", 0) != 0) throw BadInput("unexpected argument '" + flag + "'");
    if (at + 1 == arguments.size()) throw BadInput(flag + " needs a value");
    const std::string& value = arguments[++at];
    if (flag == "--horse") {
      setOnce(request.horse, flag, value);
    } else if (flag == "--week") {
      setOnce(request.week, flag,
              static_cast<Integer>(parseInteger(value, "week", 0, kCareerWeeks)));
    } else if (flag == "--place") {
      setOnce(request.place, flag, static_cast<Integer>(parseInteger(value, "place", 1, 16)));
    } else if (flag == "--seed") {
      setOnce(request.seed, flag, parseSeed(value));
    } else if (flag == "--draws") {
      setOnce(request.draws, flag, parseDraws(value));
    } else if (flag == "--out") {
      setOnce(request.outFile, flag, value);
    } else {
      throw BadInput("unknown option '" + flag + "'\n" + kUsage);
    }
  }
  if (!request.horse) throw BadInput(std::string("--horse FILE is required\n") + kUsage);
  if (!request.week) throw BadInput(std::string("--week W is required\n") + kUsage);
  if (!request.place) throw BadInput(std::string("--place P is required\n") + kUsage);
  // Equal has_value covers both refusals: neither flag given, or both given.
  if (request.seed.has_value() == request.draws.has_value()) {
    throw BadInput(std::string("give exactly one of --seed N and --draws LIST\n") + kUsage);
  }
  return request;
}

}  // namespace

void settleCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const SettleRequest request = parse(arguments);
  ZekraRecord horse = readExistingRecord(*request.horse);
  if (request.outFile) checkOutFile(*request.outFile);

  const Integer week = *request.week;
  const Integer place = *request.place;
  const RaceData raceOfWeek = GetRaceOfWeek(week, horse.Class);
  // The error text treats a RaceClass of -1, or a distance or field size that is not positive, as
  // this class having no race that week.
  if (raceOfWeek.RaceClass == -1 || raceOfWeek.Distance <= 0 || raceOfWeek.Runners <= 0) {
    throw BadInput("week " + std::to_string(week) + " has no race for a horse of class " +
                   std::to_string(horse.Class));
  }
  // Place passed 1..16 when parsed; here it must also fit this field, so place 12 in a 10-runner
  // race is refused.
  if (place > raceOfWeek.Runners) {
    throw BadInput("place " + std::to_string(place) + " in a field of " +
                   std::to_string(raceOfWeek.Runners));
  }
  // As the weekly turn leaves a horse registered for this week's race.
  horse.GameTime = week;
  horse.WeeksLeft = static_cast<Integer>(kCareerWeeks - week);
  horse.EntryWeek = week;

  GeneratorChoice generator = request.seed ? GeneratorChoice::seeded(*request.seed)
                                           : GeneratorChoice::scripted(*request.draws);
  HeadlessHost host;
  host.showMusicRelativeTo(kSoundFolder);
  Game game(generator.rng(), host, GamePaths{{}, kSoundFolder});
  game.MyZekra = horse;
  RaceWatch watch(game, host);
  Json entrants;
  try {
    entrants = watch.setUpRace(raceOfWeek);
    RaceState& race = *game.Race;
    // The place given, the others left unplaced; the money labels as the
    // race's end shows them, with the crown check of a win.
    watch.raceBegins();
    // raceBegins comes first so the draws from here on count as the race's own. Only the first
    // RecentPlaces slot of the player's entrant is set, and at() throws if PlayerGate falls
    // outside the entrants.
    race.Entrants.at(static_cast<std::size_t>(race.PlayerGate)).RecentPlaces[0] = place;
    // Called through the race's calls, so the money labels are filled before settlement as the
    // race's end shows them.
    race.calls->showMoney(race);
    SettleRace(game);
    watch.settled();
    throwOnSettlementFailure(race);
  } catch (const OverflowError& failure) {
    throw BadInput(*request.horse + ": the race stopped: " + failure.what());
  }
  const RaceState& race = *game.Race;
  const ZekraRecord& settled = game.MyZekra;
  const std::string& log = settled.RaceLog;
  // The new log text is the leading part that the settlement added before the log the set-up saw:
  // with an old log of 40 bytes and a settled one of 65, the entry is the first 25 bytes.
  const std::string entry = log.substr(0, log.size() - watch.horse.RaceLog.size());

  if (request.outFile) {
    try {
      WriteRecord(*request.outFile, settled);
    } catch (const RecordFileError& failure) {
      throw BadInput(failure.what());
    }
  }

  Json result;
  result["Race"] = raceJson(week, race.RaceDef);
  result["PlayerGate"] = race.PlayerGate;
  result["Entrants"] = entrants;
  result["Place"] = place;
  result["CrownBonus"] = race.CrownBonus;
  result["MoneyLabels"] = moneyLabelsJson(race.view);
  result["RaceLogEntry"] = entry;
  result["LevelUp"] = levelUpJson(game, race);
  result["Offers"] = offersJson(game);
  result["ViewWeek"] = game.ViewWeek;
  result["DrawsUsedBy"] = drawsUsedByJson(watch.marks);
  result["DrawsUsed"] = generator.drawsUsed();
  result["Settled"] = recordToJson(settled);
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
