/*
 * Lifts the plants of a cell when a pot is placed under them and lowers them again when it dies.
 * Each physics step works out afresh whether the pot is occupied, and that answer governs its
 * speed, its collision layers and the damage it accepts. The producing pots add a countdown run
 * from Frame, and their subclasses change only the payout or the interval.
 */
#include "plants/core/plant_kit.h"
#include "plants/defence/pot.h"

namespace {

constexpr float kRim = 0.1f;

}  // namespace

// Column 0 has no left neighbour, and the early return keeps the index from becoming -1.
bool IsUnderWidePlant(const Plant& ground) {
  if (ground.thePlantColumn <= 0) return false;
  const auto& neighbours = ground.board->boxInfos[ground.thePlantColumn - 1][ground.thePlantRow].plants;
  return static_cast<bool>(neighbours.FirstWhere([](Ref<Plant> plant) { return plant->plantTag.doubleBoxPlant; }));
}

void Pot::PhysicsStep() {
  Plant::PhysicsStep();
  // Pots, flying plants and lilies don't count as a load.
  carry = IsUnderWidePlant(*this) || CellPlants().FirstWhere([](Ref<Plant> plant) {
    return !plant->plantTag.potPlant && !plant->plantTag.flyingPlant && !plant->isLily;
  });
  rb->excludedLayers = carry ? potLayer : plantLayer;
  thePlantSpeed = carry ? 0 : theOriginSpeed;
}

void Pot::TakeDamage(int damage, DamageType damageType) {
  // An occupied pot takes Default damage only. The flag dates from the last physics step, so a
  // change in the cell counts from the next one.
  if (damageType == DamageType::Default || !carry) Plant::TakeDamage(damage, damageType);
}

void Pot::OnCreate(int theColumn, int theRow) {
  Lift(theColumn, theRow, kRim);
  UniqueEffect(theColumn, theRow);
}

void Pot::OnMove(int originalColumn, int originalRow, int newColumn, int newRow) {
  // A cell that already has a pot has raised its plants, and a second lift would leave them too
  // high.
  if (board->boxInfos[newColumn][newRow].potNum <= 0) Lift(newColumn, newRow, kRim);
}

void Pot::DieEvent(DieReason reason) { Lift(thePlantColumn, thePlantRow, -kRim); }

void Pot::Lift(int column, int row, float height) const {
  for (const auto plant : Lawnf::Get1x1Plants(column, row)) {
    if (!plant->isLily && !plant->plantTag.potPlant) plant->node->Move({0, height});
  }
}

// Reaches only plants in the cell at the time of the call. Values are set, not added, so a repeat
// changes nothing.
void Pot::UniqueEffect(int column, int row) const {
  using enum PlantType;
  for (const auto plant : Lawnf::Get1x1Plants(column, row)) {
    const PlantType kind = plant->thePlantType;
    if (thePlantType == MelonPot) {
      plant->melonSputter |= OneOf(kind, Melonpult, UltimateMelon, WinterMelon, GarlicMelon, CornMelon, CabbageMelon,
                                   SuperMelon, FireMelon);
    } else if (thePlantType == CornPot) {
      if (OneOf(kind, Cornpult, UltimateMelon, CornCabbage, GarlicCorn, CornMelon, SuperMelon, SilverCorn, GoldCorn)) {
        plant->p = 2;
      }
    } else if (thePlantType == CabbagePot) {
      float& interval = plant->thePlantAttackInterval;
      if (OneOf(kind, Cabbagepult, CornCabbage, GarlicCabbage, CabbageMelon, SilverCabbage, GoldCabbage)) interval = 2;
      if (OneOf(kind, UltimateMelon, SolarCabbage)) interval = 1.5f;
      if (OneOf(kind, SunCabbage, SuperMelon)) interval = 3.33f;
    }
  }
}
COMPONENT(Pot, Plant);

/// A pot that makes small coins.
class MoneyPot : public Pot {
 public:
  void Frame() override {
    Pot::Frame();
    if (GameAPP::InGame()) MarigoldUpdate();
  }
  virtual void Produce() { Pay(ItemType::SmallSilverCoin); }

 protected:
  virtual float NextInterval() const { return thePlantProduceInterval * Random::Float(0.9f, 1.1f); }
  /// Heard as loud as a shot, not hushed like a sunflower's sun.
  void Pay(ItemType item) const {
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    Drop(item);
  }

 private:
  void MarigoldUpdate() {
    thePlantProduceCountDown -= Clock::Delta();
    if (thePlantProduceCountDown > 0) return;
    // Restarted before the glow, so the next frame doesn't trigger it again.
    thePlantProduceCountDown = NextInterval();
    GlowThen([this] { Produce(); });
  }
};
COMPONENT(MoneyPot, Pot);

class SunPot : public MoneyPot {
 public:
  void Produce() override { Pay(ItemType::SmallSun); }
};
COMPONENT(SunPot, MoneyPot);

/// The poorer the player, the harder it works.
class SolarPot : public MoneyPot {
 public:
  void Produce() override {
    Drop(ItemType::SilverCoin);
    Drop(ItemType::NormalSun, 2);
  }

 protected:
  // At 7500 sun the usual interval is halved, say from 20 seconds to 10. From 15000 up it applies
  // in full, and with no sun the floor of 3 seconds holds.
  float NextInterval() const override {
    return std::max(3.f, MoneyPot::NextInterval() * Clamp01(static_cast<float>(board->theSun) / 15000));
  }
};
COMPONENT(SolarPot, MoneyPot);
