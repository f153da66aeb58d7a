/*
 * Tests the "week" command through run(). The fixture writes the care horse to a temporary
 * horse.dat before each test and puts "week --horse <path>" in front of each option list. It
 * captures stdout and stderr in string streams and parses stdout as ordered JSON, so the order of
 * keys is checked along with their values. Randomness comes either from a comma-separated list of
 * draws (--draws) or from a seed (--seed). The tests cover a normal week, the bankruptcy,
 * race-week and retirement endings, overflows, and refused input that must leave the folder
 * unchanged.
 */
#include "cli/week_command.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/record_json.h"
#include "state/record_file.h"
#include "support/temporary_folder.h"
#include "training/care_fixture.h"

namespace zekra::cli {
namespace {

using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string>;
namespace fs = std::filesystem;

// A default week for the care horse (wood chips 馬なり and carrots, ten
// draws), then the advice of week 51 (one draw; 0.5 gives k = 2, the mood).
const std::string kDefaultWeek = "0.625,0.25,0.75,0.875,0.25,0.5,0.375,0.625,0.875,0.1875";
// The normal-week test expects DrawsUsed to be 11, so every draw here is used: the ten of the
// default week plus this advice draw.
const std::string kWeekWithAdvice = kDefaultWeek + ",0.5";

// Json is ordered_json, so the keys come back in the order the command wrote them, and the
// comparisons below check that order as well as which keys are present.
Keys keysOf(const Json& object) {
  Keys keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

class WeekCommand : public ::testing::Test {
 protected:
  // Every test starts from the same care horse; a test that needs a variant calls writeHorse
  // again, which overwrites horse.dat.
  WeekCommand() { writeHorse(testing::careHorse()); }

  void writeHorse(const ZekraRecord& horse) { WriteRecord(horsePath(), horse); }
  std::string horsePath() const { return (folder_ / "horse.dat").string(); }
  fs::path data() const { return folder_ / "data"; }

  // The options are taken by value, so inserting the command prefix leaves the caller's list
  // alone. Both streams are cleared first, so output() and err_ reflect only this run.
  int week(std::vector<std::string> options) {
    options.insert(options.begin(), {"week", "--horse", horsePath()});
    out_.str("");
    err_.str("");
    return run(options, out_, err_);
  }
  // Parses all of stdout, so it throws if the run printed nothing or printed something other than
  // JSON; call it only after a successful run.
  Json output() const { return Json::parse(out_.str()); }

  // A refused run: exit status 2, nothing printed, nothing written.
  std::string refusal(std::vector<std::string> options) {
    // The folder listing is taken before the run so that any file created or removed by a refused
    // run shows up as a difference.
    const auto before = folder_.entries();
    EXPECT_EQ(week(std::move(options)), kBadInput);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(folder_.entries(), before) << "a refused week wrote a file";
    return err_.str();
  }

  // Holds horse.dat, the --out targets and the data folder, so every file a run writes stays
  // inside it.
  testing::TemporaryFolder folder_;
  std::ostringstream out_, err_;
};

// Runs one week with advice, an autosave into the data folder and an --out copy, then runs the
// same week again with "OK" pressed during the pause.
TEST_F(WeekCommand, ANormalWeekAsTheMainScreenPlaysIt) {
  const std::string out = (folder_ / "after.dat").string();
  ASSERT_EQ(week({"--draws", kWeekWithAdvice, "--data", data().string(), "--out", out}), kSuccess)
      << err_.str();
  const Json result = output();
  // The expected order of the top-level keys, which is the order the command must print them in.
  EXPECT_EQ(keysOf(result), (Keys{"Choices", "Cost", "Bankrupt", "Report", "LogEntry", "Advice",
                                  "RaceWeek", "RaceReport", "Retired", "HallOfFameRank",
                                  "Autosaved", "MainScreen", "HostCalls", "DrawsUsed", "Record"}));
  EXPECT_EQ(keysOf(result["MainScreen"]), (Keys{"lName",
                                                "LRank",
                                                "LLevel",
                                                "LSeiseki(0)",
                                                "LRentai",
                                                "LMoney",
                                                "LTaijyuu",
                                                "LNokori",
                                                "LST",
                                                "LSP",
                                                "LJyuuba",
                                                "LSyougai",
                                                "LKigen",
                                                "LMyMoney",
                                                "LCost",
                                                "LabelStable",
                                                "LabelPool",
                                                "LabelSpeciallyTraining",
                                                "LabelObstacleEquipment",
                                                "LabelRecreationEquipment",
                                                "LabelHotSpringEquipment",
                                                "LabelBreedingStaff",
                                                "LabelRecorder",
                                                "SexMark",
                                                "Picture7",
                                                "Option1",
                                                "Option2",
                                                "OpTrainer",
                                                "ComBuild",
                                                "Command5RaceLog",
                                                "CommandLog",
                                                "Command1",
                                                "Command3"}));
  EXPECT_EQ(result["Cost"], " 12");
  EXPECT_EQ(result["Bankrupt"], false);
  const std::string report = result["Report"];
  EXPECT_EQ(report.rfind("調教: ウッドチップ馬なり\r\n ", 0), 0U) << report;
  // The log entry is the week number before the advance (50; the record then holds 51), a CRLF,
  // the report and a closing CRLF.
  EXPECT_EQ(result["LogEntry"], " 50 週目\r\n" + report + "\r\n");
  EXPECT_EQ(result["Advice"].get<std::string>().rfind("マロン", 0), 0U);  // the mood
  EXPECT_EQ(result["RaceWeek"], false);
  EXPECT_EQ(result["Retired"], false);
  EXPECT_EQ(result["HallOfFameRank"], nullptr);
  EXPECT_EQ(result["Autosaved"], true);
  const Json& screen = result["MainScreen"];
  EXPECT_EQ(screen["LMyMoney"], " 4988");
  EXPECT_EQ(screen["LNokori"], "149");
  EXPECT_EQ(screen["Picture7"].dump(), "[[255,0,0],null,null,null]");  // 逃げ
  EXPECT_EQ(screen["Option1"].dump(), "[true,true,true,true,true,true,false,true,true]");
  EXPECT_EQ(screen["Command1"], false);
  EXPECT_EQ(screen["Command3"], true);
  EXPECT_EQ(result["HostCalls"], (Json{"ranch url bgm1.mid", "ranch play", "pause 2 events",
                                       "ranch play", "process events"}));
  // Eleven draws: the ten of the default week plus the one advice draw, so the whole list is used.
  EXPECT_EQ(result["DrawsUsed"], 11);

  // The horse after the week, as the autosave and --out hold it.
  const ZekraRecord after = ReadRecord(out);
  EXPECT_EQ(result["Record"], recordToJson(after));
  // The autosave in data/log.dat, the --out file and the printed Record must all be the same
  // horse.
  EXPECT_EQ(ReadRecord(data() / "log.dat"), after);
  EXPECT_EQ(after.GameTime, 51);
  // The type of Number is checked as well as its value, because Number records which type it
  // holds.
  EXPECT_EQ(after.Money.type(), Number::Type::Double);

  // "OK" pressed in the pause changes nothing but the calls.
  ASSERT_EQ(week({"--draws", kWeekWithAdvice, "--ok-during-pause"}), kSuccess) << err_.str();
  Json pressed = output();
  Json waited = result;
  pressed.erase("HostCalls");
  waited.erase("HostCalls");
  EXPECT_EQ(pressed, waited);
}

TEST_F(WeekCommand, BankruptcyRaceWeekAndRetirement) {
  struct Case {
    const char* what;
    Integer gameTime, weeksLeft, entryWeek, money;
    std::string draws;
    bool bankrupt, raceWeek, retired, autosaved;
    Json rank;
  };
  // Each case starts from a fresh care horse with its own week counter, weeks left, entry week and
  // money, and a fixed prize of 3000.
  for (const Case& c : {
           Case{"bankrupt", 50, 150, -1, 11, "0.15", true, false, false, false, nullptr},
           Case{"race week", 50, 150, 51, 5000, "", false, true, false, true, nullptr},
           Case{"retirement", 199, 1, -1, 5000, kDefaultWeek + ",0.15", false, false, true, true,
                1},
       }) {
    ZekraRecord horse = testing::careHorse();
    horse.GameTime = c.gameTime;
    horse.WeeksLeft = c.weeksLeft;
    horse.EntryWeek = c.entryWeek;
    horse.Money = Number::ofInteger(c.money);
    horse.Prize = Number::ofInteger(3000);
    writeHorse(horse);
    // Clears the data folder so that the log.dat check below reflects only this case.
    fs::remove_all(data());
    // A race takes far more draws than a list can hold: the race week is seeded.
    const std::vector<std::string> generator = c.raceWeek
                                                   ? std::vector<std::string>{"--seed", "11"}
                                                   : std::vector<std::string>{"--draws", c.draws};
    std::vector<std::string> arguments = generator;
    arguments.insert(arguments.end(), {"--data", data().string()});
    ASSERT_EQ(week(arguments), kSuccess) << err_.str();
    const Json result = output();
    const Json& race = result["RaceReport"];
    // RaceReport is null except in the race week.
    EXPECT_EQ(race.is_null(), !c.raceWeek) << c.what;
    if (c.raceWeek) {
      // Run and settled after the turn: the record is the settled horse, and
      // the turn's own draws are what the race did not use.
      EXPECT_EQ(race["Week"], 51);
      EXPECT_FALSE(race.contains("Seed"));
      EXPECT_EQ(race["Settled"], result["Record"]);
      EXPECT_EQ(race["Horse"]["GameTime"], 51);
      EXPECT_EQ(result["Record"]["GameTime"], 52);
      EXPECT_EQ(result["Record"]["EntryWeek"], -1);
      // The race's draws are summed over its phases; after subtracting them, the 11 draws of the
      // turn itself must be left.
      std::size_t raceDraws = 0;
      for (const auto& phase : race["DrawsUsedBy"].items())
        raceDraws += phase.value().get<std::size_t>();
      EXPECT_EQ(result["DrawsUsed"].get<std::size_t>() - raceDraws, 11U);
      const Json calls = result["HostCalls"];
      // After a race week, the last host call brings Form1 back to the front.
      EXPECT_EQ(calls.back(), "front Form1");
    }
    EXPECT_EQ(result["Bankrupt"], c.bankrupt) << c.what;
    EXPECT_EQ(result["RaceWeek"], c.raceWeek) << c.what;
    EXPECT_EQ(result["Retired"], c.retired) << c.what;
    EXPECT_EQ(result["HallOfFameRank"], c.rank) << c.what;
    EXPECT_EQ(result["Autosaved"], c.autosaved) << c.what;
    EXPECT_EQ(fs::exists(data() / "log.dat"), c.autosaved) << c.what;
    EXPECT_EQ(result["MainScreen"]["Command3"], true) << c.what;
    const Json calls = result["HostCalls"];
    // The race form must be shown modeless only in the race week.
    const bool raceShown =
        std::find(calls.begin(), calls.end(), Json("show FormRace modeless")) != calls.end();
    EXPECT_EQ(raceShown, c.raceWeek) << c.what;
    // Bankruptcy and retirement both lead to the foal screen, whose name draw uses one of the
    // listed draws. The printed record is therefore the new foal at week 0.
    if (c.bankrupt || c.retired) {
      // The foal screen's name draw counts: "マロン" again, week 0.
      EXPECT_EQ(result["Record"]["GameTime"], 0) << c.what;
      EXPECT_EQ(result["Record"]["Name"], "マロン") << c.what;
    }
  }
  // The data folder was cleared at the start of each case, so this file can only come from the
  // retirement case, the last one and the only one with a hall of fame rank.
  EXPECT_EQ(ReadRecord(data() / "Data" / "loglh0.dat").Name, "マロン");
}

TEST_F(WeekCommand, AnOverflowIsReportedAsTheGameReportsIt) {
  // In the care: the week is not advanced and "OK" is left to press.
  ZekraRecord horse = testing::careHorse();
  // Stamina is set close to the largest 16-bit value, so the training in this run overflows it.
  horse.Stamina = 32760;
  writeHorse(horse);
  ASSERT_EQ(week({"--intensity", "1", "--draws", "0.625,0.5,0.75,0.5", "--data", data().string()}),
            kSuccess)
      << err_.str();
  Json result = output();
  EXPECT_EQ(result["Autosaved"], false);
  EXPECT_EQ(result["Report"], nullptr);
  EXPECT_EQ(result["LogEntry"], nullptr);
  EXPECT_EQ(result["MainScreen"]["Command1"], true);
  EXPECT_EQ(result["MainScreen"]["Command3"], false);
  EXPECT_EQ(result["HostCalls"].back().get<std::string>().rfind("message 今週の調教", 0), 0U);
  EXPECT_EQ(result["Record"]["GameTime"], 50);
  // A value the care step wrote before the overflow stays in the record, even though the week was
  // not advanced.
  EXPECT_EQ(result["Record"]["Power"], 63);  // written before the stamina overflowed

  // In the advance: a damaged week counter whose weeks left do not fit.
  horse = testing::careHorse();
  // The smallest 16-bit week counter, for which the weeks left cannot be represented during the
  // advance.
  horse.GameTime = -32768;
  writeHorse(horse);
  ASSERT_EQ(week({"--draws", kDefaultWeek, "--data", data().string()}), kSuccess) << err_.str();
  result = output();
  EXPECT_EQ(result["Autosaved"], false);
  EXPECT_EQ(result["MainScreen"]["Command3"], true);
  EXPECT_EQ(result["HostCalls"].back().get<std::string>().rfind("message 週を進める途中で", 0), 0U);
  // No autosave is written after an overflow during the advance.
  EXPECT_FALSE(fs::exists(data() / "log.dat"));
}

TEST_F(WeekCommand, RefusesBadInputWithoutWritingAnything) {
  ZekraRecord noPool = testing::careHorse();
  // The horse has Pool 0 for the whole loop; the first case expects its training to be refused as
  // not offered.
  noPool.Facilities.Pool = 0;
  writeHorse(noPool);
  // The cases that pass --data point at this path, which must never come into existence.
  const std::string data = (folder_ / "never").string();
  struct Case {
    std::vector<std::string> options;
    const char* message;
  };
  for (const Case& c : {
           Case{{"--seed", "1", "--training", "8", "--data", data}, "not offered"},
           Case{{"--seed", "1", "--feed", "10", "--data", data}, "without a race win"},
           Case{{"--seed", "1", "--won-class", "12"}, "out of range"},
           Case{{"--seed", "1", "--draws", "0.5"}, "exactly one of"},
           Case{{"--data", data}, "exactly one of"},
           Case{{"--seed", "1", "--out", (folder_ / "no" / "x.dat").string()}, "does not exist"},
           Case{{"--seed", "1", "--out", folder_.path().string()}, "is a folder"},
           Case{{"--seed", "1", "--data", horsePath()}, "is not a folder"},
           Case{{"--seed", "1", "--ok-during-pause", "--ok-during-pause"}, "twice"},
           Case{{"--seed", "1", "--colour", "red"}, "unknown option"},
       }) {
    // refusal() has already checked for exit status 2, empty stdout and an unchanged folder; this
    // only matches the reason.
    const std::string message = refusal(c.options);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  // Separate streams, because these runs go through run() directly rather than through the
  // fixture's --horse prefix.
  std::ostringstream out, err;
  EXPECT_EQ(run({"week", "--horse", (folder_ / "none.dat").string(), "--seed", "1"}, out, err),
            kBadInput);
  EXPECT_NE(err.str().find("no such file"), std::string::npos);
  // Refused when no --horse is given at all.
  EXPECT_EQ(run({"week", "--seed", "1"}, out, err), kBadInput);

  // Too few draws: refused, and the data folder it made is gone again.
  writeHorse(testing::careHorse());
  // One draw is not enough for a week. The run is refused, and the data folder it created before
  // running out of draws must be removed.
  EXPECT_EQ(week({"--draws", "0.5", "--data", data}), kBadInput);
  EXPECT_FALSE(fs::exists(data));
}

}  // namespace
}  // namespace zekra::cli
