/*
 * Turns the picture names and colours found in templates into canonical keys, and records under
 * each key how large the picture is drawn. Add resolves aliases and colours and checks that the
 * drawing exists; AddAllIn applies it throughout a nested value, and Include merges one list into
 * another.
 */
#include "bake/picture_list.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {

// The palette is asked first, so a text is taken as a colour code only if the palette has no entry
// for it.
std::string HexColor(const Sources& sources, const Data& color) {
  const Data& named = sources.palette[color.Text()];
  const std::string& hex = (named ? named : color).Text();
  const bool shaped = hex.starts_with('#') && (hex.size() == 7 || hex.size() == 9) &&
                      hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!shaped) RaiseFault(fmt::format("'{}' is not a colour", hex));
  return hex;
}

engine::Color ColorOf(const Sources& sources, const Data& color) {
  // An absent colour is thus opaque white, and one without alpha is opaque. "#ff8000" has 7
  // characters, so 7 / 2 = 3 channels are read: 1, 128 / 255 and 0.
  float channels[] = {1, 1, 1, 1};
  if (color.Is(Data::Kind::Text)) {
    const std::string hex = HexColor(sources, color);
    for (size_t i = 0; i < hex.size() / 2; ++i) channels[i] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.f;
  } else if (color) {
    const auto items = color.Items();
    if (items.size() != 3 && items.size() != 4) RaiseFault("expected a colour, found " + color.Describe());
    std::ranges::transform(items, channels, &Data::Number);
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::string PictureList::Add(std::string_view name, const Data& color, Magnification size) {
  std::string key(name.substr(0, name.find('@')));
  Data paint = key.size() < name.size() ? Data::OfText(std::string(name.substr(key.size() + 1))) : color;
  // A colour in the name wins over one in the alias's target, which wins over `color`. If "hat"
  // stands for "props#hat@gold", then "hat@red" becomes "props#hat" in red. The target is not
  // looked up as an alias again.
  if (const auto alias = sources_->aliases.find(key); alias != sources_->aliases.end()) {
    const std::string& target = alias->second.content.Text();
    const bool ownColor = key.size() < name.size();
    key = target.substr(0, target.find('@'));
    if (!ownColor && key.size() < target.size()) paint = Data::OfText(target.substr(key.size() + 1));
  }

  const std::string file = key.substr(0, key.find('#'));
  const auto drawing = sources_->drawings.find(file);
  if (drawing == sources_->drawings.end()) RaiseFault(fmt::format("picture '{}': there is no {}.svg", name, file));
  if (file != key && !drawing->second.contains(key.substr(file.size() + 1))) {
    RaiseFault(fmt::format("picture '{}': {}.svg has no such part", name, file));
  }
  // Always the code and not the palette's name, so that both ways of writing a colour share one
  // entry.
  if (paint) key += "@" + HexColor(*sources_, paint);

  float& largest = size.onCanvas ? uses[key].canvasScale : uses[key].worldScale;
  // What rests at no size is there to be grown by code.
  largest = std::max(largest, size.scale > 0 ? size.scale : 1);
  return key;
}

Data PictureList::AddAllIn(const Data& value, const Data& color, Magnification size) {
  if (!value.Is(Data::Kind::Text)) {
    return MapValues(value, [&](const Data& inner) { return AddAllIn(inner, color, size); });
  }
  const std::string& text = value.Text();
  const std::string file = text.substr(0, text.find_first_of("#@"));
  // Text that names no drawing or alias is ordinary text and passes through unchanged.
  if (!sources_->drawings.contains(file) && !sources_->aliases.contains(file)) return value;
  const std::string key = Add(text, color, size);
  // A bare path may be meant as a template's or a sound's, and a picture is found by it too.
  return file == text && !color ? value : Data::OfText(key);
}

void PictureList::Include(const PictureList& other, const std::string& file) {
  for (const auto& [key, use] : other.uses) {
    Use& all = uses[key];
    // Merging keeps the larger scale, so that one rendering serves the uses of both lists.
    all.worldScale = std::max(all.worldScale, use.worldScale);
    all.canvasScale = std::max(all.canvasScale, use.canvasScale);
    // A screen comes first, because what a screen asks for is rendered more finely.
    if (all.wantedBy.empty() || (use.canvasScale > 0 && file.starts_with("assets/UI/"))) all.wantedBy = file;
  }
  previews.insert(other.previews.begin(), other.previews.end());
}

}  // namespace bake
