/*
 * Feeds small hand-written tables to the plant loader to pin down its line handling and its
 * checks, then looks at the built-in zombie table. Find answers null for a kind without a row,
 * while Of throws.
 */
#include <gtest/gtest.h>

#include "app/plant_data.h"
#include "app/zombie_data.h"

namespace {

TEST(PlantData, SkipsTheHeaderAndBlankLinesAndKeepsTheLastRowOfAKind) {
  // The first line could pass for a SunFlower row, yet it is dropped as the header. A lone
  // carriage return also ends a line, and the eighth field is ignored.
  const auto malformed =
      PlantDataLoader::LoadPlantData("\r\n1,1,1,1,1,1,1\r\n\r\n3,0,0,0,1,0,0\r3,1.5,25,20,4000,7.5,50,a note");
  EXPECT_TRUE(malformed.empty());
  EXPECT_EQ(PlantDataLoader::Find(PlantType::SunFlower), nullptr);
  const auto& nut = PlantDataLoader::Of(PlantType::WallNut);
  EXPECT_EQ(std::tuple(nut.攻击间隔, nut.生产间隔, nut.attackDamage, nut.最大生命值, nut.冷却, nut.价格),
            std::tuple(1.5f, 25.f, 20, 4000, 7.5f, 50));
}

TEST(PlantData, ReportsAMalformedLineAndReadsOn) {
  // In turn: a field short, an empty field, a fraction for whole damage, a value that is no
  // number, and ids below and above the range.
  for (std::string bad :
       {"0,1,1,1,1,1", "0,1,,1,1,1,1", "0,1,1,2.5,1,1,1", "0,nan,1,1,1,1,1", "-1,1,1,1,1,1,1", "2048,1,1,1,1,1,1"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(PlantDataLoader::LoadPlantData("header\n" + bad + "\n1,0,25,0,300,7.5,50\n"), std::vector{bad});
    EXPECT_THROW(PlantDataLoader::Of(PlantType::Peashooter), std::out_of_range);
    EXPECT_NE(PlantDataLoader::Find(PlantType::SunFlower), nullptr);
  }
  EXPECT_EQ(PlantDataLoader::Find(PlantType::Nothing), nullptr);
}

TEST(ZombieData, EveryKindHasABiteAndHealth) {
  ZombieData::InitZombieData();
  for (ZombieType type : engine::EnumValues<ZombieType>()) {
    if (type == ZombieType::Nothing) continue;
    EXPECT_GT(ZombieData::Of(type).theAttackDamage, 0) << engine::EnumName(type);
    EXPECT_GT(ZombieData::Of(type).theMaxHealth, 0) << engine::EnumName(type);
  }
  EXPECT_EQ(ZombieData::Of(ZombieType::ConeZombie).theFirstArmorMaxHealth, 370);
  EXPECT_EQ(ZombieData::Of(ZombieType::DoorZombie).theSecondArmorMaxHealth, 1100);
  EXPECT_THROW(ZombieData::Of(ZombieType::Nothing), std::out_of_range);
}

}  // namespace
