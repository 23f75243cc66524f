/*
 * Checks the tables that map ids to asset paths, first as plain data and then against the running
 * game. PathOf and WithoutAsset turn a table into answers for one id or a whole enum, and the last
 * test starts the game to see that each listed path has filled its slot. A new id without an asset
 * fails here until it is listed or added to the known exceptions.
 */
#include "app/resource_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/game_app.h"
#include "support/game.h"

namespace {

// Takes the first entry with that id and answers an empty string when there is none, so an entry
// with an empty path looks the same as a missing one.
template <class Id>
std::string PathOf(ResourcePaths<Id> paths, Id id) {
  const auto found = std::ranges::find(paths, id, &ResourcePath<Id>::id);
  return found != paths.end() ? found->path : "";
}

// Starts from all the enum's values and strikes out those with a path. The rest keep the enum's
// order, which the expected lists below must follow.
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
  // One id fewer than above: CustomPeashooter has a preview although it has no template.
  EXPECT_EQ(WithoutAsset(PlantPreviewPaths()), (std::vector{Nothing, MagnetBox, MagnetInterface, Pit, Refrash}));
}

TEST(ResourcePaths, PlantsLieInTheFolderOfTheirRange) {
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::SunFlower), "Plants/SunFlower/SunflowerPrefab");
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::IceBean), "Plants/UniquePlants/IceBeanPrefab");
  EXPECT_EQ(PathOf(PlantPaths(), PlantType::HypnoEmperor), "Plants/Travel/HypnoEmperorPrefab");
  EXPECT_EQ(PathOf(PlantPreviewPaths(), PlantType::PeaNut), "Plants/_Mixer/NutShooterPreview");
}

TEST(ResourcePaths, NoTwoPlantsOrZombiesShareATemplate) {
  // One set serves both tables, so a template shared between a plant and a zombie is caught as
  // well.
  std::set<std::string> seen;
  for (const auto& entry : PlantPaths()) EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
  for (const auto& entry : ZombiePaths()) EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
}

TEST(ResourcePaths, TheIdsThatShareAnAssetShareIt) {
  // Two missing ids would also compare equal, as empty strings. The test of missing assets rules
  // that out for these tables.
  EXPECT_EQ(PathOf(SoundPaths(), Sound::Coin), PathOf(SoundPaths(), Sound::Coin2));
  EXPECT_EQ(PathOf(SoundPaths(), Sound::PlantWater), PathOf(SoundPaths(), Sound::PlantWater2));
  EXPECT_EQ(PathOf(ItemPaths(), ItemType::SilverCoin), PathOf(ItemPaths(), ItemType::SmallSilverCoin));
  EXPECT_EQ(PathOf(ItemPaths(), ItemType::GoldCoin), PathOf(ItemPaths(), ItemType::SmallGoldCoin));
  EXPECT_EQ(PathOf(GridItemPaths(), GridItemType::CraterNight), PathOf(GridItemPaths(), GridItemType::CraterNight2));
  EXPECT_EQ(PathOf(SpritePaths(), SpriteId::DriverPart2Damage1), PathOf(SpritePaths(), SpriteId::DriverPart2Damage2));
}

TEST_F(Game, EveryListedAssetFillsItsSlot) {
  Start();
  // Goes by the table and not by the enum, so ids that have no asset are not asked for.
  const auto filled = [](const auto& registry, const auto& paths) {
    for (const auto& [id, path] : paths) EXPECT_TRUE(static_cast<bool>(registry[id])) << path;
  };
  filled(GameAPP::audioPrefab, SoundPaths());
  filled(GameAPP::musicPrefab, MusicPaths());
  filled(GameAPP::plantPrefab, PlantPaths());
  filled(GameAPP::prePlantPrefab, PlantPreviewPaths());
  filled(GameAPP::zombiePrefab, ZombiePaths());
  filled(GameAPP::bulletPrefab, BulletPaths());
  filled(GameAPP::particlePrefab, ParticlePaths());
  filled(GameAPP::itemPrefab, ItemPaths());
  filled(GameAPP::spritePrefab, SpritePaths());
  filled(GameAPP::gridItemPrefab, GridItemPaths());
}

}  // namespace
