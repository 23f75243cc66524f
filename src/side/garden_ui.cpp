// The garden screen: its pages, its store, the pointer's tools and plants, and its buttons.

#include "side/garden_ui.h"

#include "app/game_app.h"
#include "app/layers.h"
#include "board/create_item.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "side/garden_plant.h"

namespace {

// Page numbers count from zero and the labels add one, so the last page, 15, reads as 16.
// EnterNextPage stops here and EnterLastPage stops at 0.
constexpr int kLastShownPage = 15;
constexpr int64_t kPrice = 10000;
constexpr float kWateringReach = 1;
// The faint copy waits here while the pointed slot is taken or there is none. It is moved, not
// hidden, so Frame only has to set a position.
constexpr Vec2 kOffScreen{100, 0};
constexpr int kPreviewOrder = 29999;
constexpr Vec2 kMessageLift{0, 62};

/// The store's offers: fusions first, then the base kinds that grow on land.
constexpr PlantType kStoreFusions[] = {
    PlantType::GoldCabbage,     PlantType::GoldCorn,        PlantType::GoldGarlic,    PlantType::GoldMelon,
    PlantType::GoldUmbrella,    PlantType::GloomShroom,     PlantType::SpikeRock,     PlantType::TallNut,
    PlantType::IronPea,         PlantType::IronNut,         PlantType::IronFume,      PlantType::HelmetFume,
    PlantType::TallNutFootball, PlantType::IronStar,        PlantType::IronPumpkin,   PlantType::PickaxePumpkin,
    PlantType::PickaxeStar,     PlantType::JackboxPumpkin,  PlantType::JackboxStar,   PlantType::SniperPea,
    PlantType::MachineNut,      PlantType::SuperMachineNut, PlantType::Imitater,      PlantType::Squalour,
    PlantType::EndoFlame,       PlantType::Wheat,           PlantType::SwordStar,     PlantType::MixBomb,
    PlantType::SuperGatling,    PlantType::EndoFlameGirl,   PlantType::Hamburger,     PlantType::Shulkflower,
    PlantType::CattailLour,     PlantType::IceBean,         PlantType::GoldSunflower, PlantType::ElectricOnion,
};

bool IsBaseLandKind(int kind) {
  const auto type = static_cast<PlantType>(kind);
  return !TypeMgr::IsWaterPlant(type) && !TypeMgr::IsPot(type);
}

// Measures from the pot's shadow where there is one, since that stays in place when the figure is
// scaled. A shadow at (2, 1) gives the centre (2, 1.5).
Vec2 CentreOf(Ref<GardenPlant> plant) {
  return (plant->shadow ? plant->shadow->Position() : plant->node->Position()) + Vec2{0, 0.5f};
}

// The row picks the layer and the column the order within it: column 0 gets 10 and column 7 gets
// 3, so the lower column has the higher order. It must run again whenever a plant changes its
// slot.
void SortInRow(Ref<GardenPlant> plant) {
  if (!plant->sortingGroup) plant->sortingGroup = plant->node->GetOrAdd<SortingGroup>();
  plant->sortingGroup->sortingLayer = RowLayer(Row::Plant, plant->thePlantRow);
  plant->sortingGroup->sortingOrder = 10 - plant->thePlantColumn;
}

}  // namespace

void GardenUI::Created() {
  Instance = this;
  // The callback may outlive the screen, so it holds a Ref and tests it before use.
  Host::OnQuit([self = Ref(this)] {
    if (self) self->KeepRider();
  });
}

void GardenUI::FirstFrame() {
  QuitStore = node->Find("ExitStore");
  if (const auto label = node->Find("PageText")) {
    currentPageText = label->Get<Text>();
    if (label->ChildCount() > 0) currentPageText2 = label->Child(0)->Get<Text>();
  }
  SetLabels(fmt::format("第{}页", currentPage + 1));
  // The message line rises above the garden's buttons.
  if (const auto line = InGameText::GetIngameText()) {
    if (const auto rect = line->node->Get<Rect>()) rect->SetAnchoredPosition(rect->AnchoredPosition() + kMessageLift);
  }
  if (gardenObject) gardenBoxes = gardenObject->GetAllInTree<GardenBox>();
  ShowPage();
}

void GardenUI::Destroyed() {
  // The rider must be written back first: plants live under gardenObject, which is destroyed
  // below.
  KeepRider();
  Destroy(plantFollowMouse);
  Destroy(plantPreview);
  Destroy(gardenObject);
}

void GardenUI::SetLabels(std::string_view text) {
  if (currentPageText) currentPageText->SetText(text);
  if (currentPageText2) currentPageText2->SetText(text);
}

// Fills gardenPlants and unshown from the stored page. It does not destroy the pots already on
// show, so the page and store methods call ClearShown before it.
void GardenUI::ShowPage() {
  unshown.clear();
  GardenData::LoadGardenData(gardenObject, gardenPlants, currentPage, &unshown);
}

// Empties both lists even when the rider is spared. The rider then survives only through
// plantOnWheel, which lets it travel from page to page.
void GardenUI::ClearShown(bool keepRider) {
  for (const auto plant : gardenPlants) {
    if (!(keepRider && plant == plantOnWheel)) Destroy(plant->node);
  }
  gardenPlants.clear();
  unshown.clear();
}

// A doomed plant counts as gone, so its slot is free at once. Gives an empty Ref for a free slot.
Ref<GardenPlant> GardenUI::PlantAt(int column, int row) const {
  return gardenPlants.FirstWhere([&](Ref<GardenPlant> plant) {
    return !plant->IsDoomed() && plant->thePlantColumn == column && plant->thePlantRow == row;
  });
}

// Water reaches every plant whose centre is less than kWateringReach away: with a centre at (2,
// 1.5), a pointer at (2.6, 1.5) waters it and one at (3, 1.5) does not. Other tools take what lies
// directly under the pointer.
RefList<GardenPlant> GardenUI::Targets(Vec2 point) const {
  if (!toolOnMouse) return {};
  if (toolOnMouse->type == GardenToolType::Water) {
    return gardenPlants.Where([&](Ref<GardenPlant> plant) {
      return !plant->IsDoomed() && (CentreOf(plant) - point).Length() < kWateringReach;
    });
  }
  RefList<GardenPlant> under;
  for (const auto plant : Physics::AtPoint<GardenPlant>(point)) {
    // The glove's copies are plants too but are not in gardenPlants, so this test keeps tools from
    // acting on them.
    if (gardenPlants.Contains(plant) && !plant->IsDoomed()) under.Add(plant);
  }
  return under;
}

void GardenUI::Frame() {
  const Vec2 point = Pointer::WorldPosition();
  const auto control = Pointer::ControlUnder();
  const bool onButton = control && control->Get<UIBtn>();
  if (Input::ButtonDown() && !onButton && !Pointer::IsBlocked()) PressLeft(point);
  // The right button cancels whatever is held, over a button as well. A rider stays in
  // plantOnWheel and can still be put down after the wheelbarrow is picked up again.
  if (Input::ButtonDown(MouseButton::Right)) {
    if (toolOnMouse) toolOnMouse->PutDown();
    toolOnMouse = {};
    DropGlove();
  }
  if (toolOnMouse) toolOnMouse->node->SetPosition(point);
  if (plantFollowMouse) plantFollowMouse->SetPosition(point);
  if (plantPreview) {
    // The lifted plant still counts as the occupant of its own slot, so no preview appears there.
    const bool free = currentBox && !PlantAt(currentBox->column, currentBox->row);
    plantPreview->SetPosition(free ? currentBox->node->Position() : kOffScreen);
  }
}

// An empty pointer first tries to put down the glove's plant and only then looks for a tool. With
// a tool, the click uses it and puts it back, except that a loaded wheelbarrow goes to MovePlant,
// which decides whether it is released.
void GardenUI::PressLeft(Vec2 point) {
  if (!toolOnMouse) {
    if (plantOnGlove) return MovePlant(plantOnGlove, true);
    for (const auto tool : Physics::AtPoint<GardenTool>(point)) {
      if (inStore && tool->type != GardenToolType::WheelBarrow) continue;
      tool->PickUp();
      toolOnMouse = tool;
      return;
    }
    return;
  }
  const auto tool = toolOnMouse;
  if (tool->type == GardenToolType::WheelBarrow && plantOnWheel) return MovePlant(plantOnWheel, false);
  if (tool->type == GardenToolType::Water) {
    // The targets are collected before the first Use, so caring for one plant cannot change which
    // others get water.
    for (const auto plant : Targets(point)) tool->Use(plant, point);
  } else if (const auto plant = Targets(point).First()) {
    tool->Use(plant, {});
  }
  tool->PutDown();
  // Use may have put something else on the pointer, so only this tool is cleared.
  if (toolOnMouse == tool) toolOnMouse = {};
}

void GardenUI::PhysicsStep() {
  // Brightness is reset on every step and raised again for the current targets, so a plant the
  // pointer has left needs no handling of its own.
  for (const auto plant : gardenPlants) plant->SetBrightness(1);
  const Vec2 point = Pointer::WorldPosition();
  if (toolOnMouse) {
    // With a tool in hand, leaving all slots clears currentBox, and a click there puts no rider
    // down. Without one, as when the glove's plant is held, the last slot touched stays current.
    currentBox = {};
    for (const auto plant : Targets(point)) plant->SetBrightness(2.4f);
  }
  if (const auto box = Physics::AtPoint<GardenBox>(point).First()) currentBox = box;
}

// The real plant stays in gardenPlants, greyed, until MovePlant succeeds. The two copies are
// display only and never join that list. DropGlove runs first so that an earlier lift leaves no
// copies or grey plant behind.
void GardenUI::LiftOnGlove(Ref<GardenPlant> plant) {
  DropGlove();
  plant->SetColor(0.5f, 0.5f, 0.5f, 1);
  plantOnGlove = plant;
  const auto copy = [&](bool faint) -> Ref<Node> {
    const auto pot = CreatePlant::SetPlantInGarden(plant->thePlantColumn, plant->thePlantRow, plant->thePlantType,
                                                   gardenObject, true, true);
    const auto figure = pot ? pot->Get<GardenPlant>() : nullptr;
    if (!figure) return pot;
    figure->growStage = plant->growStage;
    if (faint) {
      figure->SetColor(1, 1, 1, 0.3f);
      if (const auto group = pot->Get<SortingGroup>()) group->sortingOrder = kPreviewOrder;
    }
    return pot;
  };
  plantFollowMouse = copy(false);
  plantPreview = copy(true);
  if (plantPreview) plantPreview->SetPosition(kOffScreen);
}

void GardenUI::DropGlove() {
  if (plantOnGlove && !plantOnGlove->IsDoomed()) plantOnGlove->SetColor(1, 1, 1, 1);
  plantOnGlove = {};
  Destroy(plantFollowMouse);
  Destroy(plantPreview);
  plantFollowMouse = plantPreview = {};
}

// Puts the glove's or the wheelbarrow's plant into currentBox. If another plant stands there, a
// fusion is tried instead, and when that is refused the plant simply stays held.
void GardenUI::MovePlant(Ref<GardenPlant> plant, bool glove) {
  if (!plant) return;
  // The store's pots are offers: a plant put down there would vanish with them when the store closes.
  if (inStore) return InGameText::Show("请先离开商店，再放下手推车中的植物", 3);
  if (!currentBox) return;
  const int column = currentBox->column, row = currentBox->row;
  if (const auto other = PlantAt(column, row); other && other != plant) {
    TryMixPlant(other, plant, column, row);
    return;
  }
  // Shifts the plant by the gap between box and shadow, so the shadow lands on the slot: a box at
  // (3, 1) and a shadow at (2.5, 0) move it by (0.5, 1).
  if (plant->shadow) plant->node->Move(currentBox->node->Position() - plant->shadow->Position());
  plant->thePlantColumn = column;
  plant->thePlantRow = row;
  plant->SetColor(1, 1, 1, 1);
  SortInRow(plant);
  // A rider may have been loaded on another page, so the page is set anew.
  plant->page = currentPage;
  if (glove) {
    plantOnGlove = {};
  } else {
    plantOnWheel = {};
    plant->node->SetScale(plant->node->Scale() * 2);
    plant->onWheelBarrow = false;
    if (plant->anim) plant->anim->SetFloat("Speed", 1);
    if (const auto tool = toolOnMouse) {
      tool->plantOnWheel = {};
      tool->PutDown();
    }
    toolOnMouse = {};
    // The rider must be back in the list before the save below, and for PlantAt to see its slot as
    // taken. The glove's plant never left it.
    gardenPlants.Add(plant);
  }
  Destroy(plantFollowMouse);
  Destroy(plantPreview);
  plantFollowMouse = plantPreview = {};
  GameAPP::PlaySound(Sound::Ceramic, 0.5f);
  GardenData::SaveGardenData(this);
}

// plant1 stands in the slot and plant2 is the one being moved. Both must be at stage 2 and have a
// recipe; stages 2 and 1 are refused. A refusal changes nothing, while success uses up both plants
// and leaves the new one in the given slot.
bool GardenUI::TryMixPlant(Ref<GardenPlant> plant1, Ref<GardenPlant> plant2, int column, int row) {
  const auto result = MixData::data.Find(plant1->thePlantType, plant2->thePlantType);
  if (!result || *result == PlantType::Nothing || plant1->growStage <= 1 || plant2->growStage <= 1) return false;
  const bool rider = plant2 == plantOnWheel;
  plant1->Die();
  plant2->Die();
  if (rider) {
    plantOnWheel = {};
    if (const auto tool = toolOnMouse) {
      tool->plantOnWheel = {};
      tool->PutDown();
    }
    toolOnMouse = {};
  }
  if (const auto pot = CreatePlant::SetPlantInGarden(column, row, *result, gardenObject, false, true)) {
    if (const auto fused = pot->Get<GardenPlant>()) {
      fused->page = currentPage;
      gardenPlants.Add(fused);
    }
  }
  plantOnGlove = {};
  Destroy(plantFollowMouse);
  Destroy(plantPreview);
  plantFollowMouse = plantPreview = {};
  GameAPP::PlaySound(Sound::Ceramic, 0.5f);
  GardenData::SaveGardenData(this);
  return true;
}

// The glove is dropped while its plant still exists, as ClearShown destroys it. The wheelbarrow's
// rider is spared, so it can be carried to the new page.
void GardenUI::EnterNextPage() {
  if (currentPage >= kLastShownPage || inStore) return;
  DropGlove();
  ClearShown(true);
  ++currentPage;
  SetLabels(fmt::format("第{}页", currentPage + 1));
  ShowPage();
}

void GardenUI::EnterLastPage() {
  if (currentPage <= 0 || inStore) return;
  DropGlove();
  ClearShown(true);
  --currentPage;
  SetLabels(fmt::format("第{}页", currentPage + 1));
  ShowPage();
}

void GardenUI::EnterStore() {
  if (inStore) return;
  // MovePlant refuses to put plants down in the store, so a rider brought in would block every
  // purchase.
  if (plantOnWheel) return InGameText::Show("请先将手推车中的植物放下", 10);
  DropGlove();
  inStore = true;
  if (QuitStore) QuitStore->SetActive(true);
  ClearShown(true);
  SetLabels("商店");
  for (int column = 0; column < GardenData::kColumns; ++column) {
    for (int row = 0; row < GardenData::kRows; ++row) {
      const auto pot = CreatePlant::SetPlantInGarden(column, row, GetStorePlant(), gardenObject, false, true);
      if (const auto offer = pot ? pot->Get<GardenPlant>() : nullptr) gardenPlants.Add(offer);
    }
  }
}

void GardenUI::ExitStore() {
  if (!inStore) return;
  inStore = false;
  if (QuitStore) QuitStore->SetActive(false);
  // A plant just bought rides the wheelbarrow and is spared, while the remaining offers are
  // destroyed.
  ClearShown(true);
  SetLabels(fmt::format("第{}页", currentPage + 1));
  ShowPage();
}

// The list is built on the first call and kept. Each draw is independent, so one stock may show
// the same kind several times.
PlantType GardenUI::GetStorePlant() {
  static const List<PlantType> offers = [] {
    List<PlantType> all(std::begin(kStoreFusions), std::end(kStoreFusions));
    for (int kind = 0; kind <= static_cast<int>(PlantType::Melonpult); ++kind) {
      if (IsBaseLandKind(kind)) all.push_back(static_cast<PlantType>(kind));
    }
    return all;
  }();
  return offers[Random::Below(static_cast<int>(offers.size()))];
}

// Runs on quitting and on destruction. Clearing the rider at the end makes a second call do
// nothing, so the plant is not stored twice.
void GardenUI::KeepRider() {
  const auto rider = plantOnWheel;
  if (!rider || rider->IsDoomed() || !rider->onWheelBarrow) return;
  GardenPlantData data = GardenData::DataOf(*rider);
  if (!GardenData::PutInFreeSlot(data, currentPage))
    Log::Warning("The garden is full: the wheelbarrow's plant is lost.");
  rider->onWheelBarrow = false;
  plantOnWheel = {};
}

COMPONENT(GardenUI, Component, FIELD(gardenObject));
COMPONENT(GardenBox, Component, FIELD(column), FIELD(row));
COMPONENT(Garden, Component);

void GardenBtn::PointerClick() {
  UIBtn::PointerClick();
  const auto screen = GardenUI::Instance;
  switch (type) {
    case GartenBtnType::NextGarden:
      if (screen) screen->EnterNextPage();
      return;
    case GartenBtnType::LastGarden:
      if (screen) screen->EnterLastPage();
      return;
    case GartenBtnType::Store:
      if (screen) screen->EnterStore();
      return;
    case GartenBtnType::ExitStore:
      if (screen) screen->ExitStore();
      return;
    case GartenBtnType::Help:
      active = !active;
      if (node->Parent() && node->Parent()->ChildCount() > 0) node->Parent()->Child(0)->SetActive(active);
      return;
  }
}

COMPONENT(GardenBtn, UIBtn, FIELD(type));

void ConfrimBtn::PointerClick() {
  UIBtn::PointerClick();
  const Ref<Node> dialog = node->Parent();
  // Either answer closes the dialog, even when the checks below then refuse the deal.
  Destroy(dialog);
  if (!yes || !plant || plant->IsDoomed()) return;
  const auto screen = GardenUI::Instance;
  if (!screen) return;
  if (buy) {
    // Money is taken only once the price, the empty wheelbarrow and the tool are all confirmed:
    // 12000 becomes 2000, while 9999 only brings the message.
    if (GameAPP::theMoneyCount < kPrice) return InGameText::Show(fmt::format("余额不足，购买需要：{}", kPrice), 3);
    if (screen->plantOnWheel || !gardenTool) return;
    GameAPP::theMoneyCount -= kPrice;
    gardenTool->Load(plant);
    return;
  }
  // Position and stage are copied first because the coins are paid after the plant is destroyed.
  const Vec2 at = (plant->shadow ? plant->shadow->Position() : plant->node->Position()) + Vec2{0, 1};
  const int stage = plant->growStage;
  // The plant must leave the list before the save, or the stored page would still hold what was
  // sold.
  screen->gardenPlants.Remove(plant);
  Destroy(plant->node);
  GardenData::SaveGardenData(screen);
  const auto pay = [&](ItemType coin, int count) {
    for (int i = 0; i < count; ++i) CreateItem::SetMoney(at, coin, screen->gardenObject);
  };
  if (stage == 0) pay(ItemType::GoldCoin, 1);
  if (stage == 1) pay(ItemType::GoldCoin, 5);
  if (stage == 2) pay(ItemType::DiamondCoin, 3);
}

COMPONENT(ConfrimBtn, UIBtn, FIELD(yes), FIELD(buy));

void GardenMoney::Created() { Instance = this; }

void GardenMoney::Frame() {
  // The text is rewritten each frame, so code that changes the money need not notify the counter.
  if (textMesh) textMesh->SetText(std::to_string(GameAPP::theMoneyCount));
}

COMPONENT(GardenMoney, Component, FIELD(textMesh), FIELD(pos));
