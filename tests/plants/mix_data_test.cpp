/*
 * Checks the recipe tables by looking up ordered pairs of plants. InitMixData builds the tables
 * and takes a function that says which kinds have templates, so each test starts from a full build
 * and one builds them again with a kind left out. Totals are compared as well as single recipes,
 * so adding a recipe means updating the counts.
 */
#include "plants/core/mix_data.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum PlantType;

class MixRecipes : public testing::Test {
 protected:
  void SetUp() override {
    MixData::InitMixData([](PlantType) { return true; });
  }

  // Both orders of a pair are tried, so a recipe that works either way is listed twice.
  static std::vector<PlantType> Results(const MixTable& table) {
    std::vector<PlantType> results;
    const auto kinds = engine::EnumValues<PlantType>();
    for (PlantType first : kinds) {
      for (PlantType second : kinds) {
        if (const auto result = table.Find(first, second)) results.push_back(*result);
      }
    }
    return results;
  }
};

TEST_F(MixRecipes, NoRecipeOverwritesAnother) {
  const auto results = Results(MixData::data);
  EXPECT_EQ(results.size(), 410u);
  // The set drops repeats: 410 ordered pairs lead to 205 different plants.
  EXPECT_EQ(std::set(results.begin(), results.end()).size(), 205u);
}

TEST_F(MixRecipes, OrderMattersOnlyInOneWayRecipes) {
  EXPECT_EQ(MixData::data.Find(Peashooter, SunFlower), PeaSunFlower);
  EXPECT_EQ(MixData::data.Find(SunFlower, Peashooter), PeaSunFlower);
  EXPECT_EQ(MixData::data.Find(SmallPuff, Peashooter), PeaPuff);
  EXPECT_FALSE(MixData::data.Find(Peashooter, SmallPuff));
  // A number that no recipe knows must give an empty result.
  EXPECT_FALSE(MixData::data.Find(Peashooter, PlantType{5000}));
}

TEST_F(MixRecipes, ParentsAreTheLowestNumberedKindsThatHaveTemplates) {
  EXPECT_EQ(MixData::ParentsOf(SuperChomper).value().theFirstParent, Peashooter);
  EXPECT_EQ(MixData::ParentsOf(SuperChomper).value().theSecondParent, NutChomper);
  EXPECT_FALSE(MixData::ParentsOf(Nothing));

  // Builds the tables again without NutChomper. SuperChomper then falls back to another recipe,
  // whose first parent is WallNut, and the random table drops recipes that yield the missing kind.
  MixData::InitMixData([](PlantType type) { return type != NutChomper; });
  EXPECT_EQ(MixData::ParentsOf(SuperChomper).value().theFirstParent, WallNut);
  EXPECT_FALSE(MixData::randomData.Find(Peashooter, NutChomper));
}

TEST_F(MixRecipes, ChangesOfFormAreNeitherSplitNorCopiedToTheRandomTable) {
  EXPECT_EQ(MixData::data.Find(SniperPea, Peashooter), SuperGatling);
  EXPECT_FALSE(MixData::ParentsOf(SuperGatling));
  // The 24 ordered pairs that change a plant's form are left out of the random table.
  EXPECT_EQ(Results(MixData::randomData).size(), 410u - 24u);
}

}  // namespace
