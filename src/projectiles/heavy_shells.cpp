// Shells that explode where they come down, and squashes that hop along their row.

#include "input/grid_item.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "projectiles/bullet_kit.h"
#include "projectiles/doom_bullet.h"

// The enlargement goes on the first child alone, so the node's own scale stays as Bullet::Created
// left it.
void DoomBullet::Created() {
  Bullet::Created();
  node->Child(0)->SetScale(3);
}

void DoomBullet::HitZombie(Ref<Zombie> zombie) {
  const Ref<Node> cloud = Emit(*splat);
  if (big) {
    // The doubling is relative to the scale the splat already has, so a cloud at 1.5 ends at 3.
    cloud->SetScale(cloud->Scale() * 2);
    AoeDamage::BigBomb(Position(), 4, zombieLayer, theBulletRow, theBulletDamage);
    GameAPP::PlaySound(Sound::DoomShroom, 1);
  } else {
    GameAPP::PlaySound(Sound::SmallDoom);
  }
  // With TrueDoom the struck zombie takes no direct hit here; the doom is set on its own cell
  // instead, without a pit. Otherwise it takes the bullet's damage, and for a big shot that comes
  // on top of the BigBomb call above.
  if (Lawnf::TravelAdvanced(AdvancedBuff::TrueDoom)) {
    Board::Instance->SetDoom(Mouse::GetColumnFromX(zombie->Ground().x), zombie->theZombieRow, {.setPit = false});
  } else {
    zombie->TakeDamage(DmgType::Explode, theBulletDamage);
  }
  Die();
}
BULLET_KIND(DoomBullet, {BulletType::Doom, Particle::DoomSplat});

namespace {

constexpr float kBlastRadius = 2;

/// Sets the other parent on the plant's cell, if the two have a recipe. Not once the battle is as good as won.
bool Infuse(Ref<Plant> plant, PlantType with) {
  const Board& board = *Board::Instance;
  // Both conditions must hold: an empty field still allows fusing while more zombies may be
  // summoned, and so does a closed field with an enemy left on it.
  if (!board.allowSummonZombie && board.enermyCount == 0) return false;
  // False also tells DoomTheBoard that it may try another parent, so a missing recipe has to end
  // here, before anything is set on the cell.
  if (plant->dying || !MixData::data.Find(plant->thePlantType, with)) return false;
  CreatePlant::SetPlant(plant->thePlantColumn, plant->thePlantRow, with);
  return true;
}

/// A cob: it chars three rows, and its fire or ice fuses with the plants there.
class CannonBullet : public Bullet {
 public:
  void Created() override {
    Bullet::Created();
    // HitLand makes one overlap query and picks ladders and plants out of it by component, so the
    // mask must take in both layers. The zombies to char come from Victims, which searches
    // zombieLayer instead.
    zomplantLayer = LayerMaskMgr::enemies | LayerMaskMgr::plants | LayerMaskMgr::ladders;
    shadow->SetActive(false);
  }
  // Shakes, clears ladders, chars zombies, and then applies what the bullet type adds. A plain cob
  // matches none of the last three tests and stops at the charring.
  void HitLand() override {
    ScreenShake::TriggerShake();
    GameAPP::PlaySound(Sound::DoomShroom);
    // The steps below still read cannonPos, splat, the row, the type and the damage, so they rely
    // on Die leaving those fields as they were.
    Die();
    const Hits hits = Physics::OverlapCircle(cannonPos, kBlastRadius, zomplantLayer);
    for (const Ref<GridItem> item : hits.Carrying<GridItem>()) {
      if (item->theItemType == GridItemType::Ladder && Reaches(item->theItemRow)) item->Die();
    }
    CreateParticle::SetParticle(*splat, cannonPos, theBulletRow, false);
    for (const Ref<Zombie> zombie : Victims()) Char(zombie);

    if (theBulletType == BulletType::CannonBullet_fire) InfuseAll(hits, PlantType::Jalapeno, Achievement::FireCannon);
    if (theBulletType == BulletType::CannonBullet_ice) InfuseAll(hits, PlantType::IceShroom, Achievement::IceCannon);
    if (theBulletType == BulletType::Ultimate_cannon) DoomTheBoard();
  }

 protected:
  // MelonBullet_cannon uses this too, so a change of radius here alters both shells, but not the
  // ladder and plant query in HitLand.
  RefList<Zombie> Victims() const { return AoeDamage::Enemies(cannonPos, kBlastRadius, zombieLayer, theBulletRow, 1); }

 private:
  // The overlap circle knows nothing of rows, so its hits are trimmed with this. A shell on row 2
  // reaches rows 1, 2 and 3, but not row 4.
  bool Reaches(int row) const { return std::abs(row - theBulletRow) <= 1; }

  void Char(Ref<Zombie> zombie) const {
    const bool centred =
        theBulletType == BulletType::Ultimate_cannon && Lawnf::TravelUltimate(UltimateBuff::Cannon_centre);
    // Only the ultimate cob with Cannon_centre gets the factor of 4, so a damage of 300 chars for
    // 1200. The multiplication saturates, since a large damage times 4 could overflow.
    zombie->Charred(SaturatingMultiply(theBulletDamage, centred ? 4 : 1));
    if (theBulletType == BulletType::CannonBullet_fire) zombie->SetJalaed();
    if (theBulletType == BulletType::CannonBullet_ice) zombie->SetFreeze(5);
  }
  void InfuseAll(const Hits& hits, PlantType with, Achievement achievement) const {
    for (const Ref<Plant> plant : hits.Carrying<Plant>()) {
      // The achievement is asked for only when Infuse reports success, so a plant without a
      // recipe, or one already dying, earns nothing.
      if (Reaches(plant->thePlantRow) && Infuse(plant, with)) AchievementManager::UnlockAchievement(achievement);
    }
  }
  void DoomTheBoard() const {
    Board::Instance->SetDoom(0, 0,
                             {.setPit = false,
                              .iceDoom = true,
                              .position = cannonPos,
                              .damage = theBulletDamage,
                              .effect = DoomEffect::HealthShare});
    // Unlike InfuseAll this tests neither radius nor row: each plant that GetAllPlants returns is
    // tried, wherever the cob came down.
    for (const Ref<Plant> plant : Lawnf::GetAllPlants()) {
      // The ice recipe has precedence, and doom is tried only when it fails. A plant therefore
      // gets at most one new parent from one cob.
      if (!Infuse(plant, PlantType::IceShroom)) Infuse(plant, PlantType::DoomShroom);
    }
  }
};
BULLET_KIND(CannonBullet, {BulletType::CannonBullet, Particle::CannonSplat},
            {BulletType::CannonBullet_fire, Particle::CannonSplat},
            {BulletType::CannonBullet_ice, Particle::CannonSplat},
            {BulletType::Ultimate_cannon, Particle::CannonSplat});

/// One of a rain of melons.
class MelonBullet_cannon : public CannonBullet {
 public:
  void Created() override {
    CannonBullet::Created();
    // The sign picks the direction of the spin: 180 makes half a turn a second one way, and -180
    // the same the other way.
    rotateSpeed = Random::Float(-360, 360);
  }
  void Frame() override {
    CannonBullet::Frame();
    node->Child(0)->Child(1)->Rotate(rotateSpeed * Clock::Delta());
  }
  // Replaces the cob's landing completely: ladders stay, no plant is fused, and zombies take
  // ordinary damage through Victims instead of being charred.
  void HitLand() override {
    Die();
    CreateParticle::SetParticle(*splat, cannonPos, theBulletRow);
    for (const Ref<Zombie> zombie : Victims()) zombie->TakeDamage(DmgType::NormalAll, theBulletDamage);
    GameAPP::PlayOneOf(Sound::MelonImpact, Sound::MelonImpact2);
  }

 private:
  float rotateSpeed = 0;
};
BULLET_KIND(MelonBullet_cannon, {BulletType::Melon_cannon, Particle::MelonSplat},
            {BulletType::GoldMelon_cannon, Particle::MelonSplatGold});

/// A small golden cob, lobbed nose first.
class LittleGoldCannonBullet : public Bullet {
 public:
  void Created() override {
    Bullet::Created();
    node->Child(0)->SetAngle(0);
  }
  void PhysicsStep() override {
    Bullet::PhysicsStep();
    // The picture points straight up at angle 0, hence the 90 taken off: a velocity angle of 90
    // asks for 0, and one of 0 asks for -90.
    TurnTowards(node->Child(0), rb->velocity.Angle() - 90, 15 * Clock::Delta());
  }
  void HitLand() override {
    // The blast uses its own fixed damage, so changing theBulletDamage has no effect on it.
    AoeDamage::MidBomb(Position(), kBlastRadius, zombieLayer, theBulletRow, kBlastDamage);
    // This kind is registered without a splat, so the particle is named here.
    CreateParticle::SetParticle(Particle::SmallCannonSplat, Position(), theBulletRow, false);
    ScreenShake::TriggerShake();
    GameAPP::PlaySound(Sound::DoomShroom);
    Die();
  }

 private:
  static constexpr int kBlastDamage = 450;
};
BULLET_KIND(LittleGoldCannonBullet, {BulletType::ProjectileCannon_smallGold});

/// Flies until it strikes, then hops on down the row, crushing what it lands on.
class SquashBullet : public Bullet {
 public:
  void Created() override {
    Bullet::Created();
    Vx = Random::Float(1.5f, 1.9f);
    Vy = Random::Float(4.8f, 5.2f);
    squash = node->Child(0);
    squash->SetLocalPosition({0, 2.25f});
  }
  void Frame() override {
    Bullet::Frame();
    // Bullet::Frame runs first and may end the bullet, which is why dying is tested after it.
    // Until the first strike changes theMovingWay, the hop code stays idle.
    if (theMovingWay == MoveWay::Jump && !dying) PositionUpdate();
  }
  void HitZombie(Ref<Zombie> zombie) override {
    Hurt(zombie, DmgType::Normal);
    theMovingWay = MoveWay::Jump;
    // The sign flip turns a Vy of 5 into -3.75, so the raised squash starts its first hop by
    // dropping.
    Vy *= -0.75f;
    // With its collider off, the squash does its further damage through AttackZombie at each
    // touchdown and not through contact.
    col->SetEnabled(false);
    PlaySound(zombie);
  }

 protected:
  // Both the first strike and the touchdowns go through here, so an override changes both.
  virtual void Hurt(Ref<Zombie> zombie, DmgType type) { zombie->TakeDamage(type, theBulletDamage); }
  // Only touchdowns ask this. The first strike in HitZombie hurts whatever it was handed.
  virtual bool CanCrush(Ref<Zombie> zombie) const {
    return !OneOf(zombie->theStatus, ZombieStatus::Flying, ZombieStatus::Miner_digging);
  }
  /// Each touchdown.
  virtual void AttackZombie() {
    const auto crushed = EnemiesNear(0.5f, 0).Where([&](Ref<Zombie> zombie) { return CanCrush(zombie); });
    for (const Ref<Zombie> zombie : crushed) Hurt(zombie, DmgType::NormalAll);
    if (!crushed.empty()) PlaySplatSound();
  }

 private:
  void PositionUpdate() {
    // The body moves flat along the row, and the height lives in the squash child alone. That
    // keeps the node on its path while the picture bounces.
    rb->velocity = {Vx, 0};
    squash->Move({0, Vy * Clock::Delta()});
    Vy -= Physics::kGravity * Clock::Delta();
    // A touchdown needs both a falling squash and a height within 0.15 of the shadow. Without the
    // test of Vy, the rebound just begun would count as another touchdown.
    if (Vy >= 0 || squash->Position().y >= shadow->Position().y + 0.15f) return;
    // The speed is turned round without loss, so falling at -4 becomes rising at 4 and the hops do
    // not die down.
    Vy = -Vy;
    AttackZombie();
    if (Board::Instance->IsWaterRow(theBulletRow)) {
      CreateParticle::SetParticle(Particle::WaterSplats, shadow->Position(), theBulletRow);
    }
  }

  Ref<Node> squash;
};
BULLET_KIND(SquashBullet, {BulletType::Squash});

/// Also tangles swimmers.
class SquashKelpBullet : public SquashBullet {
  void Hurt(Ref<Zombie> zombie, DmgType type) override {
    SquashBullet::Hurt(zombie, type);
    // As this sits in Hurt, a swimmer is tangled by the first strike as well as by later
    // touchdowns.
    if (zombie->inWater) zombie->SetGrap(2);
  }
  bool CanCrush(Ref<Zombie>) const override { return true; }
};
BULLET_KIND(SquashKelpBullet, {BulletType::SquashKelp});

/// Explodes at every touchdown.
class CherrySquashBullet : public SquashBullet {
  // The blast stands in for the base's crushing, so neither CanCrush nor Hurt is asked at a
  // touchdown. The first strike still does ordinary damage through SquashBullet.
  void AttackZombie() override {
    const Ref<BombCherry> blast = Emit(Particle::BombCloudSmall)->Get<BombCherry>();
    blast->bombRow = theBulletRow;
    blast->bombType = BombType::Shot;
    GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
  }
};
BULLET_KIND(CherrySquashBullet, {BulletType::CherrySquashBullet});

}  // namespace
