// Stand-ins that give way to the real definitions. Delete this file once CreatePlant is built.

#include "plants/core/create_plant.h"

// clang-format off
[[gnu::weak]] Ref<Plant> CreatePlant::SetPlant(int newColumn, int newRow, PlantType theSeedType, const PlantingOptions& options) { NotBuilt("CreatePlant::SetPlant"); return {}; }
// A weak definition yields at link time to an ordinary one with the same signature in another
// source file, with no duplicate symbol error. Two weak or one weak and one strong can coexist,
// but two strong ones cannot. Settle calls this function when a plant reaches its cell.
[[gnu::weak]] void CreatePlant::SetLayer(Ref<Plant> plant, int theColumn, int theRow) { NotBuilt("CreatePlant::SetLayer"); }
[[gnu::weak]] void CreatePlant::SetPuffTransform(Ref<Plant> plant) { NotBuilt("CreatePlant::SetPuffTransform"); }
[[gnu::weak]] void CreatePlant::SetPuffLayer(Ref<Plant> plant, bool isLower, int theRow) { NotBuilt("CreatePlant::SetPuffLayer"); }
[[gnu::weak]] void CreatePlant::AdjustLightLevel(int boxX, int boxY, int level, int range) { NotBuilt("CreatePlant::AdjustLightLevel"); }
// Empty braces value-initialise the return type, which for these checks means false.
[[gnu::weak]] bool CreatePlant::InTheSameBox(Ref<Plant> p1, Ref<Plant> p2) { NotBuilt("CreatePlant::InTheSameBox"); return {}; }
[[gnu::weak]] bool CreatePlant::OnHardLand(PlantType theSeedType) { NotBuilt("CreatePlant::OnHardLand"); return {}; }
[[gnu::weak]] bool CreatePlant::IsPuff(PlantType theSeedType) { NotBuilt("CreatePlant::IsPuff"); return {}; }
[[gnu::weak]] bool CreatePlant::CheckBox(int theBoxColumn, int theBoxRow, PlantType theSeedType) { NotBuilt("CreatePlant::CheckBox"); return {}; }
// The result is an empty optional, which is not the same as a pair of empty references: test the
// optional before reading either plant.
[[gnu::weak]] std::optional<std::pair<Ref<Plant>, Ref<Plant>>> CreatePlant::FindNeedPlants(int theColumn, int theRow, PlantType needTheSeedType, PlantType theCurrentPlantType) { NotBuilt("CreatePlant::FindNeedPlants"); return {}; }
// An empty reference, the result a caller must expect from a planting call too:
// SupplyPlantsInMatchThree tests for it and leaves the cell open.
[[gnu::weak]] Ref<Plant> CreatePlant::CheckMix(int theColumn, int theRow, PlantType theUsedType) { NotBuilt("CreatePlant::CheckMix"); return {}; }
[[gnu::weak]] bool CreatePlant::MixFail(int theBoxColumn, int theBoxRow, PlantType newPlantType) { NotBuilt("CreatePlant::MixFail"); return {}; }
[[gnu::weak]] bool CreatePlant::Lim(PlantType theSeedType) { NotBuilt("CreatePlant::Lim"); return {}; }
[[gnu::weak]] bool CreatePlant::LimTravel(PlantType theSeedType) { NotBuilt("CreatePlant::LimTravel"); return {}; }
[[gnu::weak]] Ref<Node> CreatePlant::CreatePlantPreview(PlantType theSeedType, Color color, Ref<Node> parent, Vec2 position) { NotBuilt("CreatePlant::CreatePlantPreview"); return {}; }
[[gnu::weak]] Ref<Node> CreatePlant::SetPlantInAlmamac(Vec2 position, PlantType theSeedType) { NotBuilt("CreatePlant::SetPlantInAlmamac"); return {}; }
// Parameter types are part of the linked symbol. If a type or the order of types differs from the
// ordinary definition, the two become separate functions and this one no longer gives way.
[[gnu::weak]] Ref<Node> CreatePlant::SetPlantInGarden(int column, int row, PlantType theSeedType, Ref<Node> parent, bool preview, bool inGarden) { NotBuilt("CreatePlant::SetPlantInGarden"); return {}; }
[[gnu::weak]] void CreatePlant::DestoryParticle(Ref<Node> root) { NotBuilt("CreatePlant::DestoryParticle"); }
[[gnu::weak]] bool CreatePlant::CheckFlying(int column, int row) { NotBuilt("CreatePlant::CheckFlying"); return {}; }
[[gnu::weak]] bool CreatePlant::PotCheck(int column, int row) { NotBuilt("CreatePlant::PotCheck"); return {}; }
// The linker takes a weak definition as good enough, so it won't pull a member out of a static
// library merely to replace it. An ordinary definition has to be linked in as an object, or be
// pulled in for some other symbol.
[[gnu::weak]] bool CreatePlant::PresentCheck(int column, int row) { NotBuilt("CreatePlant::PresentCheck"); return {}; }
[[gnu::weak]] bool CreatePlant::MixBombCheck(int column, int row) { NotBuilt("CreatePlant::MixBombCheck"); return {}; }
[[gnu::weak]] bool CreatePlant::PumpkinCheck(int column, int row) { NotBuilt("CreatePlant::PumpkinCheck"); return {}; }
[[gnu::weak]] bool CreatePlant::CheckPuff(int column, int row) { NotBuilt("CreatePlant::CheckPuff"); return {}; }
[[gnu::weak]] bool CreatePlant::DoubleBoxCheck(int column, int row, PlantType kind) { NotBuilt("CreatePlant::DoubleBoxCheck"); return {}; }
[[gnu::weak]] void CreatePlant::MixEvent(PlantType theSeedType, Ref<Plant> result, int theRow) { NotBuilt("CreatePlant::MixEvent"); }
// The last three hand back an empty reference, so a caller has to test it before use.
[[gnu::weak]] Ref<Plant> CreatePlant::SpreadPuff(int theColumn, int theRow, PlantType theUsedType) { NotBuilt("CreatePlant::SpreadPuff"); return {}; }
[[gnu::weak]] Ref<Plant> CreatePlant::PuffToFume(int column, int row, int puffNum) { NotBuilt("CreatePlant::PuffToFume"); return {}; }
[[gnu::weak]] Ref<Plant> CreatePlant::PuffToScaredy(int column, int row, int puffNum) { NotBuilt("CreatePlant::PuffToScaredy"); return {}; }
