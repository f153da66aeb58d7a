/*
 * Tests the `settle` subcommand. Given a horse file, a week and a finishing place, it settles a
 * race result without running the race. It prints JSON with the race card, money labels, the
 * race-log entry, level-up, offers and the settled record, and can also write the record with
 * `--out`. `settle` adds the subcommand name in front of the options and clears both streams.
 * `newcomer` writes a class-0 horse with 800 money to `horse.dat` and returns its path.
 */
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
namespace fs = std::filesystem;

class SettleCommand : public ::testing::Test {
 protected:
  // Takes the options by value, so adding "settle" never changes the caller's vector.
  int settle(std::vector<std::string> options) {
    out_.str("");
    err_.str("");
    options.insert(options.begin(), "settle");
    return run(options, out_, err_);
  }
  Json output() const { return Json::parse(out_.str()); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  // A class-0 horse at home, ready for the 新馬戦 of week 2.
  std::string newcomer(ZekraRecord horse = testing::careHorse()) const {
    // Class 0 and Money 800 as a Double make the money sums in the tests below come out exact.
    horse.Class = 0;
    horse.Money = Number::ofDouble(800);
    WriteRecord(path("horse.dat"), horse);
    return path("horse.dat");
  }

  testing::TemporaryFolder folder_;
  std::ostringstream out_, err_;
};

std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST_F(SettleCommand, AWinIsSettledWithoutRunningTheRace) {
  const std::string horse = newcomer();
  ASSERT_EQ(settle({"--horse", horse, "--week", "2", "--place", "1", "--seed", "4", "--out",
                    path("settled.dat")}),
            0)
      << err_.str();
  const Json result = output();
  EXPECT_EQ(keysOf(result),
            (std::vector<std::string>{"Race", "PlayerGate", "Entrants", "Place", "CrownBonus",
                                      "MoneyLabels", "RaceLogEntry", "LevelUp", "Offers",
                                      "ViewWeek", "DrawsUsedBy", "DrawsUsed", "Settled"}));
  EXPECT_EQ(result["Race"]["RaceName"], "新馬戦");
  EXPECT_EQ(result["Place"], 1);
  // A win pays 1700 in prize and 10 in race money, a total of 1710.
  EXPECT_EQ(result["MoneyLabels"],
            (Json{{"LGetMoney", "1700"}, {"LRaceMoney", "10"}, {"LTotalMoney", "1710"}}));
  EXPECT_EQ(result["RaceLogEntry"], "第2週\r\n新馬新馬戦 1着\r\n獲得賞金額 1700万\r\n\r\n");
  EXPECT_EQ(result["LevelUp"]["LevelUpPoints"], 1);
  EXPECT_EQ(result["ViewWeek"], 3);
  EXPECT_EQ(result["Offers"]["Option1"][6], true);  // "温泉"
  const Json& settled = result["Settled"];
  // Winning takes the horse from class 0 to 5. Its money becomes 800 + 1710 = 2510, still a
  // Double, and the prize 1700 is stored as a Long.
  EXPECT_EQ(settled["Class"], 5);
  EXPECT_EQ(settled["Money"], (Json{{"type", "Double"}, {"value", 2510.0}}));
  EXPECT_EQ(settled["Prize"], (Json{{"type", "Long"}, {"value", 1700}}));
  EXPECT_EQ(settled["GameTime"], 3);
  EXPECT_EQ(settled["EntryWeek"], -1);
  // The record written to `--out` must read back to exactly the `Settled` JSON.
  EXPECT_EQ(settled, recordToJson(ReadRecord(path("settled.dat"))));

  // Every draw has its phase; the race itself draws nothing here.
  std::size_t byPhase = 0;
  // The phase counts add up to `DrawsUsed`. The race phase draws nothing because it is not run,
  // and Comments uses one draw per runner.
  for (const auto& phase : result["DrawsUsedBy"].items())
    byPhase += phase.value().get<std::size_t>();
  EXPECT_EQ(byPhase, result["DrawsUsed"].get<std::size_t>());
  EXPECT_EQ(result["DrawsUsedBy"]["Race"], 0);
  EXPECT_EQ(result["DrawsUsedBy"]["Settlement"], 1);
  EXPECT_EQ(result["DrawsUsedBy"]["Comments"], result["Race"]["Runners"]);
}

TEST_F(SettleCommand, PlacesOutsideTheMoneyPayOnlyTheAppearance) {
  const std::string horse = newcomer();
  ASSERT_EQ(settle({"--horse", horse, "--week", "2", "--place", "4", "--seed", "4"}), 0)
      << err_.str();
  const Json result = output();
  EXPECT_EQ(result["MoneyLabels"]["LGetMoney"], "0");
  EXPECT_EQ(result["MoneyLabels"]["LTotalMoney"], "10");
  // Fourth place wins no prize, so `Prize` is null, yet the 10 race money is still paid and
  // `Unplaced` goes up by one.
  EXPECT_EQ(result["Settled"]["Prize"], nullptr);
  EXPECT_EQ(result["Settled"]["Unplaced"], testing::careHorse().Unplaced + 1);
  EXPECT_EQ(result["LevelUp"]["Passes"], 1);  // ⌊1 / 4⌋ = 0 points
}

TEST_F(SettleCommand, RefusesWithoutWritingAnything) {
  const std::string horse = newcomer();
  ZekraRecord damaged = testing::careHorse();
  damaged.Class = 0;
  // A record holding 32767 in this grade slot must be refused.
  damaged.GradeRecord[5][0] = 32767;
  WriteRecord(path("damaged.dat"), damaged);
  ZekraRecord open = testing::careHorse();
  open.Class = 9;  // no race for a ＧⅠ horse in the first week
  WriteRecord(path("open.dat"), open);
  // Refused cases: places 0 and 11 in a ten-runner race, a week with no race for the class, week
  // 201, a list of only two draws, a damaged record, a missing file and a missing `--place`.
  const std::vector<std::vector<std::string>> refused = {
      {"--horse", horse, "--week", "2", "--place", "0", "--seed", "4"},
      {"--horse", horse, "--week", "2", "--place", "11", "--seed", "4"},  // ten runners
      {"--horse", path("open.dat"), "--week", "1", "--place", "1", "--seed", "4"},
      {"--horse", horse, "--week", "201", "--place", "1", "--seed", "4"},
      {"--horse", horse, "--week", "2", "--place", "1", "--draws", "0.5,0.25"},
      {"--horse", path("damaged.dat"), "--week", "2", "--place", "1", "--seed", "4"},
      {"--horse", path("missing.dat"), "--week", "2", "--place", "1", "--seed", "4"},
      {"--horse", horse, "--week", "2", "--seed", "4"},
  };
  // Each case is copied so the added `--out` never builds up across iterations; `options[3]` and
  // `options[5]` label the week and place.
  for (std::vector<std::string> options : refused) {
    options.insert(options.end(), {"--out", path("out.dat")});
    EXPECT_EQ(settle(options), 2) << options[3] << " " << options[5];
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str(), "");
    EXPECT_FALSE(fs::exists(path("out.dat")));
  }
}

}  // namespace
}  // namespace zekra::cli
