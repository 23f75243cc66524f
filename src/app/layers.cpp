/*
 * Registers the sorting and collision layers by name during static initialization, then caches the
 * handles and masks that the rest of the program reads. Names must be defined before they are
 * looked up, so each definition step runs ahead of the lookups that need it.
 */
#include "app/layers.h"

namespace {

// Indexed by `Row`, so the order here must match that enum.
constexpr Table<const char*, 8> kRowParts{"pumpkinback", "plantlow", "plant",  "pumpkinfront",
                                          "fly",         "zombie",   "bullet", "particle"};

Table<Table<SortingLayer, kRowParts.size()>, kMostRows> rowLayers;

std::string RowLayerName(int part, int row) { return fmt::format("{}{}", kRowParts[part], row); }

void InitSortingLayers() {
  std::vector<std::string> names{"Default"};
  for (int row = 0; row < kMostRows; ++row) {
    // Rows are the outer loop, so all eight parts of row 0 lie behind the first part of row 1.
    for (int part = 0; part < kRowParts.size(); ++part) names.push_back(RowLayerName(part, row));
  }
  names.insert(names.end(), {"fog", "up", "up1", "UI"});
  DefineSortingLayers(names);

  for (int row = 0; row < kMostRows; ++row) {
    for (int part = 0; part < kRowParts.size(); ++part) {
      rowLayers[row][part] = SortingLayer(Name::Of(RowLayerName(part, row)));
    }
  }
}

// Here rather than in the start-up, so that tools and tests can read templates without starting the game.
[[maybe_unused]] const bool kLayersDefined = [] {
  InitSortingLayers();
  DefineCollisionLayers(
      {"Plant", "TorchWood", "Zombie", "MindControlledZombie", "Bullet", "ZombieBullet", "Ladder", "UI"});
  LayerMaskMgr::InitLayer();
  return true;
}();

}  // namespace

// Clamps only the row: -1 reads row 0 and 12 reads row 11.
SortingLayer RowLayer(Row part, int row) { return rowLayers[std::clamp(row, 0, kMostRows - 1)][part]; }

void LayerMaskMgr::InitLayer() {
  // Leaves out "Zombie" and "TorchWood", so these bullets still meet enemies and torches.
  plantBulletExclude = LayerMask::Of({"Bullet", "Plant", "MindControlledZombie", "ZombieBullet"});
  zombieBulletExclude = LayerMask::Of({"Bullet", "Zombie", "ZombieBullet"});
  dreamBulletExclude = LayerMask::Of({"Bullet", "MindControlledZombie", "ZombieBullet"});
  zombieExclude = LayerMask::Of({"Zombie", "ZombieBullet"});
  hypnoZombieExclude = LayerMask::Of({"Bullet", "Plant", "TorchWood", "MindControlledZombie"});

  BulletLayer = Layer("Bullet");
  ZombieBulletLayer = Layer("ZombieBullet");
  ZombieLayer = Layer("Zombie");
  MindControlledZombieLayer = Layer("MindControlledZombie");

  enemies = LayerMask::Of(ZombieLayer);
  MindControlledZombie = LayerMask::Of(MindControlledZombieLayer);
  plants = LayerMask::Of({"Plant", "TorchWood"});
  bullets = LayerMask::Of({"Bullet", "ZombieBullet"});
  ladders = LayerMask::Of(Layer("Ladder"));
  // Combines three masks set above, so it must come after them.
  struck = plants | enemies | MindControlledZombie;
}
