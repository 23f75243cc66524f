// The money umbrellas, which are paid for what they block and sell a wide shove for coins, and the emerald ones, which
// also bat the player's shells on at the zombies.

#include "board/blow.h"
#include "input/money.h"
#include "plants/attack/thrower.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/umbrellas.h"
#include "zombies/special/pogo_zombie.h"

namespace {

constexpr int kShoveDamage = 40;

bool OnWater(int row) { return Board::Instance->IsWaterRow(row); }

/// How much of its body and helmet a zombie has left; 1 for one that never had any.
float Wholeness(Ref<Zombie> zombie) {
  const double most = static_cast<double>(zombie->theMaxHealth) + zombie->theFirstArmorMaxHealth;
  if (most <= 0) return 1;
  return static_cast<float>((zombie->theHealth + zombie->theFirstArmorHealth) / most);
}

/// Gone, or on its way out in this step.
bool Gone(Ref<Zombie> zombie) { return !zombie || zombie->node->IsDoomed(); }

}  // namespace

/// Pays a coin or two for every shot it blocks, and sells a wide shove for coins.
class MoneyUmbrella : public CornUmbrella {
 public:
  void OnCreate(int theColumn, int theRow) override {
    CornUmbrella::OnCreate(theColumn, theRow);
    Money::EnableMoneyBank();
  }

  void Block(Ref<Bullet> bullet) override {
    Umbrellaleaf::Block(bullet);
    const int coins = thePlantType == PlantType::SilverUmbrella ? 1 : 2;
    for (int i = 0; i < coins; ++i) {
      CreateItem::SetCoin(thePlantColumn, thePlantRow, ItemType::SmallSilverCoin, {.theMoveType = CoinMove::FlyAtOnce});
    }
    GameAPP::PlaySound(Sound::MoneyFalls);
  }

  void BlockEffect(Ref<Zombie> zombie) override { Shove(zombie, 3); }

  bool SuperSkill() override {
    if (!BeginSuperSkill()) return false;
    anim->SetTrigger("super");
    const BoardTag& tag = board->boardTag;
    flashCountDown = tag.isShooting ? 1 : tag.shooting_loon ? 3 : 7.5f;
    return true;
  }

  void AnimSuperShoot() override {
    GameAPP::PlaySound(Sound::Boing);
    int count = 0;
    bool impBlown = false;
    const bool potted = static_cast<bool>(UmbrellaPot());
    for (const auto zombie : Physics::InCircle<Zombie>(Ground() + Vec2{0, 0.5f}, 3, zombieLayer)) {
      if (Gone(zombie) || !Sweepable(zombie)) continue;
      ++count;
      if (OneOf(zombie->theStatus, ZombieStatus::Imp_fly, ZombieStatus::Imp_Land)) {
        if (!zombie->node->Get<Blow>()) zombie->node->Add<Blow>()->zombie = zombie;
        zombie->theOriginSpeed = 0;
        impBlown = true;
        continue;
      }
      if (OneOf(zombie->theZombieType, ZombieType::PogoZombie, ZombieType::SuperPogoZombie,
                ZombieType::JackboxJumpZombie)) {
        if (const auto pogo = zombie.As<PogoZombie>()) pogo->LoseJumper();
        AchievementManager::UnlockAchievement(Achievement::MelonJump);
      }
      const bool big = TypeMgr::BigZombie(zombie->theZombieType);
      zombie->KnockBack(big ? (potted ? 2 : 1) : (potted ? 4 : 2));
      zombie->TakeDamage(DmgType::Shieldless, kShoveDamage);
      if (!Gone(zombie)) ConvertZombie(zombie, 0.1f, 0.25f);
    }
    if (impBlown) DropHere(ItemType::DiamondCoin, 3);
    DropHere(ItemType::SmallSilverCoin, count);
  }

  /// What the paid shove makes of a zombie that it has weakened.
  virtual void ConvertZombie(Ref<Zombie> zombie, float goldRatio, float silverRatio) {}

 protected:
  void DropHere(ItemType coin, int count) const {
    for (int i = 0; i < count; ++i) CreateItem::SetCoin(thePlantColumn, thePlantRow, coin);
  }

 private:
  bool Sweepable(Ref<Zombie> zombie) const {
    using enum ZombieStatus;
    if (zombie->isMindControlled || std::abs(zombie->theZombieRow - thePlantRow) > 1) return false;
    if (OneOf(zombie->theStatus, Snokle_inWater, Flying, Miner_digging, Boss, Bungi_wating, Bungi_down, Bungi_up)) {
      return false;
    }
    return !OneOf(zombie->theZombieType, ZombieType::SilverZombie, ZombieType::GoldZombie);
  }
};
COMPONENT(MoneyUmbrella, CornUmbrella);

/// Its shove burns with garlic, and its paid one turns weakened zombies into coin zombies.
class SuperUmbrella : public MoneyUmbrella {
 public:
  void BlockEffect(Ref<Zombie> zombie) override {
    zombie->TakeDamage(DmgType::Shieldless, kShoveDamage);
    zombie->Garliced(false, false);
    Shove(zombie, 4);
  }

  void ConvertZombie(Ref<Zombie> zombie, float goldRatio, float silverRatio) override {
    const float left = Wholeness(zombie);
    if (left < goldRatio) return Mint(zombie, 3, ZombieType::GoldZombie);
    if (left < silverRatio || zombie->beforeDying) return Mint(zombie, 1, ZombieType::SilverZombie);
    if (zombie->theZombieRow == thePlantRow) zombie->Garliced(false, false);
  }

 private:
  /// A giant pays diamonds for its death; another zombie is paid out in diamonds on water, or turns into a coin zombie.
  void Mint(Ref<Zombie> zombie, int diamonds, ZombieType coinZombie) const {
    const Vec2 at = zombie->Ground();
    const auto pay = [&] {
      for (int i = 0; i < diamonds; ++i) CreateItem::SetCoin(at + Vec2{0, 1}, ItemType::DiamondCoin);
      GameAPP::PlaySound(Sound::Chime);
    };
    if (TypeMgr::BigZombie(zombie->theZombieType)) {
      zombie->TakeDamage(DmgType::Shieldless, 1000000);
      return pay();
    }
    const int row = zombie->theZombieRow;
    if (OnWater(row)) {
      pay();
    } else {
      CreateZombie::SetZombie(row, coinZombie, at.x);
      CreateParticle::SetParticle(Particle::RandomCloud, at + Vec2{0, 0.7f}, row);
    }
    AchievementManager::UnlockAchievement(Achievement::SuperUmbrella);
    zombie->Die(ZombieDeath::Removed);
  }
};
COMPONENT(SuperUmbrella, MoneyUmbrella);

/// Bats the player's lobbed shells on at the nearest zombie, harder and for a coin; under buffs it hands them on to the
/// next emerald umbrella and sells its shove by itself.
class EmeraldUmbrella : public SuperUmbrella {
 public:
  void PhysicsStep() override {
    SuperUmbrella::PhysicsStep();
    if (!Lawnf::TravelAdvanced(AdvancedBuff::EmeraldAutoSkill)) return;
    if (flashCountDown != 0 || anim->speed == 0 || dying || isCrashed || !board) return;
    for (const auto zombie : Physics::InCircle<Zombie>(Ground() + Vec2{0, 0.5f}, 2, zombieLayer)) {
      if (Gone(zombie) || std::abs(zombie->theZombieRow - thePlantRow) > 1) continue;
      if (zombie->theStatus != ZombieStatus::Polo_bigJump && !SearchUniqueZombie(zombie)) continue;
      if (!TypeMgr::IsDriverZombie(zombie->theZombieType)) SuperSkill();
    }
  }

  void ConvertZombie(Ref<Zombie> zombie, float goldRatio, float silverRatio) override {
    SuperUmbrella::ConvertZombie(zombie, goldRatio * 2, silverRatio * 2);
  }

  void ContactEnter(Ref<Collider> other) override {
    const auto shell = other->Get<Bullet>();
    if (!shell || shell->dying || shell->targetPlant != this || shell->theBulletRow != thePlantRow) return;
    if (shell->umbrellaed || dying || isCrashed) return;
    AdjustBulletSpeed(shell);
    Open("block2");
    GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3);
  }

  void AdjustBulletSpeed(Ref<Bullet> bullet) {
    if (Lawnf::TravelAdvanced(AdvancedBuff::EmeraldRelay)) {
      if (const auto next = GetEmeraldUmbrella()) {
        Aim(bullet, Lawnf::CalculateProjectileWithSpeed(bullet->Position(), {}, next->Ground() + Vec2{0, 0.75f}, 0.5f));
        bullet->targetPlant = next;
        ReinforceBullet(bullet, bullet->theBulletRow);
        // So that the next one takes it in turn.
        bullet->umbrellaed = false;
        return;
      }
    }
    if (const auto zombie = UmbrellaSearchZombie(); zombie && zombie->col) {
      Aim(bullet, Lawnf::CalculateProjectileWithSpeed(bullet->Position(), zombie->Velocity(),
                                                      zombie->ColliderPosition(), 0.5f));
      ReinforceBullet(bullet, zombie->theZombieRow);
      return;
    }
    bullet->Vy = 10;
    bullet->Vx = 0;
    bullet->detaVy = 1.5f * Physics::kGravity;
  }

  Ref<Zombie> UmbrellaSearchZombie() { return NearestInReach(UmbrellaPot() || board->boardTag.isShooting ? 2 : 1); }

  /// The next emerald umbrella to its right in its row.
  Ref<Plant> GetEmeraldUmbrella() const {
    const auto relays = [this](Ref<Plant> plant) {
      return plant != this && plant->thePlantType == PlantType::EmeraldUmbrella && !plant->dying;
    };
    for (int column = thePlantColumn; column < board->columnNum; ++column) {
      if (const auto umbrella = board->boxInfos[column][thePlantRow].plants.FirstWhere(relays)) return umbrella;
    }
    return {};
  }

  void ReinforceBullet(Ref<Bullet> bullet, int theRow) const {
    bullet->umbrellaed = true;
    bullet->theBulletRow = theRow;
    const double factor = Lawnf::TravelAdvanced(AdvancedBuff::EmeraldRelay) ? 2.25 : 1.75;
    bullet->theBulletDamage = ToInt(bullet->theBulletDamage * factor);
    if (bullet->theBulletType == BulletType::SunCabbage) CreateItem::SetCoin(bullet->Position(), ItemType::LittleSun);
    if (board->theMoney <= Money::kMostMoney) CreateItem::SetCoin(bullet->Position(), ItemType::SilverCoin);
  }

 private:
  static void Aim(Ref<Bullet> bullet, const Lob& lob) {
    bullet->Vx = lob.velocity.x;
    bullet->Vy = lob.velocity.y;
    bullet->detaVy = lob.gravity;
  }
};
COMPONENT(EmeraldUmbrella, SuperUmbrella);

/// Takes a tenth of every hit, throws caught shots back as melons and rebounds straight ones.
class RedEmeraldUmbrella : public EmeraldUmbrella {
 public:
  void TakeDamage(int damage, DamageType damageType = DamageType::Default) override {
    EmeraldUmbrella::TakeDamage(damage > 0 ? damage / 10 : damage, damageType);
  }

  void Block(Ref<Bullet> bullet) override {
    MoneyUmbrella::Block(bullet);
    ReturnAsMelon(bullet);
  }

  void ContactEnter(Ref<Collider> other) override {}
};
COMPONENT(RedEmeraldUmbrella, EmeraldUmbrella);
