// The snapdragons, which swallow a zombie whole and then chew for a long time.

#include "plants/attack/chomper.h"
#include "plants/attack/explosives.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/plant_kit.h"

// Looking for prey comes after the base step and stops during sleep; a target chosen earlier stays
// in place until BiteEvent takes it.
void Chomper::PhysicsStep() {
  Attacker::PhysicsStep();
  if (IsAwake()) ChomperSearchZombie();
}

// Each level takes ten seconds off the chewing, down to a floor of five: level 1 gives 30, level 3
// gives 10, and level 4 would give 0 but gets 5. Gulp reads the value at the next meal, so a chew
// under way keeps its length.
void Chomper::UpgradeEvent(int level) { swallowMaxCountDown = std::max(5.0f, 40 - 10 * static_cast<float>(level)); }

void Chomper::BiteEvent() {
  using enum ZombieStatus;
  // The target is emptied before anything else, so each way out of the method leaves it clear.
  // ChomperSearchZombie refuses to aim while it is set, and a miss that kept it would block the
  // bites that follow.
  const auto prey = std::exchange(chomperTarget, {});
  if (!prey) return ChompBack();
  // The prey was chosen when the jaws opened and may have changed since. One that now fails this
  // test has escaped, unless it is the zombie eating this plant.
  const bool caught =
      !OneOf(prey->theStatus, Dying, Pol_run, Pol_jump) && !prey->isMindControlled && !prey->beforeDying;
  if (!TooBig(*prey) && (caught || IsEatenBy(*prey))) return Chomp(prey);
  // A caught prey gets this far only when TooBig has refused it, so it loses 40 instead of being
  // swallowed.
  if (caught) prey->TakeDamage(DmgType::Shieldless, 40);
  ChompBack();
}

void Chomper::ToChew() {
  // Reading the flag also clears it, so one gulp starts the chewing clip once. After a miss it is
  // still false and the event does nothing.
  if (std::exchange(canToChew, false)) anim->Play("chew");
}

bool Chomper::TooBig(const Zombie& zombie) const { return TypeMgr::IsGargantuar(zombie.theZombieType); }

void Chomper::Chomp(Ref<Zombie> zombie) {
  Gulp(zombie);
  GameAPP::PlaySound(Sound::BigChomp);
}

void Chomper::Gulp(Ref<Zombie> zombie) {
  zombie->Die(ZombieDeath::Removed);
  canToChew = true;
  // A countdown other than 0 keeps ChomperSearchZombie from biting again, so this line is what
  // makes the plant busy while it chews. AttributeEvent later ends the meal through Swallow.
  attributeCountdown = swallowMaxCountDown;
}

void Chomper::Swallow() { anim->SetTrigger("swallow"); }

RefList<Zombie> Chomper::InReach(float extraWidth, bool evenHeadless) const {
  using enum ZombieStatus;
  const Vec2 size = range + Vec2{extraWidth, 0};
  // The row is compared as well, because a box can overlap its neighbours. Dying zombies pass this
  // filter, and Foremost drops them itself.
  return Physics::InBox<Zombie>(Ground() + centerOffset, size, zombieLayer).Where([=, this](Ref<Zombie> zombie) {
    return zombie->theZombieRow == thePlantRow && !zombie->isMindControlled && (evenHeadless || !zombie->beforeDying) &&
           !OneOf(zombie->theStatus, Snokle_inWater, Flying, Miner_digging, Imp_fly, Polo_bigJump, Boss, Bungi_wating,
                  Bungi_down, Bungi_up);
  });
}

bool Chomper::IsEatenBy(const Zombie& zombie) const { return zombie.theAttackTarget == node; }

void Chomper::ChomperSearchZombie() {
  // The clip test matters besides the countdown: without it the bite could be triggered while the
  // swallowing clip still plays.
  if (chomperTarget || attributeCountdown != 0 || !anim->IsIn("idle", 0)) return;
  TakeAim();
}

void Chomper::TakeAim() {
  // The eater is looked up over the whole board and skips the filters of InReach, so it is found
  // even outside the box.
  chomperTarget = board->zombieArray.FirstWhere([this](Ref<Zombie> zombie) { return IsEatenBy(*zombie); });
  if (!chomperTarget) chomperTarget = Foremost();
  if (chomperTarget) anim->SetTrigger("bite");
}

Ref<Zombie> Chomper::Foremost() const {
  Ref<Zombie> first;
  for (const auto zombie : InReach()) {
    // The smallest x is the zombie that has come furthest. Of two with the same x, the one found
    // first stays.
    if (!zombie->IsDying() && (!first || zombie->Ground().x < first->Ground().x)) first = zombie;
  }
  return first;
}

void Chomper::ChompBack() { GameAPP::PlaySound(Sound::BigChomp); }

COMPONENT(Chomper, Attacker, FIELD(range), FIELD(centerOffset), EVENT(BiteEvent), EVENT(ToChew));

/// Swallows a whole crowd, ordinary giants too, and chews by the size of the meal.
class BigChomper : public Chomper {
 protected:
  bool TooBig(const Zombie& zombie) const override {
    using enum ZombieType;
    const int number = static_cast<int>(zombie.theZombieType);
    return OneOf(zombie.theZombieType, SuperGargantuar, ZombieBoss, ZombieBoss2, UltimateGargantuar) ||
           (number >= 218 && number <= 224);
  }
  void Chomp(Ref<Zombie> target) override {
    const auto bulk = [](Ref<Zombie> zombie) {
      return zombie->theHealth + static_cast<float>(zombie->theFirstArmorHealth);
    };
    float total = bulk(target);
    for (const auto zombie : InReach(2.5f)) {
      // The target was weighed before the loop and dies after it, so it must be skipped here or it
      // would count twice. It cannot simply be left to the loop, since an eater may stand outside
      // the box.
      if (zombie == target || TooBig(*zombie)) continue;
      total += bulk(zombie);
      zombie->Die(ZombieDeath::Removed);
    }
    target->Die(ZombieDeath::Removed);
    // The logarithm makes huge meals only a little slower: a total of 1000 chews for about 28.7
    // seconds, 10000 for about 35.6. The floor of 1 keeps the logarithm from going below zero, so
    // 8 seconds is the least.
    attributeCountdown = 8 + 3 * std::log(std::max(total, 1.0f));
    // It starts to chew at once, without waiting for the end of the bite.
    anim->CrossFade("chew", 0.5f);
    GameAPP::PlaySound(Sound::BigChomp);
  }
};
COMPONENT(BigChomper, Chomper);

class CherryChomper : public Chomper {
 protected:
  /// The blast drowns the gulp.
  void Chomp(Ref<Zombie> zombie) override {
    Gulp(zombie);
    CherryBlast(*this, {1.5f, 0.5f});
    ScreenShake::TriggerShake(0.02f);
  }
};
COMPONENT(CherryChomper, Chomper);

class DoomChomper : public Chomper {
 protected:
  void Chomp(Ref<Zombie> zombie) override {
    Chomper::Chomp(zombie);
    // The blast lands one column ahead. Columns count from 0, so in the last one there is no cell
    // in front and the meal ends without a blast.
    if (thePlantColumn + 1 < board->columnNum) board->SetDoom(thePlantColumn + 1, thePlantRow);
  }
};
COMPONENT(DoomChomper, Chomper);

class NutChomper : public Chomper {
 public:
  Ref<Node> cracked1, cracked2;  // the two looks of a cracked shell

  void TakeDamage(int damage, DamageType type) override {
    Chomper::TakeDamage(damage, type);
    ReplaceSprite();
  }
  /// At exactly a third or two thirds of its health it keeps the look that it has.
  void ReplaceSprite() override {
    // The wider type keeps the doubling below from overflowing with a very large maximum.
    const int64_t health = thePlantHealth, most = thePlantMaxHealth;
    // With a maximum of 4000 the shell is whole above 2666, has the first look from 1334 to 2665,
    // and the second below 1333.
    if (health > most * 2 / 3) {
      Show(false, false);
      dusted1_ = dusted2_ = false;
    } else if (health > most / 3 && health < most * 2 / 3) {
      Show(true, false);
      // Healing back to the middle look re-arms the dust of the worse one, which is shed again if
      // the shell falls that low once more.
      dusted2_ = false;
      Dust(dusted1_);
    } else if (health < most / 3) {
      Show(true, true);
      Dust(dusted2_);
    }
  }

 protected:
  void Swallow() override {
    Chomper::Swallow();
    Recover(1000);
  }

 private:
  // Each look sheds its dust once, until the shell is whole again.
  bool dusted1_ = false, dusted2_ = false;

  void Show(bool first, bool second) {
    cracked1->SetActive(first);
    cracked2->SetActive(second);
  }
  void Dust(bool& dusted) {
    if (!std::exchange(dusted, true)) Emit(Particle::PurpleNutDust, {0, 0.8f});
  }
};
COMPONENT(NutChomper, Chomper, FIELD(cracked1), FIELD(cracked2));

/// Spits out scraps while it chews.
class PeaChomper : public Chomper {
 public:
  void Frame() override {
    Chomper::Frame();
    // The countdown is above 0 just while a meal lasts, so the usual shooting routine is idle
    // between meals.
    if (attributeCountdown > 0) PlantShootUpdate();
  }
  void AnimShoot() {
    const BulletType scrap = Random::Between(BulletType::ZombieBlock1, BulletType::ZombieBlock2);
    Fire({.from = Muzzle(0), .type = scrap, .way = MoveWay::Roll});
  }
};
COMPONENT(PeaChomper, Chomper, EVENT(AnimShoot));

class PotatoChomper : public Chomper {
 public:
  void DieEvent(DieReason reason) override { PotatoBlast(*this, 1.5f); }

 protected:
  void Swallow() override {
    Chomper::Swallow();
    After(0.5f, [this] { CreateMine(); });
  }

 private:
  void CreateMine() {
    // Checked when the delay has passed, not when it starts; in the last column there is no cell
    // for a mine.
    if (thePlantColumn + 1 >= board->columnNum) return;
    const auto plant = CreatePlant::SetPlant(thePlantColumn + 1, thePlantRow, PlantType::PotatoMine);
    // Planting may fail or yield something other than a mine, so the countdown is cleared only on
    // a plant that has the mine's component.
    if (plant && plant->node->Get<PotatoMine>()) plant->attributeCountdown = 0;
  }
};
COMPONENT(PotatoChomper, Chomper);

class SunChomper : public Chomper {
 protected:
  void Swallow() override {
    Chomper::Swallow();
    if (!board->isIZ) After(1.5f, [this] { GlowThen([this] { Drop(ItemType::NormalSun, 4); }); });
  }
};
COMPONENT(SunChomper, Chomper);
