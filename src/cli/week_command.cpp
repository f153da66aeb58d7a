/*
 * Implements `week`. It loads a horse, refreshes the main screen once and applies the care choices
 * to it. It then runs one weekly turn with DecideWeek, and when that turn sets up a race it runs
 * and settles the race headlessly. The output is one JSON object: the choices and cost, the turn's
 * outcome, any race report, the main screen's labels and controls, the host's calls, the draw
 * count and the resulting record. The data directory is made just before the turn and kept only
 * after the record has been written.
 */
#include "cli/week_command.h"

#include <map>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/care_choices.h"
#include "cli/cli_error.h"
#include "cli/data_root.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/race_report.h"
#include "cli/record_json.h"
#include "game/game.h"
#include "race/headless_race.h"
#include "ranch/main_show.h"
#include "ranch/weekly_turn.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "training/care_menus.h"

namespace zekra::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: zekra-cli week --horse FILE [--training T] [--intensity I] [--feed F] [--amount A] "
    "[--trainer R] [--won-class C] [--ok-during-pause] (--seed N | --draws LIST) [--data DIR] "
    "[--out FILE]";

struct WeekRequest {
  std::optional<std::string> horse;
  CareChoices choices;
  bool okDuringPause = false;
  std::optional<std::uint64_t> seed;
  std::optional<std::vector<float>> draws;
  std::optional<std::string> data;
  std::optional<std::string> outFile;
};

WeekRequest parse(const std::vector<std::string>& arguments) {
  WeekRequest request;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& flag = arguments[at];
    // The only flag without a value, so it is handled before a value is taken; giving it twice is
    // refused.
    if (flag == "--ok-during-pause") {
      if (request.okDuringPause) throw BadInput(flag + " is given twice");
      request.okDuringPause = true;
      continue;
    }
    if (flag.rfind("--", 0) != 0) throw BadInput("unexpected argument '" + flag + "'");
    if (at + 1 == arguments.size()) throw BadInput(flag + " needs a value");
    const std::string& value = arguments[++at];
    // Care flags are offered to parseCareChoice first, and only flags it does not take reach the
    // chain below.
    if (parseCareChoice(flag, value, request.choices)) continue;
    if (flag == "--horse") {
      setOnce(request.horse, flag, value);
    } else if (flag == "--seed") {
      setOnce(request.seed, flag, parseSeed(value));
    } else if (flag == "--draws") {
      setOnce(request.draws, flag, parseDraws(value));
    } else if (flag == "--data") {
      setOnce(request.data, flag, value);
    } else if (flag == "--out") {
      setOnce(request.outFile, flag, value);
    } else {
      throw BadInput("unknown option '" + flag + "'\n" + kUsage);
    }
  }
  if (!request.horse) throw BadInput(std::string("--horse FILE is required\n") + kUsage);
  if (request.seed.has_value() == request.draws.has_value()) {
    throw BadInput(std::string("give exactly one of --seed N and --draws LIST\n") + kUsage);
  }
  return request;
}

template <std::size_t N>
Json visibility(const OptionGroup<N>& group) {
  Json shown = Json::array();
  for (const bool visible : group.visible) shown.push_back(visible);
  return shown;
}

Json mainScreenToJson(const MainScreen& s) {
  Json screen = Json::object();
  screen["lName"] = s.lName;
  screen["LRank"] = s.LRank;
  screen["LLevel"] = s.LLevel;
  // Keys use the screen's control names as they stand, and this one carries an "(0)" suffix.
  screen["LSeiseki(0)"] = s.LSeiseki;
  screen["LRentai"] = s.LRentai;
  screen["LMoney"] = s.LMoney;
  screen["LTaijyuu"] = s.LTaijyuu;
  screen["LNokori"] = s.LNokori;
  screen["LST"] = s.LST;
  screen["LSP"] = s.LSP;
  screen["LJyuuba"] = s.LJyuuba;
  screen["LSyougai"] = s.LSyougai;
  screen["LKigen"] = s.LKigen;
  screen["LMyMoney"] = s.LMyMoney;
  screen["LCost"] = s.LCost;
  screen["LabelStable"] = s.LabelStable;
  screen["LabelPool"] = s.LabelPool;
  screen["LabelSpeciallyTraining"] = s.LabelSpeciallyTraining;
  screen["LabelObstacleEquipment"] = s.LabelObstacleEquipment;
  screen["LabelRecreationEquipment"] = s.LabelRecreationEquipment;
  screen["LabelHotSpringEquipment"] = s.LabelHotSpringEquipment;
  screen["LabelBreedingStaff"] = s.LabelBreedingStaff;
  screen["LabelRecorder"] = s.LabelRecorder;
  screen["SexMark"] = s.SexMark;
  Json boxes = Json::array();
  for (const std::optional<Colour>& box : s.Picture7) {
    // A box without a colour becomes null; one with a colour becomes [red, green, blue].
    boxes.push_back(box ? Json::array({box->Red, box->Green, box->Blue}) : Json(nullptr));
  }
  screen["Picture7"] = boxes;
  screen["Option1"] = visibility(s.Option1);
  screen["Option2"] = visibility(s.Option2);
  screen["OpTrainer"] = visibility(s.OpTrainer);
  Json build = Json::array();
  for (const bool shown : s.ComBuild) build.push_back(shown);
  screen["ComBuild"] = build;
  screen["Command5RaceLog"] = s.Command5RaceLogEnabled;
  screen["CommandLog"] = s.CommandLogEnabled;
  screen["Command1"] = s.Command1Visible;
  screen["Command3"] = s.Command3Visible;
  return screen;
}

}  // namespace

void weekCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const WeekRequest request = parse(arguments);
  ZekraRecord horse = readExistingRecord(*request.horse);
  if (request.outFile) checkOutFile(*request.outFile);
  DataRoot data(request.data, "week");

  GeneratorChoice generator = request.seed ? GeneratorChoice::seeded(*request.seed)
                                           : GeneratorChoice::scripted(*request.draws);
  HeadlessHost host;
  host.showMusicRelativeTo(kSoundFolder);
  Game game(generator.rng(), host, GamePaths{data.path(), kSoundFolder});

  // The horse taken into care as it stands in its file, the screen refreshed
  // once, and the week after a win if one is given.
  game.MyZekra = std::move(horse);
  try {
    MainShow(game);
    // The win rewards are offered on the refreshed screen before the choices are clicked, and only
    // when --won-class is given.
    if (request.choices.wonClass) OfferRaceWinRewards(game, *request.choices.wonClass);
    clickChoices(game, request.choices);
  } catch (const OverflowError& failure) {
    throw BadInput(*request.horse + ": the main screen cannot show this horse: " + failure.what());
  }
  // Taken before the turn, so the output reports the choices and cost as chosen, not as DecideWeek
  // leaves the screen.
  const CareSelection chosen = game.CareSelection;
  const std::string cost = game.Form1.LCost;

  data.make();
  // During the turn's pauses the host calls PressOk, answering each pause as the OK button would.
  if (request.okDuringPause) host.duringPauses([&game] { return PressOk(game); });
  // Built before DecideWeek so that it watches a race set up inside the turn from that set-up's
  // start.
  RaceWatch watch(game, host);
  DecideWeek(game);
  const std::string advice = game.Form1.TMain;

  // The race of a race week, run and settled after the turn as the race
  // screen would.
  Json raceReport(nullptr);
  if (game.Race) {
    try {
      // Entrants are captured before the race runs, as the set-up left them.
      const Json entrants = entrantsJson(*game.Race);
      watch.raceBegins();
      const std::optional<RaceState> finished = RunRaceHeadless(game);
      watch.settled();
      // An empty result skips the settlement check and leaves RaceReport null.
      if (finished) throwOnSettlementFailure(*finished);
      if (finished) {
        raceReport =
            raceReportJson(game, watch.horse.GameTime, watch, entrants, *finished, std::nullopt);
      }
    } catch (const OverflowError& failure) {
      throw BadInput(*request.horse + ": the race stopped: " + failure.what());
    }
  }

  if (request.outFile) {
    try {
      WriteRecord(*request.outFile, game.MyZekra);
    } catch (const RecordFileError& failure) {
      throw BadInput(failure.what());
    }
  }
  // Reached only after the record is written, so any BadInput above skips keeping the data
  // directory.
  data.keep();

  const WeekOutcome& week = game.LastWeek;
  // A week that never advanced filed nothing.
  const bool advanced = !week.logEntry.empty();
  Json result = Json::object();
  result["Choices"] = choicesToJson(chosen);
  result["Cost"] = cost;
  result["Bankrupt"] = week.bankrupt;
  result["Report"] = advanced ? Json(week.report) : Json(nullptr);
  result["LogEntry"] = advanced ? Json(week.logEntry) : Json(nullptr);
  result["Advice"] = advice;
  result["RaceWeek"] = week.raceWeek;
  result["RaceReport"] = raceReport;
  result["Retired"] = week.retired;
  // The rank is held zero-based and printed one-based, so a stored 0 prints as 1; with no rank the
  // field is null.
  result["HallOfFameRank"] = week.hallOfFameRank ? Json(*week.hallOfFameRank + 1) : Json(nullptr);
  result["Autosaved"] = week.autosaved;
  result["MainScreen"] = mainScreenToJson(game.Form1);
  result["HostCalls"] = host.calls();
  result["DrawsUsed"] = generator.drawsUsed();
  result["Record"] = recordToJson(game.MyZekra);
  out << dumpShortest(result, 2) << '\n';
}

}  // namespace zekra::cli
