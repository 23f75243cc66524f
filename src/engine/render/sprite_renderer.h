#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows one picture with its pivot on the node.
class SpriteRenderer : public Drawable {
 public:
  bool flipX = false;
  Sprite sprite;

  SpriteRenderer() { drawsOnAnyThread_ = true; }

  Sprite* PictureSlot() override { return &sprite; }
  void Draw(DrawList& list) override;
  Box LocalBounds() const override;
};

}  // namespace engine
