/*
 * Tests the `record dump` and `record write` subcommands. Dump reads a binary horse record and
 * prints it as JSON; write turns that JSON back into a record file. The checks cover byte-for-byte
 * round trips, shortest reals, missing or damaged input and refusals. The fixture clears both
 * streams on every `cli` call and owns a temporary folder, which `path`, `writeText` and
 * `readBytes` resolve names against.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/record_json.h"
#include "state/record_file.h"
#include "support/temporary_folder.h"

namespace zekra::cli {
namespace {

class RecordCommand : public ::testing::Test {
 protected:
  int cli(const std::vector<std::string>& arguments) {
    out_.str("");
    err_.str("");
    return run(arguments, out_, err_);
  }

  std::string path(const char* name) const { return (folder_ / name).string(); }
  void writeText(const char* name, const std::string& text) const { folder_.write(name, text); }
  std::string readBytes(const char* name) const { return folder_.read(name); }

  testing::TemporaryFolder folder_;
  std::ostringstream out_, err_;
};

// Uses three `Number` kinds (Double, Long, Single) and a CRLF race log, so the round trip has to
// keep each value's kind as well as its value.
TEST_F(RecordCommand, DumpOfAFileWrittenByTheGameWritesBackToTheSameBytes) {
  ZekraRecord horse;
  horse.Name = "マロン";
  horse.Money = Number::ofDouble(750);
  horse.Prize = Number::ofLong(40000);
  horse.Affection = Number::ofSingle(0.3F);
  horse.GrowthRate = 8.2;
  horse.RaceLog = "第12週\r\nＧⅠ皐月賞 1着\r\n獲得賞金額 9000万\r\n\r\n";
  WriteRecord(path("horse.dat"), horse);

  ASSERT_EQ(cli({"record", "dump", path("horse.dat")}), kSuccess) << err_.str();
  writeText("horse.json", out_.str());
  EXPECT_EQ(nlohmann::ordered_json::parse(out_.str())["Name"], "マロン");
  ASSERT_EQ(cli({"record", "write", path("horse.json"), path("again.dat")}), kSuccess)
      << err_.str();
  // The rewritten file must match the original byte for byte, and the round trip must print no
  // warnings.
  EXPECT_EQ(readBytes("again.dat"), readBytes("horse.dat"));
  EXPECT_EQ(err_.str(), "");
}

// Players' scripts compare these numbers as text: each real must be the
// shortest that reads back, never the JSON library's occasional extra digit.
TEST_F(RecordCommand, DumpWritesEveryRealInItsShortestForm) {
  ZekraRecord horse;
  horse.Money = Number::ofDouble(1.7844967671152);
  horse.GrowthRate = 1.7844967671152;
  WriteRecord(path("horse.dat"), horse);

  ASSERT_EQ(cli({"record", "dump", path("horse.dat")}), kSuccess) << err_.str();
  // A plain double field prints after its key, while a `Number` prints as an object whose "value"
  // comes last, followed by a newline.
  EXPECT_NE(out_.str().find("\"GrowthRate\": 1.7844967671152,"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("\"value\": 1.7844967671152\n"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("1.7844967671152001"), std::string::npos);
}

// A missing file is refused with "no such file" and is not created; a folder given as the file is
// refused too.
TEST_F(RecordCommand, DumpNeverCreatesTheFileItIsAskedToRead) {
  EXPECT_EQ(cli({"record", "dump", path("log.dat")}), kBadInput);
  EXPECT_NE(err_.str().find("no such file"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "log.dat"));
  EXPECT_EQ(cli({"record", "dump", folder_.path().string()}), kBadInput);
}

TEST_F(RecordCommand, DumpReadsDamagedFilesWithoutFault) {
  // Unreadable bytes and an empty file still dump successfully; the damaged name comes out empty.
  writeText("garbage.dat", std::string("\xFF\xFF\x01\x02garbage", 11));
  EXPECT_EQ(cli({"record", "dump", path("garbage.dat")}), kSuccess) << err_.str();
  EXPECT_EQ(nlohmann::ordered_json::parse(out_.str())["Name"], "");
  writeText("empty.dat", "");
  EXPECT_EQ(cli({"record", "dump", path("empty.dat")}), kSuccess);
}

TEST_F(RecordCommand, BadInputWritesNothingAndExitsWithTwo) {
  // `good` is the JSON of a default record. The malformed copy is cut in half; the unknown copy
  // adds a "Colour" key just before the closing brace, which `write` must refuse.
  const std::string good = recordToJson(ZekraRecord{}).dump();
  writeText("malformed.json", good.substr(0, good.size() / 2));
  writeText("unknown.json", good.substr(0, good.size() - 1) + R"(,"Colour":1})");
  const std::vector<std::vector<std::string>> cases = {
      {"record", "write", path("malformed.json"), path("out.dat")},
      {"record", "write", path("unknown.json"), path("out.dat")},
      {"record", "write", path("missing.json"), path("out.dat")},
      {"record", "write", path("malformed.json")},
      {"record", "dump"},
      {"record", "print", path("x")},
      {"record"},
      {"gallop"},
      {},
  };
  // Every refusal prints an error with the "zekra-cli: " prefix and never creates `out.dat`.
  for (const auto& arguments : cases) {
    EXPECT_EQ(cli(arguments), kBadInput) << ::testing::PrintToString(arguments);
    EXPECT_NE(err_.str().find("zekra-cli: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dat"));
  }
  writeText("good.json", good);
  // A destination in a folder that does not exist is refused; the same JSON written to a usable
  // path succeeds.
  EXPECT_EQ(cli({"record", "write", path("good.json"), path("no/such/folder.dat")}), kBadInput);
  EXPECT_EQ(cli({"record", "write", path("good.json"), path("out.dat")}), kSuccess);
  // A default record is written as 316 zero bytes.
  EXPECT_EQ(readBytes("out.dat"), std::string(316, '\0'));
}

TEST_F(RecordCommand, HelpGoesToStandardOutput) {
  EXPECT_EQ(cli({"--help"}), kSuccess);
  EXPECT_NE(out_.str().find("record dump FILE"), std::string::npos);
}

}  // namespace
}  // namespace zekra::cli
