// Copies of a plant that are only for show.

#include "engine/particles/particle_system.h"
#include "plants/core/plant_kit.h"
#include "side/garden_plant.h"

namespace {

// Builds plant figures for the cursor, the almanac and the garden from the same templates as real
// plants. CopyFigure makes the copy and sets it on its ground point. Each caller then strips what
// its scene does not want and returns a node. None of them enters the figure in a cell or in the
// board's plant list.
constexpr int kPreviewOrder = 30000;

/// A copy with its shadow on that point; none for a kind without a template.
Ref<Plant> CopyFigure(PlantType kind, Vec2 ground) {
  // Unlike SetPlant, this gives none for an unknown kind instead of a peashooter.
  if (!GameAPP::plantPrefab.InRange(kind) || !GameAPP::plantPrefab[kind]) return {};
  const Ref<Plant> plant = GameAPP::plantPrefab[kind].Copy({.at = ground})->Get<Plant>();
  plant->node->Move(ground - plant->Ground());
  return plant;
}

/// Leaves a figure that does nothing and touches nothing.
void Disarm(Ref<Plant> plant) {
  for (const auto collider : plant->node->GetAllInTree<Collider>()) {
    if (collider->node == plant->node) Destroy(collider);
  }
  // Removes only the plant component, so the node and its sprites stay. Callers go on reading
  // `plant->node` afterwards, so Destroy must leave the component readable until they return.
  Destroy(plant);
}

Ref<SortingGroup> SortAs(Ref<Node> figure, SortingLayer layer, int order) {
  const auto group = figure->GetOrAdd<SortingGroup>();
  group->sortingLayer = layer;
  group->sortingOrder = order;
  return group;
}

}  // namespace

Ref<Node> CreatePlant::CreatePlantPreview(PlantType theSeedType, Color color, Ref<Node> parent, Vec2 position) {
  // Copied before the wrapper is made, so an unknown kind leaves no empty wrapper behind.
  const Ref<Plant> plant = CopyFigure(theSeedType, position);
  if (!plant) return {};
  DestoryParticle(plant->node);
  plant->anim->Play("idle");
  // Speed 0 after starting the idle clip holds the figure in an idle pose.
  plant->anim->speed = 0;
  for (const auto sprite : plant->spriteRenderers) sprite->color = color;

  const Ref<Node> wrapper = Node::Create("Preview", parent);
  wrapper->tag = "Preview";
  wrapper->SetPosition(position);
  plant->node->SetParent(wrapper);
  SortAs(wrapper, SortingLayer("up1"), kPreviewOrder)->flatten = color != Colors::White;
  // The shadow and body are reached through the plant component, so they go before Disarm destroys
  // it.
  Destroy(plant->shadow);
  Destroy(plant->rb);
  Disarm(plant);
  return wrapper;
}

Ref<Node> CreatePlant::SetPlantInAlmamac(Vec2 position, PlantType theSeedType) {
  const Ref<Plant> plant = CopyFigure(theSeedType, position);
  if (!plant) return {};
  // The animation runs on unscaled time, so it does not depend on the speed of the game.
  plant->anim->unscaled = true;
  Destroy(plant);
  return plant->node;
}

Ref<Node> CreatePlant::SetPlantInGarden(int column, int row, PlantType theSeedType, Ref<Node> parent, bool preview,
                                        bool inGarden) {
  const Vec2 place =
      inGarden ? GardenPlant::SlotPosition(column, row) : Lawnf::GetPlantPosition(column, row, theSeedType);
  const Ref<Plant> plant = CopyFigure(theSeedType, place + Vec2{0, TypeMgr::IsCaltrop(theSeedType) ? 0.5f : 0.3f});
  if (!plant) return {};
  const Ref<Node> pot = GameAPP::itemPrefab[ItemType::GardenPot].Copy({.parent = parent, .at = place});
  DestoryParticle(plant->node);
  plant->node->SetParent(pot);
  plant->node->GetOrAdd<SortingGroup>()->sortingOrder = 3;
  plant->anim->SetFloat("Speed", preview ? 0 : GameAPP::Error_Value());
  // Mines are shown in their armed pose.
  if (OneOf(theSeedType, PlantType::PotatoMine, PlantType::PeaMine, PlantType::SunMine)) plant->anim->Play("armed");
  Disarm(plant);
  // A figure in the garden sorts by column: 10 for column 0 and 7 for column 3, so the left one is
  // in front. A preview uses the high fixed order.
  SortAs(pot, preview ? SortingLayer("up") : RowLayer(Row::Plant, row), preview ? kPreviewOrder : 10 - column);

  const auto potted = pot->Add<GardenPlant>();
  potted->thePlantType = theSeedType;
  potted->plantObject = plant->node;
  potted->plantPos = plant->shadow;
  potted->plantScale = plant->node->Scale();
  potted->preview = preview;
  if (preview) {
    Destroy(potted->shadow);
    Destroy(pot->Get<Collider>());
  } else {
    potted->thePlantColumn = column;
    potted->thePlantRow = row;
    // Shifts the pot until its shadow lies on `place`. The plant is already its child and moves
    // along.
    pot->Move(place - potted->shadow->Position());
    potted->shadow->GetOrAdd<SortingGroup>()->sortAtRoot = true;
  }
  return pot;
}

void CreatePlant::DestoryParticle(Ref<Node> root) {
  for (const auto particles : root->GetAllInTree<ParticleSystem>()) Destroy(particles);
}
