// The zombies with a wound-up box, and the great one that springs boxes all over the lawn.

#include "engine/audio/audio.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/jackbox_zombie.h"

namespace {

// The cap on one hit to the great box zombie, applied before the base class works out the damage.
constexpr float kHardestHit = 5000;
// Bounds in seconds, since Frame takes Clock::Delta off the fuse.
constexpr float kShortFuse[] = {4.4f, 7.54f}, kLongFuse[] = {13.22f, 22.68f};
// Above zero on purpose: Frame runs down only a positive fuse, so one set to 0 would never spring.
constexpr float kPotFuse = 0.01f;
constexpr float kSpringVolume = 0.5f;
constexpr Vec2 kBlastHeight = {0, 0.7f};

float ShortFuse() { return Random::Float(kShortFuse[0], kShortFuse[1]); }

}  // namespace

// Draws below 5 out of 0 to 99 give the short fuse, about one box in twenty. The full length is
// kept in originalCountDown, against which the armoured kind later weighs what is left.
void JackboxZombie::Created() {
  constexpr int kShortOdds = 5;
  Zombie::Created();
  popCountDown = Random::Int(0, 99) < kShortOdds ? ShortFuse() : Random::Float(kLongFuse[0], kLongFuse[1]);
  originalCountDown = popCountDown;
  if (!audioSource) return;
  audioSource->clip = GameAPP::audioPrefab[Sound::JackInTheBox];
  audioSource->volume = GameAPP::gameSoundVolume;
}

void JackboxZombie::FirstFrame() {
  Zombie::FirstFrame();
  // Only the running fuse is cut; originalCountDown keeps the length first drawn.
  if (board->boardTag.isScaryPot) popCountDown = kPotFuse;
  if (GameAPP::InGame()) ResumeTune();
}

void JackboxZombie::Frame() {
  Zombie::Frame();
  // The fuse stands still while the zombie has no speed, has lost its box or is dying. Pop leaves
  // it at 0, so the test for a positive fuse also stops a second spring.
  if (HasBox() && GameAPP::InGame() && popCountDown > 0 && !beforeDying && !IsDying() && theSpeed != 0) {
    popCountDown -= Clock::Delta();
    if (popCountDown <= 0) Pop();
  }
  if (!audioSource) return;
  audioSource->volume = GameAPP::gameSoundVolume;
  if (GameAPP::theGameStatus == GameStatus::Pause) PauseTune();
}

int JackboxZombie::GetDamage(int theDamage, bool fix) {
  // From the spring of the box until its status changes again, a hit counts as 0.
  return Zombie::GetDamage(theStatus == ZombieStatus::Jackbox_surprise ? 0 : theDamage, fix);
}

void JackboxZombie::ChangeArmSpirte(Ref<Node> arm) { SetPicture(arm, SpriteId::JackboxArmStump); }

void JackboxZombie::SetFreeze(float time) {
  PauseTune();
  Zombie::SetFreeze(time);
}

void JackboxZombie::Unfrezzing() {
  Zombie::Unfrezzing();
  ResumeTune();
}

void JackboxZombie::Buttered(float time, bool sprite) {
  PauseTune();
  Zombie::Buttered(time, true);
}

void JackboxZombie::UnButtered() {
  Zombie::UnButtered();
  ResumeTune();
}

// The blast reads position, row and side after Die, so Die must leave these usable.
void JackboxZombie::AnimExplode() {
  if (IsDying()) return;
  Die(ZombieDeath::Removed);
  Explode();
}

// Only starts the surprise: the blast itself waits for the clip to call AnimExplode.
void JackboxZombie::Pop() {
  if (IsDying()) return;
  popCountDown = 0;
  anim->SetTrigger("pop");
  theUniqueItemType = UniqueItemType::Nothing;
  GameAPP::PlayOneOf(Sound::JackSurprise, Sound::JackSurprise2, kSpringVolume);
  ChangeStatus(ZombieStatus::Jackbox_surprise);
  PauseTune();
}

void JackboxZombie::Explode() const {
  Lawnf::ZombieExplode(Ground() + kBlastHeight, isMindControlled, theZombieRow, DamageType::JackboxExplode);
}

// Looks through the board's zombies for another box whose flag is set. It skips itself, so the box
// that holds the tune may go on with it.
bool JackboxZombie::AvaliableToPlay() const {
  if (!HasBox()) return false;
  return !board->zombieArray.FirstWhere([this](Ref<Zombie> other) {
    const auto box = other->node->Get<JackboxZombie>();
    return box && box != this && box->audioSourcePlaying;
  });
}

bool JackboxZombie::HasBox() const {
  return !theUniqueItems.empty() && theUniqueItems[0] && !theUniqueItems[0]->IsDoomed();
}

// Clearing the flag frees the tune, but no other box is told; each tries again only at its own
// next ResumeTune.
void JackboxZombie::PauseTune() {
  if (audioSource) audioSource->Pause();
  audioSourcePlaying = false;
}

void JackboxZombie::ResumeTune() {
  if (!audioSource || !AvaliableToPlay()) return;
  if (!audioSource->IsPlaying()) audioSource->Play();
  audioSourcePlaying = true;
}

COMPONENT(JackboxZombie, Zombie, FIELD(audioSource), EVENT(AnimExplode));

/// Armoured: it outlives its own blast and runs on without the box. Struck down early, it may leave a fresh box zombie.
class SuperJackboxZombie : public JackboxZombie {
 public:
  void DieEvent(ZombieDeath reason) override {
    JackboxZombie::DieEvent(reason);
    if (reason != ZombieDeath::Normal || !HasBox()) return;
    // The chance of a blast is the share of the fuse already burnt. With 5 seconds left of 20, a
    // draw from 0 to 20 beats 5 three times in four; with the fuse untouched it cannot.
    if (Random::Float(0, originalCountDown) <= popCountDown) return;
    // The blast comes before the summoning, so the newcomer is not yet there to be caught in it.
    Explode();
    const auto next = Summon(ZombieType::JackboxZombie, theZombieRow, Ground().x);
    if (theTargetRow != -1) MoveSpawnedZombieToTargetRow(next, theTargetRow);
    if (const auto box = next ? next->node->Get<JackboxZombie>() : nullptr) box->popCountDown = ShortFuse();
  }

  void FirstArmorBroken() override { WearFirstArmor(SpriteId::SuperJackboxCone2, SpriteId::SuperJackboxCone3); }
  void FirstArmorFall() override { ThrowOff("LoseCone"); }

  void AnimExplode() override {
    if (IsDying()) return;
    Explode();
    if (IsDying()) return;  // the blast may have ended it
    anim->Play("walk", 0);
    // Emptying the first slot makes HasBox false, which ends the countdown and the tune and keeps
    // a later death from setting off another blast.
    for (int i = 0; i < std::min<int>(theUniqueItems.size(), 2); ++i) Destroy(std::exchange(theUniqueItems[i], {}));
    PauseTune();
    theUniqueItemType = UniqueItemType::Nothing;
    // Leaving the surprise status also ends its immunity in GetDamage.
    ChangeStatus(ZombieStatus::Default);
    theOriginSpeed *= 2;
  }
};
COMPONENT(SuperJackboxZombie, JackboxZombie);

/// Carries no box: every few seconds it springs one of three attacks over the whole lawn.
class UltimateJackboxZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    attributeCountDown = kFirstAttack;
  }

  // Picks the attack and starts the clip; statusLevel carries the choice to AnimPop, which acts on
  // it.
  void AttributeEvent() override {
    attributeCountDown = kInterval;
    if (IsDying()) return;
    anim->SetTrigger("pop");
    statusLevel = Random::Int(0, 2);
  }

  // Choice 2 sets off a blast in each row at its own x. The others fill every cell from column 4
  // on: with 5 rows and 9 columns, up to 25 zombies.
  void AnimPop() {
    constexpr int kFirstColumn = 4;
    if (IsDying() || !GameAPP::InGame()) return;
    if (statusLevel == 2) {
      const float x = Ground().x;
      for (int row = 0; row < board->rowNum; ++row) {
        Lawnf::ZombieExplode({x, Mouse::GetLandY(x, row) + 0.5f}, isMindControlled, row, DamageType::Default);
      }
      return;
    }
    const ZombieType kind = statusLevel == 0 ? ZombieType::SuperJackboxZombie : ZombieType::JackboxJumpZombie;
    for (int column = kFirstColumn; column < board->columnNum; ++column) {
      const float x = Mouse::GetBoxXFromColumn(column);
      for (int row = 0; row < board->rowNum; ++row) {
        const auto made = CreateZombie::SetZombie(row, kind, x);
        if (!made) continue;
        // Only the armoured ones of choice 0 are sprung at once.
        if (const auto box = made->node->Get<JackboxZombie>(); box && statusLevel == 0) box->Pop();
        CreateParticle::SetParticle(Particle::RandomCloud, {x, Mouse::GetLandY(x, row)}, row);
        board->SetHealthInTravel(made);
      }
    }
  }

  int GetDamage(int theDamage, bool fix) override {
    return Zombie::GetDamage(std::min<int>(theDamage, kHardestHit), fix);
  }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const int whole = theMaxHealth;
    const float health = theHealth;
    // With a full health of 9000, 6000 left shows stage 1 and 2999 shows stage 2.
    const int stage = health > whole / 3 && health <= 2 * whole / 3 ? 1 : health < whole / 3.f ? 2 : 0;
    for (const auto part : changeSprites) ShowStage(part, stage);
  }

  void ContactStay(Ref<Collider> other) override { CrashEntity(other); }

  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }

  void Die(ZombieDeath reason = ZombieDeath::Normal) override {
    // Every death but a mown one is turned into a removal, so DieEvent should not expect Normal
    // from here.
    Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed);
  }

  void DieEvent(ZombieDeath reason) override {
    Zombie::DieEvent(reason);
    Lawnf::ZombieExplode(Ground() + Vec2{0, 0.5f}, isMindControlled, theZombieRow, DamageType::Default);
  }

  void SetMindControl(int controlLevel = 0) override {}
  void SetFreeze(float time) override {}
  void Buttered(float time = 4, bool sprite = true) override {}

 private:
  static constexpr float kFirstAttack = 3, kInterval = 8;
};
COMPONENT(UltimateJackboxZombie, Zombie, EVENT(AnimPop));
