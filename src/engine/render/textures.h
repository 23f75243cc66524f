#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <vector>

#include "engine/render/frame.h"

namespace engine {

struct SpriteData;

/// The texture unit of each of the shader's samplers.
enum class Unit { Atlas, Places, Large, Glyphs, Shapes, Layer };

/// Owns a GL texture that belongs on one unit. Internal to the renderer, as is all of this file.
class Texture {
 public:
  Texture() = default;
  /// It is left bound. The atlas's unit takes an array of `layers`.
  Texture(Unit unit, GLenum format, int width, int height, int levels = 1, int layers = 1);
  Texture(Texture&& other) noexcept { *this = std::move(other); }
  Texture& operator=(Texture&& other) noexcept;
  ~Texture();

  void Bind() const;
  GLuint Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  GLenum Target() const { return unit_ == Unit::Atlas ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

  GLuint id_ = 0;
  Unit unit_ = Unit::Large;
  int width_ = 0, height_ = 0;
};

/// The pages that all but the large pictures are drawn from, in one draw call. A picture is put on them when it is
/// first seen, so memory goes only to what is in use; when they are full they start afresh.
class Atlas {
 public:
  Atlas();
  /// Makes sure that it holds all that the frame needs.
  void Prepare(const Frame& frame);

 private:
  /// A row of cells. Pages count as stacked, so `y` also tells the page.
  struct Shelf {
    int y, height, filled;
  };

  bool AddAll(const Frame& frame);
  bool Add(const SpriteData& picture);
  Shelf* ShelfFor(int width, int height);
  void Clear();
  void SetPageCount(int count);

  Texture pages_, places_;
  int pageCount_ = 0, filledHeight_ = 0;
  std::vector<Shelf> shelves_;
  std::vector<bool> held_;
};

/// The textures of backgrounds and other large pictures, dropped once they are out of use.
class LargePictures {
 public:
  /// Before a frame's first `Bind`.
  void DropUnused(const Frame& frame);
  /// Uploads it first, or again larger, at a size fit for covering that many pixels.
  void Bind(int picture, Vec2 shownPixels);

 private:
  struct Held {
    Texture texture;
    int idleFrames = 0;
  };

  std::map<int, Held> held_;
};

}  // namespace engine
