#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/picture_pack.h"
#include "engine/render/quad.h"

/// The baked pictures. Only their index is kept in memory. Internal to the engine and its tools.
namespace engine::PictureStore {

/// Adds the pictures of another pack to the game's own, as a test does with its fixtures. A fault if it is unreadable.
void Mount(const std::string& path);
/// Null if there is none.
const SpriteData* Find(std::string_view key);
const SpriteData& Numbered(int number);
int Count();
std::string_view KeyOf(const SpriteData& picture);
/// Premultiplied, the top row first. Damaged pixels are reported as a fault and read as clear.
std::vector<Rgba> ReadPixels(const SpriteData& picture);

}  // namespace engine::PictureStore
