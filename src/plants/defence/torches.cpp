// The plants that change the shots which fly through them.

#include "plants/core/plant_kit.h"
#include "plants/defence/minions.h"
#include "plants/defence/torch.h"

namespace {

// Treats the player's shots as they touch a torch: lighting, chilling, splitting or replacing
// them. `FreshShot` first rejects shots that this torch has already marked through `torchWood`,
// the torch then checks row or movement, and `Treat` or `ContactEnter` picks the change by bullet
// type. New shots made inside a torch need that mark, or an `isHot` flag that the torch respects,
// to avoid being treated again at once. `SquashTorch` and its heirs also count treated shots in
// `fireTimes` and call the virtual `SummonPlant` past a threshold.
constexpr int kRedIronDamage = GameStrategy::RedIronPeaDamage;

void MagnifySun(Bullet& sun) {
  // `isHot` makes this a one-time gain: a sun of damage 10 becomes 40, and the next torch leaves
  // it at 40.
  if (std::exchange(sun.isHot, true)) return;
  sun.node->SetScale(1);
  sun.theBulletDamage = SaturatingMultiply(sun.theBulletDamage, 4);
}

void HeatIron(Bullet& iron) {
  GameAPP::PlaySound(Sound::FirePea);
  iron.node->Get<SpriteRenderer>()->sprite = GameAPP::spritePrefab[SpriteId::FireIronPea];
  // Sets a fixed value instead of multiplying, so passing several torches does not add up.
  iron.theBulletDamage = kRedIronDamage;
  iron.isHot = true;
}

/// What the pepper torches do to shots that are not peas.
void Temper(Ref<Plant> torch, Ref<Bullet> bullet) {
  const BulletType type = bullet->theBulletType;
  // Suns marked `Endoflame_sun` pass unchanged.
  if (type == BulletType::SmallSun && bullet->specitalType != BulletStatus::Endoflame_sun) MagnifySun(*bullet);
  if (type == BulletType::IronPea) HeatIron(*bullet);
  if (type == BulletType::SnowPea) torch->board->FireSnowPea(bullet, torch);
}

bool IsPeaOrPotato(Ref<Bullet> bullet) { return OneOf(bullet->theBulletType, BulletType::Pea, BulletType::Potato); }

/// A silent shot into the row above (-1) or below (1), or, at the lawn's edge, a little ahead in its own.
Shot SideShot(const Plant& plant, BulletType type, int side) {
  const Vec2 from = plant.Muzzle(0);
  const int row = plant.thePlantRow + side;
  // In row 0 the upper shot would need row -1, so it stays in the torch's own row, 0.5 ahead to
  // keep it apart from a shot fired from the muzzle.
  if (!plant.board->HasRow(row)) return {.from = from + Vec2{0.5f, 0}, .type = type, .sound = {}};
  return {
      .from = from, .type = type, .way = side < 0 ? MoveWay::Three_up : MoveWay::Three_down, .row = row, .sound = {}};
}

RefList<Zombie> EnemiesInRow(const Plant& plant, float boxSize) {
  return Physics::InBox<Zombie>(plant.Ground(), {boxSize, boxSize}, plant.zombieLayer).Where([&](Ref<Zombie> zombie) {
    // The box can reach into neighbouring rows, so the row is tested as well.
    return zombie->theZombieRow == plant.thePlantRow && !zombie->isMindControlled;
  });
}

void Scorch(Ref<Zombie> zombie, int damage) {
  zombie->TakeDamage(DmgType::NormalAll, damage);
  zombie->Warm();
}

}  // namespace

Ref<Bullet> FreshShot(const Plant& torch, Ref<Collider> other) {
  const auto bullet = other->Get<Bullet>();
  // Only the last torch is remembered, so a shot that has been through another torch counts as
  // fresh here again.
  return bullet && !bullet->dying && !bullet->isZombieBullet && bullet->torchWood != &torch ? bullet : nullptr;
}

bool CrossesTorch(const Plant& torch, const Bullet& bullet) {
  return bullet.theMovingWay == MoveWay::Free || bullet.theBulletRow == torch.thePlantRow;
}

Ref<Plant> SummonAhead(const Plant& torch, PlantType kind, float cloudHeight, bool withGround) {
  const int row = torch.thePlantRow;
  // Starts one cell to the right, so a torch in the last column finds no cell and returns null.
  for (int column = torch.thePlantColumn + 1; column < torch.board->columnNum; ++column) {
    const BoxType ground = torch.board->boxType[column][row];
    if (withGround && ground == BoxType::Water) CreatePlant::SetPlant(column, row, PlantType::LilyPad);
    if (withGround && ground == BoxType::Roof) CreatePlant::SetPlant(column, row, PlantType::Pot);
    if (const auto plant = CreatePlant::SetPlant(column, row, kind)) {
      plant->Emit(Particle::RandomCloud, {0, cloudHeight});
      return plant;
    }
  }
  return {};
}

/// Sets peas alight and thaws frozen ones.
class TorchWood : public Plant {
 public:
  void ContactEnter(Ref<Collider> other) override {
    const auto bullet = FreshShot(*this, other);
    if (bullet && CheckFire(*bullet)) Treat(bullet);
  }

 protected:
  virtual void Treat(Ref<Bullet> bullet) {
    if (IsPeaOrPotato(bullet)) board->YellowFirePea(bullet, this);
    if (bullet->theBulletType == BulletType::SnowPea) board->FireSnowPea(bullet, this);
  }

 private:
  bool CheckFire(const Bullet& bullet) const {
    using enum MoveWay;
    // Tracking and other wandering shots are accepted whatever their row, which is wider than
    // `CrossesTorch` alone.
    return CrossesTorch(*this, bullet) || OneOf(bullet.theMovingWay, Track, Right_free, Convolute, Freefly);
  }
};
COMPONENT(TorchWood, Plant);

/// Counts the peas that it lights, and now and then calls up a burning gourd.
class SquashTorch : public TorchWood {
 public:
  int fireTimes = 0;

  virtual bool SummonPlant() {
    if (!SummonAhead(*this, PlantType::FireSquash, 0.5f)) return false;
    // Reset only on success. If no cell is free the count stays above the threshold, and the next
    // counted shot tries again.
    fireTimes = 0;
    AchievementManager::UnlockAchievement(Achievement::SquashTorch);
    return true;
  }

 protected:
  void Treat(Ref<Bullet> bullet) override { LightAndCount(bullet, 50); }

  void LightAndCount(Ref<Bullet> bullet, int enough) {
    // A plain pea counts only if lighting it succeeded; a snow pea counts in any case. Unlike the
    // parent, this leaves potatoes alone.
    if (bullet->theBulletType == BulletType::Pea && board->YellowFirePea(bullet, this)) Count(enough);
    if (bullet->theBulletType != BulletType::SnowPea) return;
    board->FireSnowPea(bullet, this);
    Count(enough);
  }

  void Count(int enough) {
    fireTimes = SaturatingAdd(fireTimes, 1);
    // The comparison is strict: with `enough` at 50, the 51st shot summons. The count saturates,
    // so a long wait for a free cell cannot wrap it to a negative number.
    if (fireTimes > enough) SummonPlant();
  }
};
COMPONENT(SquashTorch, TorchWood);

/// Hatches up to three cherry flies, and bursts when it dies.
class CherryTorch : public SquashTorch {
 public:
  Template cherryFlyPrefab;
  Table<Ref<CherryLittleFly>, 3> cherryLittleFlies;

  bool SummonPlant() override {
    // Fills the first empty slot, and its index sets the spacing: 0, 0.2 or 0.4. With all three
    // taken it returns false and keeps the count, so a slot that empties is refilled by the next
    // counted shot.
    for (int slot = 0; slot < cherryLittleFlies.size(); ++slot) {
      auto& fly = cherryLittleFlies[slot];
      if (fly) continue;
      fly = cherryFlyPrefab.Copy({.parent = board->node, .at = Muzzle(0)})->Get<CherryLittleFly>();
      fly->parentPlant = this;
      fly->small = true;
      fly->positionOffset = 0.2f * static_cast<float>(slot);
      fireTimes = 0;
      return true;
    }
    return false;
  }
  void DieEvent(DieReason reason) override { board->CreateCherryExplode(Ground() + Vec2{0, 0.5f}, thePlantRow); }

 protected:
  void Treat(Ref<Bullet> bullet) override {
    // The cherry is consumed only if a fly hatched. Otherwise it falls through to `LightAndCount`,
    // which ignores its type, and it flies on.
    if (bullet->theBulletType == BulletType::SuperCherry && SummonPlant()) return bullet->Die();
    LightAndCount(bullet, 30);
  }
};
COMPONENT(CherryTorch, SquashTorch, FIELD(cherryFlyPrefab));

/// The hottest torch: it lights nearly anything, and calls up pepper gourds.
class UltimateTorch : public SquashTorch {
 public:
  int maxFireTimes = 20;

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimateTorch); }
  void DieEvent(DieReason reason) override { board->CreateFireLine(thePlantRow, {.shake = false}); }
  bool SummonPlant() override {
    if (!SummonAhead(*this, PlantType::JalaSquash, 0.5f, true)) {
      // With no cell for the gourd, the buff burns the row instead and counts as a summons;
      // without it the count is kept for another try.
      if (!Lawnf::TravelUltimate(UltimateBuff::Torch_burnRow)) return false;
      board->CreateFireLine(thePlantRow);
    }
    fireTimes = 0;
    return true;
  }

 protected:
  void Treat(Ref<Bullet> bullet) override {
    // Read again for each shot, so the buff works from the next one: the 11th counted shot then
    // summons instead of the 21st.
    maxFireTimes = Lawnf::TravelUltimate(UltimateBuff::Torch_cheaper) ? 10 : 20;
    if (Convert(bullet)) Count(maxFireTimes);
  }

 private:
  /// True when it counts towards a summons.
  bool Convert(Ref<Bullet> bullet) {
    switch (bullet->theBulletType) {
      case BulletType::Pea: return board->RedFirePea(bullet, this);
      case BulletType::Cherry: return board->FireCherry(bullet, this);
      case BulletType::Super_fire_pea: return DoubleFire(*bullet);
      case BulletType::SuperCherry:
        // The replacement flies in the torch's row, not the cherry's, which may differ for a
        // freely moving shot.
        CreateBullet::SetBullet(bullet->Position(), thePlantRow, BulletType::CherrySquashBullet);
        GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
        bullet->Die();
        return true;
      case BulletType::SnowPea: board->FireSnowPea(bullet, this); return true;
      // Suns and iron peas are improved but do not count towards a summons.
      case BulletType::SmallSun: MagnifySun(*bullet); return false;
      case BulletType::IronPea: HeatIron(*bullet); return false;
      default: return false;
    }
  }

  static bool DoubleFire(Bullet& pea) {
    // A pea that is already hot is neither doubled nor counted: 20 becomes 40 once, however many
    // of these torches it crosses.
    if (std::exchange(pea.isHot, true)) return false;
    GameAPP::PlaySound(Sound::FirePea);
    pea.theBulletDamage = SaturatingMultiply(pea.theBulletDamage, 2);
    pea.node->Get<Animator>()->Play("stop");
    // The overlay is a child of the pea's node, so it travels with it.
    pea.fireParticle = GameAPP::bulletPrefab[BulletType::UltimateFirePeaOverlay].Copy({pea.node, pea.Position()});
    return true;
  }
};
COMPONENT(UltimateTorch, SquashTorch);

/// Mints each shot into a gold coin and two silver ones.
class GoldThreeTorch : public TorchWood {
 protected:
  void Treat(Ref<Bullet> bullet) override {
    using enum MoveWay;
    // The coins are marked `isHot`, so another torch of this kind does not mint them again. The
    // row must match even for freely moving shots.
    if (bullet->isHot || bullet->theBulletRow != thePlantRow) return;
    if (OneOf(bullet->theMovingWay, MoveRight, Three_up, Three_down, Left, Right_free)) FireBullet(bullet);
  }

 private:
  void FireBullet(Ref<Bullet> old) {
    const bool rich = Lawnf::TravelAdvanced(AdvancedBuff::GoldThreeTorch_rich);
    // With 50000 money the buff gives 1 + 50000 * 0.02 / 1000 = 2. A shot of 20 then becomes two
    // silver coins of 40 and a gold one of 20 * (2 + 1) = 60; without the buff they are 20, 20 and
    // 40.
    const float worth = rich ? 1 + static_cast<float>(board->theMoney) * 0.02f / 1000 : 1;
    const auto mint = [&](Shot shot, float factor) {
      shot.damage = ToInt(factor * static_cast<float>(old->theBulletDamage));
      const auto coin = Fire(shot);
      coin->torchWood = this;
      // The coins keep the pace of the shot they replace.
      coin->normalSpeed = old->normalSpeed;
      coin->goldMagneted = coin->goldThreeTorch = coin->isHot = true;
    };
    old->Die();
    for (const int side : {-1, 1}) mint(SideShot(*this, BulletType::ProjectileSilver, side), worth);
    mint({.from = Muzzle(0), .type = BulletType::ProjectileGold, .sound = {}}, worth + 1);
  }
};
COMPONENT(GoldThreeTorch, TorchWood);

/// Chills what passes: a burning pea goes out, a plain one freezes, a frozen one freezes harder.
class IceTorch : public TorchWood {
 protected:
  void Treat(Ref<Bullet> bullet) override {
    if (bullet->theBulletType == BulletType::SnowPea) {
      TurnAtoB(bullet, BulletType::ExtremeSnowPea, bullet->theBulletDamage);
    } else if (bullet->theBulletType == BulletType::Pea && !bullet->isFromThreeTorch) {
      // A burning pea falls back to the damage of one plain pea, losing whatever fire added, while
      // a cold one keeps its damage as a snow pea.
      bullet->isHot ? TurnAtoB(bullet, BulletType::Pea, GameStrategy::OnePeaDamage)
                    : TurnAtoB(bullet, BulletType::SnowPea, bullet->theBulletDamage);
    }
  }

 private:
  void TurnAtoB(Ref<Bullet> old, BulletType newType, int damage) {
    old->Die();
    const auto bullet = CreateBullet::SetBullet(old->Position(), old->theBulletRow, newType, old->theMovingWay);
    bullet->theBulletDamage = damage;
    // Carries over the time already flown, so the change does not give the shot a new lifetime.
    bullet->theExistTime = old->theExistTime;
    bullet->specialBulletType = old->specialBulletType;
    // The new shot appears inside this torch; without the mark a pea could turn into a snow pea
    // and at once into an extreme one.
    bullet->torchWood = this;
  }
};
COMPONENT(IceTorch, TorchWood);

/// A hotter torch, which burns its row when it dies.
class JalaTorch : public TorchWood {
 public:
  void DieEvent(DieReason reason) override { board->CreateFireLine(thePlantRow); }

 protected:
  void Treat(Ref<Bullet> bullet) override {
    // Peas and potatoes are lit here, and `Temper` gets only the rest.
    IsPeaOrPotato(bullet) ? board->OrangeFirePea(bullet, this) : Temper(this, bullet);
  }
};
COMPONENT(JalaTorch, TorchWood);

/// Hotter still, and it scorches the zombies beside it.
class SuperTorch : public Plant {
 public:
  float fireCountDown = 0;

  void Frame() override {
    Plant::Frame();
    if (!GameAPP::InGame()) return;
    // The countdown stands still outside play. It starts at 0, so the first scorch comes on the
    // first frame in play, then one about every 1.5.
    if (fireCountDown > 0) {
      fireCountDown -= Clock::Delta();
    } else {
      fireCountDown = 1.5f;
      ReadyToFire();
    }
  }
  void ContactEnter(Ref<Collider> other) override {
    const auto bullet = FreshShot(*this, other);
    // Stricter than `TorchWood`: a tracking shot from another row is not treated.
    if (!bullet || !CrossesTorch(*this, *bullet)) return;
    if (IsPeaOrPotato(bullet)) board->RedFirePea(bullet, this);
    if (bullet->theBulletType == BulletType::Cherry) board->FireCherry(bullet, this);
    Temper(this, bullet);
  }
  void DieEvent(DieReason reason) override { board->CreateFireLine(thePlantRow); }

 private:
  void ReadyToFire() {
    constexpr int kMostFlames = 3;
    int burnt = 0;
    for (const auto zombie : EnemiesInRow(*this, 4)) {
      // Only the flames are capped, not the damage: of five zombies all are scorched and three
      // show fire.
      if (burnt++ < kMostFlames) zombie->Emit(Particle::FireFree);
      Scorch(zombie, attackDamage);
    }
    if (burnt == 0) return;
    anim->SetTrigger("attack");
    GameAPP::PlayOneOf(Sound::Ignite, Sound::Ignite2);
  }
};
COMPONENT(SuperTorch, Plant);

/// Splits each pea into three burning ones.
class ThreeTorch : public Plant {
 public:
  void ContactEnter(Ref<Collider> other) override {
    const auto pea = FreshShot(*this, other);
    // Burning peas are left alone, so the peas this torch sends out are not split again by the
    // next one.
    if (!pea || pea->isHot || pea->theBulletType != BulletType::Pea) return;
    FirePea({.from = Muzzle(0), .sound = {}});
    for (const int side : {-1, 1}) {
      // The minus sign puts side -1 above the muzzle by 0.3 and side 1 below it, all three peas
      // staying in one row.
      const Shot inRow{.from = Muzzle(0) - Vec2{0, 0.3f * static_cast<float>(side)}, .sound = {}};
      FirePea(Lawnf::EveBalaced() ? inRow : SideShot(*this, BulletType::Pea, side));
    }
    pea->Die();
  }

 private:
  void FirePea(Shot shot) {
    // The damage of the incoming pea is not passed on; each of the three starts from the plain
    // value.
    shot.damage = GameStrategy::OnePeaDamage;
    const auto pea = Fire(shot);
    pea->node->SetScale(1.3f);
    board->YellowFirePea(pea, this, true);
  }
};
COMPONENT(ThreeTorch, Plant);

/// Burning spikes that light low spores, and spread.
class CaltropTorch : public Plant {
 public:
  int count = 0;

  void Frame() override {
    Plant::Frame();
    // The subtraction sits behind the `InGame` test, so the countdown runs only in play.
    if (!GameAPP::InGame() || (thePlantAttackCountDown -= Clock::Delta()) > 0) return;
    SummonFire();
    thePlantAttackCountDown = thePlantAttackInterval;
  }
  void ContactEnter(Ref<Collider> other) override {
    const auto spore = FreshShot(*this, other);
    if (!spore || !CrossesTorch(*this, *spore) || spore->theBulletType != BulletType::PuffPea) return;
    // Only spores that were really lit are counted, and the 101st brings a new plant.
    if (!board->FirePuffPea(spore, this) || ++count <= 100) return;
    // Cleared before the attempt, so unlike in `SquashTorch` a failed planting costs the whole
    // count.
    count = 0;
    SummonAhead(*this, PlantType::FireCaltrop, 0);
  }

 private:
  void SummonFire() {
    for (const auto zombie : EnemiesInRow(*this, 1)) {
      GameAPP::PlayOneOf(Sound::Ignite, Sound::Ignite2);
      anim->SetTrigger("attack");
      if (TypeMgr::IsDriverZombie(zombie->theZombieType) && !zombie->IsDying()) {
        zombie->KillByCaltrop();
        // Stopping a vehicle uses up the plant, but the loop goes on and the other zombies in the
        // box are still dealt with. A driver that is already dying is only scorched.
        thePlantHealth = 0;
      } else {
        Scorch(zombie, attackDamage);
      }
    }
  }
};
COMPONENT(CaltropTorch, Plant);
