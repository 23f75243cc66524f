// Stand-ins that give way to the real definitions. Delete this file once Mouse is built.

#include "input/mouse.h"

// clang-format off
[[gnu::weak]] void Mouse::Created() { NotBuilt("Mouse::Created"); }
// Each method is weak by itself, so a strong definition of one replaces only that one at link time
// and the rest of `Mouse` still links.
[[gnu::weak]] void Mouse::FirstFrame() { NotBuilt("Mouse::FirstFrame"); }
[[gnu::weak]] void Mouse::Frame() { NotBuilt("Mouse::Frame"); }
// The empty braces become 0 for a `float`. If `NotBuilt` returns, columns 0 and 8 both give x = 0,
// so whatever is placed by this result lands in one spot.
[[gnu::weak]] float Mouse::GetBoxXFromColumn(int theColumn) { NotBuilt("Mouse::GetBoxXFromColumn"); return {}; }
[[gnu::weak]] float Mouse::GetBoxYFromRow(int theRow) { NotBuilt("Mouse::GetBoxYFromRow"); return {}; }
[[gnu::weak]] float Mouse::GetLandY(float x, int theRow) { NotBuilt("Mouse::GetLandY"); return {}; }
// The same holds the other way round: every x gives column 0, which a caller can't tell from a
// real hit on the first column.
[[gnu::weak]] int Mouse::GetColumnFromX(float x) { NotBuilt("Mouse::GetColumnFromX"); return {}; }
[[gnu::weak]] int Mouse::GetRowFromY(float x, float y) { NotBuilt("Mouse::GetRowFromY"); return {}; }
// The result is an empty list whatever `hits` holds, so a loop over it does nothing.
[[gnu::weak]] RefList<Plant> Mouse::GetPlantsOnMouse(const RefList<Collider>& hits) { NotBuilt("Mouse::GetPlantsOnMouse"); return {}; }
[[gnu::weak]] RefList<Zombie> Mouse::GetZombiesOnMouse(const RefList<Collider>& hits) { NotBuilt("Mouse::GetZombiesOnMouse"); return {}; }
[[gnu::weak]] void Mouse::CreatePlantOnMouse(PlantType theSeedType) { NotBuilt("Mouse::CreatePlantOnMouse"); }
[[gnu::weak]] void Mouse::CreateZombieOnMouse(ZombieType theZombieType) { NotBuilt("Mouse::CreateZombieOnMouse"); }
[[gnu::weak]] void Mouse::ClearItemOnMouse(bool clearItem) { NotBuilt("Mouse::ClearItemOnMouse"); }
[[gnu::weak]] void Mouse::PutDownItem() { NotBuilt("Mouse::PutDownItem"); }
[[gnu::weak]] void Mouse::LeftEvent() { NotBuilt("Mouse::LeftEvent"); }
[[gnu::weak]] void Mouse::LeftClickWithNothing() { NotBuilt("Mouse::LeftClickWithNothing"); }
[[gnu::weak]] void Mouse::LeftClickWithSomeThing() { NotBuilt("Mouse::LeftClickWithSomeThing"); }
[[gnu::weak]] void Mouse::ClickOnCard(Ref<CardUI> card) { NotBuilt("Mouse::ClickOnCard"); }
[[gnu::weak]] void Mouse::ClickOnIZECard(Ref<IZECard> card) { NotBuilt("Mouse::ClickOnIZECard"); }
// False for every card, the same answer that a real refusal would give.
[[gnu::weak]] bool Mouse::ClickCard(Ref<CardUI> card) { NotBuilt("Mouse::ClickCard"); return {}; }
[[gnu::weak]] void Mouse::TryToSetPlantByCard() { NotBuilt("Mouse::TryToSetPlantByCard"); }
[[gnu::weak]] void Mouse::TryToSetZombieByCard() { NotBuilt("Mouse::TryToSetZombieByCard"); }
// An empty reference, so callers must test the result before they use it. The two methods below
// share this rule.
[[gnu::weak]] Ref<Plant> Mouse::TryRepairPlant() { NotBuilt("Mouse::TryRepairPlant"); return {}; }
[[gnu::weak]] Ref<Plant> Mouse::TrySubmarinePlant() { NotBuilt("Mouse::TrySubmarinePlant"); return {}; }
[[gnu::weak]] Ref<Plant> Mouse::TryHamburgerPlant(PlantType thePlantType) { NotBuilt("Mouse::TryHamburgerPlant"); return {}; }
[[gnu::weak]] void Mouse::TryToRemovePlant() { NotBuilt("Mouse::TryToRemovePlant"); }
[[gnu::weak]] void Mouse::TryToPickPlant() { NotBuilt("Mouse::TryToPickPlant"); }
[[gnu::weak]] void Mouse::TryToSetPlantByGlove() { NotBuilt("Mouse::TryToSetPlantByGlove"); }
[[gnu::weak]] void Mouse::TryHammerZombie() { NotBuilt("Mouse::TryHammerZombie"); }
[[gnu::weak]] void Mouse::ReinforcePlant() { NotBuilt("Mouse::ReinforcePlant"); }
// False for every plant, and the plant itself is left untouched by this body.
[[gnu::weak]] bool Mouse::DisassemblePlant(Ref<Plant> plant) { NotBuilt("Mouse::DisassemblePlant"); return {}; }
[[gnu::weak]] void Mouse::SetPlantLevel(Ref<Plant> plant) { NotBuilt("Mouse::SetPlantLevel"); }
[[gnu::weak]] void Mouse::ReturnPlantToGarden(Ref<Plant> plant) { NotBuilt("Mouse::ReturnPlantToGarden"); }
[[gnu::weak]] void Mouse::PayBackSun(Ref<Plant> plant) { NotBuilt("Mouse::PayBackSun"); }
