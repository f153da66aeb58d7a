/*
 * Parses and checks the command-line values the zekra-cli commands share: record files to read,
 * whole numbers, seeds, lists of draws and --out paths. Every refusal becomes a BadInput whose
 * message names the value. It also builds the seeded or scripted generator a command runs on, each
 * GeneratorChoice owning its Rng.
 */
#include "cli/options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "cli/cli_error.h"
#include "state/record_file.h"

namespace zekra::cli {

ZekraRecord readExistingRecord(const std::string& file) {
  std::error_code error;
  // With the error code, status does not throw. A path that is not found reads as no such file.
  // Any other kind that is not a regular file, such as a folder, reads as not a record file.
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) throw BadInput(file + ": no such file");
  if (!std::filesystem::is_regular_file(status)) throw BadInput(file + ": not a record file");
  try {
    return ReadRecord(file);
  } catch (const RecordFileError& failure) {
    throw BadInput(failure.what());
  }
}

long long parseInteger(std::string_view text, std::string_view what, long long low,
                       long long high) {
  long long value = 0;
  // from_chars takes an optional leading minus but no plus sign or blanks, so "+5" and " 5" are
  // refused as not whole numbers.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string shown = std::string(what) + " '" + std::string(text) + "'";
  // A partial parse such as "12x" stops before the end and is refused rather than read as 12.
  if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) {
    throw BadInput(shown + " is not a whole number");
  }
  // A number too big for long long is reported as out of range, with the caller's bounds, not as a
  // non-number.
  if (error == std::errc::result_out_of_range || value < low || value > high) {
    throw BadInput(shown + " is out of range (" + std::to_string(low) + ".." +
                   std::to_string(high) + ")");
  }
  return value;
}

std::uint64_t parseSeed(std::string_view text) {
  std::uint64_t value = 0;
  // For an unsigned type from_chars refuses a minus sign, and any value past 18446744073709551615
  // sets an error. Both get the one message.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    throw BadInput("seed '" + std::string(text) +
                   "' is not a whole number in 0..18446744073709551615");
  }
  return value;
}

namespace {

bool isSeparator(char c, bool whitespaceToo) {
  if (c == ',') return true;
  return whitespaceToo && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
}

// Parsed as a double, then rounded to float. A value such as 0.99999999 lies below 1 as a double
// but becomes 1.0F, so it is refused on the float. position is 1-based and only names the draw in
// the message.
float parseDraw(std::string_view text, std::size_t position) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const auto draw = static_cast<float>(value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value) || value < 0 || draw >= 1.0F) {
    throw BadInput("draw " + std::to_string(position) + " '" + std::string(text) +
                   "' is not a number in [0, 1)");
  }
  return draw;
}

}  // namespace

std::vector<float> parseDraws(std::string_view text, bool whitespaceToo) {
  std::vector<float> draws;
  std::size_t start = 0;
  // With white space allowed, runs of separators count as one; with commas
  // only, every comma separates two draws, so "0.1,,0.2" names an empty one.
  while (start <= text.size()) {
    if (whitespaceToo) {
      while (start < text.size() && isSeparator(text[start], true)) ++start;
      // Trailing separators end the list without an empty draw, and an all-blank text gives no
      // draws at all.
      if (start == text.size()) break;
    }
    std::size_t end = start;
    while (end < text.size() && !isSeparator(text[end], whitespaceToo)) ++end;
    // With commas only, an empty text or a trailing comma yields an empty item, and parseDraw
    // refuses it.
    draws.push_back(parseDraw(text.substr(start, end - start), draws.size() + 1));
    if (end == text.size()) break;
    // start may now equal text.size(); the <= in the loop condition lets that empty last item be
    // read and refused.
    start = end + 1;
  }
  return draws;
}

GeneratorChoice GeneratorChoice::seeded(std::uint64_t seed) {
  return GeneratorChoice(std::make_unique<SeededRng>(seed), false);
}

GeneratorChoice GeneratorChoice::scripted(std::vector<float> draws) {
  return GeneratorChoice(std::make_unique<ScriptedRng>(std::move(draws)), true);
}

// --out must name a file in a folder that exists, so that the turn never runs
// for a result that cannot be kept.
void checkOutFile(const std::string& file, const std::string& kind) {
  std::error_code error;
  // An existing folder is refused first, because its absolute path's parent_path would name the
  // folder above it, which exists.
  if (std::filesystem::is_directory(file, error))
    throw BadInput(file + ": is a folder, not a " + kind);
  // Made absolute so that a bare name such as "horse.rec" checks the current folder rather than an
  // empty parent path.
  const std::filesystem::path folder =
      std::filesystem::absolute(std::filesystem::path(file), error).parent_path();
  if (!std::filesystem::is_directory(folder, error))
    throw BadInput(file + ": its folder does not exist");
}

}  // namespace zekra::cli
