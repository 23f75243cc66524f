/*
 * Checks the type families by counting how many numbers each predicate accepts, and the plant tags
 * by comparing whole tag values.
 */
#include "board/type_mgr.h"

#include <gtest/gtest.h>

namespace {

/// Also asks about numbers on either side of the tables.
template <class Kind>
int Members(bool (*family)(Kind)) {
  int count = 0;
  // A true answer adds one, so a number wrongly accepted outside the tables changes the total as
  // much as a lost member.
  for (int number = -100; number < 5000; ++number) count += family(static_cast<Kind>(number));
  return count;
}

TEST(TypeMgr, FamiliesBuiltFromOthersHoldExactlyTheirMembers) {
  EXPECT_EQ(Members(TypeMgr::IsNut), 43);
  EXPECT_EQ(Members(TypeMgr::IsCaltrop), 11);
  EXPECT_EQ(Members(TypeMgr::IsWaterPlant), 20);
  EXPECT_EQ(Members(TypeMgr::IsGargantuar), 15);
  EXPECT_EQ(Members(TypeMgr::BigZombie), 25);
  EXPECT_EQ(Members(TypeMgr::UselessHypnoZombie), 35);
  EXPECT_EQ(Members(TypeMgr::NotRandomBungiZombie), 55);
}

TEST(TypeMgr, ATagRaisesEveryFamilyOfTheKindAndLowersNothing) {
  EXPECT_EQ(TypeMgr::GetPlantTag(PlantType::BigPumpkin),
            (PlantTag{.pumpkinPlant = true, .nutPlant = true, .magnetPlant = true, .doubleBoxPlant = true}));
  // The tag passed in is the starting point: its fire flag stays raised while the lantern's own
  // two flags are added.
  EXPECT_EQ(TypeMgr::GetPlantTag(PlantType::SeaLantern, {.firePlant = true}),
            (PlantTag{.waterPlant = true, .lanternPlant = true, .firePlant = true}));
  EXPECT_EQ(TypeMgr::GetPlantTag(PlantType::Nothing), PlantTag{});
}

}  // namespace
