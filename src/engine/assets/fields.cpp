/*
 * Converts baked values to the types of the fields they are meant for, one `Read` for each type,
 * with a fault for a value of the wrong shape. Some types accept a short form, such as one number
 * for both coordinates. Enum names go through a table, and node paths through the template's view.
 */
#include "engine/assets/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/assets/template.h"

namespace engine {
namespace {

Color ParseHexColor(const std::string& text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  // `from_chars` stops at the first character that is not a hex digit, so "#12x456" does not reach
  // the end and is refused.
  if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    RaiseFault(fmt::format("'{}' is not a colour", text));
  }
  // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff, which gives 1, about 0.5, 0 and
  // 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

float FloatOf(const Data& data) { return static_cast<float>(data.Number()); }

}  // namespace

void Read(const Data& data, bool& value) { value = data.Flag(); }

void Read(const Data& data, int& value) {
  value = ToInt(data.Number());
  // Comparing with the original number catches fractions: no int equals 2.5.
  if (value != data.Number()) RaiseFault("expected a whole number, found " + data.Describe());
}

void Read(const Data& data, float& value) { value = FloatOf(data); }

void Read(const Data& data, std::string& value) { value = data.Is(Data::Kind::Number) ? data.Describe() : data.Text(); }

void Read(const Data& data, Name& value) { value = Name::Of(data.Text()); }

void Read(const Data& data, Vec2& value) {
  // A single number serves for both, so 2 reads as {2, 2}.
  if (data.Is(Data::Kind::Number)) {
    value = {FloatOf(data), FloatOf(data)};
    return;
  }
  if (data.Items().size() != 2) RaiseFault("expected [x, y], found " + data.Describe());
  value = {FloatOf(data.Items()[0]), FloatOf(data.Items()[1])};
}

void Read(const Data& data, Color& value) {
  if (data.Is(Data::Kind::Text)) {
    // A palette entry is parsed in turn, so it must itself be '#' and hex digits.
    value = ParseHexColor(data.Text().starts_with('#') ? data.Text() : PaletteColor(data.Text()));
    return;
  }
  const auto items = data.Items();
  if (items.size() != 3 && items.size() != 4) RaiseFault("expected a colour, found " + data.Describe());
  // List items are taken as they are, not divided by 255, and a missing alpha is 1.
  value = {FloatOf(items[0]), FloatOf(items[1]), FloatOf(items[2]), items.size() == 4 ? FloatOf(items[3]) : 1};
}

void Read(const Data& data, SortingLayer& value) { value = SortingLayer(Name::Of(data.Text())); }

void Read(const Data& data, Layer& value) { value = Layer(Name::Of(data.Text())); }

void Read(const Data& data, LayerMask& value) {
  value = {};
  // A lone text is treated as a list of one, and null gives an empty mask.
  for (const Data& name : data.Is(Data::Kind::Text) ? std::span(&data, 1) : data.Items()) {
    value = value | LayerMask::Of(Layer(Name::Of(name.Text())));
  }
}

int ReadEnum(const Data& data, const EnumTable& table) {
  // A number is taken as the value itself, without asking the table.
  if (data.Is(Data::Kind::Number)) return ReadOr(data, 0);
  const auto value = table.ValueOf(data.Text());
  if (!value) RaiseFault(fmt::format("{} has no value '{}'", table.TypeName(), data.Text()));
  return *value;
}

int detail::TargetIndex(const Data& path, const TemplateView& view, const std::type_info& wanted) {
  const int index = view.NodeIndex(path.Text());
  // Any node will do when a `Node` is wanted; `Carries` is asked only about other types. A path
  // that leads nowhere has already raised its fault in `NodeIndex`.
  if (wanted != typeid(Node) && !view.Carries(index, wanted)) {
    RaiseFault(fmt::format("'{}' carries no {}", path.Text(), TypeName(wanted)));
  }
  return index;
}

}  // namespace engine
