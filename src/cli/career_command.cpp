/*
 * Plays one whole career headlessly and turns it into the output of the "career" command.
 * careerCommand parses the flags, builds the named policy and prepares a data root, then
 * PlayCareer hands a CareerDriver the seed, the policy and an optional log string. The driver owns
 * the seeded generator, the headless host and the Game built on both. Its play runs start-up and
 * foal creation once, then calls playTurn until the last week reports retirement or bankruptcy.
 * Each turn builds facilities, may enter a race, clicks care, presses "決定" and runs any race that
 * is due. The result goes to an optional record file, an optional log file and a JSON summary on
 * out.
 */
#include "cli/career_command.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calendar/race_calendar.h"
#include "calendar/race_entry.h"
#include "calendar/race_table.h"
#include "cli/care_choices.h"
#include "cli/cli_error.h"
#include "cli/data_root.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/race_report.h"
#include "cli/record_json.h"
#include "foal/foal_creation.h"
#include "game/game.h"
#include "race/headless_race.h"
#include "ranch/start_up.h"
#include "ranch/weekly_turn.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "training/care_menus.h"
#include "training/facilities.h"

namespace zekra::cli {

namespace {

using Json = nlohmann::ordered_json;

// Appended to the messages for a stray argument, an unknown option and a missing --seed, so the
// user sees the accepted flags.
constexpr const char* kUsage =
    "usage: zekra-cli career --seed N [--policy NAME] [--data DIR] [--out FILE] [--log FILE]";

// The race table's paging buttons used here.
constexpr std::size_t kThreeWeeksOn = 2;  // "3週後"
constexpr std::size_t kToThisWeek = 4;    // "現在"

struct CareerRequest {
  std::optional<std::uint64_t> seed;
  std::optional<std::string> policy;
  std::optional<std::string> data;
  std::optional<std::string> outFile;
  std::optional<std::string> logFile;
};

// Arguments must come in flag/value pairs, and each value goes through setOnce. A trailing flag is
// refused, so ["--seed", "7", "--log"] throws "--log needs a value". Only --seed is required; the
// other flags stay empty, and careerCommand fills in their defaults.
CareerRequest parse(const std::vector<std::string>& arguments) {
  CareerRequest request;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& flag = arguments[at];
    // rfind with position 0 is a prefix test, so a bare value such as "7" standing where a flag
    // belongs is refused.
    if (flag.rfind("--", 0) != 0) throw BadInput("unexpected argument '" + flag + "'\n" + kUsage);
    if (at + 1 == arguments.size()) throw BadInput(flag + " needs a value");
    const std::string& value = arguments[++at];
    if (flag == "--seed") {
      setOnce(request.seed, flag, parseSeed(value));
    } else if (flag == "--policy") {
      setOnce(request.policy, flag, value);
    } else if (flag == "--data") {
      setOnce(request.data, flag, value);
    } else if (flag == "--out") {
      setOnce(request.outFile, flag, value);
    } else if (flag == "--log") {
      setOnce(request.logFile, flag, value);
    } else {
      throw BadInput("unknown option '" + flag + "'\n" + kUsage);
    }
  }
  if (!request.seed) throw BadInput(std::string("--seed N is required\n") + kUsage);
  return request;
}

// Joins kCareerPolicyNames with ", ", which gives "balanced, random" for the message about an
// unknown policy.
std::string knownPolicies() {
  std::string names;
  for (const std::string_view name : kCareerPolicyNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

// What the race of a turn left for the log.
struct RaceSeen {
  Integer week = 0;
  Integer place = 0;
  std::string winnerTime;
};

class CareerDriver {
 public:
  CareerDriver(std::uint64_t seed, CareerPolicy& policy, const std::filesystem::path& data,
               std::string* log, int turnLimit)
      : rng_(seed),
        game_(rng_, host_, GamePaths{data, kSoundFolder}),
        policy_(policy),
        log_(log),
        turnLimit_(turnLimit) {
    // The screens a player answers inside: the entry screen's "出走登録",
    // and the hall of fame, which has just received the retiring horse.
    host_.whileModal([this](Screen screen) {
      if (screen == Screen::Entry) RegisterEntry(game_);
      // final_ is a copy taken when the hall of fame opens; play needs it or a bankruptcy copy to
      // build its result.
      if (screen == Screen::FormLegendry) final_ = game_.MyZekra;
    });
  }

  // The limit is checked before the counter grows, so with a limit of 10000 the driver plays 10000
  // turns and throws only when an 10001st is needed.
  CareerEnd play() {
    startUp();
    makeFoal();
    CareerEnd end;
    while (!game_.LastWeek.retired && !game_.LastWeek.bankrupt) {
      if (end.turns == turnLimit_) {
        throw RunFailure("the career did not end within " + std::to_string(turnLimit_) + " turns");
      }
      ++end.turns;
      if (playTurn(end.turns)) ++end.races;
    }
    // final_ is set only by the hall-of-fame modal or by the bankruptcy branch of playTurn.
    if (!final_) throw std::logic_error("the career ended without its horse");
    end.horse = *final_;
    end.bankrupt = game_.LastWeek.bankrupt;
    end.retired = game_.LastWeek.retired;
    end.hallOfFameRank = game_.LastWeek.hallOfFameRank;
    // This counts the game generator's draws only; the policy's own generator is not included.
    end.drawsUsed = rng_.drawsUsed();
    return end;
  }

 private:
  // A horse left in the data root is never resumed.
  void startUp() {
    // The resume question is answered "no" in advance, because StartUp asks it whenever a saved
    // horse is found.
    if (OffersResuming(game_.paths)) host_.answerNext(false);
    StartUp(game_);
  }

  // "初めから", "次へ" page by page with the policy's answers, then "OK".
  void makeFoal() {
    FoalScreen& screen = game_.Form3;
    StartFromBeginning(game_);
    while (true) {
      // Question 0 is a page without a question, so only pages from 1 onward get an answer. The
      // answer is chosen before the OK check, so the last page is answered too.
      if (screen.QuestionNo >= 1) ChooseAnswer(screen, policy_.answer(screen.QuestionNo));
      if (screen.COkVisible) break;
      NextQuestion(game_);
    }
    CreateFoal(game_);
  }

  // One decision; true when a race was run and settled.
  bool playTurn(int turn) {
    // drawsBefore lets the log report the draws of this turn alone: facilities, care, the decision
    // and the race.
    host_.clearCalls();
    const std::size_t drawsBefore = rng_.drawsUsed();
    buildFacilities();
    // EntryWeek -1 means no race is registered, which is the only time the policy is asked.
    if (game_.MyZekra.EntryWeek == -1 && policy_.looksForRace(game_)) enterRace();
    chooseCare();
    // A value copy taken before DecideWeek, so the log records what was clicked even if the
    // decision changes the selection afterwards.
    const CareSelection chosen = game_.CareSelection;

    // The first pause of the decide step comes after the week's cost is
    // paid; a bankrupt horse stays as it is there until the advance.
    host_.duringPauses([this] {
      atPause_ = game_.MyZekra;
      return true;
    });
    DecideWeek(game_);
    // Passing nullptr ends the capture before the race runs.
    host_.duringPauses(nullptr);
    // A week stopped part-way by a value too large waits for "OK".
    if (game_.Form1.Command1Visible) PressOk(game_);
    // After a bankruptcy the career's horse is the copy made at the pause, not game_.MyZekra after
    // the advance.
    if (game_.LastWeek.bankrupt) final_ = atPause_;

    std::optional<RaceSeen> seen;
    if (game_.LastWeek.raceWeek && game_.Race) {
      // The week is read before the race runs. A race that yields no state leaves seen empty, and
      // the turn does not count as a race.
      const Integer week = game_.MyZekra.GameTime;
      if (const std::optional<RaceState> race = RunRaceHeadless(game_)) {
        seen = RaceSeen{week, race->place(static_cast<std::size_t>(race->PlayerGate)),
                        WinnerTime(race->view)};
      }
    }
    if (log_ != nullptr) logTurn(turn, chosen, rng_.drawsUsed() - drawsBefore, seen);
    return seen.has_value();
  }

  void buildFacilities() {
    // The policy is asked only about a facility whose build button is enabled and offered and
    // whose price the horse can pay, as CareerPolicy promises.
    for (Integer facility = 0; facility < static_cast<Integer>(kFacilities); ++facility) {
      const MainScreen& screen = game_.Form1;
      if (!screen.ComBuildEnabled || !screen.ComBuild[static_cast<std::size_t>(facility)]) continue;
      if (!FacilityAffordable(game_.MyZekra, facility)) continue;
      if (policy_.builds(game_, facility)) BuildFacility(game_, facility);
    }
  }

  // The registrable races of the table's current page.
  void collectOffers(std::vector<RaceOffer>& offers) const {
    // Slot i of the page is week ViewWeek + i + 1: with ViewWeek 40, slot 0 is week 41. A week
    // already collected from the other page is not added again.
    for (std::size_t i = 0; i < kEntrySlots; ++i) {
      if (game_.FormRaceMap.EntryStates[i] != EntryState::Registrable) continue;
      const auto week = static_cast<Integer>(game_.ViewWeek + static_cast<Integer>(i) + 1);
      const bool listed = std::any_of(offers.begin(), offers.end(),
                                      [week](const RaceOffer& o) { return o.week == week; });
      if (!listed) offers.push_back(RaceOffer{week, GetRaceOfWeek(game_, week)});
    }
  }

  // "登録", the table's two pages that reach six weeks ahead, and the
  // policy's pick on the page that shows it.
  void enterRace() {
    // "登録" opens the table on the current page, then kThreeWeeksOn moves to the later page. Offers
    // from both pages are collected before the policy picks.
    RegisterRace(game_);
    std::vector<RaceOffer> offers;
    collectOffers(offers);
    PageRaceTable(game_, kThreeWeeksOn);
    collectOffers(offers);
    const std::optional<Integer> week = policy_.picksRace(game_, offers);
    // A page shows weeks ViewWeek + 1 to ViewWeek + 3.
    const auto shown = [this](Integer w) { return w > game_.ViewWeek && w <= game_.ViewWeek + 3; };
    // The table is left on the later page only when the pick is shown there. With no pick, or an
    // earlier week, it goes back to "現在". For example, a pick of week 12 seen from ViewWeek 13
    // pages back, and with ViewWeek 10 the slot is 12 - 10 - 1 = 1.
    if (!week || !shown(*week)) PageRaceTable(game_, kToThisWeek);
    if (!week) return;
    const auto slot = static_cast<std::size_t>(*week - game_.ViewWeek - 1);
    if (!shown(*week) || game_.FormRaceMap.EntryStates[slot] != EntryState::Registrable) {
      throw std::logic_error("the policy picked week " + std::to_string(*week) +
                             ", which the race table does not offer");
    }
    PickRace(game_, slot);
    // EntryWeek confirms that the click really registered the race.
    if (game_.MyZekra.EntryWeek != *week) {
      throw std::logic_error("the entry for week " + std::to_string(*week) + " was not taken");
    }
  }

  // Refuses a choice the group does not offer, and calls select only when the choice differs from
  // the current one.
  template <std::size_t N>
  void click(const OptionGroup<N>& group, Integer choice, Integer current, const char* what,
             void (*select)(Game&, Integer)) {
    if (!group.offers(choice)) {
      throw std::logic_error(std::string("the policy chose ") + what + " " +
                             std::to_string(choice) + ", which the screen does not offer");
    }
    if (choice != current) select(game_, choice);
  }

  // The five option groups in the screen's order, each clicked only when the
  // choice changes, as a player leaves a checked option alone.
  void chooseCare() {
    // The order matters: each answer is asked for only after the click before it, since that click
    // can change what the next group offers.
    const MainScreen& screen = game_.Form1;
    const CareSelection& care = game_.CareSelection;
    click(screen.Option1, policy_.training(game_), care.TrainingChoice, "training menu",
          SelectTraining);
    click(screen.OpTyoukyouRyou, policy_.intensity(game_), care.IntensityChoice, "intensity",
          SelectIntensity);
    click(screen.Option2, policy_.feed(game_), care.FeedChoice, "feed", SelectFeed);
    click(screen.OpEsaRyou, policy_.feedAmount(game_), care.FeedAmountChoice, "feed amount",
          SelectFeedAmount);
    click(screen.OpTrainer, policy_.trainer(game_), care.TrainerChoice, "trainer", SelectTrainer);
  }

  void logTurn(int turn, const CareSelection& chosen, std::size_t draws,
               const std::optional<RaceSeen>& race) {
    // One compact JSON object per turn. Race is null in a turn without a settled race.
    Json line = Json::object();
    line["Turn"] = turn;
    line["Choices"] = choicesToJson(chosen);
    line["DrawsUsed"] = draws;
    if (race) {
      Json seen = Json::object();
      seen["Week"] = race->week;
      seen["Place"] = race->place;
      seen["WinnerTime"] = race->winnerTime;
      line["Race"] = std::move(seen);
    } else {
      line["Race"] = nullptr;
    }
    *log_ += dumpShortest(line);
    *log_ += '\n';
  }

  SeededRng rng_;
  HeadlessHost host_;
  Game game_;
  CareerPolicy& policy_;
  std::string* log_;
  int turnLimit_;
  std::optional<ZekraRecord> atPause_;
  std::optional<ZekraRecord> final_;
};

void writeText(const std::string& file, const std::string& text) {
  // The stream is checked after close, so errors from both writing and flushing are reported as
  // BadInput.
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  stream.close();
  if (!stream) throw BadInput(file + ": cannot write the log");
}

Json summaryJson(std::uint64_t seed, const std::string& policy, const CareerEnd& end) {
  const ZekraRecord& horse = end.horse;
  Json result = Json::object();
  result["Seed"] = seed;
  result["Policy"] = policy;
  result["Name"] = horse.Name;
  result["Turns"] = end.turns;
  result["WeeksPlayed"] = horse.GameTime;
  result["Races"] = end.races;
  result["Firsts"] = horse.Firsts;
  result["Seconds"] = horse.Seconds;
  result["Thirds"] = horse.Thirds;
  result["Unplaced"] = horse.Unplaced;
  result["G1Wins"] = horse.G1Wins;
  result["Prize"] = numberToJson(horse.Prize);
  result["Money"] = numberToJson(horse.Money);
  result["Class"] = horse.Class;
  Json crowns = Json::array();
  // Only a flag of exactly 1 marks a complete crown.
  for (const auto& series : horse.CrownProgress) crowns.push_back(series[3] == 1);
  result["Crowns"] = std::move(crowns);
  result["Bankrupt"] = end.bankrupt;
  result["Retired"] = end.retired;
  // The 0-based rank (0..8) is printed 1-based; it is null when the horse has no rank.
  result["HallOfFameRank"] = end.hallOfFameRank ? Json(*end.hallOfFameRank + 1) : Json(nullptr);
  result["DrawsUsed"] = end.drawsUsed;
  return result;
}

}  // namespace

CareerEnd PlayCareer(std::uint64_t seed, CareerPolicy& policy, const std::filesystem::path& data,
                     std::string* log, int turnLimit) {
  // The driver is a temporary; PlayCareer returns only the CareerEnd.
  return CareerDriver(seed, policy, data, log, turnLimit).play();
}

void careerCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  const CareerRequest request = parse(arguments);
  // The default is "balanced". An unknown name is refused before any file or data root is touched.
  const std::string policyName = request.policy.value_or("balanced");
  std::unique_ptr<CareerPolicy> policy = MakeCareerPolicy(policyName, *request.seed);
  if (!policy) {
    throw BadInput("unknown policy '" + policyName + "' (known: " + knownPolicies() + ")");
  }
  // Both output paths are checked before the career runs, so a bad path fails before the long run
  // rather than after it.
  if (request.outFile) checkOutFile(*request.outFile);
  if (request.logFile) checkOutFile(*request.logFile, "log file");
  DataRoot data(request.data, "career");
  data.make();

  std::string log;
  const CareerEnd end =
      PlayCareer(*request.seed, *policy, data.path(), request.logFile ? &log : nullptr);

  if (request.outFile) {
    try {
      WriteRecord(*request.outFile, end.horse);
    } catch (const RecordFileError& failure) {
      throw BadInput(failure.what());
    }
  }
  if (request.logFile) writeText(*request.logFile, log);
  // keep is reached only once every file write has succeeded. The summary is printed last,
  // indented by 2.
  data.keep();
  out << dumpShortest(summaryJson(*request.seed, policyName, end), 2) << '\n';
}

}  // namespace zekra::cli
