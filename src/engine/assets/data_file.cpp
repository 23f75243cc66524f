/*
 * Writes a value as a run of numbered records and reads it back. The packer records the parts of a
 * value before the value itself and reuses the number of a record it has already written. The
 * unpacker rebuilds values in the same order and finds each part by its number, so equal parts
 * come back shared. Its reads go through checks that raise a fault.
 */
#include "engine/assets/data_file.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "engine/core/fault.h"

namespace engine {
namespace {

// After the signature come the count of values and then each value: its kind and its content, in which other values
// appear by their number. Number 0 is nothing, a value follows those that it holds, and the last is the whole.
constexpr std::string_view kSignature = "Quillmere data 1\n";

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes the
// bytes 0xAC and 0x02. The cast drops the bits above the lowest eight.
void Append(std::string& bytes, uint64_t number) {
  for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
  bytes += static_cast<char>(number);
}

class Packer {
 public:
  std::string Pack(const Data& data) {
    Add(data);
    std::string bytes(kSignature);
    // The count is known only after `Add` has run, so the records are gathered apart and joined on
    // behind it.
    Append(bytes, byRecord_.size());
    return bytes + records_;
  }

 private:
  size_t Add(const Data& data) {
    if (!data) return 0;
    // A shared value is walked once; later meetings cost one lookup by address.
    if (const auto known = byIdentity_.find(data.Identity()); known != byIdentity_.end()) return known->second;
    // `RecordOf` adds the parts first, so they get lower numbers than this value, as `Earlier`
    // requires.
    return byIdentity_[data.Identity()] = Store(RecordOf(data));
  }

  // Equal parts have equal numbers, so equal values have equal records and comparing bytes is
  // enough. Numbers start at 1, because 0 means nothing.
  size_t Store(const std::string& record) {
    const auto [place, added] = byRecord_.try_emplace(record, byRecord_.size() + 1);
    if (added) records_ += record;
    return place->second;
  }

  static std::string TextRecord(const std::string& text) {
    std::string record(1, static_cast<char>(Data::Kind::Text));
    Append(record, text.size());
    return record + text;
  }

  std::string RecordOf(const Data& data) {
    std::string record(1, static_cast<char>(data.GetKind()));
    switch (data.GetKind()) {
      case Data::Kind::Null: break;
      case Data::Kind::Flag: Append(record, data.Flag()); break;
      // The bits are stored, not a rendering, so the number comes back exactly.
      case Data::Kind::Number: Append(record, std::bit_cast<uint64_t>(data.Number())); break;
      case Data::Kind::Text: return TextRecord(data.Text());
      case Data::Kind::List:
        Append(record, data.Items().size());
        for (const Data& item : data.Items()) Append(record, Add(item));
        break;
      case Data::Kind::Map:
        Append(record, data.Entries().size());
        for (const auto& [key, value] : data.Entries()) {
          // A key is recorded like a text value and shares its number with an equal one.
          Append(record, Store(TextRecord(key)));
          Append(record, Add(value));
        }
        break;
    }
    return record;
  }

  std::unordered_map<const void*, size_t> byIdentity_;
  std::unordered_map<std::string, size_t> byRecord_;
  std::string records_;
};

class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : rest_(bytes) {}

  Data Unpack() {
    Require(Take(kSignature.size()) == kSignature);
    for (size_t count = Count(); count > 0; --count) values_.push_back(Value());
    // With a count of 0 this is the null that `values_` starts with, which is how packed nothing
    // comes back.
    return values_.back();
  }

 private:
  static void Require(bool sound) {
    if (!sound) RaiseFault("the baked data is damaged");
  }

  std::string_view Take(size_t size) {
    Require(size <= rest_.size());
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  uint64_t Number() {
    uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      // Ten bytes, at shifts 0 to 63, can hold 64 bits. An eleventh would shift by 70, which is
      // undefined.
      Require(shift < 64);
      const auto byte = static_cast<uint8_t>(Take(1)[0]);
      number |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return number;
    }
  }

  size_t Count() {
    const uint64_t count = Number();
    // Each item takes at least one byte, so a count above the bytes left is refused before room is
    // made for it.
    Require(count <= rest_.size());
    return count;
  }

  // Only values already read can be named, so no value can contain itself.
  const Data& Earlier() {
    const uint64_t number = Number();
    Require(number < values_.size());
    return values_[number];
  }

  Data Value() {
    const auto kind = static_cast<Data::Kind>(Number());
    if (kind == Data::Kind::Flag) return Data::OfFlag(Number());
    if (kind == Data::Kind::Number) return Data::OfNumber(std::bit_cast<double>(Number()));
    if (kind == Data::Kind::Text) return Data::OfText(std::string(Take(Count())));
    if (kind == Data::Kind::List) {
      std::vector<Data> items(Count());
      for (Data& item : items) item = Earlier();
      return Data::OfList(std::move(items));
    }
    // This refuses unknown kinds, and also Null, which has number 0 and no record.
    Require(kind == Data::Kind::Map);
    std::vector<Data::Entry> entries(Count());
    for (auto& [key, value] : entries) {
      key = Earlier().Text();
      value = Earlier();
    }
    return Data::OfMap(std::move(entries));
  }

  std::string_view rest_;
  // The null at index 0 makes record n land at index n.
  std::vector<Data> values_{Data()};
};

}  // namespace

std::string PackData(const Data& data) { return Packer().Pack(data); }

Data UnpackData(std::string_view bytes) { return Unpacker(bytes).Unpack(); }

}  // namespace engine
