/*
 * Spends the battle's coins on beans for plants. ReinforcePlant sends a plant to a paid skill or
 * to an upgrade from silver to gold, or else shows that nothing happens. Both paid paths check the
 * balance first, act, and then take the price through UsedEvent, which does not check it again. A
 * paid skill then spreads to other plants through OtherSuperSkill at no further cost. Frame merely
 * copies the board's balance to the labels, so other code may change that balance freely.
 */
#include "input/money.h"

#include "board/board.h"
#include "board/create_item.h"
#include "board/lawnf.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"

namespace {

using enum PlantType;

// A silver kind listed here costs kBeanPrice unless GetUpgradeCost names it, as with SilverCabbage
// at 1000.
constexpr std::pair<PlantType, PlantType> plantUpgrades[] = {
    {SilverCabbage, GoldCabbage},   {SilverCorn, GoldCorn}, {SilverGarlic, GoldGarlic},
    {SilverMelon, GoldMelon},       {SilverPot, GoldPot},   {SilverSunflower, GoldSunflower},
    {SilverUmbrella, GoldUmbrella},
};

/// A paid skill sets off those of the same or a lower rank among the plants in gold pots. 0 takes no part.
int SkillRank(PlantType kind) {
  // ReinforcePlant also reads a rank above 0 as having a paid skill. Ranks 1, 2 and 3 match the
  // prices 1000, 2000 and 3000 in GetSuperSkillCost, so a new kind belongs in both places.
  if (OneOf(kind, EmeraldUmbrella, RedEmeraldUmbrella, SolarCabbage, GoldCabbage, GoldGarlic)) return 1;
  if (kind == GoldUmbrella) return 2;
  return OneOf(kind, GoldCorn, GoldMelon, SuperUmbrella) ? 3 : 0;
}

// Multiplies by two for each of the times: 2000 doubled twice is 8000. Working in floating point
// keeps many doublings from overflowing an int on the way.
int Doubled(int price, int times) { return ToInt(std::ldexp(static_cast<double>(price), times)); }

}  // namespace

void Money::Created() {
  Instance = this;
  board = Board::Instance;
}

void Money::Frame() {
  // The optional starts empty and differs from any balance, so the labels are written on the first
  // frame even with no money.
  if (!board || shown_ == board->theMoney) return;
  const int money = board->theMoney;
  shown_ = money;
  count->SetActive(money >= kBeanPrice);
  textMesh->SetText(std::to_string(money));
  // Whole beans only: 2500 coins show as x2.
  beanCount->SetText(fmt::format("x{}(E)", money / kBeanPrice));
  beanCount2->SetText(beanCount->GetText());
  beanCount2->color = money < 5 * kBeanPrice ? Colors::White : Colors::Green;
}

void Money::EnableMoneyBank() {
  // Instance is set in Created, so the first showing has to go through the interface's handle
  // below.
  if (Instance) return Instance->node->SetActive(true);
  if (const auto hud = InGameUIMgr::Instance; hud && hud->MoneyBank) hud->MoneyBank->SetActive(true);
}

void Money::ReinforcePlant(Ref<Plant> plant) {
  const PlantType kind = plant->thePlantType;
  if (SkillRank(kind) > 0 || kind == GoldSunflower) return BuySuperSkill(plant);
  for (const auto& [silver, gold] : plantUpgrades) {
    if (silver == kind) return BuyUpgrade(plant, gold);
  }
  InGameText::Show("咖啡豆对这株植物似乎没有效果", 5);
}

void Money::BuySuperSkill(Ref<Plant> plant) {
  const int price = GetSuperSkillCost(plant->thePlantType);
  if (board->theMoney < price) return InGameText::Show(fmt::format("大招需要{}金币", price), 5);
  // A skill that reports failure costs nothing and sets off no others.
  if (!plant->SuperSkill()) return;
  UsedEvent(plant->thePlantColumn, plant->thePlantRow, price);
  OtherSuperSkill(plant);
}

void Money::BuyUpgrade(Ref<Plant> plant, PlantType gold) {
  // The price depends on the gold plants already on the lawn, so it is read before the new one is
  // planted and counted.
  const int price = GetUpgradeCost(plant->thePlantType);
  if (board->theMoney < price) return InGameText::Show(fmt::format("升级需要{}金币", price), 5);
  // Copied now because the plant dies before its cell is used again.
  const int column = plant->thePlantColumn, row = plant->thePlantRow;
  plant->Die(DieReason::ByMix);
  if (const auto upgraded = CreatePlant::SetPlant(column, row, gold, {.isFreeSet = true})) upgraded->SuperSkill();
  UsedEvent(column, row, price);
  // A new gold pot also sets off these gold plants standing in its cell, without charge.
  if (gold != GoldPot) return;
  for (const auto potted : Lawnf::Get1x1Plants(column, row)) {
    if (OneOf(potted->thePlantType, GoldCabbage, GoldCorn, GoldMelon)) potted->SuperSkill();
  }
}

int Money::GetUpgradeCost(PlantType thePlantType) {
  switch (thePlantType) {
    case SilverPot: {
      // With no such pots the price is 2000, then 4000, 8000 and 16000 for one, two and three. The
      // buff holds it at 8000.
      const int price = Doubled(2000, Lawnf::GetPlantCount(GoldPot) + Lawnf::GetPlantCount(SolarPot));
      return Lawnf::TravelAdvanced(AdvancedBuff::GoldPotCostCap) ? std::min(price, 8000) : price;
    }
    case SilverCorn: return 2000;
    case SilverMelon: return 3000;
    case SilverSunflower: return Doubled(3000, Lawnf::GetPlantCount(GoldSunflower));
    default: return kBeanPrice;
  }
}

int Money::GetSuperSkillCost(PlantType thePlantType) {
  if (OneOf(thePlantType, GoldCorn, GoldMelon, SuperUmbrella)) return 3000;
  return thePlantType == GoldUmbrella ? 2000 : kBeanPrice;
}

void Money::UsedEvent(int theColumn, int theRow, int cost) {
  board->theMoney -= cost;
  if (board->boardTag.isShooting) return;
  // One sun for each full 500 coins, so 3000 gives six. The limit of 40 is reached at 20000.
  for (int i = 0; i < std::min(cost / 500, 40); ++i) {
    CreateItem::SetCoin(theColumn, theRow, ItemType::NormalSun, {.theMoveType = CoinMove::FlyAtOnce});
  }
}

void Money::OtherSuperSkill(Ref<Plant> originalPlant) {
  if (originalPlant->thePlantType == GoldSunflower) {
    // Walks the plant list both ways from the sunflower, reaching the others while leaving out the
    // one that was paid for.
    for (auto plant = originalPlant->next; plant; plant = plant->next) plant->SuperSkill();
    for (auto plant = originalPlant->pre; plant; plant = plant->pre) plant->SuperSkill();
    return;
  }
  if (!originalPlant->WithGoldPot()) return;
  const int highest = SkillRank(originalPlant->thePlantType);
  for (const auto plant : board->plantArray) {
    const int rank = SkillRank(plant->thePlantType);
    // A GoldUmbrella, rank 2, sets off a GoldCabbage, rank 1, but not a GoldCorn, rank 3. Both
    // plants must stand in gold pots.
    if (plant != originalPlant && rank > 0 && rank <= highest && plant->WithGoldPot()) plant->SuperSkill();
  }
}

COMPONENT(Money, Component, FIELD(moneyPos), FIELD(textMesh), FIELD(beanCount), FIELD(beanCount2), FIELD(count));
