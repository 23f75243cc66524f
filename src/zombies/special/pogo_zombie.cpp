// The zombies on spring sticks.

#include "zombies/special/pogo_zombie.h"

#include "zombies/core/zombie_kit.h"
#include "zombies/special/leaping.h"

namespace {

// Reasons passed to `LoseJumper`. The plain pogo zombie ignores them; the super one remembers a
// taken stick.
constexpr int kStickTaken = 0, kHeadLost = 1;
constexpr float kShortHop = 0.8f, kLongHop = 1.7f;
constexpr float kRidgeX = 1.5f, kRoofSlope = 0.22f;
constexpr float kChillTime = 15;
constexpr float kWindUpTime = 5;

bool IsHasty() { return Lawnf::TravelDebuff(Debuff::JackboxJump_sureBlast); }

}  // namespace

void PogoZombie::Created() {
  Zombie::Created();
  theStatus = ZombieStatus::Polo_jump;
}

void PogoZombie::FirstFrame() {
  Zombie::FirstFrame();
  anim->SetFloat("jumpSpeed", Random::Float(1.1f, 1.4f));
}

// `wait` and `pause` run the leap over a plant. At 0 the zombie hops along and looks for a hurdle;
// finding one, it stops and bounces in place until `LandSound` clears `pause`. It then makes one
// long hop with `wait` at 1, and the landing brings it back to 0.
void PogoZombie::PhysicsStep() {
  Zombie::PhysicsStep();
  if (theStatus != ZombieStatus::Polo_jump || isMindControlled || wait != 0) return;
  jumpPos2 = Ground() + Vec2{0, 1};
  const auto isHurdle = [this](Ref<Plant> plant) { return IsHurdle(*this, *plant); };
  if (!Physics::InBox<Plant>(jumpPos2, range, plantLayer).FirstWhere(isHurdle)) return;
  Halt();
  wait = 2;
  pause = true;
}

void PogoZombie::ContactStay(Ref<Collider> other) {
  if (theStatus == ZombieStatus::Default) Zombie::ContactStay(other);
}

void PogoZombie::PositionUpdate() {
  if (theStatus == ZombieStatus::Default) return Zombie::PositionUpdate();
  if (theStatus != ZombieStatus::Polo_jump || pause) return;
  const bool onSlope = board->boardTag.isRoof && Ground().x < kRidgeX;
  // The long hop covers 1.7 times `theSpeed` a second, the ordinary one 0.8.
  rb->velocity = {Forward() * (wait > 0 ? kLongHop : kShortHop) * theSpeed, onSlope ? rb->velocity.x * kRoofSlope : 0};
}

void PogoZombie::DieEvent(ZombieDeath) { Halt(); }
void PogoZombie::ChangeArmSpirte(Ref<Node> arm) { ShowStage(arm, 1); }
void PogoZombie::LoseHeadEvent() { LoseJumper(kHeadLost); }

void PogoZombie::SetFreeze(float time) {
  // On the stick, or once it is dying, it is only chilled, for 15 seconds whatever time was asked.
  if (theStatus != ZombieStatus::Default || beforeDying) return SetCold(kChillTime);
  Zombie::SetFreeze(time);
}

void PogoZombie::LoseJumper(int) {
  // The first item is the stick itself, which a magnet may be carrying off.
  for (int i = 1; i < theUniqueItems.size(); ++i) Destroy(theUniqueItems[i]);
  theUniqueItems.clear();
  theUniqueItemType = UniqueItemType::Nothing;
  StartWalking();
}

void PogoZombie::LandSound() {
  GameAPP::PlaySound(Sound::PogoZombie);
  // A landing that finds `startJump` false only sets it, and the zombie bounces once more on the
  // spot. That bounce has already taken `wait` from 2 to 1, so it is set to 2 again here; the
  // decrement below then leaves 1 for the long hop.
  if (pause && std::exchange(startJump, true)) {
    wait = 2;
    pause = false;
  }
  if (wait > 0) --wait;
}

void PogoZombie::JumpFail() {
  // `wait` is also 1 during an extra bounce in place, so `pause` must be clear for this to be the
  // long hop itself.
  if (wait != 1 || pause || beforeDying || theStatus != ZombieStatus::Polo_jump) return;
  const auto nut = TallNutsAt(*this).FirstWhere([this](Ref<Plant> plant) { return plant->Ground().x < Ground().x; });
  if (!nut) return;
  GameAPP::PlaySound(Sound::Bonk);
  // Losing the stick changes the status to `Default`, so this event cannot strike the same nut
  // twice.
  LoseJumper(kStickTaken);
  DropBefore(*this, *nut);
}

void PogoZombie::Halt() { rb->velocity = {}; }

void PogoZombie::StartWalking() {
  ChangeStatus(ZombieStatus::Default);
  anim->SetTrigger("walk");
  Halt();
}

COMPONENT(PogoZombie, Zombie, EVENT(LandSound), EVENT(JumpFail));

/// Winds up near the edge of the lawn, and makes one great leap into it.
class SuperPogoZombie : public PogoZombie {
 public:
  float waitTime = 0;
  float jumpX = 0;  // it winds up once it is left of this
  bool jumped = false, loseJumper = false;

  void FirstFrame() override {
    PogoZombie::FirstFrame();
    jumpX = board->boardMaxX - 2.5f;
    if (!IsHasty()) return;
    // A hasty one starts with 4.5 of the 5 seconds done, so it winds up for only half a second,
    // and one unit further right.
    waitTime = kWindUpTime - 0.5f;
    jumpX += 1;
  }

  void Frame() override {
    // Once it has leapt or lost its stick it never winds up again.
    if (GameAPP::InGame() && !jumped && theStatus != ZombieStatus::Default) WindUp();
    PogoZombie::Frame();
  }

  void PositionUpdate() override {
    if (theStatus == ZombieStatus::Polo_waiting) return Halt();
    if (theStatus != ZombieStatus::Polo_bigJump) return PogoZombie::PositionUpdate();
    rb->velocity = {vx, vy};
    vy -= dy * Clock::Delta();
    // Still rising, or still above the footing of its row. Gravity is taken off after the velocity
    // is set, so the first step uses the full upward speed.
    if (vy >= 0 || FootingY(theZombieRow) <= Ground().y) return;
    ChangeStatus(ZombieStatus::Polo_jump);
    anim->SetTrigger("jumpOver");
    Land();
  }

  void FirstArmorBroken() override {
    ShowStage(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between));
  }
  int FirstArmorTakeDamage(int theDamage) override { return WearDownFirstArmor(theDamage); }

  void LoseJumper(int reason) override {
    // Caught in mid-leap, it must first be put on the ground and given back its shadow, since
    // walking would do neither.
    if (theStatus == ZombieStatus::Polo_bigJump) Land();
    StartWalking();
    if (reason == kStickTaken) loseJumper = true;
  }

  void BigJump() {
    // The clip calls this at take-off. If the stick went during the wind-up the status is no
    // longer `Polo_waiting`, and the leap is off.
    if (theStatus != ZombieStatus::Polo_waiting) return;
    ChangeStatus(ZombieStatus::Polo_bigJump);
    shadow->Get<SpriteRenderer>()->SetEnabled(false);
  }

 private:
  void WindUp() {
    const float x = Ground().x;
    // A charmed one never leaps, so it hops on from wherever it is instead of winding up for good.
    if (isMindControlled || x <= kRidgeX || x >= jumpX) return ChangeStatus(ZombieStatus::Polo_jump);
    ChangeStatus(ZombieStatus::Polo_waiting);
    Halt();
    waitTime += Clock::Delta();
    if (waitTime < kWindUpTime) return;
    anim->SetTrigger("jump");
    // The speeds are stored now but used only after `BigJump`; until then `PositionUpdate` holds
    // it still.
    vx = -4.25f;
    vy = 6;
    jumped = true;
  }

  void Land() {
    shadow->Get<SpriteRenderer>()->SetEnabled(true);
    Halt();
    AdjustPosition({Ground().x, FootingY(theZombieRow)});
  }
};
COMPONENT(SuperPogoZombie, PogoZombie, EVENT(BigJump));

/// Its box goes off when it dies, and lets out the zombie inside.
class JackboxJumpZombie : public SuperPogoZombie {
 public:
  void DieEvent(ZombieDeath reason) override {
    SuperPogoZombie::DieEvent(reason);
    // Without the debuff, the box stays shut after an unusual death, a lost stick or a death in
    // mid-leap. Losing the head does not set `loseJumper`, so that zombie still explodes. With the
    // debuff none of this matters.
    if (!IsHasty() && (reason != ZombieDeath::Normal || loseJumper || inFlight_)) return;
    Lawnf::ZombieExplode(Ground() + Vec2{0, 0.7f}, isMindControlled, theZombieRow);
    const auto passenger = Summon(ZombieType::SuperJackboxZombie, theZombieRow, Ground().x);
    // -1 means no target row, and the passenger stays in this one.
    if (theTargetRow != -1) MoveSpawnedZombieToTargetRow(passenger, theTargetRow);
  }

  // By the time of `DieEvent` its status is already `Dying`.
  void Die(ZombieDeath reason) override {
    inFlight_ = theStatus == ZombieStatus::Polo_bigJump;
    SuperPogoZombie::Die(reason);
  }

 private:
  bool inFlight_ = false;
};
COMPONENT(JackboxJumpZombie, SuperPogoZombie);
