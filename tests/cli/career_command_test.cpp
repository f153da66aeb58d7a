/*
 * Plays whole careers through the career subcommand, with a seeded policy making each turn's
 * choices. It checks the printed summary, the horse written by --out and the JSON lines written by
 * --log against one another. expectConsistent holds the rules every finished career keeps,
 * bankrupt or retired. The tests then check what each policy or option adds, and that the same
 * seed replays the same career. PlayCareer is also called directly to show a turn-limit failure,
 * and refused runs must leave the folder empty.
 */
#include "cli/career_command.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/cli_error.h"
#include "cli/record_json.h"
#include "ranch/start_up.h"
#include "state/game_paths.h"
#include "state/record_file.h"
#include "support/temporary_folder.h"
#include "training/care_fixture.h"

namespace zekra::cli {
namespace {

using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string>;
namespace fs = std::filesystem;

// Collects keys in stored order; with ordered_json that is insertion order, so comparisons also
// check key order.
Keys keysOf(const Json& object) {
  Keys keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// One career run through zekra-cli's entry point, with its files.
struct Career {
  int status = -1;
  std::string out, err;
  Json summary;
  ZekraRecord horse;        // the --out file
  std::vector<Json> turns;  // the --log lines
};

class CareerCommand : public ::testing::Test {
 protected:
  // Names the out and log files after policy and seed, so runs within one test don't overwrite
  // each other. A refused run fills only status and the streams.
  Career play(const std::string& seed, const std::string& policy,
              std::vector<std::string> more = {}) {
    const fs::path outFile = folder_ / ("horse-" + policy + "-" + seed + ".dat");
    const fs::path logFile = folder_ / ("log-" + policy + "-" + seed + ".jsonl");
    std::vector<std::string> arguments = {"career",         "--seed", seed,
                                          "--policy",       policy,   "--out",
                                          outFile.string(), "--log",  logFile.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::ostringstream out, err;
    Career career;
    career.status = run(arguments, out, err);
    career.out = out.str();
    career.err = err.str();
    if (career.status != kSuccess) return career;
    career.summary = Json::parse(career.out);
    career.horse = ReadRecord(outFile);
    // The log is read back through the folder, one JSON object per line.
    std::istringstream lines(folder_.read(logFile.filename().string()));
    for (std::string line; std::getline(lines, line);) career.turns.push_back(Json::parse(line));
    return career;
  }

  testing::TemporaryFolder folder_;
};

// What every career must show, whichever way it ended.
void expectConsistent(const Career& c, const std::string& what) {
  const Json& s = c.summary;
  EXPECT_EQ(keysOf(s), (Keys{"Seed", "Policy", "Name", "Turns", "WeeksPlayed", "Races", "Firsts",
                             "Seconds", "Thirds", "Unplaced", "G1Wins", "Prize", "Money", "Class",
                             "Crowns", "Bankrupt", "Retired", "HallOfFameRank", "DrawsUsed"}))
      << what;
  EXPECT_NE(s["Bankrupt"], s["Retired"]) << what << ": exactly one end";
  EXPECT_EQ(s["Races"], c.horse.Firsts + c.horse.Seconds + c.horse.Thirds + c.horse.Unplaced)
      << what;

  // The summary describes the horse written by --out.
  const ZekraRecord& h = c.horse;
  EXPECT_EQ(s["Name"], h.Name) << what;
  EXPECT_FALSE(h.Name.empty()) << what << ": not the next foal's cleared record";
  EXPECT_EQ(s["WeeksPlayed"], h.GameTime) << what;
  EXPECT_EQ(s["Firsts"], h.Firsts) << what;
  EXPECT_EQ(s["Seconds"], h.Seconds) << what;
  EXPECT_EQ(s["Thirds"], h.Thirds) << what;
  EXPECT_EQ(s["Unplaced"], h.Unplaced) << what;
  EXPECT_EQ(s["G1Wins"], h.G1Wins) << what;
  EXPECT_EQ(s["Prize"], numberToJson(h.Prize)) << what;
  EXPECT_EQ(s["Money"], numberToJson(h.Money)) << what;
  EXPECT_EQ(s["Class"], h.Class) << what;
  for (std::size_t series = 0; series < 4; ++series) {
    // A series counts as crowned only when slot 3 of its progress holds 1.
    EXPECT_EQ(s["Crowns"][series], h.CrownProgress[series][3] == 1) << what;
  }

  // Every decision moves the week on once and every race once more; a
  // bankrupt horse is kept as it was before its last advance.
  const int turns = s["Turns"];
  const int races = s["Races"];
  const bool bankrupt = s["Bankrupt"];
  // For example, 150 turns and 20 races give week 170 for a retired horse and 169 for a bankrupt
  // one.
  EXPECT_EQ(h.GameTime, turns + races - (bankrupt ? 1 : 0)) << what;
  if (bankrupt) {
    EXPECT_LT(h.Money, 0.0) << what;
    EXPECT_EQ(s["HallOfFameRank"], nullptr) << what;
  } else {
    // A retired horse has played the whole career and had its mood brought up to its potential.
    EXPECT_GE(h.GameTime, kCareerWeeks) << what;
    EXPECT_EQ(h.Mood, h.MoodPotential) << what << ": rested for the farewell";
  }

  // The log: a line per turn, its races those the record counts.
  ASSERT_EQ(c.turns.size(), static_cast<std::size_t>(turns)) << what;
  std::size_t draws = 0;
  std::array<int, 4> places{};
  int lastRaceWeek = 0;
  // Turns are numbered from 1 and race weeks strictly increase. Any place of 4 or more counts as
  // unplaced: place 7 goes to index min(7, 4) − 1 = 3.
  for (std::size_t k = 0; k < c.turns.size(); ++k) {
    const Json& line = c.turns[k];
    EXPECT_EQ(keysOf(line), (Keys{"Turn", "Choices", "DrawsUsed", "Race"})) << what;
    EXPECT_EQ(line["Turn"], k + 1) << what;
    draws += line["DrawsUsed"].get<std::size_t>();
    if (line["Race"].is_null()) continue;
    EXPECT_EQ(keysOf(line["Race"]), (Keys{"Week", "Place", "WinnerTime"})) << what;
    const int week = line["Race"]["Week"];
    EXPECT_GT(week, lastRaceWeek) << what;
    lastRaceWeek = week;
    EXPECT_FALSE(line["Race"]["WinnerTime"].get<std::string>().empty()) << what;
    const int place = line["Race"]["Place"];
    ++places[static_cast<std::size_t>(std::min(place, 4) - 1)];
  }
  EXPECT_EQ(places, (std::array<int, 4>{h.Firsts, h.Seconds, h.Thirds, h.Unplaced})) << what;
  // The rest went to the start-up and the foal screen.
  EXPECT_LT(draws, s["DrawsUsed"].get<std::size_t>()) << what;
}

// True when the facility levels add up above 0, which any bought level makes them do.
bool boughtAFacility(const ZekraRecord& horse) {
  const Facilities& f = horse.Facilities;
  return f.Stable + f.Pool + f.SpecialTraining + f.ObstacleEquipment + f.RecreationEquipment +
             f.HotSpringEquipment + f.BreedingStaff + f.Recorder >
         0;
}

TEST_F(CareerCommand, BalancedCareersRaceAndBuild) {
  // Both seeds must race at least once and buy at least one facility.
  for (const std::string seed : {"1", "2"}) {
    const std::string what = "balanced seed " + seed;
    const Career career = play(seed, "balanced");
    ASSERT_EQ(career.status, kSuccess) << what << ": " << career.err;
    expectConsistent(career, what);
    EXPECT_EQ(career.summary["Seed"], std::stoi(seed)) << what;
    EXPECT_EQ(career.summary["Policy"], "balanced") << what;
    EXPECT_GE(career.summary["Races"], 1) << what;
    EXPECT_TRUE(boughtAFacility(career.horse)) << what;
  }
}

TEST_F(CareerCommand, RandomCareersEndEitherWay) {
  bool bankrupt = false;
  bool retired = false;
  // Stops once both endings have been seen; failing means one ending never came up in twelve
  // seeds.
  for (int seed = 1; seed <= 12 && !(bankrupt && retired); ++seed) {
    const std::string what = "random seed " + std::to_string(seed);
    const Career career = play(std::to_string(seed), "random");
    ASSERT_EQ(career.status, kSuccess) << what << ": " << career.err;
    expectConsistent(career, what);
    EXPECT_EQ(career.summary["Policy"], "random") << what;
    bankrupt = bankrupt || career.summary["Bankrupt"].get<bool>();
    retired = retired || career.summary["Retired"].get<bool>();
  }
  EXPECT_TRUE(bankrupt) << "no random career went bankrupt";
  EXPECT_TRUE(retired) << "no random career retired";
}

// Compares the printed summary, the written record and every log line.
TEST_F(CareerCommand, TheSameSeedPlaysTheSameCareer) {
  const Career first = play("11", "random");
  const Career again = play("11", "random");
  ASSERT_EQ(first.status, kSuccess) << first.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(again.horse, first.horse);
  EXPECT_EQ(again.turns, first.turns);
}

// With --data, the retired horse is kept at hall-of-fame slot rank − 1, so rank 1 is
// hallOfFame(0).
TEST_F(CareerCommand, TheHallOfFameKeepsTheHorseWrittenOut) {
  const fs::path data = folder_ / "ranch";
  const Career career = play("4", "balanced", {"--data", data.string()});
  ASSERT_EQ(career.status, kSuccess) << career.err;
  expectConsistent(career, "balanced seed 4");
  ASSERT_TRUE(career.summary["Retired"]);
  const int rank = career.summary["HallOfFameRank"];
  ASSERT_GE(rank, 1);
  ASSERT_LE(rank, 9);
  const GamePaths paths{data, {}};
  EXPECT_EQ(ReadRecord(paths.hallOfFame(rank - 1)), career.horse);
  // The next foal's autosave: nothing left worth resuming.
  EXPECT_FALSE(OffersResuming(paths));
}

// A horse already autosaved in the data root is declined, so the output matches a run without
// --data.
TEST_F(CareerCommand, AHorseLeftInTheDataRootIsNeverResumed) {
  const fs::path data = folder_ / "ranch";
  fs::create_directories(data);
  ZekraRecord saved = testing::careHorse();
  WriteRecord(GamePaths{data, {}}.autosave(), saved);

  const Career fresh = play("5", "random");
  const Career declined = play("5", "random", {"--data", data.string()});
  ASSERT_EQ(declined.status, kSuccess) << declined.err;
  EXPECT_EQ(declined.out, fresh.out) << "the same career as in an empty data root";
}

TEST_F(CareerCommand, ACareerThatDoesNotEndInTimeIsAFailure) {
  const std::unique_ptr<CareerPolicy> policy = MakeCareerPolicy("balanced", 3);
  std::string log;
  try {
    // Called directly with a limit of five turns; the call throws RunFailure, and the log still
    // gets its five lines.
    PlayCareer(3, *policy, folder_.path(), &log, 5);
    FAIL() << "five turns cannot end a career";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "the career did not end within 5 turns");
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5);
}

// Each refusal must give kBadInput, an empty standard output and the expected message, and leave
// no file, even when --out or --log named a usable path.
TEST_F(CareerCommand, RefusalsExitWithStatus2AndWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string out = (folder_ / "horse.dat").string();
  for (const Case& c : {
           Case{{"--seed", "1", "--policy", "greedy", "--out", out}, "unknown policy 'greedy'"},
           Case{{"--policy", "balanced", "--out", out}, "--seed N is required"},
           Case{{"--seed", "x", "--out", out}, "not a whole number"},
           Case{{"--seed", "1", "--out", (folder_ / "none" / "h.dat").string()},
                "folder does not exist"},
           Case{{"--seed", "1", "--out", out, "--log", folder_.path().string()}, "is a folder"},
           Case{{"--seed", "1", "--fast", "yes", "--out", out}, "unknown option '--fast'"},
       }) {
    std::vector<std::string> arguments = {"career"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream stdOut, stdErr;
    EXPECT_EQ(run(arguments, stdOut, stdErr), kBadInput) << c.message;
    EXPECT_EQ(stdOut.str(), "") << c.message;
    EXPECT_NE(stdErr.str().find(c.message), std::string::npos) << stdErr.str();
    EXPECT_EQ(folder_.entries(), 0) << c.message << ": a refused career wrote a file";
  }
  std::ostringstream stdOut, stdErr;
  // An unknown policy's message also lists the known ones.
  run({"career", "--seed", "1", "--policy", "greedy"}, stdOut, stdErr);
  EXPECT_NE(stdErr.str().find("known: balanced, random"), std::string::npos) << stdErr.str();
}

}  // namespace
}  // namespace zekra::cli
