// The bomb of the three-plant recipes.

#include "input/in_game_text.h"
#include "plants/core/plant_kit.h"

/// Planted on the middle of three plants in a row, it fuses them into a card.
class MixBomb : public Plant {
 public:
  void Created() override {
    Plant::Created();
    attributeCountdown = 2;
  }
  // Spends the bomb first, then looks for a recipe in its cell. A successful `Fuse` returns early;
  // every other outcome reaches the last line, which gives the bomb back as a card.
  void AttributeEvent() override {
    if (dying) return;
    Die();
    Emit(Particle::RandomCloud, {0, 0.5f});
    for (const auto plant : Lawnf::Get1x1Plants(thePlantColumn, thePlantRow)) {
      // Matches by the middle plant alone and stops at the first hit, so each middle may appear in
      // one recipe only; a second would never be tried.
      const auto recipe = std::ranges::find(kRecipes, plant->thePlantType, &Recipe::middle);
      if (recipe != std::end(kRecipes) && Fuse(plant, *recipe)) return;
    }
    Lawnf::SetDroppedCard(Ground() + kCardHeight, PlantType::MixBomb);
  }

 private:
  struct Recipe {
    PlantType left, middle, right, result;
    std::string_view order;
  };
  static constexpr Vec2 kCardHeight{0, 1};
  static constexpr Recipe kRecipes[] = {
      {PlantType::Chomper, PlantType::Chomper, PlantType::Chomper, PlantType::BigChomper, "大嘴花，大嘴花，大嘴花"},
      {PlantType::DoubleShooer, PlantType::ThreePeater, PlantType::DoubleShooer, PlantType::BigGatling,
       "双发射手，三线射手，双发射手"},
      {PlantType::Tanglekelp, PlantType::SeaShroom, PlantType::Tanglekelp, PlantType::BigSeaShroom,
       "水草，海蘑菇，水草"},
      {PlantType::JackboxPumpkin, PlantType::Magnetshroom, PlantType::CherryPumpkin, PlantType::BigPumpkin,
       "小丑南瓜，磁力菇，樱桃南瓜"},
      {PlantType::Melonpult, PlantType::Cornpult, PlantType::Melonpult, PlantType::MelonCannon,
       "西瓜投手，玉米投手，西瓜投手"},
  };

  // With the bomb in column 3 on a ThreePeater, DoubleShooers are needed in columns 2 and 4, and a
  // BigGatling card drops. Nothing dies until both neighbours are found, so a failed try costs no
  // plants.
  bool Fuse(Ref<Plant> middle, const Recipe& recipe) const {
    const Ref<Plant> left = Lawnf::GetCertainPlant(thePlantColumn - 1, thePlantRow, recipe.left);
    const Ref<Plant> right = Lawnf::GetCertainPlant(thePlantColumn + 1, thePlantRow, recipe.right);
    if (!left || !right) {
      InGameText::Show(fmt::format("请按左中右的顺序放置以下植物\n{}", recipe.order), 5);
      return false;
    }
    Lawnf::SetDroppedCard(middle->Ground() + kCardHeight, recipe.result);
    for (const auto& plant : {right, left, middle}) plant->Die();
    GameAPP::PlaySound(Sound::Diamond);
    return true;
  }
};
COMPONENT(MixBomb, Plant);
