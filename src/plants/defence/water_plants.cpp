// The kelps, which drag zombies under, and the lily pad.

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/pot.h"
#include "plants/defence/torch.h"

/// What the kelps share: the tendrils of the child "Grab", and the hold on one zombie.
class Kelp : public Plant {
 public:
  Ref<Zombie> TargetZombie;
  Vec2 range{2, 2};
  Ref<Node> grab;

  void Created() override {
    Plant::Created();
    grab = node->Find("Grab");
  }
  void PhysicsStep() override {
    Plant::PhysicsStep();
    if (anim->speed != 0 && !TargetZombie) GrabUpdate();
  }
  virtual void GrabUpdate() = 0;

  /// The event that starts the drag.
  void Grab() {
    GameAPP::PlaySound(Sound::PlantWater2);
    SplashAtTarget(-0.1f, -0.3f);
    grab->Child(0)->SetLocalPosition({});
    Start(Drag());
  }

 protected:
  virtual void DragOver() = 0;

  void Seize() {
    TargetZombie->theOriginSpeed = 0;
    if (TargetZombie->col) TargetZombie->col->SetEnabled(false);
    anim->SetTrigger("grab");
    SetLayer();
    grab->SetPosition(TargetZombie->Ground() + Vec2{-0.75f, 0.25f});
    GameAPP::PlaySound(Sound::Floop);
    if (!HoldsSubmarine()) SetWaterSplat(TargetZombie->Ground() - Vec2{0, 0.2f}, 0.27f);
    GameAPP::PlaySound(Sound::PlantWater2);
  }

  void Drown() const {
    if (TargetZombie) TargetZombie->Die(ZombieDeath::Removed);
  }

  void SetWaterSplat(Vec2 position, float scale) const { Lawnf::SetWaterSplat(position, {scale, scale}, thePlantRow); }

  /// That far above the zombie's ground point: a small splash, or a submarine's great one.
  void SplashAtTarget(float height, float submarineHeight) const {
    if (!TargetZombie) return;
    const bool great = HoldsSubmarine();
    SetWaterSplat(TargetZombie->Ground() + Vec2{0, great ? submarineHeight : height}, great ? 1 : 0.27f);
  }

 private:
  bool HoldsSubmarine() const {
    return OneOf(TargetZombie->theZombieType, ZombieType::SubmarineZombie, ZombieType::SuperSubmarine);
  }

  /// The tendrils draw just before the zombie, and the water hides both as they sink.
  void SetLayer() const {
    const SortingLayer layer = RowLayer(Row::Zombie, thePlantRow);
    const int order = TargetZombie->sortingGroup->sortingOrder;
    const auto tendrils = grab->Get<SortingGroup>();
    tendrils->sortingLayer = layer;
    tendrils->sortingOrder = order + 1;

    const auto water = grab->Child(1)->Get<SpriteMask>();
    water->backLayer = water->frontLayer = layer;
    water->backOrder = order - 1;
    water->frontOrder = order + 1;
    for (const auto part : TargetZombie->spriteRenderers) part->mask = MaskRule::Outside;
  }

  Sequence Drag() {
    for (float elapsed = 0; elapsed < 0.5f; elapsed += Clock::Delta()) {
      grab->Child(0)->Move({0, -Clock::Delta()});
      if (TargetZombie) TargetZombie->node->Move({0, -Clock::Delta()});
      co_await NextFrame();
    }
    Drown();
    DragOver();
  }
};
COMPONENT(Kelp, Plant, FIELD(range), EVENT(Grab));

/// Takes the first zombie that comes near down with it.
class Tanglekelp : public Kelp {
 public:
  void GrabUpdate() override {
    if (spent_) return;
    TargetZombie = Physics::InBox<Zombie>(Ground(), range, zombieLayer).FirstWhere([this](Ref<Zombie> zombie) {
      return zombie->theZombieRow == thePlantRow && SearchUniqueZombie(zombie);
    });
    if (!TargetZombie) return;
    spent_ = true;
    Seize();
  }
  void DieEvent(DieReason reason) override {
    SplashAtTarget(0.2f, -0.2f);
    Drown();
  }

 protected:
  void DragOver() override {
    GameAPP::PlaySound(Sound::PlantWater2);
    SetWaterSplat(Ground() - Vec2{0, 0.2f}, 0.4f);
    Die();
  }

 private:
  bool spent_ = false;
};
COMPONENT(Tanglekelp, Kelp);

/// Burns its row as it goes under.
class Jalakelp : public Tanglekelp {
 public:
  void DieEvent(DieReason reason) override {
    board->CreateFireLine(thePlantRow);
    // Its drag ends with it, so a zombie that the flames leave standing would stay held, still and untouchable.
    Drown();
  }
};
COMPONENT(Jalakelp, Tanglekelp);

/// Lights shots while it waits, and spreads.
class KelpTorch : public Tanglekelp {
 public:
  int count = 0;

  void ContactEnter(Ref<Collider> other) override {
    const auto bullet = FreshShot(*this, other);
    if (!bullet || !CrossesTorch(*this, *bullet) || !Light(bullet) || ++count <= 100) return;
    count = 0;
    SummonAhead(*this, PlantType::Firekelp, 0);
  }

 private:
  bool Light(Ref<Bullet> bullet) {
    switch (bullet->theBulletType) {
      case BulletType::Pea: return board->YellowFirePea(bullet, this);
      case BulletType::PuffPea: return board->FirePuffPea(bullet, this);
      case BulletType::SnowPea: board->FireSnowPea(bullet, this); return true;
      case BulletType::Tangkelp: FireKelpBullet(bullet); return true;
      default: return false;
    }
  }

  void FireKelpBullet(Ref<Bullet> old) {
    const MoveWay way = old->theMovingWay == MoveWay::Free ? MoveWay::Free : MoveWay::MoveRight;
    const auto bullet =
        Fire({.from = Muzzle(0), .type = BulletType::Firekelp, .way = way, .damage = 40, .sound = Sound::FirePea});
    bullet->torchWood = this;
    bullet->isHot = true;
    old->Die();
  }
};
COMPONENT(KelpTorch, Tanglekelp);

/// Shoots into three rows while it waits.
class Threekelp : public Tanglekelp {
 public:
  Ref<Node> shoot1, shoot2, shoot3;  // for the row below, its own and the row above

  void Frame() override {
    if (GameAPP::InGame()) PlantShootUpdate();
    Tanglekelp::Frame();
  }
  Ref<Zombie> SearchZombie() override {
    return FindTarget(
        [this](auto zombie) { return std::abs(zombie->theZombieRow - thePlantRow) <= 1 && IsAhead(zombie); });
  }
  void AnimShoot() {
    const auto fire = [this](Ref<Node> muzzle, MoveWay way, int row) {
      if (board->HasRow(row))
        Fire({.from = muzzle->Position(), .type = Ammunition(), .way = way, .row = row, .sound = {}});
    };
    fire(shoot1, MoveWay::Three_down, thePlantRow + 1);
    fire(shoot2, MoveWay::MoveRight, thePlantRow);
    fire(shoot3, MoveWay::Three_up, thePlantRow - 1);
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  }

 protected:
  virtual BulletType Ammunition() const { return BulletType::Tangkelp; }
};
COMPONENT(Threekelp, Tanglekelp, FIELD(shoot1), FIELD(shoot2), FIELD(shoot3), EVENT(AnimShoot));

/// The same with gourds.
class SuperKelp : public Threekelp {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::Superkelp); }
  /// Unlike the three-kelp, it keeps watch whatever the battle is doing.
  void Frame() override {
    Tanglekelp::Frame();
    PlantShootUpdate();
  }

 protected:
  BulletType Ammunition() const override { return BulletType::SquashKelp; }
};
COMPONENT(SuperKelp, Threekelp);

/// Drags three zombies down, one after the other, and lands on those beside each.
class SquashKelp : public Kelp {
 public:
  int grabTimes = 0;

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::SquashKelp); }
  /// Looks about whenever it has no prey; a prey once chosen stays chosen while it is there at all.
  void GrabUpdate() override {
    TargetZombie =
        Physics::InBox<Zombie>(startPos, range).FirstWhere([this](auto zombie) { return AbleToAttack(zombie); });
    if (TargetZombie) anim->SetTrigger("searchzombie");
  }
  void DieEvent(DieReason reason) override {
    SplashAtTarget(-0.1f, -0.5f);
    Drown();
  }

  void StartGrab() {
    if (TargetZombie && AbleToAttack(TargetZombie)) Seize();
  }
  void CrashZombie() {
    for (const auto zombie : Physics::InBox<Zombie>(Ground(), {1.5f, 3})) {
      if (zombie != TargetZombie && IsWithinReach(zombie)) zombie->TakeDamage(DmgType::Squash, attackDamage);
    }
  }
  void CreateParticle() {
    GameAPP::PlaySound(Sound::ZombieSplash);
    SetWaterSplat(Ground() - Vec2{0, 0.7f}, 0.7f);
  }

 protected:
  void DragOver() override {
    if (++grabTimes >= 3) Die();
  }

 private:
  bool IsWithinReach(Ref<Zombie> zombie) const {
    return zombie->theZombieRow == thePlantRow && !zombie->isMindControlled &&
           zombie->theStatus != ZombieStatus::Flying;
  }
  bool AbleToAttack(Ref<Zombie> zombie) const {
    return IsWithinReach(zombie) && !zombie->IsDying() && !zombie->beforeDying;
  }
};
COMPONENT(SquashKelp, Kelp, EVENT(StartGrab), EVENT(CrashZombie), EVENT(CreateParticle));

/// Ground on the water. It hides under what it carries, and grows some kinds again when they are gone.
class LilyPad : public Plant {
 public:
  Ref<Collider> col;
  Ref<SpriteRenderer> r;  // the bud that tells what it will grow
  float growTime = 0;

  void Created() override {
    Plant::Created();
    col = node->Get<Collider>();
  }
  void FirstFrame() override {
    Plant::FirstFrame();
    ChangeSprite(theLilyType);
  }
  void Frame() override {
    Plant::Frame();
    if (theLilyType != PlantType::Nothing && GameAPP::InGame() && !board->boardTag.isIndestructible) SummonUpdate();
  }
  void PhysicsStep() override {
    Plant::PhysicsStep();
    for (const auto plant : CellPlants()) {
      if (!AllowChange(plant->thePlantType) || plant->thePlantType == theLilyType) continue;
      theLilyType = plant->thePlantType;
      ChangeSprite(theLilyType);
    }
    col->SetEnabled(!CarriesPlant());
  }
  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override {
    if (col->IsEnabled()) Plant::TakeDamage(damage, damageType);
  }

  static bool AllowChange(PlantType theSeedType) { return !BudOf(theSeedType).empty(); }

 private:
  static std::string_view BudOf(PlantType type) {
    switch (type) {
      case PlantType::SunFlower: return "Plants/LilyPad/Lily_Sun";
      case PlantType::Squash: return "Plants/LilyPad/Lily_Squash";
      case PlantType::ThreePeater: return "Plants/LilyPad/Lily_Three";
      case PlantType::Jalapeno: return "Plants/LilyPad/Lily_Jalapeno";
      case PlantType::TorchWood: return "Plants/LilyPad/Lily_TorchWood";
      default: return {};
    }
  }

  void ChangeSprite(PlantType type) const {
    if (AllowChange(type)) r->sprite = Sprite::Load(BudOf(type));
  }

  void SummonUpdate() {
    constexpr float kRegrowSeconds = 90;
    growTime += Clock::Delta();
    if (growTime <= kRegrowSeconds) return;
    growTime = 0;
    if (!CreatePlant::SetPlant(thePlantColumn, thePlantRow, theLilyType)) return;
    Emit(Particle::RandomCloud, {0, 0.5f});
    AchievementManager::UnlockAchievement(Achievement::LilyPad);
  }

  bool CarriesPlant() const {
    return IsUnderWidePlant(*this) ||
           CellPlants().FirstWhere([](Ref<Plant> plant) { return !plant->isLily && !plant->plantTag.flyingPlant; });
  }
};
COMPONENT(LilyPad, Plant, FIELD(r));
