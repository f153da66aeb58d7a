/*
 * Tests the hall of fame, a set of rank files under the slot folder kept in order of prize money.
 * The tests cover reading the ranks into the screen rows, placing a new horse so the lower ranks
 * move down, keeping files untouched when a horse does not enter, and the row texts and grades.
 * They also cover the face animation and the open and close flow that the headless host records.
 * Each test gets a Game over its own temporary folder. seed writes encoded records followed by a
 * tail of bytes, so the tests can tell whether a file was rewritten.
 */
#include "records/hall_of_fame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "sound/music.h"
#include "state/headless_host.h"
#include "state/record_file.h"
#include "support/temporary_folder.h"

namespace zekra {

// Rows print as their labels, so a failure names the text that differs.
void PrintTo(const LegendRow& row, std::ostream* out) {
  // Taking the address of each label lets one loop print every field in a fixed order without
  // copying the strings.
  for (const std::string* label :
       {&row.Label1, &row.lName, &row.LRank, &row.LSeiseki, &row.LG1No, &row.LWinMoney,
        &row.LLastClass, &row.LSP, &row.LST, &row.LPW, &row.LJump, &row.Label6, &row.Label4,
        &row.Label5, &row.Label7, &row.Label8}) {
    *out << '[' << *label << ']';
  }
}

namespace {

// Bytes no record write ever produces: a file that still ends with them was
// not rewritten.
const std::string kUntouchedTail = "untouched";

// Only Name and Prize are set; every other field keeps its default, so records compare equal only
// when these two match.
ZekraRecord legend(const std::string& name, Number prize) {
  ZekraRecord horse;
  horse.Name = name;
  horse.Prize = prize;
  return horse;
}

// Lets cases write prizes as plain literals; a Number of a specific type is passed through the
// other overload instead.
ZekraRecord legend(const std::string& name, long long prize) {
  return legend(name, Number::ofWhole(prize));
}

class HallOfFame : public ::testing::Test {
 protected:
  // Rank index n is 0-based, so file(0) is rank one.
  std::filesystem::path file(std::size_t n) const {
    return game.paths.hallOfFame(static_cast<int>(n));
  }

  // Fills ranks 1.. with `horses` (the rest stay missing), each file ending
  // in bytes that only survive if the file is never rewritten.
  void seed(const std::vector<ZekraRecord>& horses) const {
    // The folder is created first because an ofstream cannot create missing directories.
    std::filesystem::create_directories(game.paths.slotFolder());
    for (std::size_t n = 0; n < horses.size(); ++n) {
      // The stream is a temporary, so each file is flushed and closed at the end of the statement,
      // before the next one is written.
      const std::vector<std::uint8_t> bytes = encodeRecord(horses[n]);
      std::ofstream(file(n), std::ios::binary)
          << std::string(bytes.begin(), bytes.end()) << kUntouchedTail;
    }
  }

  // The whole file is read raw, tail included, so two reads compare equal only if no byte changed.
  std::string bytesOf(std::size_t n) const {
    std::ifstream in(file(n), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A snapshot of every rank file, compared before and after a call to prove nothing was written.
  std::array<std::string, kHallOfFameRanks> allBytes() const {
    std::array<std::string, kHallOfFameRanks> bytes;
    for (std::size_t n = 0; n < kHallOfFameRanks; ++n) bytes[n] = bytesOf(n);
    return bytes;
  }

  // A rank that holds an empty record reads with an empty name, which the expected lists write as
  // "".
  std::vector<std::string> namesInFiles() const {
    std::vector<std::string> names;
    for (std::size_t n = 0; n < kHallOfFameRanks; ++n) names.push_back(ReadRecord(file(n)).Name);
    return names;
  }

  // Counts every entry in the folder, so a stray extra file raises the count above the number of
  // ranks.
  long entriesInDataFolder() const {
    return std::distance(std::filesystem::directory_iterator(game.paths.slotFolder()), {});
  }

  // Members are built in declaration order, so the folder, rng and host exist before game takes
  // references to them.
  testing::TemporaryFolder folder;
  ScriptedRng rng{std::vector<float>{}};
  HeadlessHost host;
  Game game{rng, host, GamePaths{folder.path(), {}}};
};

TEST_F(HallOfFame, AHallWithoutFilesShowsEveryRankUnregistered) {
  // A nonzero face state set before loading shows that LoadHallOfFame resets it to the defaults of
  // a fresh screen.
  game.FormLegendry.FacePicture = 3;
  game.FormLegendry.FaceStep = 2;
  LoadHallOfFame(game);

  HallOfFameScreen expected;
  for (LegendRow& row : expected.rows) row.lName = "未登録";
  EXPECT_EQ(game.FormLegendry, expected);
  EXPECT_FALSE(std::filesystem::exists(game.paths.slotFolder()));  // reading creates nothing
}

TEST_F(HallOfFame, TheFirstRetiredHorseTakesRankOneAndTheFolderIsMade) {
  ASSERT_FALSE(std::filesystem::exists(game.paths.slotFolder()));
  game.MyZekra = legend("マロン", 2500);
  game.MyZekra.Firsts = 4;

  // AddMyHorse places game.MyZekra and returns the 0-based rank it took.
  EXPECT_EQ(AddMyHorse(game), std::optional<std::size_t>(0));

  EXPECT_EQ(ReadRecord(file(0)), game.MyZekra);
  for (std::size_t n = 1; n < kHallOfFameRanks; ++n) {
    SCOPED_TRACE(n);
    // Every other rank file is created too, holding an empty record.
    ASSERT_TRUE(std::filesystem::exists(file(n)));
    EXPECT_EQ(ReadRecord(file(n)), ZekraRecord{});
  }
  EXPECT_EQ(entriesInDataFolder(), 9);  // no temporary file left behind
  EXPECT_EQ(game.FormLegendry.rows[0].lName, "マロン");
  EXPECT_EQ(game.FormLegendry.rows[1].lName, "未登録");
}

// One insertion case. rank is the expected 0-based result, and namesAfter lists the name read from
// each rank file afterwards.
struct Placing {
  const char* what;
  std::vector<ZekraRecord> hall;
  ZekraRecord horse;
  std::optional<std::size_t> rank;
  std::vector<std::string> namesAfter;  // files 0..8
};

// A tie goes below the horse already there: with 甲 9000, 乙 5000 and 丙 2500, a new 5000 lands at
// index 2, after 乙.
TEST_F(HallOfFame, AHorseTakesTheFirstRankWithLessPrizeMoney) {
  const std::vector<ZekraRecord> full = {
      legend("一", 9000), legend("二", 8000), legend("三", 7000),
      legend("四", 6000), legend("五", 5000), legend("六", 4000),
      legend("七", 3000), legend("八", 2000), legend("九", 1000)};
  const std::vector<Placing> placings = {
      {"after the earlier horse of equal money",
       {legend("甲", 9000), legend("乙", 5000), legend("丙", 2500)},
       legend("新", 5000),
       2,
       {"甲", "乙", "新", "丙", "", "", "", "", ""}},
      {"above everyone",
       {legend("甲", 9000), legend("乙", 5000), legend("丙", 2500)},
       legend("新", 9001),
       0,
       {"新", "甲", "乙", "丙", "", "", "", "", ""}},
      {"into the first empty rank",
       {legend("甲", 9000), legend("乙", 5000), legend("丙", 2500)},
       legend("新", 1),
       3,
       {"甲", "乙", "丙", "新", "", "", "", "", ""}},
      {"rank 9 of a full hall, the old rank 9 dropped",
       full,
       legend("新", 1500),
       8,
       {"一", "二", "三", "四", "五", "六", "七", "八", "新"}},
      {"values compared across number types",
       {legend("甲", Number::ofLong(70000)), legend("乙", Number::ofDouble(2500.5))},
       legend("新", Number::ofInteger(2500)),
       2,
       {"甲", "乙", "新", "", "", "", "", "", ""}},
      {"a Double just above a Long",
       {legend("甲", Number::ofLong(70000)), legend("乙", Number::ofDouble(2500.5))},
       legend("新", Number::ofDouble(70000.5)),
       0,
       {"新", "甲", "乙", "", "", "", "", "", ""}},
  };
  for (const Placing& placing : placings) {
    SCOPED_TRACE(placing.what);
    // Each case starts from a fresh folder, so the earlier case's files cannot leak into it.
    std::filesystem::remove_all(game.paths.slotFolder());
    seed(placing.hall);

    EXPECT_EQ(InsertLegend(game, placing.horse), placing.rank);
    EXPECT_EQ(namesInFiles(), placing.namesAfter);
    // The horses that moved down are whole records, their prize type kept.
    for (std::size_t n = 0; n < placing.hall.size() && n + 1 < kHallOfFameRanks; ++n) {
      // Horses above the new rank keep their file; the rest move down one. With rank 2, 甲 stays at
      // 0, 乙 at 1, and 丙 moves from 2 to 3.
      const std::size_t now = n < *placing.rank ? n : n + 1;
      EXPECT_EQ(ReadRecord(file(now)), placing.hall[n]);
    }
    EXPECT_EQ(ReadRecord(file(*placing.rank)), placing.horse);
    EXPECT_EQ(game.FormLegendry.rows[*placing.rank].lName, "新");
  }
}

TEST_F(HallOfFame, OnlyTheFilesFromTheNewRankDownAreWritten) {
  seed({legend("一", 9000), legend("二", 8000), legend("三", 7000), legend("四", 6000),
        legend("五", 5000), legend("六", 4000), legend("七", 3000), legend("八", 2000),
        legend("九", 1000)});
  const auto before = allBytes();

  // 3500 sits between 六 at 4000 and 七 at 3000, so it takes index 6.
  EXPECT_EQ(InsertLegend(game, legend("新", 3500)), std::optional<std::size_t>(6));

  // Files 0 to 5 still end with kUntouchedTail, byte for byte, so they were never rewritten.
  for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(bytesOf(n), before[n]) << "file " << n;
  EXPECT_EQ(namesInFiles(),
            (std::vector<std::string>{"一", "二", "三", "四", "五", "六", "新", "七", "八"}));
  EXPECT_EQ(entriesInDataFolder(), 9);
}

TEST_F(HallOfFame, AHorseThatDoesNotEnterWritesNothing) {
  seed({legend("一", 9000), legend("二", 8000), legend("三", 7000), legend("四", 6000),
        legend("五", 5000), legend("六", 4000), legend("七", 3000), legend("八", 2000),
        legend("九", 1000)});
  const auto before = allBytes();

  for (const ZekraRecord& horse :
       {legend("同額", 1000), legend("下", 999), legend("下の小数", Number::ofDouble(999.5)),
        legend("無賞金", Number()),
        // It would read as an empty rank, and the next horse would overwrite it.
        legend("", 50000)}) {
    SCOPED_TRACE(horse.Name);
    EXPECT_EQ(InsertLegend(game, horse), std::nullopt);
    // Compared after every horse, so no single attempt writes anything.
    EXPECT_EQ(allBytes(), before);
    EXPECT_EQ(entriesInDataFolder(), 9);
  }
  // The rows are still refreshed from the files.
  EXPECT_EQ(game.FormLegendry.rows[8].lName, "九");
}

TEST_F(HallOfFame, AHorseWithoutPrizeMoneyNeverEnters) {
  ZekraRecord horse = legend("無賞金", Number());
  horse.Firsts = 0;
  horse.Unplaced = 12;

  // With no files at all, a horse without prize money is refused before the slot folder is
  // created.
  EXPECT_EQ(InsertLegend(game, horse), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(game.paths.slotFolder()));
  for (const LegendRow& row : game.FormLegendry.rows) EXPECT_EQ(row.lName, "未登録");

  // Not even above a damaged rank that holds less than nothing.
  seed({legend("負", -5)});
  EXPECT_EQ(InsertLegend(game, horse), std::nullopt);
  EXPECT_EQ(namesInFiles(), (std::vector<std::string>{"負", "", "", "", "", "", "", "", ""}));
}

TEST_F(HallOfFame, AFileErrorAbortsTheEntry) {
  // "Data" is a plain file, so no rank can be written.
  folder.write("Data", "not a folder");
  EXPECT_THROW(InsertLegend(game, legend("新", 2500)), RecordFileError);
  // The blocking file keeps its text, so the failed write left it as it was.
  EXPECT_EQ(folder.read("Data"), "not a folder");
}

TEST_F(HallOfFame, ARowShowsTheHorsesRecordAndGrades) {
  ZekraRecord horse = legend("マロン", Number::ofLong(123456));
  horse.Firsts = 3;
  horse.Seconds = 1;
  horse.Thirds = 0;
  horse.Unplaced = 5;
  horse.G1Wins = 2;
  horse.Class = 5;
  horse.Speed = 149;                // C
  horse.Stamina = 39;               // H
  horse.HeavyTrack = 210;           // ☆
  horse.Hurdle = 65;                // F
  horse.AbilityBlock.Points = 190;  // S
  horse.Power = 170;                // A
  horse.Guts = 109;                 // E
  // The same horse is seeded at ranks 0 and 3, so the two rows differ only in what depends on the
  // rank.
  seed({horse, legend("二", 2000), legend("三", 1000), horse});

  // The test starts from the default row for rank one, so only the labels set below are expected
  // to change.
  LegendRow top = freshLegendRows()[0];
  top.lName = "マロン";
  top.LSeiseki = "生涯成績  3- 1- 0- 5";
  top.LG1No = "(内GⅠ 2勝)";
  top.LWinMoney = "獲得賞金 123456";
  top.LSP = "スピード C";
  top.LST = "スタミナ H";
  top.LPW = "パワー ☆";
  top.LJump = "ジャンプ F";
  top.Label6 = "潜在能力 S";
  top.LLastClass = "最終クラス　オープン";
  top.Label4 = "ダッシュA";
  top.Label5 = "根性 E";

  LegendRow fourth = top;  // the dash and guts grades are shown on the top row only
  fourth.Label1 = "歴代4位";
  fourth.Label4 = "ダッシュ";
  fourth.Label5 = "根性";

  LegWriteMe(game, 0);
  LegWriteMe(game, 3);
  EXPECT_EQ(game.FormLegendry.rows[0], top);
  EXPECT_EQ(game.FormLegendry.rows[3], fourth);

  // A rank that empties changes only the name; the rest keeps the last horse's texts.
  WriteRecord(file(3), ZekraRecord{});
  LegWriteMe(game, 3);
  fourth.lName = "未登録";
  EXPECT_EQ(game.FormLegendry.rows[3], fourth);
}

TEST_F(HallOfFame, TheWinMoneyShowsThePlainNumber) {
  // A Double keeps its fraction and an Integer keeps its sign; a record with no placings shows
  // four zeros.
  seed({legend("甲", Number::ofDouble(2500.5)), legend("乙", Number::ofInteger(-3))});
  LoadHallOfFame(game);
  EXPECT_EQ(game.FormLegendry.rows[0].LWinMoney, "獲得賞金 2500.5");
  EXPECT_EQ(game.FormLegendry.rows[1].LWinMoney, "獲得賞金 -3");
  EXPECT_EQ(game.FormLegendry.rows[1].LSeiseki, "生涯成績  0- 0- 0- 0");
}

TEST_F(HallOfFame, TheFaceCyclesThroughPicturesOneTwoThreeTwo) {
  game.FormLegendry.FaceStep = 2;
  // Loading sets the picture to 1 whatever FaceStep held before.
  LoadHallOfFame(game);
  EXPECT_EQ(game.FormLegendry.FacePicture, 1);

  std::vector<Integer> shown;
  for (int tick = 0; tick < 6; ++tick) {
    HallOfFameFaceTick(game);
    shown.push_back(game.FormLegendry.FacePicture);
  }
  // Six ticks give 1, 2, 3, 2, 1, 2: a cycle of four pictures that repeats.
  EXPECT_EQ(shown, (std::vector<Integer>{1, 2, 3, 2, 1, 2}));
}

TEST_F(HallOfFame, TheRanchButtonShowsTheFilledHallModallyThenPlaysTheFarewell) {
  seed({legend("甲", 9000)});
  game.FormLegendry.rows[0].lName = "前に見た馬";  // left from an earlier opening
  std::string shownFirst;
  // The callback runs while the screen is modal, so it captures what was displayed. This shows the
  // rows were reloaded from the files before the show call.
  host.whileModal([&](Screen) { shownFirst = game.FormLegendry.rows[0].lName; });

  OpenHallOfFame(game);

  EXPECT_EQ(shownFirst, "甲");
  EXPECT_EQ(host.calls(),
            (std::vector<std::string>{"load FormLegendry", "show FormLegendry modal",
                                      "ranch url " + MusicPath(game, track::kFarewell)}));
}

TEST_F(HallOfFame, ClosedTheHallReadsItsFilesAgainWhenNextOpened) {
  seed({legend("甲", 9000)});
  OpenHallOfFame(game);
  EXPECT_EQ(game.FormLegendry.rows[1].lName, "未登録");

  CloseHallOfFame(game);
  // The hall's files change while it is closed; the second opening must read them again.
  seed({legend("甲", 9000), legend("乙", 5000)});
  // Clearing the calls leaves only the second opening's calls in the comparison.
  host.clearCalls();
  OpenHallOfFame(game);
  EXPECT_EQ(game.FormLegendry.rows[1].lName, "乙");
  EXPECT_EQ(host.calls(),
            (std::vector<std::string>{"load FormLegendry", "show FormLegendry modal",
                                      "ranch url " + MusicPath(game, track::kFarewell)}));
}

TEST_F(HallOfFame, QuittingWhileTheHallIsShownPlaysNothingAfterIt) {
  // Quitting during the modal show drops the farewell music call that would otherwise follow.
  host.whileModal([&](Screen) { game.Ending = true; });
  OpenHallOfFame(game);
  EXPECT_EQ(host.calls(),
            (std::vector<std::string>{"load FormLegendry", "show FormLegendry modal"}));
}

}  // namespace
}  // namespace zekra
