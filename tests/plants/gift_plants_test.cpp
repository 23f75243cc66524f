/*
 * Opens gift boxes and similar one-use plants and checks what they leave, whether a plant, a
 * zombie or cards. The fixture starts from bare plants and loads the real templates only for the
 * kinds under test. Open places such a plant and waits until it is gone, after which a test looks
 * at the cell, the zombies or the dropped cards.
 */
#include "engine/render/sorting_group.h"
#include "engine/scene/scene.h"
#include "input/card_ui.h"
#include "plants/core/present.h"
#include "stand_ins.h"
#include "zombies/core/zombie.h"

namespace {

using testing::ElementsAre;

/// Real gifts among bare plants.
class Gifts : public BarePlants {
 protected:
  void SetUp() override {
    using enum PlantType;
    // The base setup must come first, because the loop below overwrites single entries of the
    // table of plant templates.
    BarePlants::SetUp();
    for (const auto& [kind, path] : PlantPaths()) {
      if (OneOf(kind, Present, PresentZombie, Imitater, MixBomb)) GameAPP::plantPrefab[kind] = Template::Load(path);
    }
  }
  // A failed assertion here leaves only this helper, so the calling test still runs on to its own
  // checks.
  void Open(PlantType gift, int column, int row) {
    const Ref<Plant> box = Place(gift, column, row);
    ASSERT_TRUE(RunUntil([&] { return !box; }, 3));
  }
  static std::vector<PlantType> DroppedCards() {
    std::vector<PlantType> kinds;
    for (const auto card : Scene::Top().GetAllInTree<DroppedCard>()) kinds.push_back(card->thePlantType);
    return kinds;
  }
};

TEST_F(Gifts, ABoxGivesAPartnerForThePlantUnderIt) {
  for (int column = 0; column < 5; ++column) {
    Place(PlantType::Peashooter, column, 2);
    Open(PlantType::Present, column, 2);
    ASSERT_EQ(KindsAt(column, 2).size(), 1u);
    // The new plant must record the Peashooter as its first parent, which shows that it was fused
    // with the plant and did not just replace it.
    EXPECT_EQ(TheBoard().boxInfos[column][2].plants.First()->firstParent, PlantType::Peashooter);
  }
}

TEST_F(Gifts, ABoxOfTheSteeringGameStaysShut) {
  const Ref<Plant> box = Place(PlantType::Present, 2, 2);
  box.As<Present>()->buff = true;
  // Four seconds is longer than Open ever waits for a box.
  EXPECT_FALSE(RunUntil([&] { return !box; }, 4));
}

TEST_F(Gifts, AZombieBoxReleasesItsZombieOnTheSpot) {
  Open(PlantType::PresentZombie, 6, 1);
  ASSERT_EQ(Zombies().Count(), 1);
  EXPECT_EQ(Zombies().First()->theZombieRow, 1);
}

TEST_F(Gifts, AnImitaterCopiesTheOccupantNotItsPumpkin) {
  Place(PlantType::WallNut, 2, 2);
  Place(PlantType::Pumpkin, 2, 2);
  Open(PlantType::Imitater, 2, 2);
  EXPECT_THAT(DroppedCards(), ElementsAre(PlantType::WallNut));
}

TEST_F(Gifts, ACauldronNeedsBothNeighbours) {
  // The cauldron will stand in column 2, so only its right neighbour, column 3, is absent.
  for (const int column : {1, 2}) Place(PlantType::Chomper, column, 2);
  Open(PlantType::MixBomb, 2, 2);
  EXPECT_EQ(Message(), "请按左中右的顺序放置以下植物\n大嘴花，大嘴花，大嘴花");
  Place(PlantType::Chomper, 3, 2);
  Open(PlantType::MixBomb, 2, 2);
  // Cards are not cleared between the two tries, so the list covers both.
  EXPECT_THAT(DroppedCards(), ElementsAre(PlantType::MixBomb, PlantType::BigChomper));
  EXPECT_TRUE(Plants().empty());
}

TEST_F(Gifts, FiguresForShowNeitherActNorJoinTheBoard) {
  const Ref<Node> preview =
      CreatePlant::CreatePlantPreview(PlantType::Present, {1, 1, 1, 0.5f}, TheBoard().node, {1, 2});
  const Ref<Node> figure = CreatePlant::SetPlantInAlmamac({3, 1}, PlantType::Imitater);
  // Long enough for a working Present or Imitater to have opened, so figures that remain are
  // inert.
  RunFor(4);
  ASSERT_TRUE(preview && figure);
  EXPECT_TRUE(preview->Get<SortingGroup>()->flatten);
  EXPECT_LT(Distance(figure->Find("Shadow")->Position(), {3, 1}), 0.001f);
  EXPECT_FALSE(Scene::Top().GetInTree<Plant>());
  // A kind without a figure gives an empty reference.
  EXPECT_FALSE(CreatePlant::SetPlantInAlmamac({}, PlantType::Nothing));
}

}  // namespace
