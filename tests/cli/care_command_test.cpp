/*
 * Runs the care subcommand on a horse file in a temporary folder and checks its JSON against the
 * core RunWeeklyCare. Each run reads the horse named by --horse and takes its draws from --draws
 * or --seed. It applies the menu options and prints the choices, cost, grades, report, draws used
 * and the horse after the week. The fixture writes the care horse before each test, and tests that
 * need another horse write over it before calling care.
 */
#include "cli/care_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/record_json.h"
#include "game/game.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "support/temporary_folder.h"
#include "training/care_fixture.h"
#include "training/weekly_care.h"

namespace zekra::cli {
namespace {

using Json = nlohmann::ordered_json;

// The draws of a default week for the care horse (wood chips 馬なり, no temper
// draw, carrots): nine for the training, one for the feed.
const std::string kDefaultWeek = "0.625,0.25,0.75,0.875,0.25,0.5,0.375,0.625,0.875,0.1875";
// The same ten values as kDefaultWeek, as floats for the ScriptedRng of the core run.
const std::vector<float> kDefaultDraws = {0.625F, 0.25F,  0.75F,  0.875F, 0.25F,
                                          0.5F,   0.375F, 0.625F, 0.875F, 0.1875F};

class CareCommand : public ::testing::Test {
 protected:
  CareCommand() { writeHorse(testing::careHorse()); }

  void writeHorse(const ZekraRecord& horse) { WriteRecord(horsePath(), horse); }
  std::string horsePath() const { return (folder_ / "horse.dat").string(); }

  // Puts the subcommand and the horse path first and empties both streams, so output() and
  // refusal() see only this run.
  int care(std::vector<std::string> options) {
    options.insert(options.begin(), {"care", "--horse", horsePath()});
    out_.str("");
    err_.str("");
    return run(options, out_, err_);
  }
  Json output() const { return Json::parse(out_.str()); }

  // The message of a refused run: exit status 2, nothing on standard output.
  std::string refusal(std::vector<std::string> options) {
    EXPECT_EQ(care(std::move(options)), kBadInput);
    EXPECT_EQ(out_.str(), "");
    return err_.str();
  }

  testing::TemporaryFolder folder_;
  std::ostringstream out_, err_;
};

TEST_F(CareCommand, ADefaultWeekAsTheWeeklyTurnRunsIt) {
  // Twelve draws are given and ten are used, so extra draws are ignored rather than refused.
  ASSERT_EQ(care({"--draws", kDefaultWeek + ",0.5,0.5"}), kSuccess) << err_.str();
  const Json result = output();

  std::vector<std::string> keys;
  for (const auto& item : result.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Choices", "Cost", "TrainingGrade", "FeedGrade",
                                            "Report", "DrawsUsed", "Record"}));
  EXPECT_EQ(result["Choices"].dump(),
            R"({"TrainingChoice":0,"IntensityChoice":0,"FeedChoice":0,"FeedAmountChoice":1,)"
            R"("TrainerChoice":0})");
  EXPECT_EQ(result["Cost"], " 12");
  EXPECT_EQ(result["DrawsUsed"], 10) << "extra draws are left unused";

  // The same week in the core, and the horse after it as `record dump` prints it.
  ScriptedRng rng(kDefaultDraws);
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  game.MyZekra = testing::careHorse();
  const CareOutcome week = RunWeeklyCare(game);
  EXPECT_EQ(result["TrainingGrade"], week.trainingGrade);
  EXPECT_EQ(result["FeedGrade"], *week.feedGrade);
  EXPECT_EQ(result["Report"], week.report);
  EXPECT_NE(week.report.find("\r\n"), std::string::npos);
  EXPECT_EQ(game.MyZekra.FaceState, 0);

  const std::string after = (folder_ / "after.dat").string();
  WriteRecord(after, game.MyZekra);
  std::ostringstream dump, ignored;
  ASSERT_EQ(run({"record", "dump", after}, dump, ignored), kSuccess);
  EXPECT_EQ(result["Record"], Json::parse(dump.str()));
}

// Training 3 on its own raises the intensity to 1, and the cost from 12 to 20. An explicit
// intensity 0 with it is refused.
TEST_F(CareCommand, ClicksCorrectTheIntensityAsTheScreenDoes) {
  ASSERT_EQ(care({"--training", "3", "--draws", kDefaultWeek}), kSuccess) << err_.str();
  const Json result = output();
  EXPECT_EQ(result["Choices"]["TrainingChoice"], 3);
  EXPECT_EQ(result["Choices"]["IntensityChoice"], 1);
  EXPECT_EQ(result["Cost"], " 20");
  EXPECT_EQ(result["Report"].get<std::string>().rfind("調教: 坂道強め\r\n ", 0), 0U);

  EXPECT_NE(refusal({"--training", "3", "--intensity", "0", "--seed", "1"}).find("馬なり"),
            std::string::npos);
  // The menu is clicked before the intensity, whatever the order given.
  EXPECT_NE(refusal({"--intensity", "2", "--training", "7", "--seed", "1"}).find("休養"),
            std::string::npos);
  ASSERT_EQ(care({"--intensity", "2", "--training", "3", "--seed", "1"}), kSuccess);
  EXPECT_EQ(output()["Choices"]["IntensityChoice"], 2);
}

// With no pool, training 8 is refused with a message naming the pool, and with special training at
// level 0, training 5 is refused. At pool level 2, intensity 1 runs and intensity 2 does not.
TEST_F(CareCommand, OffersMenusByTheFacilities) {
  ZekraRecord horse = testing::careHorse();
  horse.Facilities.Pool = 0;
  horse.Facilities.SpecialTraining = 0;
  writeHorse(horse);
  EXPECT_NE(refusal({"--training", "8", "--seed", "1"}).find("プール"), std::string::npos);
  refusal({"--training", "5", "--seed", "1"});

  horse.Facilities.Pool = 2;
  writeHorse(horse);
  refusal({"--training", "8", "--intensity", "2", "--seed", "1"});
  ASSERT_EQ(care({"--training", "8", "--intensity", "1", "--seed", "1"}), kSuccess);
  EXPECT_EQ(output()["Choices"]["IntensityChoice"], 1);
}

TEST_F(CareCommand, RewardsOfAWinByItsClass) {
  // Training 6 and feeds 10 and 11 need --won-class, and each accepts only some classes: feed 10
  // runs for class 5 but not 4 or 10, and feed 11 runs for 11 but not 9.
  refusal({"--feed", "10", "--seed", "1"});
  refusal({"--training", "6", "--seed", "1"});
  refusal({"--feed", "10", "--won-class", "4", "--seed", "1"});
  refusal({"--feed", "11", "--won-class", "9", "--seed", "1"});
  refusal({"--feed", "10", "--won-class", "10", "--seed", "1"});

  ASSERT_EQ(care({"--training", "6", "--feed", "10", "--won-class", "5", "--seed", "1"}), kSuccess)
      << err_.str();
  EXPECT_EQ(output()["Cost"], " 290");
  EXPECT_EQ(output()["TrainingGrade"], -2);
  ASSERT_EQ(care({"--feed", "11", "--won-class", "11", "--seed", "1"}), kSuccess);
  EXPECT_EQ(output()["Cost"], " 488");

  // The career's first and last week offer no rewards.
  ZekraRecord horse = testing::careHorse();
  horse.WeeksLeft = 0;
  writeHorse(horse);
  refusal({"--training", "6", "--won-class", "11", "--seed", "1"});
}

TEST_F(CareCommand, TrainersByRefreshTrainersAndTheirRates) {
  // On the fixture horse, trainer 1 is refused with a message naming the trainer. With affection
  // 50 the click replaces the stored rates and the week costs 32.
  EXPECT_NE(refusal({"--trainer", "1", "--seed", "1"}).find("Nogisa"), std::string::npos);

  ASSERT_EQ(care({"--seed", "1"}), kSuccess);
  EXPECT_EQ(output()["Record"]["TrainerEffect"], Json::parse("[2, 3, 4, 40, 0]"))
      << "without a click the stored rates stand";

  ZekraRecord horse = testing::careHorse();
  horse.Affection = Number::ofInteger(50);
  writeHorse(horse);
  ASSERT_EQ(care({"--trainer", "1", "--seed", "1"}), kSuccess) << err_.str();
  EXPECT_EQ(output()["Record"]["TrainerEffect"], Json::parse("[4, 1, 1, 1, 0]"));
  EXPECT_EQ(output()["Cost"], " 32");
}

// Feed 8 is no feed, so there is no feed draw: nine draws used, a null feed grade and a cost of 8.
TEST_F(CareCommand, NoFeedHasNoFeedGrade) {
  ASSERT_EQ(care({"--feed", "8", "--amount", "2", "--draws", kDefaultWeek}), kSuccess);
  const Json result = output();
  EXPECT_TRUE(result["FeedGrade"].is_null());
  EXPECT_EQ(result["Choices"]["FeedAmountChoice"], 2);
  EXPECT_EQ(result["Cost"], " 8");
  EXPECT_EQ(result["DrawsUsed"], 9);
}

// The two runs give the options in different orders and still print byte-identical output.
TEST_F(CareCommand, ASeedReplaysTheSameWeek) {
  ASSERT_EQ(care({"--seed", "20261212", "--training", "1", "--intensity", "2"}), kSuccess);
  const std::string first = out_.str();
  ASSERT_EQ(care({"--training", "1", "--intensity", "2", "--seed", "20261212"}), kSuccess);
  EXPECT_EQ(out_.str(), first);
  EXPECT_EQ(output()["DrawsUsed"], 10);
}

// Refused here: menu values out of range, no draw source, seed and draws together, a draw of 1, a
// repeated or valueless seed, unknown options, a stray word and too few draws.
TEST_F(CareCommand, RefusesWhatItCannotRun) {
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--training", "9", "--seed", "1"},
           {"--intensity", "3", "--seed", "1"},
           {"--feed", "-1", "--seed", "1"},
           {"--amount", "3", "--seed", "1"},
           {"--trainer", "6", "--seed", "1"},
           {"--won-class", "12", "--seed", "1"},
           {"--training", "x", "--seed", "1"},
           {},
           {"--seed", "1", "--draws", "0.5"},
           {"--draws", "0.5,1"},
           {"--seed", "1", "--seed", "2"},
           {"--seed"},
           {"--colour", "red", "--seed", "1"},
           {"extra", "--seed", "1"},
           {"--draws", "0.5,0.5"},
       }) {
    std::string shown;
    for (const auto& option : options) shown += option + " ";
    EXPECT_EQ(care(options), kBadInput) << shown;
    EXPECT_EQ(out_.str(), "") << shown;
    EXPECT_NE(err_.str(), "") << shown;
  }
  // err_ still holds the last case's message, two draws for a ten-draw week.
  EXPECT_NE(err_.str().find("too few draws"), std::string::npos) << err_.str();

  // run is called directly from here on, so out_ is emptied by hand.
  out_.str("");
  EXPECT_EQ(run({"care", "--seed", "1"}, out_, err_), kBadInput) << "no horse";
  EXPECT_EQ(run({"care", "--horse", (folder_ / "none.dat").string(), "--seed", "1"}, out_, err_),
            kBadInput);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(CareCommand, AnOverflowingHorseIsRefused) {
  ZekraRecord horse = testing::careHorse();
  // 32760 plus the week's intensity-1 gain passes 32767, the signed 16-bit top, so the week is
  // refused rather than stored.
  horse.Stamina = 32760;
  writeHorse(horse);
  EXPECT_NE(refusal({"--intensity", "1", "--seed", "1"}).find("overflow"), std::string::npos);

  // Nogisa's three points on a fatigue-recovery base that is already at the top.
  horse = testing::careHorse();
  horse.Affection = Number::ofInteger(50);
  horse.TrainerEffectBase[0] = 32767;
  writeHorse(horse);
  EXPECT_NE(refusal({"--trainer", "1", "--seed", "1"}).find("overflow"), std::string::npos);
}

}  // namespace
}  // namespace zekra::cli
