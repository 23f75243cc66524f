#include "engine/render/textures.h"

#include <utility>

#include "engine/render/picture_store.h"

namespace engine {
namespace {

// The shader knows the width of the table of places.
constexpr int kPageSide = 2048, kPlacesSide = 256;
constexpr int kFirstPageCount = 3, kMostPages = 24;
// Cells lie on the grid of the smallest level, and the border is half a texel there, so no level bleeds.
constexpr int kLevels = 4, kCellStep = 1 << (kLevels - 1), kBorder = kCellStep / 2;

constexpr int kLargeLevels = 3, kLeastLargeSide = 512;
constexpr int kMostIdleFrames = 2000;
constexpr int kMostIdlePixels = 4'000'000;

int CellSide(int pixels) { return (pixels + 2 * kBorder + kCellStep - 1) / kCellStep * kCellStep; }

struct Image {
  int width, height;
  std::vector<Rgba> pixels = std::vector<Rgba>(width * height);
};

/// The picture in its cell, with its edge pixels repeated outwards.
Image CellOf(const SpriteData& picture) {
  const std::vector<Rgba> source = PictureStore::ReadPixels(picture);
  Image cell{CellSide(picture.width), CellSide(picture.height)};
  for (int y = 0; y < cell.height; ++y) {
    const Rgba* row = &source[std::clamp(y - kBorder, 0, picture.height - 1) * picture.width];
    for (int x = 0; x < cell.width; ++x) {
      cell.pixels[y * cell.width + x] = row[std::clamp(x - kBorder, 0, picture.width - 1)];
    }
  }
  return cell;
}

Image Halved(const Image& image) {
  Image half{image.width / 2, image.height / 2};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Rgba *upper = &image.pixels[2 * (y * image.width + x)], *lower = upper + image.width;
      const auto mean = [&](uint8_t Rgba::*channel) {
        return static_cast<uint8_t>(
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
      };
      half.pixels[y * half.width + x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

}  // namespace

Texture::Texture(Unit unit, GLenum format, int width, int height, int levels, int layers)
    : unit_(unit), width_(width), height_(height) {
  glGenTextures(1, &id_);
  Bind();
  if (Target() == GL_TEXTURE_2D_ARRAY) {
    glTexStorage3D(Target(), levels, format, width, height, layers);
  } else {
    glTexStorage2D(Target(), levels, format, width, height);
  }
  const GLint filter = format == GL_RGBA32F ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(Target(), GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(Target(), GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(Target(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(Target(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture& Texture::operator=(Texture&& other) noexcept {
  std::swap(id_, other.id_);
  unit_ = other.unit_;
  width_ = other.width_;
  height_ = other.height_;
  return *this;
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::Bind() const {
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit_));
  glBindTexture(Target(), id_);
}

Atlas::Atlas() : places_(Unit::Places, GL_RGBA32F, kPlacesSide, kPlacesSide) { SetPageCount(kFirstPageCount); }

void Atlas::Prepare(const Frame& frame) {
  held_.resize(PictureStore::Count());
  if (AddAll(frame)) return;
  Clear();
  // If one frame alone takes most of the room, starting afresh would soon be needed again.
  const auto crowded = [&] { return filledHeight_ > pageCount_ * kPageSide * 2 / 3; };
  while ((!AddAll(frame) || crowded()) && pageCount_ < kMostPages) SetPageCount(pageCount_ + 1);
}

bool Atlas::AddAll(const Frame& frame) {
  const auto hold = [&](int number) { return held_[number] || Add(PictureStore::Numbered(number)); };
  return std::ranges::all_of(frame.quads,
                             [&](const Quad& q) { return q.paint != Paint::Picture || hold(q.picture); }) &&
         std::ranges::all_of(frame.shapes, [&](const Shape& s) { return s.picture < 0 || hold(ToInt(s.picture)); });
}

bool Atlas::Add(const SpriteData& picture) {
  Shelf* shelf = ShelfFor(CellSide(picture.width), CellSide(picture.height));
  if (!shelf) return false;
  Image image = CellOf(picture);
  const int x = std::exchange(shelf->filled, shelf->filled + image.width);

  pages_.Bind();
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) image = Halved(image);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x >> level, shelf->y % kPageSide >> level, shelf->y / kPageSide,
                    image.width, image.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  }
  const auto inPages = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
  const float place[] = {inPages(x + kBorder), inPages(shelf->y + kBorder), inPages(picture.width),
                         inPages(picture.height)};
  places_.Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, picture.number % kPlacesSide, picture.number / kPlacesSide, 1, 1, GL_RGBA, GL_FLOAT,
                  place);
  held_[picture.number] = true;
  return true;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (snug && shelf.filled + width <= kPageSide) return &shelf;
  }
  const int leftOnPage = kPageSide - filledHeight_ % kPageSide;
  const int y = filledHeight_ + (height > leftOnPage ? leftOnPage : 0);
  if (y + height > pageCount_ * kPageSide) return nullptr;
  filledHeight_ = y + height;
  return &shelves_.emplace_back(Shelf{y, height, 0});
}

void Atlas::Clear() {
  shelves_.clear();
  filledHeight_ = 0;
  held_.assign(held_.size(), false);
}

void Atlas::SetPageCount(int count) {
  pageCount_ = count;
  pages_ = {};
  pages_ = Texture(Unit::Atlas, GL_RGBA8, kPageSide, kPageSide, kLevels, count);
  Clear();
}

void LargePictures::DropUnused(const Frame& frame) {
  int idlePixels = 0;
  for (auto entry = held_.begin(); entry != held_.end();) {
    auto& [texture, idleFrames] = entry->second;
    const bool used = std::ranges::count(frame.batches, entry->first, &Batch::largePicture) > 0;
    idleFrames = used ? 0 : idleFrames + 1;
    const int pixels = used ? 0 : texture.Width() * texture.Height();
    if (idleFrames > kMostIdleFrames || idlePixels + pixels > kMostIdlePixels) {
      entry = held_.erase(entry);
    } else {
      idlePixels += pixels;
      ++entry;
    }
  }
}

void LargePictures::Bind(int number, Vec2 shownPixels) {
  Texture& texture = held_[number].texture;
  const SpriteData& picture = PictureStore::Numbered(number);
  // Backgrounds are painted several times larger than they are shown. While half of the picture still has a texel for
  // each pixel that it covers, its largest level would hardly be sampled and would hold three quarters of the memory.
  // It keeps a side of some length, so that one shown growing from nothing is made again only a few times.
  int width = picture.width, height = picture.height;
  while (std::max(width, height) / 2 >= kLeastLargeSide && width / 2 >= shownPixels.x && height / 2 >= shownPixels.y) {
    width /= 2, height /= 2;
  }
  if (texture.Id() && texture.Width() >= width) return texture.Bind();

  texture = {};  // before the new one is made, which may be much larger
  Image image{picture.width, picture.height, PictureStore::ReadPixels(picture)};
  while (image.width > width) image = Halved(image);
  texture = Texture(Unit::Large, GL_RGBA8, image.width, image.height, kLargeLevels);
  // The smaller levels are made here, as the atlas's are. A software driver that makes them itself keeps each texture
  // it did so for alive long after it is deleted, which held well over a hundred megabytes of dropped backgrounds.
  for (int level = 0;; ++level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    if (level + 1 == kLargeLevels) break;
    if (std::min(image.width, image.height) < 2) {
      // A strip too thin to halve is sampled from the levels that it has.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
      break;
    }
    image = Halved(image);
  }
}

}  // namespace engine
