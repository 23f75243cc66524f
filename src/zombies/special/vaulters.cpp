// The zombies that run up with a pole and vault the first plant in their way.

#include "zombies/core/zombie_kit.h"
#include "zombies/special/leaping.h"

/// Vaults once, and is an ordinary walker from then on.
class PolevaulterZombie : public Zombie {
 public:
  Vec2 range{0.7f, 2};  // the box in which it looks ahead
  Vec2 jumpPos2;        // where that box last was

  void Created() override {
    Zombie::Created();
    theStatus = ZombieStatus::Pol_run;
  }

  void PhysicsStep() override {
    Zombie::PhysicsStep();
    if (theStatus == ZombieStatus::Pol_run && !isMindControlled && theFreezeCountDown == 0) PolUpdate();
  }

  void ContactStay(Ref<Collider> other) override {
    if (theStatus == ZombieStatus::Default) return Zombie::ContactStay(other);
    if (theStatus != ZombieStatus::Pol_run || isMindControlled) return;
    if (const auto plant = other->Get<Plant>(); plant && plant->thePlantRow == theZombieRow) GetLadder(plant);
  }

  void ChangeArmSpirte(Ref<Node> arm) override {
    arm->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/Zombie_polevaulter/Zombie_polevaulter_outerarm_upper2");
  }

  /// Takes off when there is a plant just ahead.
  virtual void PolUpdate() {
    jumpPos2 = Ground() + Vec2{-0.7f, 1};
    const auto hurdle = Physics::InBox<Plant>(jumpPos2, range, plantLayer).FirstWhere([this](Ref<Plant> plant) {
      return IsHurdle(*this, *plant) && !plant->GetLadder();
    });
    if (!hurdle) return;
    ChangeStatus(ZombieStatus::Pol_jump);
    anim->SetTrigger("jump");
    shadow->SetActive(false);
  }

  virtual void JumpOver() { TouchDown(); }

  /// Near the top of the vault: a tall nut below ends it.
  void JumpFail() {
    const auto nut = TallNutsAt(*this).FirstWhere([](Ref<Plant> plant) { return !plant->GetLadder(); });
    if (!nut || IsDying()) return;
    anim->Play("walk2");
    TouchDown();
    DropBefore(*this, *nut);
  }

  void PlayJumpSound1() { GameAPP::PlaySound(Sound::GrassStep); }
  void PlayJumpSound2() { GameAPP::PlaySound(Sound::PoleVault); }

 private:
  void TouchDown() {
    shadow->SetActive(true);
    ChangeStatus(ZombieStatus::Default);
  }
};
COMPONENT(PolevaulterZombie, Zombie, EVENT(PlayJumpSound1), EVENT(PlayJumpSound2), EVENT(JumpFail), EVENT(JumpOver));

/// Calls its troupe around it as it lands.
class DancePolevaulterZombie : public PolevaulterZombie {
 public:
  void JumpOver() override {
    constexpr float kSpacing = 1.5f;
    PolevaulterZombie::JumpOver();
    if (theStatus != ZombieStatus::Default || beforeDying) return;
    const float x = Ground().x;
    CallDancer(theZombieRow, x + kSpacing);
    CallDancer(theZombieRow, x - kSpacing);
    if (Lawnf::EveBalaced()) return;
    for (const int row : {theZombieRow - 1, theZombieRow + 1}) {
      if (board->HasRow(row) && !board->IsWaterRow(row)) CallDancer(row, x);
    }
  }

 private:
  /// The dancers answer the music, not the one who calls them: they come as enemies, whoever it serves.
  static void CallDancer(int row, float x) {
    const auto dancer = CreateZombie::SetZombie(row, ZombieType::DancePolZombie2, x);
    if (dancer) dancer->Emit(Particle::RandomCloud, {0, 0.5f});
  }
};
COMPONENT(DancePolevaulterZombie, PolevaulterZombie);

/// Differs only in its looks and numbers.
class SuperPolevaulterZombie : public PolevaulterZombie {};
COMPONENT(SuperPolevaulterZombie, PolevaulterZombie);
