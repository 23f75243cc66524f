// What a bullet may hit, whom it homes on, and what a touch does.

#include "engine/animation/animator.h"
#include "plants/attack/shooter.h"
#include "plants/defence/umbrellas.h"
#include "projectiles/bullet_kit.h"

namespace {

constexpr float kFireSplashRadius = 1;
constexpr float kRelayRest = 0.05f;
constexpr int kSnowBallRecoil = 50, kSuperCherryRecoil = 200;

bool IsBungee(ZombieStatus status) {
  return OneOf(status, ZombieStatus::Bungi_wating, ZombieStatus::Bungi_down, ZombieStatus::Bungi_up);
}

/// Above or below what travels along the ground.
bool IsOffTheGround(ZombieStatus status) {
  using enum ZombieStatus;
  return OneOf(status, Snokle_inWater, Flying, Miner_digging, Polo_bigJump) || IsBungee(status);
}

bool IsBoss(ZombieType type) { return OneOf(type, ZombieType::ZombieBoss, ZombieType::ZombieBoss2); }

/// Made of metal, and too big for fire to spread from.
bool IsHeavyMachine(ZombieType type) {
  using enum ZombieType;
  return IsBoss(type) || OneOf(type, SubmarineZombie, DriverZombie, SuperDriver, IronGargantuar, IronRedGargantuar,
                               MachineNutZombie, SuperSubmarine, VantrelDriver, SuperMachineNutZombie,
                               UltimateMachineNutZombie, UltimateKirovZombie, UltimateVantrelDriver);
}

bool IsMetal(ZombieType type) {
  return IsHeavyMachine(type) ||
         OneOf(type, ZombieType::KirovZombie, ZombieType::SuperKirov, ZombieType::SuperBombThrower);
}

bool IsCatapult(ZombieType type) {
  return OneOf(type, ZombieType::CatapultZombie, ZombieType::CherryCatapultZombie, ZombieType::DrownpultZombie);
}

// A plant without an animator counts as asleep, which lets `Rebound` use `anim` unchecked.
bool IsAwake(Ref<Plant> plant) { return plant->anim && plant->anim->speed != 0; }

void Scorch(Ref<Zombie> zombie) {
  zombie->Warm();
  if (Lawnf::TravelAdvanced(AdvancedBuff::FiercerBurning)) zombie->SetJalaed();
}

}  // namespace

void Bullet::ContactEnter(Ref<Collider> other) {
  // Homing shots are left to `ContactStay`: one may choose a target that it already touches, and
  // no new contact would begin then.
  if (hit || OneOf(theMovingWay, MoveWay::Track, MoveWay::Convolute)) return;
  if (isZombieBullet || Board::Instance->boardTag.isScaredyDream) {
    if (const Ref<Plant> plant = other->Get<Plant>()) return CheckPlant(plant);
  }
  if (const Ref<Zombie> zombie = other->Get<Zombie>()) CheckZombie(zombie);
}

void Bullet::ContactStay(Ref<Collider> other) {
  if (hit || !OneOf(theMovingWay, MoveWay::Track, MoveWay::Convolute)) return;
  const Ref<Zombie> zombie = other->Get<Zombie>();
  if (!zombie) return;
  if (theMovingWay == MoveWay::Convolute && theBulletType == BulletType::Shulk_leaf) Physics::IgnorePair(col, other);
  TrackZombie(zombie);
}

void Bullet::CheckZombie(Ref<Zombie> zombie) {
  const ZombieStatus status = zombie->theStatus;
  const bool sameRow = zombie->theZombieRow == theBulletRow;
  if (isZombieBullet) {
    if (zombie->isMindControlled && sameRow && !IsOffTheGround(status) && status != ZombieStatus::Boss) {
      HitZombie(zombie);
    }
    return;
  }
  // Outside its `Boss` status a boss can be hit from any row, whatever the way of flight.
  const bool exposedBoss = IsBoss(zombie->theZombieType) && status != ZombieStatus::Boss;
  if (exposedBoss || (!zombie->isMindControlled && zombie->theHealth > 0 && HitZombieCondition(status) &&
                      (sameRow || theMovingWay == MoveWay::Free))) {
    // Set before the hit, so that no further contact counts. An override that wants to strike
    // again must clear it.
    hit = true;
    HitZombie(zombie);
  }
}

bool Bullet::HitZombieCondition(ZombieStatus status) const {
  using enum MoveWay;
  using enum ZombieStatus;
  if (OneOf(status, Pol_jump, Dolphinrider_jump, Miner_digging, Miner_rising, Imp_fly, Polo_bigJump, Boss))
    return false;
  const bool submerged = status == Snokle_inWater, flying = status == Flying;
  // The way decides what is in reach: a lobbed shot strikes a zombie under water but no flyer,
  // `Fly` strikes flyers alone, and a homing shot takes flyers but nothing submerged. Ways not
  // listed, such as `Cannon`, reach all that passed the first test.
  if (OneOf(theMovingWay, MoveRight, Free, Puff, Three_up, Three_down, Left, Right_free)) return !submerged && !flying;
  if (OneOf(theMovingWay, Jump, Roll, Throw, Quick_throw)) return !flying;
  if (OneOf(theMovingWay, Track, Convolute, Freefly)) return !submerged;
  if (OneOf(theMovingWay, Fly, Fly2)) return flying;
  return true;
}

void Bullet::CheckPlant(Ref<Plant> plant) {
  // A plants' shot gets here from `ContactEnter` only when `isScaredyDream` is set. Then peas and
  // puffs set off the tall shooters they touch.
  if (!isZombieBullet) {
    const Ref<Shooter> shooter = plant.As<Shooter>();
    if (shooter && !shooter->isShort && OneOf(theBulletType, BulletType::Pea, BulletType::Puff)) {
      HitPlantInDream(shooter);
    }
    return;
  }
  if (plant->thePlantRow != theBulletRow || plant->thePlantType == PlantType::EndoFlame) return;

  if (theMovingWay == MoveWay::Throw) {
    // An awake umbrella in the 3x3 around the plant takes the lobbed shot, which is handed over
    // with `hit` still false.
    for (const Ref<Plant> neighbour : Lawnf::Get3x3Plants(plant->thePlantColumn, plant->thePlantRow)) {
      const Ref<Umbrellaleaf> umbrella = neighbour.As<Umbrellaleaf>();
      if (umbrella && IsAwake(umbrella)) return umbrella->Block(this);
    }
  } else if (plant->isShort && theMovingWay != MoveWay::Quick_throw) {
    return;
  } else if (OneOf(plant->thePlantType, PlantType::RedEmeraldUmbrella, PlantType::MelonUmbrella) && IsAwake(plant)) {
    return Rebound(plant);
  }
  hit = true;
  HitPlant(plant);
}

void Bullet::Rebound(Ref<Plant> plant) {
  // From here it is a plants' shot. `hit` is still false, so it can strike zombies on the way
  // back.
  SetSide(false);
  theMovingWay = OneOf(theMovingWay, MoveWay::Left, MoveWay::Quick_throw) ? MoveWay::MoveRight : MoveWay::Left;
  if (OneOf(theBulletType, BulletType::SnowBall, BulletType::SuperCherry)) {
    const bool cherry = theBulletType == BulletType::SuperCherry;
    if (cherry) theBulletDamage = GameStrategy::ZombieSuperCherryDamage;
    plant->TakeDamage(cherry ? kSuperCherryRecoil : kSnowBallRecoil);
    plant->FlashOnce();
  }
  // This must follow the cherry's new damage and precede the melon's store: a shot of 40 becomes
  // 80, and 80 is stored.
  if (plant->PotType() == PlantType::UmbrellaPot) theBulletDamage = SaturatingMultiply(theBulletDamage, 2);

  if (const Ref<Umbrellaleaf> umbrella = plant.As<Umbrellaleaf>(); umbrella && !umbrella->blocking) {
    umbrella->anim->SetTrigger("block2");
    umbrella->blocking = true;
  }
  if (const Ref<MelonUmbrella> melon = plant.As<MelonUmbrella>()) {
    melon->storgedDamage = SaturatingAdd(melon->storgedDamage, theBulletDamage);
  }
  if (plant->thePlantType == PlantType::RedEmeraldUmbrella) {
    AchievementManager::UnlockAchievement(Achievement::RedEmeraldUmbrella);
  }
}

void Bullet::HitPlantInDream(Ref<Shooter> shooter) {
  if (shooter == parentPlant) return;
  Ref<Bullet> shot;
  // A shooter whose `dreamTime` is not 0 fires nothing, yet the incoming shot still ends.
  if (shooter->dreamTime == 0) {
    shooter->dreamTime = kRelayRest;
    shot = shooter->AnimShoot();
  }
  if (shot) {
    shot->parentPlant = shooter;
    shot->node->Move({0.2f, 0});
    const auto branch = [&](float angle) {
      const Ref<Bullet> side = CreateBullet::SetBullet(shot->Position() - Vec2{0.5f, 0}, shot->theBulletRow,
                                                       shot->theBulletType, MoveWay::Free);
      Rotate(side->node, angle);
      side->parentPlant = shooter;
    };
    if (shot->theMovingWay != MoveWay::Roll) {
      if (AllowUp(shooter->thePlantType)) branch(90);
      if (AllowDown(shooter->thePlantType)) branch(-90);
    }
  }
  Die();
}

// `DoubleShooer` branches upward only; the other two kinds branch both ways, for three shots in
// all.
bool Bullet::AllowUp(PlantType plantType) { return AllowDown(plantType) || plantType == PlantType::DoubleShooer; }

bool Bullet::AllowDown(PlantType plantType) {
  return OneOf(plantType, PlantType::CherryGatling, PlantType::GatlingPea);
}

void Bullet::Rotate(Ref<Node> object, float angle) {
  // The shadow turns and swings round with its parent, so its place is noted before the turn and
  // both are undone after it.
  const Ref<Node> shade = object->Find("Shadow");
  const Vec2 place = shade ? shade->Position() : Vec2{};
  object->Rotate(angle);
  if (!shade) return;
  shade->Rotate(-angle);
  shade->SetPosition(place);
}

// Tested when a target is chosen, on each step of the chase and again at the touch, since the
// zombie may die, dive or change sides in between.
bool Bullet::CanHomeOn(Ref<Zombie> zombie) {
  using enum ZombieStatus;
  return !zombie->isMindControlled && zombie->theHealth > 0 && !IsBungee(zombie->theStatus) &&
         !OneOf(zombie->theStatus, Dying, Snokle_inWater, Miner_digging, Imp_fly, Boss);
}

void Bullet::TrackZombie(Ref<Zombie> zombie) {
  // It passes through whoever stands in between: only the chosen target counts.
  if (zombie != targetZombie || !CanHomeOn(zombie)) return;
  hit = true;
  HitZombie(zombie);
  Die();
}

Ref<Zombie> Bullet::GetNearestZombie() {
  // Any fit flyer wins over nearer walkers: one 8 units away is chosen before a walker at 1.
  if (const Ref<Zombie> flyer = GetNearestFlyingZombie()) return flyer;
  return NearestZombie(Position(),
                       [&](Ref<Zombie> zombie) { return HasLiveCollider(zombie) && NearestZombieCondition(zombie); });
}

// This does not ask `NearestZombieCondition`, so a kind that overrides that one changes the search
// on the ground alone.
Ref<Zombie> Bullet::GetNearestFlyingZombie() {
  return NearestZombie(Position(), [&](Ref<Zombie> zombie) {
    return zombie->theStatus == ZombieStatus::Flying && CanHomeOn(zombie) && HasLiveCollider(zombie) &&
           zombie->Ground().x < vision;
  });
}

bool Bullet::NearestZombieCondition(Ref<Zombie> zombie) {
  using enum ZombieStatus;
  return CanHomeOn(zombie) && !OneOf(zombie->theStatus, Pol_jump, Dolphinrider_jump, Flying, Polo_bigJump) &&
         zombie->Ground().x < vision;
}

void Bullet::PlaySound(Ref<Zombie> zombie) {
  using enum FirstArmorType;
  const FirstArmorType helmet = zombie->theFirstArmorType;
  // A lobbed shot comes down behind the shield.
  const bool onShield = zombie->theSecondArmorType != SecondArmorType::Nothing && theMovingWay != MoveWay::Throw;
  // The shield decides first, then the helmet, then the body. A `Door` over a `Cone` rings; a
  // lobbed shot ignores the door, so it makes the splat and plastic sounds instead.
  const bool rings = onShield            ? HoldsMetalShield(zombie)
                     : helmet == Nothing ? IsMetal(zombie->theZombieType)
                                         : OneOf(helmet, Bucket, Doll, BucketNut, IronBalloon);
  if (rings) return GameAPP::PlayOneOf(Sound::ShieldHit, Sound::ShieldHit2);
  PlaySplatSound();
  if (!onShield && OneOf(helmet, Cone, FootballHelmet, TallNutFootball)) {
    GameAPP::PlayOneOf(Sound::PlasticHit, Sound::PlasticHit2);
  }
}

void Bullet::FireZombie(Ref<Zombie> zombie, bool warm) {
  zombie->TakeDamage(DmgType::Normal, theBulletDamage);
  if (warm) Scorch(zombie);
  // Only the spread depends on this: a zombie behind a metal shield still takes the full hit and
  // the warmth, but its neighbours are spared.
  if (AllowSputter(zombie)) {
    if (warm) {
      GameAPP::PlayOneOf(Sound::Ignite, Sound::Ignite2);
      Emit(Particle::Fire);
    }
    FireOtherZombie(zombie, warm);
  } else if (warm) {
    PlaySound(zombie);
  }
  // Last, because the effect and the splash are placed by the bullet's position and row.
  Die();
}

void Bullet::FireOtherZombie(Ref<Zombie> zombie, bool warm) {
  // Zero rows keeps the splash in the bullet's own row. The struck zombie is left out, as it has
  // had the full damage.
  const RefList<Zombie> others = EnemiesNear(kFireSplashRadius, 0).Where([&](Ref<Zombie> other) {
    return other != zombie && AllowSputter(other);
  });
  // With a damage of 60, a `Cherry` deals 60 to each neighbour; other types go through
  // `SplashShare`, for at most 20 each.
  const int damage =
      theBulletType == BulletType::Cherry ? theBulletDamage : SplashShare(theBulletDamage, others.size());
  for (const Ref<Zombie> other : others) {
    other->TakeDamage(DmgType::Normal, damage);
    if (warm) Scorch(other);
  }
}

// Serves both ends of the spread: who may pass the fire on and who may catch it.
bool Bullet::AllowSputter(Ref<Zombie> zombie) {
  return !HoldsMetalShield(zombie) && !IsHeavyMachine(zombie->theZombieType) && !IsCatapult(zombie->theZombieType) &&
         !IsOffTheGround(zombie->theStatus);
}
