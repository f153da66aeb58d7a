/*
 * Converts a ZekraRecord to and from the record file's bytes. encodeRecord and the decoders hand a
 * RecordWriter or RecordReader to visitRecordFields, which calls the visitor's field methods. The
 * writer appends bytes and the reader takes them back in that same order, so the two visitors must
 * agree field by field. The reader never throws. Once a read runs short or meets an unknown Number
 * code it latches damaged_, and every later field keeps its default. decodeWholeRecord turns that
 * flag into an empty result.
 */
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "state/record_fields.h"
#include "state/record_file.h"
#include "state/text_codec.h"
#include "state/text_fitting.h"

namespace zekra {

namespace {

// put and take copy host bytes with memcpy, so the file's byte order is the host's. This assertion
// holds that order to little-endian.
static_assert(std::endian::native == std::endian::little,
              "the record file is little-endian and is copied byte for byte");

class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void integer(const char*, const Integer& value) { put(value); }
  void real(const char*, const double& value) { put(value); }

  // A Number is its 2-byte code followed by 0 bytes for Empty, 2 for Integer, 4 for Long or
  // Single, and 8 for Double.
  void number(const char*, const Number& value) {
    put(static_cast<std::uint16_t>(value.type()));
    switch (value.type()) {
      case Number::Type::Empty: break;
      case Number::Type::Integer: put(value.integerValue()); break;
      case Number::Type::Long: put(value.longValue()); break;
      case Number::Type::Single: put(value.singleValue()); break;
      case Number::Type::Double: put(value.doubleValue()); break;
    }
  }

  void text(const char*, const std::string& value, TextKind kind) {
    // The length prefix counts the bytes after encoding and fitting, not the characters.
    const std::string bytes = fitRecordText(encodeCp932(value), kind);
    put(static_cast<std::uint16_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }

  template <std::size_t N>
  void integers(const char* name, const std::array<Integer, N>& values) {
    for (const Integer& value : values) integer(name, value);
  }

  template <std::size_t C, std::size_t R>
  void integerRows(const char* name, const std::array<std::array<Integer, C>, R>& rows) {
    for (const auto& row : rows) integers(name, row);
  }

  template <std::size_t N>
  void texts(const char* name, const std::array<std::string, N>& values) {
    for (const std::string& value : values) text(name, value, TextKind::Plain);
  }

  template <class Body>
  void group(const char*, Body&& body) {
    body();
  }

 private:
  template <class T>
  void put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
  }

  std::vector<std::uint8_t>& bytes_;
};

// Once the bytes run out or turn out damaged, every later field is left at
// its zero/empty value.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Every field came from the bytes: none ran past their end or was damaged.
  bool readWhole() const { return !damaged_; }

  void integer(const char*, Integer& value) { take(value); }
  void real(const char*, double& value) { take(value); }

  // Empty resets the field. If a value is cut short the field keeps its old value, because
  // readValue assigns only after a successful take.
  void number(const char*, Number& value) {
    std::uint16_t code = 0;
    if (!take(code)) return;
    switch (static_cast<Number::Type>(code)) {
      case Number::Type::Empty: value = Number(); return;
      case Number::Type::Integer: readValue<Integer>(value, Number::ofInteger); return;
      case Number::Type::Long: readValue<std::int32_t>(value, Number::ofLong); return;
      case Number::Type::Single: readValue<float>(value, Number::ofSingle); return;
      case Number::Type::Double: readValue<double>(value, Number::ofDouble); return;
    }
    damaged_ = true;
  }

  void text(const char*, std::string& value, TextKind) {
    std::uint16_t length = 0;
    if (!take(length)) return;
    // position_ never passes the end, so bytes_.size() - position_ cannot underflow. A length too
    // long for the remaining bytes marks the record as damaged.
    if (length > bytes_.size() - position_) {
      damaged_ = true;
      return;
    }
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + position_);
    value = decodeCp932(std::string_view(start, length));
    // The position advances by the raw byte length, whatever length the decoded text has.
    position_ += length;
  }

  template <std::size_t N>
  void integers(const char* name, std::array<Integer, N>& values) {
    for (Integer& value : values) integer(name, value);
  }

  template <std::size_t C, std::size_t R>
  void integerRows(const char* name, std::array<std::array<Integer, C>, R>& rows) {
    for (auto& row : rows) integers(name, row);
  }

  template <std::size_t N>
  void texts(const char* name, std::array<std::string, N>& values) {
    for (std::string& value : values) text(name, value, TextKind::Plain);
  }

  template <class Body>
  void group(const char*, Body&& body) {
    body();
  }

 private:
  template <class T>
  bool take(T& value) {
    // Once damaged_ is set every later take fails, even with bytes left. No field is ever read
    // from the bytes that follow the damage.
    if (damaged_ || sizeof(T) > bytes_.size() - position_) {
      damaged_ = true;
      return false;
    }
    std::memcpy(&value, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return true;
  }

  template <class T, class Make>
  void readValue(Number& number, Make make) {
    T raw{};
    if (take(raw)) number = make(raw);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool damaged_ = false;
};

}  // namespace

std::vector<std::uint8_t> encodeRecord(const ZekraRecord& record) {
  std::vector<std::uint8_t> bytes;
  // The reservation is only a capacity hint: longer texts still grow the vector.
  bytes.reserve(512 + record.TrainingLog.size() + record.RaceLog.size());
  RecordWriter writer(bytes);
  visitRecordFields(record, writer);
  return bytes;
}

// Any field the reader could not fill keeps ZekraRecord's default value.
ZekraRecord decodeRecord(std::span<const std::uint8_t> bytes) {
  ZekraRecord record;
  RecordReader reader(bytes);
  visitRecordFields(record, reader);
  return record;
}

std::optional<ZekraRecord> decodeWholeRecord(std::span<const std::uint8_t> bytes) {
  ZekraRecord record;
  RecordReader reader(bytes);
  visitRecordFields(record, reader);
  if (!reader.readWhole()) return std::nullopt;
  return record;
}

}  // namespace zekra
