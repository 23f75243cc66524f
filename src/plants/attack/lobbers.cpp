// The cabbage, corn and melon throwers.

#include "plants/attack/pot_effects.h"
#include "plants/attack/solar.h"
#include "plants/attack/thrower.h"
#include "plants/core/plant_kit.h"
#include "projectiles/lobbed_shells.h"

namespace {

// The cell is passed in and not read from the plant, because OnCreate and OnMove each name the
// cell to be judged.
bool Holds(const Plant& plant, int column, int row, PlantType pot) {
  return bool(plant.board->boxInfos[column][row].plants.FirstWhere(
      [pot](Ref<Plant> other) { return other->thePlantType == pot; }));
}

}  // namespace

// Writes the interval in both cases, so a plant that leaves its pot gets the plain value back.
// While the board's isShooting tag is set, the interval is left as it is.
void PotEffects::CabbagePotEffect(Plant& plant, int column, int row, float interval, float pottedInterval) {
  if (plant.board->boardTag.isShooting) return;
  plant.thePlantAttackInterval = Holds(plant, column, row, PlantType::CabbagePot) ? pottedInterval : interval;
}

// Here `p` is the butter odds that Cornpult rolls against, so a smaller number means more butter.
void PotEffects::CornPotEffect(Plant& plant, int column, int row, int odds, int pottedOdds) {
  plant.p = Holds(plant, column, row, PlantType::CornPot) ? pottedOdds : odds;
}

// Overwrites the flag either way, so a move to a cell without the pot clears it, even if something
// else had set it.
void PotEffects::MelonPotEffect(Plant& plant, int column, int row) {
  plant.melonSputter = Holds(plant, column, row, PlantType::MelonPot);
}

/// A thrower whose template names its shells and the pots that suit it.
class Lobber : public Thrower {
 public:
  BulletType shell = BulletType::Cabbage, shell2 = BulletType::Butter;
  float interval = 0, pottedInterval = 0;  // 0 if a cabbage pot is nothing to it
  bool likesCornPot = false, likesMelonPot = false;

  void OnCreate(int column, int row) override {
    Thrower::OnCreate(column, row);
    ApplyPots(column, row);
  }
  // Only the new cell counts. Nothing of the old one has to be undone, because each pot effect
  // writes its plain value when the pot is absent.
  void OnMove(int, int, int column, int row) override { ApplyPots(column, row); }
  BulletType GetBulletType() override { return shell; }
  BulletType GetBulletType2() override { return shell2; }

 protected:
  /// A shell that leads the zombie by its present speed, in the zombie's row.
  Ref<Bullet> Lead(Ref<Zombie> zombie, BulletType type, int damage) const {
    return Lead(zombie, type, damage, Muzzle(0));
  }
  // Solves the arc from the launch point, the zombie's velocity and collider, and flightTime. The
  // shell takes the zombie's row and not the thrower's, which lets the super shots reach other
  // rows.
  Ref<Bullet> Lead(Ref<Zombie> zombie, BulletType type, int damage, Vec2 from) const {
    return Launch(
        {.from = from, .type = type, .row = zombie->theZombieRow, .damage = damage},
        Lawnf::CalculateProjectileWithSpeed(from, zombie->Velocity(), zombie->ColliderPosition(), flightTime));
  }

 private:
  void ApplyPots(int column, int row) {
    // The guard keeps a thrower with no cabbage pot values from having its attack interval set to
    // 0.
    if (interval > 0) PotEffects::CabbagePotEffect(*this, column, row, interval, pottedInterval);
    if (likesCornPot) PotEffects::CornPotEffect(*this, column, row);
    if (likesMelonPot) PotEffects::MelonPotEffect(*this, column, row);
  }
};
COMPONENT(Lobber, Thrower, FIELD(shell), FIELD(shell2), FIELD(interval), FIELD(pottedInterval), FIELD(likesCornPot),
          FIELD(likesMelonPot));

/// Its super shot sends a finishing shell at every zombie on the lawn.
class MoneyCabbage : public Lobber {
 public:
  void AnimSuperShoot() override {
    // The filter doesn't look at the row here, so each zombie that passes it gets its own shell,
    // wherever it walks.
    for (const auto zombie : board->zombieArray.Where(ThrowSearchZombie)) ShootZombie(zombie);
  }
  void ShootZombie(Ref<Zombie> zombie) override {
    // Doubles the damage but stops at the type's limit, as a very high attackDamage would
    // otherwise overflow.
    const auto shot = Lead(zombie, shell, SaturatingMultiply(attackDamage, 2));
    // The shell type comes from the template, so the component is looked up and not taken for
    // granted.
    if (const auto coin = shot->node->Get<CabbageBullet_money>()) coin->miusa = true;
  }
};
COMPONENT(MoneyCabbage, Lobber);

/// Throws fast and flat, and calls up the sun orb. While it does, its halo comes before its face.
class SolarCabbage : public Lobber {
 public:
  Ref<SortingGroup> back;

  // Takes the place of the template's `shell`. The buff is asked for at each call, so gaining it
  // changes the very next throw.
  BulletType GetBulletType() override {
    return Lawnf::TravelUltimate(UltimateBuff::SolarCabbage_sunShots) ? BulletType::SunCabbage
                                                                      : BulletType::Cabbage_gold;
  }
  Ref<Bullet> AnimShoot() override {
    // Held before the base throw, so that the aim below is at the zombie that was the target when
    // the throw began.
    const Ref<Zombie> target = targetZombie;
    const auto shot = Lobber::AnimShoot();
    // A shot that is already bound for a plant keeps the arc it was given; only one without a
    // targetPlant is aimed afresh.
    if (target && target->col && !shot->targetPlant) {
      const Lob lob =
          Lawnf::CalculateProjectileWithSpeed(Muzzle(0), target->Velocity(), GetZombiePosition(target), flightTime);
      // Velocity and gravity come from one solution and must be replaced together, or the shot
      // would follow neither arc.
      shot->Vx = lob.velocity.x;
      shot->Vy = lob.velocity.y;
      shot->detaVy = lob.gravity;
    }
    ThrowerSearchZombie();
    return shot;
  }
  bool SuperSkill() override {
    if (!BeginSuperSkill()) return false;
    flashCountDown = 2;
    if (const auto orb = Solar::Current(); orb && orb->deathTime >= 0) {
      anim->SetTrigger("super");
      orb->SetDamage();
    } else {
      // Brings the orb forward but never puts it off: a countdown of 12 becomes 0.5, while one of
      // 0.2 stays.
      board->solarCountDown = std::min(board->solarCountDown, 0.5f);
    }
    return true;
  }
  // Works as a pair with SuperEnd through the animation's events; status and drawing order hold
  // from one to the other. A template may leave `back` empty.
  void SuperStart() {
    theStatus = PlantStatus::Solar_super;
    if (back) back->sortingOrder = kBackInFront;
  }
  void SuperEnd() {
    theStatus = PlantStatus::Defalut;
    if (back) back->sortingOrder = kBackBehind;
  }

 private:
  // The rest of the figure draws between the two.
  static constexpr int kBackBehind = 1, kBackInFront = 30;
};
COMPONENT(SolarCabbage, Lobber, FIELD(back), EVENT(SuperStart), EVENT(SuperEnd));

/// One throw in `p` is butter.
class Cornpult : public Lobber {
 public:
  // The clamp keeps the range valid when `p` is 0 or less; then, as at 1, every throw is butter.
  // With `p` at 4 it is one in four.
  Name ThrowTrigger() override { return Random::Int(1, std::max(p, 1)) == 1 ? Name("shoot2") : Name("shoot"); }
};
COMPONENT(Cornpult, Lobber);

class CornCabbage : public Cornpult {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::CornCabbage); }
};
COMPONENT(CornCabbage, Cornpult);

/// Its super shot is a golden cob at the nearest zombie, by choice one in its own row, thrown from the top of its leap.
class MoneyCorn : public Cornpult {
 public:
  Ref<Node> superShoot;

  void AnimSuperShoot() override {
    if (const auto zombie = GetNearestZombie()) ShootZombie(zombie);
  }
  void ShootZombie(Ref<Zombie> zombie) override {
    // The launch node is optional; without it the cob leaves from the ordinary muzzle.
    const Vec2 from = superShoot ? superShoot->Position() : Muzzle(0);
    // The damage is a fixed 450 and doesn't follow attackDamage.
    const auto cob = Lead(zombie, BulletType::ProjectileCannon_smallGold, kCobDamage, from);
    if (melonSputter) cob->melonSputter = true;
    UniqueEffect(cob);
  }

 private:
  static constexpr int kCobDamage = 450;

  Ref<Zombie> GetNearestZombie() const {
    // Pairs compare by their first part, and false sorts before true, so the row outweighs
    // distance: a zombie 6 away in this row beats one 2 away in the next.
    const auto rank = [this](Ref<Zombie> zombie) {
      const Vec2 gap = zombie->Ground() - Ground();
      return std::pair(zombie->theZombieRow != thePlantRow, std::hypot(gap.x, gap.y));
    };
    Ref<Zombie> nearest;
    for (const auto zombie : board->zombieArray) {
      if (zombie->Ground().x >= vision || !ThrowSearchZombie(zombie)) continue;
      // The strict comparison keeps the earlier zombie in the array when two rank the same.
      if (!nearest || rank(zombie) < rank(nearest)) nearest = zombie;
    }
    return nearest;
  }
};
COMPONENT(MoneyCorn, Cornpult, FIELD(superShoot));

/// Its super shot is a great melon fired straight up.
class MoneyMelon : public Lobber {
 public:
  void AnimSuperShoot() override {
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2, 1);
    // Fired without a sound of its own, because the throw noise has just been played above.
    const auto melon =
        Fire({.from = Muzzle(0), .type = BulletType::GoldMelon_cannon, .way = MoveWay::Cannon, .sound = std::nullopt});
    melon->cannonPos = Ground();
    // Rises faster on a taller board: 7.5 with five rows, 9 with six.
    melon->rb->velocity = {0, board->rowNum * 1.5f};
    melon->specitalType = BulletStatus::GoldMelon_cannon;
    AchievementManager::UnlockAchievement(Achievement::GoldMelon);
  }
};
COMPONENT(MoneyMelon, Lobber);

/// Often follows a throw with another at once.
class SuperMelon : public Lobber {
 public:
  float rethrowDelay = 0.1f;

  void FirstFrame() override {
    Lobber::FirstFrame();
    // Clears the wait once the base's first frame has run, so the first attack isn't held back by
    // the countdown.
    thePlantAttackCountDown = 0;
  }
  void UniqueEffect(Ref<Bullet> bullet) override {
    if (const auto melon = bullet->node->Get<MelonBullet_super>()) melon->p = p;
    // Cuts the wait for the next throw to rethrowDelay. The rethrow comes through here and rolls
    // again, so throws can chain: two in a row happen about 18 times in 100.
    if (Lucky()) thePlantAttackCountDown = rethrowDelay;
  }

 protected:
  static bool Lucky() { return Random::Int(1, 100) <= 42; }
};
COMPONENT(SuperMelon, Lobber, FIELD(rethrowDelay));

/// Often adds a shell for every zombie ahead.
class UltimateMelon : public SuperMelon {
 public:
  void UniqueEffect(Ref<Bullet> bullet) override {
    SuperMelon::UniqueEffect(bullet);
    // This is a second roll, apart from the one for the rethrow, so a throw can win both, either
    // or neither. The buff makes the extra shells certain.
    if (Lucky() || Lawnf::TravelUltimate(UltimateBuff::Melon_scatter)) ExtraShoot();
    // Set again at each throw, because MelonPotEffect can clear the flag when the plant is placed
    // or moved.
    if (Lawnf::TravelUltimate(UltimateBuff::Melon_pot)) melonSputter = true;
  }

 private:
  void ExtraShoot() {
    const Ref<Plant> umbrella = GetUmbrella();
    const Vec2 from = Muzzle(0);
    for (const auto zombie : board->zombieArray.Where(ThrowSearchZombie)) {
      if (zombie->theZombieRow != thePlantRow || zombie->Ground().x <= Ground().x) continue;
      // Shells for zombies beyond the umbrella are aimed at the umbrella itself. With one at x 5,
      // a zombie at 7 is relayed and one at 4 is aimed at directly.
      const bool relayed = umbrella && zombie->Ground().x > umbrella->Ground().x;
      const Vec2 aim = relayed ? umbrella->Ground() : zombie->ColliderPosition();
      // Both aim points are the same, so the zombie's movement doesn't enter into this arc, unlike
      // those from Lead.
      const Lob lob = Lawnf::CalculateProjectileParameters(from, 1, aim, 2, aim, flightTime);
      Launch({.from = from, .type = shell}, lob)->targetPlant = umbrella;
    }
  }
  // Searches from its own column to the right, so it finds the nearest umbrella at or ahead of the
  // plant, or returns an empty reference.
  Ref<Plant> GetUmbrella() const {
    const auto relays = [](Ref<Plant> plant) {
      return OneOf(plant->thePlantType, PlantType::EmeraldUmbrella, PlantType::CabbageUmbrella);
    };
    for (int column = thePlantColumn; column < board->columnNum; ++column) {
      if (const auto umbrella = board->boxInfos[column][thePlantRow].plants.FirstWhere(relays)) return umbrella;
    }
    return {};
  }
};
COMPONENT(UltimateMelon, SuperMelon);
