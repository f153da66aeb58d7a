/*
 * Implements Number's arithmetic, comparisons and decimal text. Every +, - and * goes through
 * arithmetic(), which picks the result type with resultType. Whole types are computed in 64-bit
 * and narrowed back through wholeResult, Single is computed in float, and anything else in double.
 * Division takes its own path and gives Single or Double, never a whole type. realText builds the
 * Single and Double text that plainText and Str share, and NumberShown reads such text back as a
 * double.
 */
#include "state/number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zekra {

namespace {

using Type = Number::Type;

// Only typed codes reach the rank comparison in resultType, because Empty is handled before it.
int rank(Type type) {
  switch (type) {
    case Type::Empty: return 0;
    case Type::Integer: return 1;
    case Type::Long: return 2;
    case Type::Single: return 3;
    case Type::Double: return 4;
  }
  return 0;
}

// Two empties give Integer, so empty + empty is Integer 0. Long with Single is the one pair that
// skips the rank rule and gives Double. Otherwise the higher rank wins, so Integer with Long gives
// Long.
Type resultType(Type a, Type b) {
  if (a == Type::Empty && b == Type::Empty) return Type::Integer;
  if (a == Type::Empty) return b;
  if (b == Type::Empty) return a;
  if ((a == Type::Long && b == Type::Single) || (a == Type::Single && b == Type::Long)) {
    return Type::Double;
  }
  return rank(a) >= rank(b) ? a : b;
}

// A whole result in the given type, widened when it does not fit.
Number wholeResult(Type type, long long value) {
  // Integer is kept only when it was asked for and the value fits. Anything else becomes Long
  // within 32 bits and Double beyond, so a Long result never shrinks back to Integer. Example:
  // Integer 30000 + 30000 = 60000 becomes Long, and Long 2000000000 * 2 becomes Double.
  if (type == Type::Integer && value >= std::numeric_limits<Integer>::min() &&
      value <= std::numeric_limits<Integer>::max()) {
    return Number::ofInteger(static_cast<Integer>(value));
  }
  if (value >= std::numeric_limits<std::int32_t>::min() &&
      value <= std::numeric_limits<std::int32_t>::max()) {
    return Number::ofLong(static_cast<std::int32_t>(value));
  }
  return Number::ofDouble(static_cast<double>(value));
}

// Reached only for Integer or Long results, so an Empty operand reads 0 through the default
// branch.
long long wholeValue(const Number& n) {
  switch (n.type()) {
    case Type::Integer: return n.integerValue();
    case Type::Long: return n.longValue();
    default: return 0;
  }
}

// Reached only for Single results, so an Empty operand is the only one that reads 0.0F through the
// default.
float singleOf(const Number& n) {
  switch (n.type()) {
    case Type::Integer: return static_cast<float>(n.integerValue());
    case Type::Single: return n.singleValue();
    default: return 0.0F;  // Long never meets Single in single precision
  }
}

enum class Operation { Add, Subtract, Multiply };

template <class T>
T apply(Operation operation, T a, T b) {
  switch (operation) {
    case Operation::Add: return a + b;
    case Operation::Subtract: return a - b;
    case Operation::Multiply: return a * b;
  }
  return T{};
}

Number arithmetic(Operation operation, const Number& a, const Number& b) {
  const Type type = resultType(a.type(), b.type());
  switch (type) {
    case Type::Integer:
    case Type::Long:
      // Two 32-bit operands never overflow 64-bit arithmetic.
      return wholeResult(type, apply(operation, wholeValue(a), wholeValue(b)));
    case Type::Single: return Number::ofSingle(apply(operation, singleOf(a), singleOf(b)));
    // The Double case: every operand is widened through value(), which holds Integer, Long and
    // Single values exactly.
    default: return Number::ofDouble(apply(operation, a.value(), b.value()));
  }
}

// Formats a real with at most `digits` significant digits, without trailing
// zeros, in plain decimal notation while the exponent stays within the
// digits (and down to 1E-4), otherwise as mantissa and exponent ("1.5E+20").
std::string realText(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  if (x == 0.0) return "0";
  char buffer[64];
  // snprintf does the rounding to `digits` significant digits, and its exponent decides where the
  // point goes. Example: 1234.5 with 15 digits prints "1.23450000000000e+03", giving exponent 3
  // and significant digits "12345" after trimming, so the text is "1234.5".
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
  std::string scientific = buffer;
  const auto e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));
  std::string mantissa = scientific.substr(0, e);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.erase(0, 1);
  std::string significant;
  for (char c : mantissa) {
    if (c != '.') significant += c;
  }
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();

  std::string text;
  // Example: 1.5e20 with 15 digits has exponent 20, which is 15 or more, so it prints "1.5E+20".
  // 0.00012 has exponent -4 and stays plain.
  if (exponent >= digits || exponent < -4) {
    text = significant.substr(0, 1);
    if (significant.size() > 1) text += "." + significant.substr(1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    text += exponentText;
  } else if (exponent < 0) {
    // Exponent -4 gives three zeros after the point: "0." + "000" + "12" is "0.00012".
    const auto leadingZeros = static_cast<std::size_t>(-(exponent + 1));
    text = "0." + std::string(leadingZeros, '0') + significant;
  } else {
    const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // Example: 1200 with 7 digits has significant "12" and 4 whole digits, so it is padded to
    // "1200".
    if (significant.size() <= wholeDigits) {
      text = significant + std::string(wholeDigits - significant.size(), '0');
    } else {
      text = significant.substr(0, wholeDigits) + "." + significant.substr(wholeDigits);
    }
  }
  return negative ? "-" + text : text;
}

}  // namespace

// The other value fields stay zero. Only the field that matches type_ is ever read.
Number Number::ofInteger(Integer value) {
  Number n;
  n.type_ = Type::Integer;
  n.integer_ = value;
  return n;
}

Number Number::ofLong(std::int32_t value) {
  Number n;
  n.type_ = Type::Long;
  n.long_ = value;
  return n;
}

Number Number::ofSingle(float value) {
  Number n;
  n.type_ = Type::Single;
  n.single_ = value;
  return n;
}

Number Number::ofDouble(double value) {
  Number n;
  n.type_ = Type::Double;
  n.double_ = value;
  return n;
}

// Starting from Integer lets wholeResult choose the narrowest type: 40000 becomes Long and 5 stays
// Integer.
Number Number::ofWhole(long long value) { return wholeResult(Type::Integer, value); }

double Number::value() const {
  switch (type_) {
    case Type::Empty: return 0.0;
    case Type::Integer: return integer_;
    case Type::Long: return long_;
    case Type::Single: return static_cast<double>(single_);
    case Type::Double: return double_;
  }
  return 0.0;
}

Number operator+(const Number& a, const Number& b) { return arithmetic(Operation::Add, a, b); }
Number operator-(const Number& a, const Number& b) { return arithmetic(Operation::Subtract, a, b); }
Number operator*(const Number& a, const Number& b) { return arithmetic(Operation::Multiply, a, b); }

Number operator/(const Number& a, const Number& b) {
  // The zero test uses value(), so an empty divisor also throws.
  if (b.value() == 0.0) throw std::domain_error("division by zero");
  // The result stays Single only when resultType gives Single. Integer 7 / Integer 2 is Double
  // 3.5.
  if (resultType(a.type(), b.type()) == Type::Single) {
    return Number::ofSingle(singleOf(a) / singleOf(b));
  }
  return Number::ofDouble(a.value() / b.value());
}

// Negation is 0 - x, so it widens like subtraction. Integer -32768 negates to Long 32768, and an
// empty negates to Integer 0.
Number Number::operator-() const { return Number::ofInteger(0) - *this; }

// Compares by type as well as value: Integer 1 and Long 1 are unequal here, unlike the double
// overload.
bool operator==(const Number& a, const Number& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Type::Empty: return true;
    case Type::Integer: return a.integerValue() == b.integerValue();
    case Type::Long: return a.longValue() == b.longValue();
    case Type::Single: return a.singleValue() == b.singleValue();
    case Type::Double: return a.doubleValue() == b.doubleValue();
  }
  return false;
}

const char* typeName(Number::Type type) {
  switch (type) {
    case Type::Empty: return "Empty";
    case Type::Integer: return "Integer";
    case Type::Long: return "Long";
    case Type::Single: return "Single";
    case Type::Double: return "Double";
  }
  return "Empty";
}

std::string plainText(const Number& number) {
  switch (number.type()) {
    case Type::Empty: return "";
    case Type::Integer: return std::to_string(number.integerValue());
    case Type::Long: return std::to_string(number.longValue());
    case Type::Single: return realText(static_cast<double>(number.singleValue()), 7);
    case Type::Double: return realText(number.doubleValue(), 15);
  }
  return "";
}

std::string Str(const Number& number) {
  const std::string text = number.isEmpty() ? "0" : plainText(number);
  // text is never empty here, because an empty Number was already replaced by "0".
  return text.front() == '-' ? text : " " + text;
}

std::string Str(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// Example: "  -12.5kg" skips 2 blanks, and the scan stops at 'k', so "-12.5" parses to -12.5. A
// leading '+' is stepped over because from_chars does not accept it. When nothing parses, such as
// " abc", value stays 0.
double NumberShown(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  std::size_t end = start;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.')) {
    ++end;
  }
  const bool plus = start < text.size() && text[start] == '+';
  double value = 0;
  const char* first = text.data() + start + (plus ? 1 : 0);
  std::from_chars(first, text.data() + end, value);
  return value;
}

}  // namespace zekra
