/*
 * Runs the calendar subcommand through the cli entry point run, with string streams, and checks
 * the JSON it prints and how it refuses input. With only --class it prints weeks 0 to 200 in a
 * fixed key order. Listed weeks come out in the order asked. Bad arguments give kBadInput, empty
 * standard output and a message on standard error.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"

namespace zekra::cli {
namespace {

struct Output {
  int status;
  std::string out, err;
};

// Puts the subcommand name first, so each test passes only its options.
Output calendar(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "calendar");
  std::ostringstream out, err;
  const int status = run(arguments, out, err);
  return {status, out.str(), err.str()};
}

TEST(CalendarCommand, PrintsTheWholeCalendarWithItsKeysInOrder) {
  const Output result = calendar({"--class", "5"});
  ASSERT_EQ(result.status, kSuccess) << result.err;
  const auto races = nlohmann::ordered_json::parse(result.out);
  // 201 entries are weeks 0 to 200 with both ends included; weeks 0 and 200 print as the empty
  // race.
  ASSERT_EQ(races.size(), 201U);
  std::vector<std::string> keys;
  for (const auto& item : races[44].items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Week", "RaceNo", "RaceName", "RaceClass", "Distance",
                                            "Surface", "FemaleOnly", "Runners", "Going", "Course",
                                            "DistanceType", "CrownLeg"}));
  const auto& derby = races[44];
  EXPECT_EQ(derby["Week"], 44);
  EXPECT_EQ(derby["RaceNo"], "No. 44");
  EXPECT_EQ(derby["RaceName"], "英ダービー");
  EXPECT_EQ(derby["RaceClass"], 10);
  EXPECT_EQ(derby["Distance"], 2423);
  EXPECT_EQ(derby["Runners"], 16);
  EXPECT_EQ(derby["CrownLeg"],
            nlohmann::ordered_json({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(races[0]["RaceNo"], "");
  EXPECT_EQ(races[0]["Surface"], -1);
  EXPECT_EQ(races[200]["Week"], 200);
  EXPECT_EQ(races[200]["Runners"], 0);
}

TEST(CalendarCommand, WeeksAskedInTheirOrderAndTheDefaultClass) {
  // Without --class, week 1 gives the 1600-metre 新馬戦, so the default class reads the conditional
  // calendar; week -5 is accepted and prints the empty race.
  const Output result = calendar({"159", "1", "-5"});
  ASSERT_EQ(result.status, kSuccess) << result.err;
  const auto races = nlohmann::ordered_json::parse(result.out);
  ASSERT_EQ(races.size(), 3U);
  EXPECT_EQ(races[0]["Week"], 159);
  EXPECT_EQ(races[1]["RaceName"], "新馬戦");
  EXPECT_EQ(races[1]["Distance"], 1600);
  EXPECT_EQ(races[2]["Week"], -5);
  EXPECT_EQ(races[2]["RaceClass"], -1);

  const auto open = nlohmann::ordered_json::parse(calendar({"159", "--class", "12"}).out);
  EXPECT_EQ(open[0]["RaceName"], "新潟ジャンプＳ");
  EXPECT_EQ(open[0]["Distance"], 325);
}

// Refused here: a class outside -1 to 12, a missing or non-number value, a week beyond signed 16
// bits, a fraction, a word as the week, unknown or short options, and a repeated --class.
TEST(CalendarCommand, RefusesBadArgumentsWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--class", "13"},
      {"--class", "-2"},
      {"--class"},
      {"--class", "x"},
      {"32768"},
      {"-32769"},
      {"1.5"},
      {"week"},
      {"--colour", "1"},
      {"-c", "1"},
      {"--class", "1", "--class", "2"},
  };
  for (const auto& arguments : cases) {
    const Output result = calendar(arguments);
    EXPECT_EQ(result.status, kBadInput) << arguments[0];
    EXPECT_EQ(result.out, "") << arguments[0];
    EXPECT_NE(result.err, "") << arguments[0];
  }
}

}  // namespace
}  // namespace zekra::cli
