// The water zombies that go under: the snorkel zombie, and the submarines that crush what they touch.

#include "engine/animation/state_hook.h"
#include "zombies/core/zombie_kit.h"

/// Swims under water, out of the plants' sight, and comes up to eat. Its clips say when.
class SnorkleZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    theStatus = ZombieStatus::Snokle_inWater;
  }

  void FirstFrame() override {
    Zombie::FirstFrame();
    if (!OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Pause)) return;
    anim->Play("swim");
    inWater = true;
    SetMaskLayer();
  }

  // Under water it sinks out of sight.
  void Die(ZombieDeath reason) override {
    Zombie::Die(theStatus == ZombieStatus::Snokle_inWater ? ZombieDeath::Removed : reason);
  }
  void LoseHeadEvent() override {
    if (theStatus == ZombieStatus::Snokle_inWater) Die(ZombieDeath::Removed);
  }

  void ChangeArmSpirte(Ref<Node> arm) override {
    arm->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/Zombie_snorkle/Zombie_snorkle_outerarm_upper2");
  }
};
COMPONENT(SnorkleZombie, Zombie);

namespace {

/// The snorkel zombie goes under as this state begins.
class Snorkle_in : public StateHook {
 public:
  void Enter(Animator& animator) override {
    if (const auto zombie = animator.node->Get<Zombie>()) zombie->ChangeStatus(ZombieStatus::Snokle_inWater);
  }
};
STATE_HOOK(Snorkle_in);

/// And comes up as this one begins.
class Snorkle_out : public StateHook {
 public:
  void Enter(Animator& animator) override {
    if (const auto zombie = animator.node->Get<Zombie>()) zombie->ChangeStatus(ZombieStatus::Default);
  }
};
STATE_HOOK(Snorkle_out);

constexpr float kStartMostX = 9;
constexpr float kBlastHeight = 0.6f;

}  // namespace

/// An iron boat that runs down the plants of its row. Its hull shows three stages of damage, and it blows up at its
/// end.
class SubmarineZombie : public Zombie {
 public:
  Vec2 startPos;  // where it first stood, no further right than the last column

  void FirstFrame() override {
    Zombie::FirstFrame();
    // Also on land: a machine leaves no ashes.
    inWater = true;
    startPos = node->Position();
    startPos.x = std::min(startPos.x, kStartMostX);
    if (Lawnf::TravelDebuff(Debuff::SuperSubmarine_faster)) theOriginSpeed *= 2;
    ShowStage();
  }

  void Frame() override {
    Zombie::Frame();
    if (Lawnf::EveBalaced() && theZombieType == ZombieType::SuperSubmarine && !IsDying()) node->SetPosition(startPos);
  }

  void Die(ZombieDeath reason) override { Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed); }

  void DieEvent(ZombieDeath reason) override {
    GameAPP::PlaySound(Sound::Explosion, 0.5f);
    Emit(Particle::MachineExplode, {0, kBlastHeight});
  }

  int GetDamage(int theDamage, bool fix) override {
    if (Lawnf::TravelDebuff(Debuff::SuperSubmarine_tougher) && !fix) theDamage /= 2;
    return Zombie::GetDamage(theDamage, fix);
  }

  // It has no arm or head to lose: only its hull shows the damage.
  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    ShowStage();
  }

  // It throws up water as it runs a plant down, even on wheels.
  void ContactStay(Ref<Collider> other) override { CrashEntity(other, true); }

 private:
  void ShowStage() {
    const int stage = WearStage(ToInt(theHealth), theMaxHealth, Thirds::BelowExactly);
    static constexpr Name kHulls[] = {"hull0", "hull1", "hull2"};
    for (int i = 0; i < 3; ++i) {
      if (const auto look = node->Find(kHulls[i])) look->SetActive(stage == i);
    }
    if (const auto smoke = node->Find("smoke")) smoke->SetActive(stage == 2);
  }
};
COMPONENT(SubmarineZombie, Zombie);

/// A submarine on wheels. Out of the water it wears itself out, unless it fights for the player.
class LandSubmarineZombie : public SubmarineZombie {
 public:
  void Frame() override {
    SubmarineZombie::Frame();
    if (GameAPP::InGame() && !isMindControlled && !IsDying()) {
      theHealth -= kWearPerSecond * theMaxHealth * Clock::Delta();
    }
  }

 private:
  static constexpr float kWearPerSecond = 0.1f;
};
COMPONENT(LandSubmarineZombie, SubmarineZombie);
