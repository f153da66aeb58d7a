/*
 * Flattens two ZekraRecords into ordered name/value lines and lists the lines that differ.
 * visitRecordFields feeds each field to a RecordLines visitor through the method for its kind.
 * group just runs its body, so nested fields land in the same flat list. recordDifference visits
 * both records with the same visitor and compares the two lists position by position.
 */
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "state/number.h"
#include "state/record_fields.h"
#include "state/zekra_record.h"

namespace zekra::testing {

// Every field of a record as "name = value" lines, in the record's order.
class RecordLines {
 public:
  void integer(const char* name, const Integer& value) { add(name, std::to_string(value)); }
  void real(const char* name, const double& value) {
    char text[40];
    // %.17g prints enough significant digits that two doubles that differ at all print
    // differently.
    std::snprintf(text, sizeof text, "%.17g", value);
    add(name, text);
  }
  void number(const char* name, const Number& value) {
    // The type name is prefixed, so equal-looking values held as different number types still
    // count as a difference.
    add(name, std::string(typeName(value.type())) + " " + plainText(value));
  }
  void text(const char* name, const std::string& value, TextKind) { add(name, value); }
  template <class Array>
  void integers(const char* name, const Array& values) {
    std::string text;
    for (const auto value : values) text += std::to_string(value) + " ";
    add(name, text);
  }
  template <class Rows>
  void integerRows(const char* name, const Rows& rows) {
    // Each row becomes a separate line under the same field name.
    for (const auto& row : rows) integers(name, row);
  }
  template <class Array>
  void texts(const char* name, const Array& values) {
    for (const auto& value : values) add(name, value);
  }
  template <class Body>
  void group(const char*, Body&& body) {
    body();
  }

  std::vector<std::pair<std::string, std::string>> lines;

 private:
  void add(const char* name, std::string value) { lines.emplace_back(name, std::move(value)); }
};

// The fields in which `actual` differs from `expected`, one line each, so a
// failing comparison of whole records names what went wrong.
inline std::string recordDifference(const ZekraRecord& actual, const ZekraRecord& expected) {
  RecordLines got, want;
  visitRecordFields(actual, got);
  visitRecordFields(expected, want);
  std::string difference;
  // Lines are paired by index, so the comparison relies on both visits emitting fields in the same
  // order; an empty result means every line matched.
  for (std::size_t i = 0; i < got.lines.size(); ++i) {
    if (got.lines[i] != want.lines[i]) {
      difference += got.lines[i].first + ": " + got.lines[i].second + ", expected " +
                    want.lines[i].second + "\n";
    }
  }
  return difference;
}

}  // namespace zekra::testing
