// The star fruits, which fire five ways at once.

#include "input/in_game_ui_mgr.h"
#include "plants/attack/aiming.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

class StarFruit : public Shooter {
 public:
  BulletType star = BulletType::Star;

  BulletType GetBulletType() override { return star; }
  Ref<Zombie> SearchZombie() override {
    // Tries one ray for each star, and the first ray with a fitting zombie decides. The four rays
    // that go forward or straight up and down may cross other rows; the backward one counts only
    // zombies of its own row.
    for (const Vec2 way : {Vec2{2, 1}, Vec2{2, -1}, Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}}) {
      for (const auto zombie : Physics::AlongRay<Zombie>(Middle(), way, Physics::kUnlimited, zombieLayer)) {
        if (SearchUniqueZombie(zombie) && (way.x >= 0 || zombie->theZombieRow == thePlantRow)) return zombie;
      }
    }
    return {};
  }
  Ref<Bullet> AnimShoot() override {
    SetBullet(node->Find("Shoot1"), MoveWay::Free);
    SetBullet(node->Find("Shoot2"), MoveWay::Free);
    SetBullet(node->Find("Shoot3"), MoveWay::Left);
    SetBullet(node->Find("Shoot4"), MoveWay::Free);
    SetBullet(node->Find("Shoot5"), MoveWay::Free);
    // Each star is fired silently, so this is the one sound for all five. The empty return leaves
    // a dream no bullet to carry on with.
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    return {};
  }

 protected:
  Vec2 Middle() const { return Ground() + Vec2{0, 0.3f}; }
  virtual int StarDamage() const { return attackDamage; }
  virtual Ref<Bullet> SetBullet(Ref<Node> point, MoveWay way) {
    const auto bullet =
        Fire({.from = point->Position(), .type = GetBulletType(), .way = way, .damage = StarDamage(), .sound = {}});
    // The angle of the shoot point steers the star, so directions are set in the plant's node tree
    // and not here.
    bullet->node->SetAngle(point->Angle());
    return bullet;
  }
};
COMPONENT(StarFruit, Shooter, FIELD(star));

class StarfruitPickaxe : public StarFruit {
 public:
  // Discards damage that arrives through TakeDamage; Crashed is not overridden here.
  void TakeDamage(int damage, DamageType type) override {}
};
COMPONENT(StarfruitPickaxe, StarFruit);

class SeaStarfruit : public StarFruit {
 public:
  int growLevel = 0;

  void FirstFrame() override {
    StarFruit::FirstFrame();
    // Starts the wait before AttributeEvent, where the plant grows.
    attributeCountdown = 60;
  }
  void AttributeEvent() override { GrowUp(*this, growLevel); }
};
COMPONENT(SeaStarfruit, StarFruit);

/// Fires only at flyers.
class CactusStar : public StarFruit {
 public:
  // Replaces the usual test with a looser one; the limit to flyers comes from the condition in
  // SearchZombie.
  bool SearchUniqueZombie(Ref<Zombie> zombie) override { return zombie && !zombie->isMindControlled; }
  Ref<Zombie> SearchZombie() override {
    return FindTarget([](Ref<Zombie> zombie) { return zombie->theStatus == ZombieStatus::Flying; });
  }
};
COMPONENT(CactusStar, StarFruit);

/// Also slashes at what stands around it.
class SwordStarfruit : public StarFruit {
 public:
  Ref<Zombie> SearchZombie() override {
    // A zombie within 2 units is enough to attack, in whatever direction; the rays are tried only
    // when the circle holds none.
    const auto near = Physics::InCircle<Zombie>(Middle(), 2, zombieLayer).FirstWhere([this](Ref<Zombie> zombie) {
      return SearchUniqueZombie(zombie);
    });
    return near ? near : StarFruit::SearchZombie();
  }
  void AnimAttack() {
    // Multiplies before dividing because the division drops fractions: an attack of 20 gives 600 /
    // 200 = 3, and one below 7 gives 0.
    const int damage = SaturatingMultiply(attackDamage, 30) / 200;
    if (AoeDamage::MidBomb(Middle(), 2, zombieLayer, thePlantRow, damage)) GameAPP::PlaySound(Sound::MoneyFalls);
  }
};
COMPONENT(SwordStarfruit, StarFruit, EVENT(AnimAttack));

/// Fires its own stars only in light, and in bright light without waiting for a target.
class LanternStarFruit : public StarFruit {
 public:
  void Frame() override {
    StarFruit::Frame();
    ShineInLight(*this);
  }
  BulletType GetBulletType() override { return currentLightLevel > 0 ? star : BulletType::Star; }
  // Without light it aims along the five rays like a plain star fruit; with light it looks for a
  // target in its own row instead.
  Ref<Zombie> SearchZombie() override {
    if (currentLightLevel == 0) return StarFruit::SearchZombie();
    return FindTarget([this](Ref<Zombie> zombie) { return zombie->theZombieRow == thePlantRow; });
  }
  void PlantShootUpdate() override {
    // AttackDue stands first so that the timer is consulted each time, and the searches run only
    // when an attack is due.
    if (AttackDue(*this, 0.1f) && (currentLightLevel >= 2 || SearchZombie() || SearchBoss())) anim->SetTrigger("shoot");
  }

 protected:
  Ref<Bullet> SetBullet(Ref<Node> point, MoveWay way) override {
    const auto bullet = StarFruit::SetBullet(point, way);
    if (currentLightLevel >= 3) bullet->specitalType = BulletStatus::Lanternstar_advanced;
    return bullet;
  }
};
COMPONENT(LanternStarFruit, StarFruit);

/// Calls down meteorites in the brightest light.
class SuperStarfruit : public LanternStarFruit {
 public:
  void OnCreate(int theColumn, int theRow) override {
    // The interface may not exist when the plant is created, hence the test.
    if (InGameUIMgr::Instance) InGameUIMgr::Instance->Stars->SetActive(true);
  }
  void Frame() override {
    LanternStarFruit::Frame();
    // The board's countdown is shared, so several of these plants do not each call their own
    // shower while it runs.
    if (currentLightLevel >= 4 && board->bigStarActiveCountDown <= 0) board->ActiveCreateMeteorite();
  }

 protected:
  // Each magnet adds 5 %: an attack of 40 with 10 magnets gives 1.5 * 40 = 60. The cap of 120 is
  // applied before the conversion to an integer.
  int StarDamage() const override { return static_cast<int>(std::min((1 + 0.05 * magnetCount) * attackDamage, 120.0)); }
};
COMPONENT(SuperStarfruit, LanternStarFruit);

class UltimateStar : public StarFruit {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimateStar); }
  void Frame() override {
    StarFruit::Frame();
    const bool fast = Lawnf::TravelUltimate(UltimateBuff::Star_faster) || board->boardTag.isShooting;
    // Written every frame after the base update, so gaining or losing the upgrade takes hold at
    // once, and an interval set elsewhere does not last.
    thePlantAttackInterval = fast ? 0.5f : 1.5f;
  }
  void PlantShootUpdate() override {
    if (AttackDue(*this, 0) && (SearchZombie() || SearchBoss())) anim->SetTrigger("shoot");
  }
  Ref<Zombie> SearchZombie() override {
    // Takes the first exposed zombie in the board's order, in any row and on either side, as long
    // as it is left of the vision limit.
    return board->zombieArray.FirstWhere([this](Ref<Zombie> z) { return z->Ground().x < vision && IsExposed(z); });
  }

 protected:
  int StarDamage() const override {
    const bool boosted = Lawnf::TravelUltimate(UltimateBuff::Star_damage);
    const float light = 20.0f * static_cast<float>(std::max(currentLightLevel, 0));
    const float own = static_cast<float>(attackDamage) * (boosted ? 2.0f : 1.0f);
    // An attack of 40 at light level 2 with 10 magnets gives (40 + 40) * 1.5 = 120. The upgrade
    // doubles only the plant's own part, giving (80 + 40) * 1.5 = 180, and also lifts the cap of
    // 300.
    const float damage = (own + light) * (1 + 0.05f * static_cast<float>(magnetCount));
    return ToInt(boosted ? damage : std::min(damage, 300.0f));
  }
};
COMPONENT(UltimateStar, StarFruit);
