/*
 * Reads the index of each mounted pack into memory and looks pictures up in it by key or by
 * number, while their pixels stay in the file until asked for. Each mount appends a pack and an
 * entry for each of its pictures; a picture's number is its place among the entries, and leads
 * back to the pack that holds its name and pixels.
 */
#include "engine/render/picture_store.h"

#include <zstd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/core/fault.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

struct Pack {
  // Kept open, so that a bake that replaces the file does not disturb a running game.
  std::ifstream file;
  std::streamoff pixelsStart = 0;
  std::vector<SpriteData> pictures;
  std::vector<PackName> names;
  std::string text;

  template <class Items>
  void ReadItems(Items& items, size_t count) {
    // `items[0]` is only measured, never read, so a count of 0 does no harm.
    items.resize(count);
    file.read(reinterpret_cast<char*>(items.data()), count * sizeof(items[0]));
  }
  std::string_view TextOf(const PackName& name) const { return std::string_view(text).substr(name.start, name.length); }
};

struct Store {
  struct Entry {
    Pack* pack;
    const SpriteData* picture;
  };

  std::deque<Pack> packs;
  std::vector<Entry> entries;

  void Mount(const std::string& path) {
    Pack read{std::ifstream(path, std::ios::binary)};
    PackHeader header;
    read.file.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!read.file || header.magic != PackHeader::kMagic) RaiseFault(path + " holds no baked pictures");
    read.ReadItems(read.pictures, header.pictureCount);
    read.ReadItems(read.names, header.nameCount);
    read.ReadItems(read.text, header.textSize);
    if (!read.file) RaiseFault(path + " is cut short");
    // The texts end here, and each picture's `start` counts from this place.
    read.pixelsStart = read.file.tellg();

    // Entries point into the pack, so they are made once it has moved to its final place. A deque
    // leaves its elements where they are as more are added at the end.
    Pack& pack = packs.emplace_back(std::move(read));
    for (SpriteData& picture : pack.pictures) {
      // Replaces the number from the file: after a first pack of 300 pictures, the second pack's
      // begin at 300.
      picture.number = static_cast<uint16_t>(entries.size());
      entries.push_back({&pack, &picture});
    }
  }
};

// Never freed: sprites are good for the whole process.
Store& TheStore() {
  static Store& store = *[] {
    auto made = std::make_unique<Store>();
    const std::string path = AssetFolder() + "/" + kPicturePackFile;
    if (std::filesystem::exists(path)) made->Mount(path);
    return made.release();
  }();
  return store;
}

}  // namespace

void PictureStore::Mount(const std::string& path) { TheStore().Mount(path); }

const SpriteData* PictureStore::Find(std::string_view key) {
  // The pack mounted first wins where several have the key. The binary search relies on names
  // sorted by their text.
  for (const Pack& pack : TheStore().packs) {
    const auto text = [&](const PackName& name) { return pack.TextOf(name); };
    const auto found = std::ranges::lower_bound(pack.names, key, {}, text);
    if (found != pack.names.end() && text(*found) == key) return &pack.pictures.at(found->picture);
  }
  return nullptr;
}

const SpriteData& PictureStore::Numbered(int number) { return *TheStore().entries.at(number).picture; }

int PictureStore::Count() { return static_cast<int>(TheStore().entries.size()); }

std::string_view PictureStore::KeyOf(const SpriteData& picture) {
  const Pack& pack = *TheStore().entries.at(picture.number).pack;
  return pack.TextOf(pack.names.at(picture.name));
}

std::vector<Rgba> PictureStore::ReadPixels(const SpriteData& picture) {
  Pack& pack = *TheStore().entries.at(picture.number).pack;
  std::string packed;
  // An earlier read that failed would otherwise leave the stream refusing to seek or read.
  pack.file.clear();
  pack.file.seekg(pack.pixelsStart + picture.start);
  pack.ReadItems(packed, picture.size);

  std::vector<Rgba> pixels(size_t{picture.width} * picture.height);
  const size_t size = pixels.size() * sizeof(Rgba);
  // On failure Zstandard returns an error code in place of the size, so this one comparison
  // catches errors and pictures that come out too short.
  if (ZSTD_decompress(pixels.data(), size, packed.data(), packed.size()) != size) {
    ReportFault(KeyOf(picture), "the baked picture is damaged");
    std::ranges::fill(pixels, Rgba{});
  }
  return pixels;
}

}  // namespace engine
