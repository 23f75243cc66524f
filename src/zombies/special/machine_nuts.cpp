// The rolling nut machines, and the zone that switches off the plants inside it.

#include "zombies/core/zombie_kit.h"
#include "zombies/special/obstacle.h"

namespace {

constexpr float kRidgeX = 1.5f;  // left of this a roof slopes down
constexpr float kCharmedSlope = 0.5f;
constexpr int kStrongPlant = 1000, kBump = 1000;
constexpr float kSlowing = 0.6f, kSlowest = 0.2f;
constexpr float kRowChangeTime = 2;
constexpr float kBurstHeight = 0.6f;
constexpr int kReleasedImps = 5;
constexpr int kHardestHit = 5000;
constexpr float kGuardRest = 0.2f;  // between two hits that count

}  // namespace

/// Rolls along its row like a bowling nut played against the plants, and bounces to a neighbouring row after each one
/// it runs down. A red or blue one leaves a rolling ball and five imps.
class MachineNutZombie : public Zombie {
 public:
  enum class MachineType { Default = 0, Red = 1, Blue = 2 };

  MachineType machineType = MachineType::Default;
  RefList<Node> stages;  // whole, dented and battered; each holds a blue and a red look

  void FirstFrame() override {
    Zombie::FirstFrame();
    GameAPP::PlaySound(Sound::Bowling);
    InitType();
  }

  void PhysicsStep() override {
    Zombie::PhysicsStep();
    if (!board->boardTag.isRoof) return;
    if (Ground().x >= kRidgeX) {
      uniqueSpeed = 1;
    } else if (isMindControlled) {
      uniqueSpeed = kCharmedSlope;
    } else {
      uniqueSpeed += Clock::Delta();
    }
  }

  void Die(ZombieDeath reason = ZombieDeath::Normal) override {
    Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed);
  }

  void DieEvent(ZombieDeath reason) override {
    const Vec2 ground = Ground();
    GameAPP::PlaySound(Sound::Explosion);
    CreateParticle::SetParticle(Particle::MachineExplodeBrown, ground + Vec2{0, kBurstHeight}, theZombieRow);
    if (machineType == MachineType::Default) {
      GameAPP::itemPrefab[ItemType::Machine].Copy({.parent = board->node, .at = ground + Vec2{0, 1}});
      return;
    }
    if (isChangingRow) return;
    if (!isMindControlled) LeaveBall(ground);
    for (int i = 0; i < kReleasedImps; ++i) {
      const float x = ground.x + Random::Float(-1, 1);
      if (isMindControlled) {
        CreateZombie::SetZombieWithMindControl(theZombieRow, ZombieType::ImpZombie, x);
      } else {
        CreateZombie::SetZombie(theZombieRow, ZombieType::ImpZombie, x);
      }
    }
  }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const float whole = static_cast<float>(theMaxHealth);
    if (Lawnf::ValueBetween(whole / 3, theHealth, 2 * whole / 3)) ShowOnly(1);
    if (theHealth < whole / 3) ShowOnly(2);
  }

  void ContactStay(Ref<Collider> other) override {
    if (isChangingRow || IsDying()) return;
    if (const auto plant = other->Get<Plant>();
        plant && plant->thePlantRow == theZombieRow && !isMindControlled && !plant->dying && !plant->IsDoomed()) {
      if (TypeMgr::UmbrellaPlants(plant->thePlantType)) {
        theOriginSpeed = 0;
        return;
      }
      const auto pumpkin = plant->GetPumpkin();
      if (plant->plantTag.caltropPlant || (pumpkin && pumpkin != plant)) return;
      if (board->boardTag.isTowerDefence &&
          board->boxType[plant->thePlantColumn][plant->thePlantRow] != BoxType::Dirt) {
        return;
      }
      if (plant->thePlantHealth >= kStrongPlant) {
        plant->TakeDamage(kBump);
        plant->FlashOnce();
        GameAPP::PlayOneOf(Sound::BowlingImpact, Sound::BowlingImpact2);
        theOriginSpeed = std::max(kSlowest, theOriginSpeed * kSlowing);
        Bounce();
        return;
      }
    }
    if (!CrashEntity(other)) return;
    Bounce();
    GameAPP::PlayOneOf(Sound::BowlingImpact, Sound::BowlingImpact2);
  }

  void SetPoison(float time) override {}
  void AddPoisonLevel() override {}
  void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true) override {}
  void Garliced(bool playSound = false, bool certainRow = false) override {}
  void Buttered(float time = 4, bool sprite = true) override {}

  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {
    Zombie::KnockBack(x, reason);
    if (reason == KnockBackReason::ByUmbrella) theOriginSpeed = 0;
  }

  /// Chooses its colour as it starts to roll.
  virtual void InitType() {
    const int choice = Random::Int(board->isIZ ? 1 : 0, 2);
    machineType = static_cast<MachineType>(choice);
    if (machineType == MachineType::Default) return;
    for (const auto stage : stages) {
      if (const auto own = stage->Get<SpriteRenderer>()) own->SetEnabled(false);
      const int look = machineType == MachineType::Red ? 1 : 0;
      if (look < stage->ChildCount()) stage->Child(look)->SetActive(true);
    }
  }

 private:
  void Bounce() { ChangeRowAndMove(GetAvaliableRow(theZombieRow), kRowChangeTime / std::max(uniqueSpeed, 0.01f)); }

  void ShowOnly(int stage) {
    for (int i = 0; i < stages.size(); ++i) {
      if (stages[i]) stages[i]->SetActive(i == stage);
    }
  }

  void LeaveBall(Vec2 ground) const {
    const ItemType kind = machineType == MachineType::Red ? ItemType::FireBall : ItemType::IceBall;
    const Template& ball = GameAPP::itemPrefab[kind];
    if (!ball) return NotBuilt("ZombieBall");
    const Ref<Node> left = ball.Copy({.parent = board->node, .at = ground});
    if (const auto obstacle = left->Get<Obstacle>()) obstacle->theBallRow = theZombieRow;
    if (sortingGroup) {
      const auto group = left->GetOrAdd<SortingGroup>();
      group->sortingLayer = sortingGroup->sortingLayer;
      group->sortingOrder = sortingGroup->sortingOrder;
    }
  }
};
COMPONENT(MachineNutZombie, Zombie, FIELD(stages));

/// A machine with a gilded shell, which leaves the super machine behind.
class SuperMachineNutZombie : public MachineNutZombie {
 public:
  void DieEvent(ZombieDeath reason) override {
    const Vec2 ground = Ground();
    GameAPP::PlaySound(Sound::Explosion);
    CreateParticle::SetParticle(Particle::MachineExplodeRed, ground + Vec2{0, kBurstHeight}, theZombieRow);
    Place("Items/SuperMachine", {.parent = board->node, .at = ground + Vec2{0, 1}});
  }
  void InitType() override {}
};
COMPONENT(SuperMachineNutZombie, MachineNutZombie);

/// Guards the whole wave: every hit on another zombie lands on it, and it feels at most one hit in a fifth of a second.
class UltimateMachineNutZombie : public SuperMachineNutZombie {
 public:
  // It takes its own hits, which would otherwise come back to it without end.
  bool Instead(int damage) override { return false; }

  int GetDamage(int theDamage, bool fix) override {
    if (attributeCountDown > 0) return 0;
    attributeCountDown = kGuardRest;
    return std::min(Zombie::GetDamage(theDamage, fix), kHardestHit);
  }

  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }

  void SetMindControl(int controlLevel = 0) override {}
};
COMPONENT(UltimateMachineNutZombie, SuperMachineNutZombie);

/// Holds still the plants inside its area, on the lawn or around the zombie that it rides.
class DisablePlant : public Component {
 public:
  Ref<Collider> col;
  bool onZombie = false;
  Ref<Zombie> zombie;  // the one it rides
  RefList<Plant> held;

  void FirstFrame() override { col = node->Get<Collider>(); }

  void Frame() override {
    if (!onZombie || !col || !col->IsEnabled()) return;
    if (Rides()) return;
    col->SetEnabled(false);
    ReleaseAll();
  }

  void ContactEnter(Ref<Collider> other) override {
    const auto plant = other->Get<Plant>();
    if (!plant || held.Contains(plant) || plant->dying || (onZombie && !Rides())) return;
    plant->TryBeDisable(0);
    held.Add(plant);
  }

  // Whatever became of its zombie, what it holds is let go.
  void ContactExit(Ref<Collider> other) override {
    const auto plant = other->Get<Plant>();
    if (!plant || !held.Contains(plant)) return;
    held.Remove(plant);
    plant->TryBeActive();
  }

  void Destroyed() override { ReleaseAll(); }

 private:
  bool Rides() const {
    return zombie && !zombie->IsDoomed() && !zombie->isMindControlled && !zombie->beforeDying && !zombie->IsDying();
  }

  void ReleaseAll() {
    const RefList<Plant> plants = std::exchange(held, {});
    for (const auto plant : plants) {
      if (plant) plant->TryBeActive();
    }
  }
};
COMPONENT(DisablePlant, Component, FIELD(col), FIELD(onZombie), FIELD(zombie));
