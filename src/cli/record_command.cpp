/*
 * Runs the `record` subcommand. `dump` reads an existing record file and prints it as JSON
 * indented by 2. `write` reads JSON from a file, or from standard input for "-", turns it into a
 * record and writes it to a record file. Failures from reading, parsing, converting and writing
 * are all rethrown as BadInput, with the file name or the underlying message.
 */
#include "cli/record_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"
#include "cli/record_json.h"
#include "state/record_file.h"

namespace zekra::cli {

namespace {

nlohmann::ordered_json readJson(const std::string& file) {
  std::stringstream content;
  if (file == "-") {
    content << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    // A failed open and a directory path both end in the same BadInput; standard input is read
    // whole with no such check.
    if (!in || std::filesystem::is_directory(file)) throw BadInput(file + ": cannot read it");
    content << in.rdbuf();
  }
  try {
    return nlohmann::ordered_json::parse(content.str());
  } catch (const nlohmann::json::parse_error& failure) {
    // The parser's own message, which says where parsing failed, follows the file name.
    throw BadInput(file + ": malformed JSON: " + failure.what());
  }
}

void dump(const std::string& file, std::ostream& out) {
  out << dumpShortest(recordToJson(readExistingRecord(file)), 2) << '\n';
}

void write(const std::string& jsonFile, const std::string& outFile) {
  ZekraRecord record;
  try {
    // Field-level messages from recordFromJson get the JSON file name in front; JSON that does not
    // parse has already thrown BadInput inside readJson.
    record = recordFromJson(readJson(jsonFile));
  } catch (const RecordJsonError& failure) {
    throw BadInput(jsonFile + ": " + failure.what());
  }
  try {
    WriteRecord(outFile, record);
  } catch (const RecordFileError& failure) {
    throw BadInput(failure.what());
  }
}

}  // namespace

void recordCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  if (arguments.size() == 2 && arguments[0] == "dump") return dump(arguments[1], out);
  if (arguments.size() == 3 && arguments[0] == "write") return write(arguments[1], arguments[2]);
  // Anything else, including a known verb with the wrong number of arguments, ends here with the
  // usage text.
  throw BadInput("usage: zekra-cli record dump FILE | zekra-cli record write JSON_FILE OUT_FILE");
}

}  // namespace zekra::cli
