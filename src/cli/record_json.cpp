/*
 * Converts a ZekraRecord to and from ordered JSON by handing visitRecordFields either a writer or
 * a reader, each with one typed method per kind of field. JsonWriter assigns each value under its
 * name and switches into a nested object for each group. JsonReader looks each name up and checks
 * its shape and range. It also notes which keys it used, so that finish can refuse any key that no
 * field consumed. Error messages name the failing key as a dotted path with indices, such as
 * `a.b[2][1]`.
 */
#include "cli/record_json.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "cli/json_numbers.h"
#include "state/record_fields.h"
#include "state/text_codec.h"
#include "state/text_fitting.h"

namespace zekra::cli {

namespace {

using Json = nlohmann::ordered_json;

// Writes each visited field into the object current_ points at; keys come out in visit order
// because the target is an ordered_json.
class JsonWriter {
 public:
  explicit JsonWriter(Json& root) : current_(&root) {}

  void integer(const char* name, const Integer& value) { (*current_)[name] = value; }
  void real(const char* name, const double& value) { (*current_)[name] = realToJson(value); }
  void number(const char* name, const Number& value) { (*current_)[name] = numberToJson(value); }
  void text(const char* name, const std::string& value, TextKind) { (*current_)[name] = value; }

  template <std::size_t N>
  void integers(const char* name, const std::array<Integer, N>& values) {
    (*current_)[name] = values;
  }

  template <std::size_t C, std::size_t R>
  void integerRows(const char* name, const std::array<std::array<Integer, C>, R>& rows) {
    (*current_)[name] = rows;
  }

  template <std::size_t N>
  void texts(const char* name, const std::array<std::string, N>& values) {
    (*current_)[name] = values;
  }

  template <class Body>
  void group(const char* name, Body&& body) {
    // current_ is swapped for the new nested object while body runs, so the fields visited inside
    // it land there, and then it is restored for the fields that follow.
    Json* outer = current_;
    (*outer)[name] = Json::object();
    current_ = &(*outer)[name];
    body();
    current_ = outer;
  }

 private:
  Json* current_;
};

class JsonReader {
 public:
  // The root must be an object, and its path prefix is empty, so top-level messages name the key
  // alone.
  explicit JsonReader(const Json& root) { enter(root, ""); }

  void integer(const char* name, Integer& value) { value = integerFrom(field(name), path(name)); }

  void real(const char* name, double& value) { value = realFrom(field(name), path(name)); }

  void number(const char* name, Number& value) { value = numberFrom(field(name), path(name)); }

  void text(const char* name, std::string& value, TextKind) {
    value = textFrom(field(name), path(name));
  }

  template <std::size_t N>
  void integers(const char* name, std::array<Integer, N>& values) {
    // The array must have exactly N elements, and each element's error carries its index, e.g.
    // `name[3]`.
    const Json& array = arrayOf(field(name), path(name), N);
    for (std::size_t i = 0; i < N; ++i) values[i] = integerFrom(array[i], indexed(path(name), i));
  }

  template <std::size_t C, std::size_t R>
  void integerRows(const char* name, std::array<std::array<Integer, C>, R>& rows) {
    // Checked outer then inner: exactly R rows, each of exactly C integers; a bad cell at row 1,
    // column 4 is reported as `name[1][4]`.
    const Json& array = arrayOf(field(name), path(name), R);
    for (std::size_t r = 0; r < R; ++r) {
      const std::string rowPath = indexed(path(name), r);
      const Json& row = arrayOf(array[r], rowPath, C);
      for (std::size_t c = 0; c < C; ++c) rows[r][c] = integerFrom(row[c], indexed(rowPath, c));
    }
  }

  template <std::size_t N>
  void texts(const char* name, std::array<std::string, N>& values) {
    const Json& array = arrayOf(field(name), path(name), N);
    for (std::size_t i = 0; i < N; ++i) values[i] = textFrom(array[i], indexed(path(name), i));
  }

  template <class Body>
  void group(const char* name, Body&& body) {
    const Json& nested = field(name);
    // The enclosing scope, with its own seen set, is set aside and restored once finish has
    // checked the nested object for stray keys.
    Scope outer = scope_;
    enter(nested, path(name));
    body();
    finish();
    scope_ = outer;
  }

  // Every key of the current object was a field.
  void finish() {
    // Fails on the first key that no field() call marked as seen; runs for each group and once
    // more for the root in recordFromJson.
    for (const auto& item : scope_.object->items()) {
      if (scope_.seen.count(item.key()) == 0)
        fail(path(item.key().c_str()), "is not a field of the record");
    }
  }

 private:
  struct Scope {
    const Json* object = nullptr;
    std::string prefix;
    std::set<std::string> seen;
  };

  // An empty path, meaning the root object itself, leaves the message bare; otherwise the quoted
  // path comes first.
  [[noreturn]] static void fail(const std::string& where, const std::string& what) {
    throw RecordJsonError(where.empty() ? what : "'" + where + "' " + what);
  }

  void enter(const Json& object, std::string prefix) {
    if (!object.is_object()) fail(prefix, "must be a JSON object");
    scope_ = Scope{&object, std::move(prefix), {}};
  }

  std::string path(const char* name) const {
    return scope_.prefix.empty() ? name : scope_.prefix + "." + name;
  }

  static std::string indexed(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
  }

  const Json& field(const char* name) {
    const auto found = scope_.object->find(name);
    if (found == scope_.object->end()) fail(path(name), "is missing");
    // Marking the key as seen is what lets finish tell record fields from stray keys.
    scope_.seen.insert(name);
    return *found;
  }

  static const Json& arrayOf(const Json& value, const std::string& where, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
      fail(where, "must be an array of " + std::to_string(size));
    }
    return value;
  }

  template <class T>
  static T wholeFrom(const Json& value, const std::string& where, const char* kind) {
    // T's bounds are widened to long long and printed in every range message; for Long
    // (std::int32_t) the suffix is " (-2147483648..2147483647)".
    const long long low = std::numeric_limits<T>::min();
    const long long high = std::numeric_limits<T>::max();
    const std::string range = " (" + std::to_string(low) + ".." + std::to_string(high) + ")";
    // Unsigned JSON numbers are compared as unsigned long long, so a value above the long long
    // range is still caught; only the upper bound can fail on this branch.
    if (value.is_number_unsigned()) {
      const auto whole = value.get<unsigned long long>();
      if (whole > static_cast<unsigned long long>(high))
        fail(where, "is out of range for " + std::string(kind) + range);
      return static_cast<T>(whole);
    }
    // A floating-point JSON number such as 3.0 is refused rather than truncated.
    if (!value.is_number_integer()) fail(where, "must be a whole number" + range);
    const auto whole = value.get<long long>();
    if (whole < low || whole > high)
      fail(where, "is out of range for " + std::string(kind) + range);
    return static_cast<T>(whole);
  }

  static Integer integerFrom(const Json& value, const std::string& where) {
    return wholeFrom<Integer>(value, where, "an Integer");
  }

  static double realFrom(const Json& value, const std::string& where) {
    double real = 0.0;
    if (!realFromJson(value, real)) {
      fail(where, "must be a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    return real;
  }

  static float singleFrom(const Json& value, const std::string& where) {
    // Non-finite values pass through to the cast; a finite value beyond the largest float, e.g.
    // 1e39, is refused rather than becoming infinity.
    const double real = realFrom(value, where);
    if (std::isfinite(real) &&
        std::fabs(real) > static_cast<double>(std::numeric_limits<float>::max())) {
      fail(where, "is out of range for a Single");
    }
    return static_cast<float>(real);
  }

  static Number numberFrom(const Json& value, const std::string& where) {
    // JSON null is an empty Number, matching numberToJson's output for Type::Empty.
    if (value.is_null()) return Number();
    if (!value.is_object() || value.size() != 2 || !value.contains("type") ||
        !value.contains("value")) {
      fail(where, "must be null or an object with exactly \"type\" and \"value\"");
    }
    const Json& type = value["type"];
    const Json& content = value["value"];
    const std::string valuePath = where + ".value";
    // The tag is compared as a JSON value, so a tag that is not a string matches none of the four
    // and falls through to the failure below.
    if (type == "Integer") return Number::ofInteger(integerFrom(content, valuePath));
    if (type == "Long")
      return Number::ofLong(wholeFrom<std::int32_t>(content, valuePath, "a Long"));
    if (type == "Single") return Number::ofSingle(singleFrom(content, valuePath));
    if (type == "Double") return Number::ofDouble(realFrom(content, valuePath));
    fail(where + ".type", "must be \"Integer\", \"Long\", \"Single\" or \"Double\"");
  }

  static std::string textFrom(const Json& value, const std::string& where) {
    if (!value.is_string()) fail(where, "must be a string");
    const auto& text = value.get_ref<const std::string&>();
    // The limit applies to the CP932 encoding, not to the UTF-8 length; a kanji that takes 3 bytes
    // in UTF-8 takes 2 in CP932.
    if (!cp932CanHold(text)) fail(where, "holds a character that CP932 cannot hold");
    if (encodeCp932(text).size() > kMaxRecordTextBytes) {
      fail(where, "is longer than a record file can hold (" + std::to_string(kMaxRecordTextBytes) +
                      " bytes)");
    }
    return text;
  }

  Scope scope_;
};

}  // namespace

Json numberToJson(const Number& number) {
  Json value;
  switch (number.type()) {
    case Number::Type::Empty: return nullptr;
    case Number::Type::Integer: value = number.integerValue(); break;
    case Number::Type::Long: value = number.longValue(); break;
    // Singles go through singleToJson, so they print in single precision rather than as the
    // widened double.
    case Number::Type::Single: value = singleToJson(number.singleValue()); break;
    case Number::Type::Double: value = realToJson(number.doubleValue()); break;
  }
  Json object = Json::object();
  object["type"] = typeName(number.type());
  object["value"] = std::move(value);
  return object;
}

Json recordToJson(const ZekraRecord& record) {
  Json json = Json::object();
  JsonWriter writer(json);
  visitRecordFields(record, writer);
  return json;
}

// The reader's constructor refuses a root that is not an object; finish after the visit catches
// stray top-level keys, and each group has already checked its own.
ZekraRecord recordFromJson(const Json& json) {
  ZekraRecord record;
  JsonReader reader(json);
  visitRecordFields(record, reader);
  reader.finish();
  return record;
}

}  // namespace zekra::cli
