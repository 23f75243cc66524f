/*
 * Turns keys into picture handles through the store; an empty handle answers with an empty key and
 * a default box.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include "engine/assets/data.h"
#include "engine/core/fault.h"
#include "engine/render/picture_store.h"

namespace engine {

Sprite Sprite::Load(std::string_view key) {
  const Sprite sprite = Find(key);
  if (!sprite) RaiseFault(fmt::format("there is no picture '{}'", key));
  return sprite;
}

Sprite Sprite::Find(std::string_view key) { return Sprite(PictureStore::Find(key)); }

std::string_view Sprite::Key() const { return data_ ? PictureStore::KeyOf(*data_) : ""; }

Box Sprite::Bounds() const { return data_ ? data_->bounds : Box{}; }

void Read(const Data& data, Sprite& value) {
  // False data or empty text resets the value to an empty sprite, but text that names no picture
  // faults in `Load`.
  value = data && !data.Text().empty() ? Sprite::Load(data.Text()) : Sprite();
}

}  // namespace engine
