#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Data;
struct SpriteData;

/// A baked picture. A cheap handle, good for the whole process; an empty one draws nothing.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteData* data) : data_(data) {}
  /// By resource path, or by the key that the baker put into a template. A fault if there is none.
  static Sprite Load(std::string_view key);
  /// Empty if there is none.
  static Sprite Find(std::string_view key);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string_view Key() const;
  /// Its extent about its pivot in world units, y up.
  Box Bounds() const;
  /// Its size on a canvas: one canvas unit to one unit of its drawing.
  Vec2 NativeSize() const { return Bounds().Size() * 100; }
  const SpriteData* Baked() const { return data_; }

 private:
  const SpriteData* data_ = nullptr;
};

void Read(const Data& data, Sprite& value);

}  // namespace engine
