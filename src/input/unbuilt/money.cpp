// Stand-ins that give way to the real definitions. Delete this file once Money is built.

#include "input/money.h"

// clang-format off
[[gnu::weak]] void Money::Created() { NotBuilt("Money::Created"); }
[[gnu::weak]] void Money::Frame() { NotBuilt("Money::Frame"); }
[[gnu::weak]] void Money::EnableMoneyBank() { NotBuilt("Money::EnableMoneyBank"); }
[[gnu::weak]] void Money::ReinforcePlant(Ref<Plant> plant) { NotBuilt("Money::ReinforcePlant"); }
[[gnu::weak]] int Money::GetUpgradeCost(PlantType thePlantType) { NotBuilt("Money::GetUpgradeCost"); return {}; }
[[gnu::weak]] int Money::GetSuperSkillCost(PlantType thePlantType) { NotBuilt("Money::GetSuperSkillCost"); return {}; }
[[gnu::weak]] void Money::UsedEvent(int theColumn, int theRow, int cost) { NotBuilt("Money::UsedEvent"); }
[[gnu::weak]] void Money::OtherSuperSkill(Ref<Plant> originalPlant) { NotBuilt("Money::OtherSuperSkill"); }
