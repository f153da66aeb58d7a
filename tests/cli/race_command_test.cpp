/*
 * Drives the `race` subcommand through `run` with string streams, parses the JSON it prints, and
 * checks its key order, its sameness under one seed, replay from a draws file, racing a horse
 * file, the per-tick trace and its refusals. The fixture owns a temporary folder and two streams.
 * `cli` clears both streams before each call, so `output` parses only the latest command's
 * standard output and one test can chain several commands. `writeSeedDraws` writes the seeded
 * generator's own values to a file, so a `--draws-file` run can be compared with a `--seed` run.
 * `expectShortestReals` and the `DumpShortest` test check that every real is printed in its
 * shortest round-trip form.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/json_numbers.h"
#include "state/rng.h"
#include "support/temporary_folder.h"

namespace zekra::cli {
namespace {

using Json = nlohmann::ordered_json;

class RaceCommand : public ::testing::Test {
 protected:
  // Returns the exit status of `run`; the streams are emptied first so text from an earlier
  // command never leaks into this one's checks.
  int cli(const std::vector<std::string>& arguments) {
    out_.str("");
    err_.str("");
    return run(arguments, out_, err_);
  }
  // Parses the whole captured standard output as one JSON document, so it throws when the command
  // printed nothing or printed more than one value.
  Json output() const { return Json::parse(out_.str()); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  // The first `count` draws of the seeded generator, as a draws file reads them.
  void writeSeedDraws(const char* name, std::uint64_t seed, std::size_t count) const {
    // Built from the same seed that `--seed` takes, so the file holds the very draws a seeded run
    // would use.
    SeededRng rng(seed);
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
      char buffer[32];
      // `to_chars` writes no terminator and does not use the locale; `end` marks where this
      // value's text stops in `buffer`.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, rng.next()).ptr;
      text.append(buffer, end);
      // Eight values to a line, with spaces between them, so the file mixes both separators the
      // draws reader has to accept.
      text += k % 8 == 7 ? '\n' : ' ';
    }
    folder_.write(name, text);
  }

  testing::TemporaryFolder folder_;
  std::ostringstream out_, err_;
};

// Every real written in `text` is in its shortest round-trip form (a whole
// one with ".0").
void expectShortestReals(const std::string& text) {
  // Counts the reals checked, so the final expectation fails if the scan found none to check.
  std::size_t reals = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    // Jumps past the closing quote so keys and names, which may hold digits, are never read as
    // numbers.
    if (c == '"') {  // skip strings: names hold no numbers to check
      at = text.find('"', at + 1) + 1;
      continue;
    }
    // A number token starts with '-' or a digit; any other character is stepped over one at a
    // time.
    if (c != '-' && (c < '0' || c > '9')) {
      ++at;
      continue;
    }
    // The token ends at the next JSON delimiter or whitespace, so in "[0.5, 1.25]" the tokens are
    // "0.5" and "1.25".
    const std::size_t end = text.find_first_of(",]} \n", at);
    const std::string token = text.substr(at, end - at);
    at = end;
    // Tokens with no '.' and no 'e', such as 16 or -2, are integers and are not checked.
    if (token.find_first_of(".e") == std::string::npos) continue;
    ++reals;
    double value = 0;
    // The token is read back as a double and printed again with `to_chars`, whose default form is
    // the shortest text that reads back to the same value.
    std::from_chars(token.data(), token.data() + token.size(), value);
    char buffer[32];
    std::string shortest(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    // `to_chars` prints 860.0 as "860", so ".0" is added to match how a whole real must appear in
    // the output.
    if (shortest.find_first_of(".e") == std::string::npos) shortest += ".0";
    ASSERT_EQ(token, shortest);
  }
  EXPECT_GT(reals, 0U);
}

// `ordered_json` keeps keys in insertion order, so the lists built here let tests check the order
// the command writes keys in, not just the set of keys.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST_F(RaceCommand, OneRaceAsJsonTheSameForTheSameSeed) {
  ASSERT_EQ(cli({"race", "--seed", "7", "--week", "43", "--class", "8"}), 0) << err_.str();
  const std::string first = out_.str();
  const Json race = output();
  // Compares the exact top-level key order of the race output.
  EXPECT_EQ(keysOf(race),
            (std::vector<std::string>{"Seed", "Week", "Race", "PlayerGate", "Entrants", "Places",
                                      "WinnerTime", "Ticks", "Horse", "Commentary",
                                      "CommentaryText", "CrownBonus", "MoneyLabels", "LevelUp",
                                      "Offers", "ViewWeek", "Settled", "DrawsUsedBy"}));
  EXPECT_EQ(
      keysOf(race["Race"]),
      (std::vector<std::string>{"RaceNo", "RaceName", "RaceClass", "Distance", "Surface",
                                "FemaleOnly", "Runners", "Going", "Course", "DistanceType",
                                "CrownLeg", "Rating", "RatingMean", "RatingMax", "RatingMin"}));
  EXPECT_EQ(race["Race"]["RaceName"], "日本ダービー");
  ASSERT_EQ(race["Entrants"].size(), 16U);
  EXPECT_EQ(
      keysOf(race["Entrants"][0]),
      (std::vector<std::string>{
          "Gate",      "Name",         "Sex",          "RunningStyle", "Speed",       "Stamina",
          "Power",     "Guts",         "Rating",       "StartDelay",   "StaminaFull", "PushPower",
          "BaseSpeed", "RecentPlaces", "AbilityBlock", "CommentTopic", "CommentBand", "Comment",
          "Strength",  "RawOdds",      "Odds"}));
  // `Places[k]` is the gate that finished k + 1th, so after sorting, the list must be 1 to 16,
  // with each gate appearing once.
  std::vector<int> places = race["Places"].get<std::vector<int>>();
  std::sort(places.begin(), places.end());
  for (int k = 0; k < 16; ++k) EXPECT_EQ(places[static_cast<std::size_t>(k)], k + 1);
  // `PlayerGate` counts from 1: `Entrants` is indexed by gate - 1, while `Race.Rating` is indexed
  // by the gate itself.
  const int gate = race["PlayerGate"];
  EXPECT_EQ(race["Entrants"][static_cast<std::size_t>(gate - 1)]["Rating"],
            race["Race"]["Rating"][static_cast<std::size_t>(gate)]);
  EXPECT_GT(race["Ticks"].get<int>(), 1000);
  EXPECT_NE(race["WinnerTime"].get<std::string>().find(':'), std::string::npos);

  // The same options in another order must print the very same bytes: the order of options does
  // not matter, and the seed fixes the whole race.
  ASSERT_EQ(cli({"race", "--week", "43", "--class", "8", "--seed", "7"}), 0);
  EXPECT_EQ(out_.str(), first);
}

TEST_F(RaceCommand, TheCardTheCommentaryAndTheSettlement) {
  ASSERT_EQ(cli({"race", "--seed", "7", "--week", "43", "--class", "8"}), 0) << err_.str();
  const Json race = output();
  for (const Json& entrant : race["Entrants"]) {
    EXPECT_FALSE(entrant["Comment"].get<std::string>().empty());
    // Odds print as text with one decimal, e.g. "3.4": at least three characters, with the point
    // second from the end, and never below 1.0.
    const std::string odds = entrant["Odds"];
    ASSERT_GE(odds.size(), 3U) << odds;
    EXPECT_EQ(odds[odds.size() - 2], '.') << odds;
    EXPECT_GE(std::stod(odds), 1.0) << odds;
    EXPECT_EQ(entrant["RecentPlaces"].size(), 3U);
  }
  const int gate = race["PlayerGate"];
  // On the card, the player's most recent place is 0.
  EXPECT_EQ(race["Entrants"][static_cast<std::size_t>(gate - 1)]["RecentPlaces"][0], 0);

  // The registered horse before the set-up, and as the settlement left it.
  EXPECT_EQ(race["Horse"]["GameTime"], 43);
  // `Horse` shows the record with `GameTime` and `EntryWeek` set to the week asked for. `Settled`
  // shows it one week later, with `EntryWeek` cleared to -1.
  EXPECT_EQ(race["Horse"]["WeeksLeft"], 157);
  EXPECT_EQ(race["Horse"]["EntryWeek"], 43);
  EXPECT_EQ(race["Settled"]["GameTime"], 44);
  EXPECT_EQ(race["Settled"]["EntryWeek"], -1);
  EXPECT_EQ(race["ViewWeek"], 44);
  // The player's place is the position of its gate in `Places` plus one. The loop leaves 0 only if
  // the gate is missing, and `9 / place` below would then divide by zero.
  int place = 0;
  for (std::size_t k = 0; k < race["Places"].size(); ++k) {
    if (race["Places"][k] == gate) place = static_cast<int>(k) + 1;
  }
  EXPECT_EQ(race["Settled"]["RecentPlaces"][0], place);

  // The commentary: four lines of introduction, the start, the first two home.
  const Json& commentary = race["Commentary"];
  // The last two entries hold the first two home; `CommentaryText` is their texts joined by CRLF.
  ASSERT_EQ(commentary.size(), 8U);
  EXPECT_EQ(commentary[0]["Tick"], 0);
  EXPECT_EQ(commentary[0]["Op"], "replace");
  EXPECT_EQ(commentary[4]["Tick"], 80);
  EXPECT_EQ(commentary[5]["Tick"], 100);
  EXPECT_EQ(commentary[5]["Op"], "append");
  EXPECT_EQ(race["CommentaryText"], commentary[6]["Text"].get<std::string>() + "\r\n" +
                                        commentary[7]["Text"].get<std::string>());

  const Json& money = race["MoneyLabels"];
  // Money labels are integer strings, and the total must equal the prize won plus the race money.
  EXPECT_EQ(std::stoll(money["LTotalMoney"].get<std::string>()),
            std::stoll(money["LGetMoney"].get<std::string>()) +
                std::stoll(money["LRaceMoney"].get<std::string>()));
  EXPECT_EQ(race["LevelUp"]["Passes"], race["LevelUp"]["LevelUpPoints"].get<int>() + 1);
  // Points come from integer division: a win gives 9, fourth place gives 2, and tenth place or
  // lower gives 0. `Passes` is always one more than the points.
  EXPECT_EQ(race["LevelUp"]["LevelUpPoints"], 9 / place);
  EXPECT_EQ(race["LevelUp"]["ChangeMark"].size(), 33U);
  EXPECT_EQ(race["Offers"]["Option1"].size(), 9U);
  EXPECT_EQ(race["Offers"]["Option2"].size(), 12U);
  EXPECT_EQ(race["Offers"]["ComBuild"].size(), 8U);
  // Option1 slot 6 is on exactly when the horse won.
  EXPECT_EQ(race["Offers"]["Option1"][6], place == 1);  // "温泉" after a win
  for (const char* phase : {"SetUp", "Comments", "Odds", "Race", "Settlement", "LevelUp"}) {
    EXPECT_TRUE(race["DrawsUsedBy"].contains(phase)) << phase;
  }
  // Comments used 16 draws and settlement 1; the settle tests tie the comment count to the number
  // of runners.
  EXPECT_EQ(race["DrawsUsedBy"]["Comments"], 16);
  EXPECT_EQ(race["DrawsUsedBy"]["Settlement"], 1);
}

TEST_F(RaceCommand, ADrawsFileReplaysTheSeedAndSaysHowManyItUsed) {
  ASSERT_EQ(cli({"race", "--seed", "3", "--week", "30"}), 0) << err_.str();  // 新馬戦 1200 m
  Json seeded = output();
  // 200000 draws is far more than the race needs, so this run is limited only by the race.
  writeSeedDraws("draws.txt", 3, 200000);
  ASSERT_EQ(cli({"race", "--seed", "3", "--week", "30", "--draws-file", path("draws.txt")}), 0)
      << err_.str();
  Json replayed = output();
  // `DrawsUsed` appears only with a draws file; it is erased below before comparing, so the seeded
  // run must not print it.
  const std::size_t used = replayed["DrawsUsed"];
  // Every draw belongs to one phase of the race (the foal has its own).
  std::size_t byPhase = 0;
  for (const auto& phase : replayed["DrawsUsedBy"].items()) {
    byPhase += phase.value().get<std::size_t>();
  }
  // The counts per phase must add up exactly to the total, so no draw goes uncounted.
  EXPECT_EQ(byPhase, used);
  replayed.erase("DrawsUsed");
  EXPECT_EQ(replayed, seeded);

  // One draw short of what the race needs: the command exits 2, names the count it had in the
  // error, and prints nothing.
  writeSeedDraws("short.txt", 3, used - 1);
  EXPECT_EQ(cli({"race", "--seed", "3", "--week", "30", "--draws-file", path("short.txt")}), 2);
  EXPECT_NE(err_.str().find(std::to_string(used - 1)), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");
}

// Racing a foal file written from seed 11 must print the same as racing with no `--horse`, so
// without one the race uses the foal of its own seed.
TEST_F(RaceCommand, TheHorseFromAFileRunsAsTheFoalOfItsSeed) {
  ASSERT_EQ(cli({"foal", "--seed", "11", "--out", path("foal.dat")}), 0) << err_.str();
  ASSERT_EQ(cli({"race", "--seed", "11", "--week", "12"}), 0) << err_.str();
  const std::string asFoal = out_.str();
  ASSERT_EQ(cli({"race", "--seed", "11", "--week", "12", "--horse", path("foal.dat")}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), asFoal);
}

TEST_F(RaceCommand, TheTraceHasOneLinePerTick) {
  ASSERT_EQ(cli({"race", "--seed", "5", "--week", "31", "--trace", path("trace.jsonl")}), 0)
      << err_.str();
  const Json race = output();
  std::istringstream trace(folder_.read("trace.jsonl"));
  std::string line;
  int ticks = 0;
  Json last;
  // Each trace line is one JSON object; `Tick` counts up from 0, and the number of lines equals
  // `Ticks`.
  while (std::getline(trace, line)) {
    last = Json::parse(line);
    EXPECT_EQ(last["Tick"], ticks);
    ++ticks;
  }
  EXPECT_EQ(ticks, race["Ticks"]);
  expectShortestReals(folder_.read("trace.jsonl"));
  expectShortestReals(out_.str());
  // At the last tick there is one array of seven values per runner, and value 1 of each is past
  // the race distance.
  ASSERT_EQ(last["Runners"].size(), race["Race"]["Runners"].get<std::size_t>());
  for (const Json& runner : last["Runners"]) {
    ASSERT_EQ(runner.size(), 7U);
    EXPECT_GT(runner[1].get<double>(), race["Race"]["Distance"].get<double>());
  }
}

TEST(DumpShortest, RealsInTheirShortestFormAndTheLibrarysLayout) {
  // The library's own printer writes 1.7844967671152001 for this one.
  EXPECT_EQ(dumpShortest(Json(1.7844967671152)), "1.7844967671152");
  EXPECT_EQ(dumpShortest(Json(7986.262166464448)), "7986.262166464448");
  EXPECT_EQ(dumpShortest(Json(860.0)), "860.0");
  EXPECT_EQ(dumpShortest(Json(-0.0)), "-0.0");
  EXPECT_EQ(dumpShortest(Json(1e-300)), "1e-300");
  EXPECT_EQ(dumpShortest(Json(2.5e+20)), "2.5e+20");

  const Json layout = Json::parse(R"({"Name": "テスト記念", "Gate": 3, "Runners": [[1, -2, true]],
      "Empty": [], "None": {}, "Nothing": null, "Nested": {"a": [{"b": "\u0001"}]}})");
  EXPECT_EQ(dumpShortest(layout, 2), layout.dump(2, ' ', false));
  EXPECT_EQ(dumpShortest(layout), layout.dump());
  EXPECT_EQ(dumpShortest(Json::parse("[0.5, 1.25]"), 2), "[\n  0.5,\n  1.25\n]");
}

TEST_F(RaceCommand, RefusesWhatCouldNeverRun) {
  const std::vector<std::vector<std::string>> refused = {
      {"race", "--seed", "1", "--week", "1", "--class", "5"},  // the open calendar's empty week
      {"race", "--seed", "1", "--week", "0"},
      {"race", "--seed", "1", "--week", "200"},
      {"race", "--seed", "1"},
      {"race", "--week", "5"},
      {"race", "--seed", "1", "--week", "5", "--class", "13"},
      {"race", "--seed", "1", "--week", "x"},
      {"race", "--seed", "1", "--week", "5", "--fast"},
      {"race", "--seed", "1", "--week", "5", "--horse", path("none.dat")},
      {"race", "--week", "5", "--draws-file", path("none.txt")},
  };
  // Each case gets a `--trace` path, so the test also proves a refused run leaves no trace file.
  for (const auto& arguments : refused) {
    std::vector<std::string> withTrace = arguments;
    withTrace.insert(withTrace.end(), {"--trace", path("trace.jsonl")});
    // `arguments.back()` labels a failing case by its last option.
    EXPECT_EQ(cli(withTrace), 2) << arguments.back();
    EXPECT_FALSE(err_.str().empty());
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(std::filesystem::exists(path("trace.jsonl")));
  }
  // A horse no career could make: its rating overflows a 16-bit sum.
  ASSERT_EQ(cli({"foal", "--seed", "4", "--out", path("foal.dat")}), 0) << err_.str();
  ASSERT_EQ(cli({"record", "dump", path("foal.dat")}), 0) << err_.str();
  Json record = output();
  record["Stamina"] = 20000;
  folder_.write("huge.json", record.dump());
  ASSERT_EQ(cli({"record", "write", path("huge.json"), path("huge.dat")}), 0) << err_.str();
  EXPECT_EQ(cli({"race", "--seed", "1", "--week", "30", "--horse", path("huge.dat"), "--trace",
                 path("trace.jsonl")}),
            2);
  EXPECT_NE(err_.str().find("huge.dat: the race stopped: overflow"), std::string::npos)
      << err_.str();
  EXPECT_EQ(out_.str(), "");
  EXPECT_FALSE(std::filesystem::exists(path("trace.jsonl")));

  // Repeats the empty-week case to check that its message says "no race".
  EXPECT_EQ(cli({"race", "--seed", "1", "--week", "1", "--class", "5"}), 2);
  EXPECT_NE(err_.str().find("no race"), std::string::npos) << err_.str();
  EXPECT_EQ(cli({"bench", "--fast"}), 2);  // the workload is fixed
}

}  // namespace
}  // namespace zekra::cli
