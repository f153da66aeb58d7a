/*
 * Converts reals to and from the tool's JSON form, and prints JSON with shortest round-trip reals.
 * realToJson and realFromJson map NaN and the infinities to and from fixed strings. dumpShortest
 * walks the tree itself and copies the library's layout. Only reals are printed through
 * std::to_chars; keys and other scalars go through the library's own dump.
 */
#include "cli/json_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zekra::cli {

nlohmann::ordered_json realToJson(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

// The double nearest the float's shortest decimal form prints as that form.
nlohmann::ordered_json singleToJson(float value) {
  // Non-finite values skip to_chars and take realToJson's strings.
  if (!std::isfinite(value)) return realToJson(static_cast<double>(value));
  char buffer[32];
  // to_chars on a float gives the fewest digits that read back as the same float, so 0.1F gives
  // "0.1". Parsing that as a double gives the double nearest 0.1, which prints as 0.1 rather than
  // 0.100000001490116.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double shortest = 0.0;
  std::from_chars(buffer, end, shortest);
  return shortest;
}

namespace {

using Json = nlohmann::ordered_json;

std::string scalarText(const Json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendReal(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += "null";  // as the library writes them
    return;
  }
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  text += digits;
  // to_chars writes a whole value such as 2.0 as "2", so ".0" is added to keep it a JSON real.
  // Text such as "0.5" or "1e+20" is left as it is.
  if (digits.find_first_of(".e") == std::string_view::npos) text += ".0";
}

void dumpInto(std::string& text, const Json& json, int indent, int depth) {
  // With a negative indent everything stays on one line, as with dump(-1). Otherwise each item
  // starts a new line indented by indent times its depth.
  const auto newLine = [&text, indent](int level) {
    if (indent < 0) return;
    text += '\n';
    text.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
  };
  if (json.is_object() || json.is_array()) {
    const bool object = json.is_object();
    if (json.empty()) {
      text += object ? "{}" : "[]";
      return;
    }
    text += object ? '{' : '[';
    bool first = true;
    for (const auto& item : json.items()) {
      if (!first) text += ',';
      first = false;
      newLine(depth + 1);
      if (object) {
        // The key is wrapped in a one-string Json so it gets the library's escaping and
        // invalid-byte replacement.
        text += scalarText(Json(item.key()));
        text += indent < 0 ? ":" : ": ";
      }
      dumpInto(text, item.value(), indent, depth + 1);
    }
    newLine(depth);
    text += object ? '}' : ']';
  } else if (json.is_number_float()) {
    appendReal(text, json.get<double>());
  } else {
    text += scalarText(json);
  }
}

}  // namespace

std::string dumpShortest(const nlohmann::ordered_json& json, int indent) {
  std::string text;
  dumpInto(text, json, indent, 0);
  return text;
}

bool realFromJson(const nlohmann::ordered_json& json, double& value) {
  // Any JSON number, integer or real, is taken as it is. Among strings, only the three exact words
  // are accepted.
  if (json.is_number()) {
    value = json.get<double>();
    return true;
  }
  if (!json.is_string()) return false;
  const auto& word = json.get_ref<const std::string&>();
  if (word == "NaN") {
    value = std::numeric_limits<double>::quiet_NaN();
  } else if (word == "Infinity") {
    value = std::numeric_limits<double>::infinity();
  } else if (word == "-Infinity") {
    value = -std::numeric_limits<double>::infinity();
  } else {
    return false;
  }
  return true;
}

}  // namespace zekra::cli
