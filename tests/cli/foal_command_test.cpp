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

namespace zekra::cli {
namespace {

struct Output {
  int status;
  std::string out, err;
};

Output foal(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "foal");
  std::ostringstream out, err;
  const int status = run(arguments, out, err);
  return {status, out.str(), err.str()};
}

// `count` draws of 0: every die rolls 1.
std::string zeros(int count) {
  std::string list = "0";
  for (int i = 1; i < count; ++i) list += ",0";
  return list;
}

// With every draw 0 a foal takes 206 draws: the name, the luck, 164 dice for
// the values, growth, sex and style, 20 dice for the recent races, 34
// abilities, the distance guarantee (2) and the style guarantee for style 2.
TEST(FoalCommand, TheNameDrawComesFirstAndExtraDrawsAreLeft) {
  const Output drawn = foal({"--draws", zeros(210)});
  ASSERT_EQ(drawn.status, kSuccess) << drawn.err;
  const auto json = nlohmann::ordered_json::parse(drawn.out);
  EXPECT_EQ(json.begin().key(), "DrawsUsed");
  EXPECT_EQ(json["DrawsUsed"], 206);
  const ZekraRecord horse = recordFromJson(json["Record"]);
  EXPECT_EQ(horse.Name, "グランドアウト");
  EXPECT_EQ(horse.RunningStyle, 2);
  EXPECT_EQ(horse.GutsPotential, 10 + 10 + 80);  // the first luck row
  EXPECT_EQ(horse.Money, Number::ofInteger(1000));
  EXPECT_EQ(horse.EntryWeek, -1);

  const Output named = foal({"--name", "マロン", "--draws", zeros(205)});
  ASSERT_EQ(named.status, kSuccess) << named.err;
  const auto namedJson = nlohmann::ordered_json::parse(named.out);
  EXPECT_EQ(namedJson["DrawsUsed"], 205);
  ZekraRecord namedHorse = recordFromJson(namedJson["Record"]);
  EXPECT_EQ(namedHorse.Name, "マロン");
  namedHorse.Name = horse.Name;
  EXPECT_EQ(namedHorse, horse);
}

TEST(FoalCommand, AnswersShapeTheFoal) {
  // Answer 3 to question 5 makes ScoreStyle 6: v = 5, style 1, and adds 10
  // to hurdles as every answer to it does.
  const Output result = foal({"--answers", "0,0,0,0,3,0,0,0,0,0", "--draws", zeros(206)});
  ASSERT_EQ(result.status, kSuccess) << result.err;
  const ZekraRecord horse = recordFromJson(nlohmann::ordered_json::parse(result.out)["Record"]);
  EXPECT_EQ(horse.RunningStyle, 1);
  EXPECT_EQ(horse.Hurdle, 10 + 20 + 80 + 20);

  const Output other = foal({"--answers", "1,2,3,0,1,2,3,0,1,2", "--draws", zeros(206)});
  ASSERT_EQ(other.status, kSuccess) << other.err;
  EXPECT_NE(other.out, result.out);
}

TEST(FoalCommand, ASeedReplaysTheSameFoalAndOutWritesIt) {
  testing::TemporaryFolder folder;
  const std::string file = (folder / "foal.dat").string();
  const Output first = foal({"--seed", "42", "--out", file});
  ASSERT_EQ(first.status, kSuccess) << first.err;
  EXPECT_EQ(foal({"--seed", "42"}).out, first.out);
  EXPECT_NE(foal({"--seed", "43"}).out, first.out);
  const auto json = nlohmann::ordered_json::parse(first.out);
  EXPECT_EQ(ReadRecord(file), recordFromJson(json["Record"]));

  // A name CP932 keeps as it is prints as the file holds it.
  const Output named = foal({"--name", "マロン～Ⅱ", "--seed", "42", "--out", file});
  ASSERT_EQ(named.status, kSuccess) << named.err;
  const auto namedJson = nlohmann::ordered_json::parse(named.out);
  EXPECT_EQ(namedJson["Record"]["Name"], "マロン～Ⅱ");
  EXPECT_EQ(ReadRecord(file), recordFromJson(namedJson["Record"]));
}

TEST(FoalCommand, RefusesBadArgumentsAndWritesNothing) {
  testing::TemporaryFolder folder;
  const std::string file = (folder / "foal.dat").string();
  const std::vector<std::vector<std::string>> cases = {
      {"--answers", "0,0,0,0,0,0,0,0,0", "--seed", "1"},
      {"--answers", "0,0,0,0,0,0,0,0,0,0,0", "--seed", "1"},
      {"--answers", "0,0,0,0,4,0,0,0,0,0", "--seed", "1"},
      {"--answers", "0,0,0,0,-1,0,0,0,0,0", "--seed", "1"},
      {"--answers", "0,0,0,0,,0,0,0,0,0", "--seed", "1"},
      {"--name", "ホワイトウィルムブラッド", "--seed", "1"},
      {"--name", "말", "--seed", "1"},
      // The file would hold "マロン～": not the name printed.
      {"--name", "マロン〜", "--seed", "1"},
      {"--name", "−1", "--seed", "1"},
      {"--seed", "1", "--draws", "0.5"},
      {"--name", "マロン"},
      {"--seed", "x"},
      {"--seed", "1", "--seed", "2"},
      {"--seed"},
      {"--colour", "1", "--seed", "1"},
      {"extra", "--seed", "1"},
      {"--draws", "0.5,1.5"},
      {"--draws", zeros(205)},  // one too few without a name
  };
  for (std::vector<std::string> arguments : cases) {
    arguments.insert(arguments.end(), {"--out", file});
    const Output result = foal(arguments);
    EXPECT_EQ(result.status, kBadInput) << arguments[0] << " " << arguments[1];
    EXPECT_EQ(result.out, "") << arguments[0];
    EXPECT_NE(result.err, "") << arguments[0];
    EXPECT_FALSE(std::filesystem::exists(file)) << arguments[0];
  }
}

}  // namespace
}  // namespace zekra::cli
