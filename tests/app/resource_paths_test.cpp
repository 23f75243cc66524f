#include "app/resource_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

template <class Id>
std::string PathOf(ResourcePaths<Id> paths, Id id) {
  const auto found = std::ranges::find(paths, id, &ResourcePath<Id>::id);
  return found != paths.end() ? found->path : "";
}

template <class Id>
std::vector<Id> WithoutAsset(ResourcePaths<Id> paths) {
  auto ids = engine::EnumValues<Id>();
  std::erase_if(ids, [&](Id id) { return !PathOf(paths, id).empty(); });
  return ids;
}

TEST(ResourcePaths, OnlyTheKnownFewIdsHaveNoAsset) {
  using enum PlantType;
  EXPECT_TRUE(WithoutAsset(SoundPaths()).empty());
  EXPECT_TRUE(WithoutAsset(ParticlePaths()).empty());
  EXPECT_TRUE(WithoutAsset(ItemPaths()).empty());
  EXPECT_TRUE(WithoutAsset(SpritePaths()).empty());
  EXPECT_TRUE(WithoutAsset(GridItemPaths()).empty());
  EXPECT_EQ(WithoutAsset(MusicPaths()), std::vector{MusicType::WinMusic});
  EXPECT_EQ(WithoutAsset(BulletPaths()), std::vector{BulletType::EletricPea});
  EXPECT_EQ(WithoutAsset(ZombiePaths()), std::vector{ZombieType::Nothing});
  EXPECT_EQ(WithoutAsset(PlantPaths()),
            (std::vector{Nothing, MagnetBox, MagnetInterface, Pit, Refrash, CustomPeashooter}));
  EXPECT_EQ(WithoutAsset(PlantPreviewPaths()), (std::vector{Nothing, MagnetBox, MagnetInterface, Pit, Refrash}));
}

TEST(ResourcePaths, PlantsLieInTheFolderOfTheirRange) {
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::SunFlower), "Plants/SunFlower/SunflowerPrefab");
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::IceBean), "Plants/UniquePlants/IceBeanPrefab");
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::HypnoEmperor), "Plants/Travel/HypnoEmperorPrefab");
  EXPECT_EQ(PathOf(PlantPreviewPaths(), PlantType::PeaNut), "Plants/_Mixer/NutShooterPreview");
}

TEST(ResourcePaths, NoTwoPlantsOrZombiesShareATemplate) {
  std::set<std::string> seen;
  for (const auto& entry : PlantPaths()) EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
  for (const auto& entry : ZombiePaths()) EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
}

}  // namespace
