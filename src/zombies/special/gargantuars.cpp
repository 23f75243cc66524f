// The giants: the three that smash with a weapon and throw what they carry, and the iron one on its roller.

#include "engine/assets/component_class.h"
#include "engine/assets/template.h"
#include "input/grid_item.h"
#include "modes/ize_brains.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/imp_zombie.h"
#include "zombies/special/iron_gargantuar.h"

namespace {

constexpr Vec2 kSmashBox{1.3f, 2};
constexpr float kSmashReach = 1, kSmashHeight = 1;
constexpr int kSmashDamage = 1800;
constexpr float kThrowFrom = 3;  // it never throws from the leftmost part of the lawn
constexpr float kRoofLift = 0.3f;
constexpr int kHardestHit = 5000;
constexpr int kNoPunish = 100000;
constexpr float kEscortDistance = 3;
constexpr float kBurstHeight = 0.6f;

bool IsVaseToSmash(const GridItem& item) { return item.IsVase() && !Board::Instance->boardTag.pvpScaryPot; }

/// The six kinds that a smash only dents.
bool WithstandsSmash(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, UltimateChomper, UltimateTallNut, GarlicUltimateChomper, UltimatePotatoNut, ObsidianWallNut,
               SuperMachineNut);
}

/// Half as long, for the giants that shrug off half of every hold.
float Halved(float time) { return time > 0 ? time / 2 : time; }

/// Sets a whole-number field of a component of another family by its name.
void SetNamedField(Ref<Node> node, Name className, Name field, int value) {
  for (const auto& component : node->Components()) {
    const ComponentClass* kind = ComponentClass::Of(typeid(*component));
    if (!kind || kind->name != className) continue;
    if (const Member* member = kind->Field(field); member && member->address) {
      *static_cast<int*>(member->address(*component)) = value;
    }
  }
}

}  // namespace

/// Walks up to what stands in its way and smashes it with its weapon. Hurt badly, it throws its imp over the plants.
class Gargantuar : public Zombie {
 public:
  LayerMask layerMask;  // what a smash can reach
  Ref<Node> weapon;     // the template's weapon, with two others to choose from as its children
  Ref<Node> carried;    // the imp on its back, or the ball in its arms
  // Its looks as it wears: these show their first child below two thirds and their second below one third; `wornParts`
  // show their first child below two thirds, and `spentParts` below one third.
  RefList<Node> wearParts, wornParts, spentParts;

  void Created() override {
    Zombie::Created();
    layerMask = LayerMaskMgr::struck;
    SetWeapon();
  }

  void FirstFrame() override {
    Zombie::FirstFrame();
    ChangeStatus(ZombieStatus::Gargantuar_withImp);
  }

  void PhysicsStep() override {
    Zombie::PhysicsStep();
    AttackUpdate();
  }

  // It never eats: what stands before it is smashed.
  void ContactStay(Ref<Collider> other) override {}

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const float whole = static_cast<float>(theMaxHealth);
    if (Lawnf::ValueBetween(whole / 3, theHealth, 2 * whole / 3)) ShowWear(1);
    if (theHealth < whole / 2 && theHealth >= 1 && theStatus == ZombieStatus::Gargantuar_withImp && CanThrow()) {
      ChangeStatus(ZombieStatus::Default);
      anim->SetTrigger("throw");
    }
    if (theHealth < whole / 3) ShowWear(2);
  }

  bool GetLadder(Ref<Plant> plant) override { return false; }

  /// The event of the dying clip, as it sinks to its knees.
  void PlayDieSound();

  void PlayFallSound() override {
    GameAPP::PlaySound(Sound::GargantuarThump);
    ScreenShake::TriggerShake(0.05f);
  }

  /// The template's weapon, or one of the other two.
  virtual void SetWeapon() {
    const int choice = Random::Int(0, 2);
    if (!weapon || choice >= weapon->ChildCount() || choice == 2) return;
    if (const auto own = weapon->Get<SpriteRenderer>()) own->SetEnabled(false);
    weapon->Child(choice)->SetActive(true);
  }

  /// The event of the throwing clip: the imp leaves its hand.
  virtual void AnimThrow() {
    if (isMindControlled || IsDying()) return;
    Destroy(carried);
    const Vec2 hand = shoot ? shoot->Position() : Ground() + Vec2{0, 2};
    const auto imp = CreateZombie::SetZombie(theZombieRow, ZombieType::ImpZombie).As<ImpZombie>();
    if (!imp) return;
    imp->node->Move({hand.x - imp->Ground().x, board->boardTag.isRoof ? kRoofLift : 0});
    imp->Thrown();
    if (theSlowCountDown > 0) imp->SetCold(theSlowCountDown);
    if (thePoisonCountDown > 0) imp->SetPoison(thePoisonCountDown);
    if (isJalaed) imp->SetJalaed();
    GameAPP::PlayOneOf(Sound::Imp, Sound::Imp2);
  }

  /// The event of the smashing clip: the weapon comes down on the cell ahead.
  virtual void AnimCrash() {
    if (beforeDying || IsDying()) return;
    GameAPP::PlaySound(Sound::GargantuarThump);
    ScreenShake::TriggerShake(0.05f);
    List<int> columns;
    for (const Ref<Collider> collider : Physics::OverlapBox(SmashCentre(), kSmashBox, layerMask)) {
      if (const auto plant = collider->Get<Plant>()) {
        if (IsPlantToFlatten(*plant) && !TypeMgr::BigNut(plant->thePlantType) &&
            !columns.Contains(plant->thePlantColumn)) {
          columns.push_back(plant->thePlantColumn);
        }
      } else if (const auto zombie = collider->Get<Zombie>()) {
        if (IsZombieToSmash(*zombie)) zombie->TakeDamage(DmgType::Shieldless, kSmashDamage);
      } else if (const auto brain = collider->Get<IZEBrains>()) {
        if (brain->theRow != theZombieRow || brain->IsDoomed()) continue;
        brain->theHealth = 0;
        GameAPP::PlayOneOf(Sound::Chomp, Sound::Chomp2);
      } else if (const auto item = collider->Get<GridItem>()) {
        if (item->theItemRow == theZombieRow && IsVaseToSmash(*item)) item->OnHitted();
      }
    }
    for (const int column : columns) FlattenCell(column);
  }

 protected:
  bool CanThrow() const {
    const float x = Ground().x;
    return !isMindControlled && x > kThrowFrom;
  }

  void ShowWear(int stage) {
    for (const auto part : wearParts) ShowStage(part, stage);
    for (const auto part : wornParts) ShowStage(part, 1);
    if (stage == 2) {
      for (const auto part : spentParts) ShowStage(part, 1);
    }
  }

 private:
  Vec2 SmashCentre() const { return Ground() + Vec2{Forward() * kSmashReach, kSmashHeight}; }

  bool IsPlantToFlatten(const Plant& plant) const {
    return !isMindControlled && plant.thePlantRow == theZombieRow && plant.thePlantType != PlantType::PickaxeStar &&
           !plant.dying && !plant.IsDoomed();
  }

  bool IsZombieToSmash(const Zombie& zombie) const {
    return zombie.theZombieRow == theZombieRow && zombie.isMindControlled != isMindControlled &&
           !OneOf(zombie.theStatus, ZombieStatus::Miner_digging, ZombieStatus::Flying, ZombieStatus::Dying) &&
           !zombie.IsDoomed();
  }

  /// Sets the smashing clip going while something to smash stands ahead, and only once it is in the plants' sight.
  void AttackUpdate() {
    bool attacking = false;
    if (!IsDying() && !beforeDying && (isMindControlled || Ground().x < board->plantMaxVisionX)) {
      for (const Ref<Collider> collider : Physics::OverlapBox(SmashCentre(), kSmashBox, layerMask)) {
        if (const auto plant = collider->Get<Plant>()) {
          attacking = IsPlantToFlatten(*plant) && !plant->plantTag.flyingPlant;
        } else if (const auto zombie = collider->Get<Zombie>()) {
          attacking = IsZombieToSmash(*zombie);
        } else if (const auto item = collider->Get<GridItem>()) {
          attacking = item->theItemRow == theZombieRow && IsVaseToSmash(*item);
        } else if (const auto brain = collider->Get<IZEBrains>()) {
          attacking = brain->theRow == theZombieRow && !brain->IsDoomed();
        }
        if (attacking) break;
      }
    }
    isAttacking = attacking;
    anim->SetBool("isAttacking", attacking);
  }

  void FlattenCell(int column) {
    if (!board->HasCell(column, theZombieRow)) return;
    const RefList<Plant> plants = board->boxInfos[column][theZombieRow].plants;
    for (const auto plant : plants) {
      if (!plant || plant->dying || plant->IsDoomed()) continue;
      if (plant->thePlantType == PlantType::PickaxeStar) continue;
      if (WithstandsSmash(plant->thePlantType) || (plant->plantTag.nutPlant && plant->theLevel >= 3)) {
        plant->FlashOnce();
        plant->TakeDamage(WithstandsSmash(plant->thePlantType) ? 500 : 1000);
        continue;
      }
      plant->Crashed(1, Random::Between(Sound::Chomp, Sound::Chomp2), this);
    }
  }
};
COMPONENT(Gargantuar, Zombie, FIELD(weapon), FIELD(carried), FIELD(wearParts), FIELD(wornParts), FIELD(spentParts),
          EVENT(AnimThrow), EVENT(AnimCrash), EVENT(PlayDieSound));

/// In a lacquered war helmet. Its throw is a ball with a machine inside, each smash calls imps out of the dust, and it
/// is slow to be held by anything.
class SuperGargantuar : public Gargantuar {
 public:
  int GetDamage(int theDamage, bool fix) override { return std::min(Zombie::GetDamage(theDamage, fix), kHardestHit); }
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }
  void SetMindControl(int controlLevel = 0) override {}
  void SetFreeze(float time) override { Zombie::SetFreeze(Halved(time)); }
  void SetCold(float time) override { Zombie::SetCold(Halved(time)); }
  void Buttered(float time = 4, bool sprite = true) override { Zombie::Buttered(Halved(time), sprite); }
  void FirstArmorBroken() override {
    ShowStage(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between));
  }
  void FirstArmorFall() override { ThrowOff("LoseBucket"); }
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}
  void SetWeapon() override {}

  void AnimThrow() override {
    if (isMindControlled || IsDying()) return;
    Destroy(carried);
    const Template ball = Template::Find(BallPath());
    if (!ball) return Log::Error("no template {}", BallPath());
    const Vec2 hand = shoot ? shoot->Position() : Ground() + Vec2{0, 2};
    const Ref<Node> thrown = ball.Copy({.parent = board->node, .at = hand});
    const auto group = thrown->GetOrAdd<SortingGroup>();
    group->sortingLayer = sortingGroup ? sortingGroup->sortingLayer : RowLayer(Row::Zombie, theZombieRow);
    group->sortingOrder = (sortingGroup ? sortingGroup->sortingOrder : 0) + 1;
    SetNamedField(thrown, "SuperBall", "theRow", theZombieRow);
  }

  void AnimCrash() override {
    if (beforeDying || IsDying()) return;
    Gargantuar::AnimCrash();
    if (!isMindControlled) SetImps();
  }

  /// The escort that each smash calls up.
  virtual void SetImps() {
    const Vec2 ground = Ground();
    CreateParticle::SetParticle(Particle::RandomCloud, ground + Vec2{-kEscortDistance, 1}, theZombieRow);
    const int count = Random::Int(1, 3);
    for (int i = 0; i < count; ++i) {
      CreateZombie::SetZombie(theZombieRow, EscortKind(), ground.x - kEscortDistance + Random::Float(-1, 1));
    }
  }

 protected:
  virtual std::string_view BallPath() const { return "Zombies/Gargantuar/SuperGargantuar/SuperBall"; }
  virtual ZombieType EscortKind() const { return ZombieType::ImpZombie; }
};
COMPONENT(SuperGargantuar, Gargantuar);

/// Crowned in obsidian. While one lives, every zombie takes a tenth of each hit, and the end of a round waits for it.
class UltimateGargantuar : public SuperGargantuar {
 public:
  void FirstFrame() override {
    SuperGargantuar::FirstFrame();
    board->punishTime = kNoPunish;
  }

  void DieEvent(ZombieDeath reason) override {
    if (isMindControlled) return;
    board->ultimateGargantuarCount = std::max(board->ultimateGargantuarCount - 1, 0);
    if (Lawnf::TravelDebuff(Debuff::UltimateGargantuar_boss) && GameAPP::zombiePrefab[ZombieType::ZombieBoss]) {
      if (const auto boss = CreateZombie::SetZombie(0, ZombieType::ZombieBoss, 0)) Lawnf::SetZombieHealth(boss, 10);
      board->punishTime = kNoPunish;
    }
    if (existTime < 10 && !Lawnf::TravelAdvanced(AdvancedBuff::Corruption)) {
      AchievementManager::UnlockAchievement(Achievement::SuperDamage);
    }
  }

  void SetMindControl(int controlLevel = 0) override {}

 protected:
  std::string_view BallPath() const override { return "Zombies/Gargantuar/UltimateGargantuar/UltimateBall"; }
  ZombieType EscortKind() const override { return ZombieType::ObsidianImpZombie; }
};
COMPONENT(UltimateGargantuar, SuperGargantuar);

void Gargantuar::PlayDieSound() { GameAPP::PlaySound(Sound::GargantuarDeath); }

void IronGargantuar::DieEvent(ZombieDeath reason) {
  if (reason != ZombieDeath::Removed) return;
  GameAPP::PlaySound(Sound::Explosion);
  CreateParticle::SetParticle(Particle::MachineExplodeBrown, Ground() + Vec2{0, kBurstHeight}, theZombieRow);
}

void IronGargantuar::BodyTakeDamage(int theDamage) {
  theHealth -= theDamage;
  if (!OneOf(theUniqueItemType, UniqueItemType::IronHead, UniqueItemType::RedIronHead)) return;
  const float whole = static_cast<float>(theMaxHealth);
  if (Lawnf::ValueBetween(whole / 3, theHealth, 2 * whole / 3)) ShowWear();
  if (theHealth >= whole / 3) return;
  LoseIronHead();
  for (const auto child : node->Children()) {
    if (child->name == "LoseHead") AnimLoseActive(child);
  }
}

void IronGargantuar::LoseIronHead() {
  for (int i = 0; i < std::min(theUniqueItems.size(), 2); ++i) Destroy(theUniqueItems[i]);
  if (!theUniqueItems.empty()) theUniqueItems[0] = nullptr;
  theUniqueItemType = UniqueItemType::Nothing;
  ShowWear();
}

void IronGargantuar::ShowWear() {
  for (const auto part : wornParts) ShowStage(part, 1);
}

void IronGargantuar::ContactEnter(Ref<Collider> other) {
  const auto plant = other->Get<Plant>();
  if (!plant || !plant->plantTag.caltropPlant || plant->thePlantRow != theZombieRow || isMindControlled) return;
  if (plant->dying || plant->IsDoomed() || IsDying()) return;
  if (board->boardTag.isTowerDefence && board->boxType[plant->thePlantColumn][plant->thePlantRow] != BoxType::Dirt) {
    return;
  }
  if (plant->plantTag.spickRockPlant) {
    plant->TakeDamage(150);
    plant->FlashOnce();
    return;
  }
  plant->Crashed(0, Random::Between(Sound::Chomp, Sound::Chomp2), this);
}

void IronGargantuar::ContactStay(Ref<Collider> other) {
  if (!IsDying()) CrashEntity(other);
}

void IronGargantuar::DestoryZombie() {
  GameAPP::PlaySound(Sound::Explosion);
  CreateParticle::SetParticle(Particle::MachineExplodeBrown, Ground() + Vec2{0, kBurstHeight}, theZombieRow);
  Destroy(node);
}

void IronGargantuar::SetMindControl(int controlLevel) {
  if (controlLevel > 0) Zombie::SetMindControl(controlLevel);
}

COMPONENT(IronGargantuar, Zombie, FIELD(wornParts));
