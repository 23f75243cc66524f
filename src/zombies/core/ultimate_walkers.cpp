// The two bosses on foot.

#include <ranges>

#include "zombies/core/armored_zombies.h"
#include "zombies/core/nut_zombies.h"
#include "zombies/core/zombie_kit.h"

namespace {

// The most that one hit can count for. The runner clips the hit before the base rules and the
// reader clips it after them.
constexpr int kHardestHit = 5000;

}  // namespace

/// Grows stronger every few seconds, and turns the plants that it bites into elite runners.
class UltimateFootballZombie : public BlackFootballZombie {
 public:
  RefList<Node> flags;  // they tear as the helmet wears

  void Created() override {
    Zombie::Created();
    attributeCountDown = kInterval;
  }

  void AttributeEvent() override {
    attributeCountDown = kInterval;
    // The product saturates before it is capped, so repeated doubling cannot wrap round to a
    // negative number.
    theAttackDamage = std::min(SaturatingMultiply(theAttackDamage, 2), GameAPP::最大伤害);
    theOriginSpeed = theOriginSpeed < kTopSpeed ? theOriginSpeed + 0.3f : kTopSpeed;
    // Without a helmet nothing regrows, though damage and speed have already risen above.
    if (!theFirstArmor) return;
    theFirstArmorHealth = std::min(SaturatingAdd(theFirstArmorHealth, kRegrowth), theFirstArmorMaxHealth);
    // Called here only to redraw: it picks the look from present health, so a regrown helmet can
    // go back to a less worn stage.
    FirstArmorBroken();
    UpdateHealthText();
  }

  void AttackEffect(Ref<Plant> plant) override {
    BlackFootballZombie::AttackEffect(plant);
    // Nuts suffer the bite but are not turned into runners.
    if (plant->plantTag.nutPlant) return;
    plant->Emit(Particle::RandomCloud, {0, 0.5f});
    // The runner is made while the plant still stands, since its row and position come from that
    // plant.
    CreateZombie::SetZombie(plant->thePlantRow, ZombieType::BlackFootball, plant->Ground().x);
    plant->Die();
  }

  void FirstArmorBroken() override {
    const int stage = WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::AtMost);
    ShowStage(theFirstArmor, stage);
    // The flags stop at stage 1, so a helmet at stage 2 still shows them at 1.
    for (const auto flag : flags) ShowStage(flag, std::min(stage, 1));
  }

  int GetDamage(int theDamage, bool fix) override { return Zombie::GetDamage(std::min(theDamage, kHardestHit), fix); }
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }
  void SetMindControl(int controlLevel = 0) override {}
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}

 private:
  static constexpr float kInterval = 3, kTopSpeed = 3;
  static constexpr int kRegrowth = 6000;
};
COMPONENT(UltimateFootballZombie, BlackFootballZombie, FIELD(flags));

/// Tramples plants while it reads. Robbed of its edict, it turns the horde into angry cherry readers and opens fire.
class UltimatePaperZombie : public Zombie {
 public:
  Ref<Node> shoot2;  // the mortar's mouth

  void Created() override {
    Zombie::Created();
    // It reads until its second armour falls, passes through Paper_losePaper, and fights only as
    // Paper_angry. Most overrides below depend on which of these holds.
    theStatus = ZombieStatus::Paper_lookPaper;
    attributeCountDown = 0.125f;
  }
  void ContactStay(Ref<Collider> other) override { CrashEntity(other); }

  void AttributeEvent() override {
    // The timer is wound up even while it reads, so firing starts within a tick of its anger.
    attributeCountDown = 0.1f;
    if (!IsAngry()) return;
    anim->SetTrigger("shoot");
    // Three ticks only shoot and the fourth also lobs: the count goes 1, 2, 3, then 4 passes the
    // limit and resets. With no target the count stays over the limit, so the lob comes on the
    // first tick that finds one.
    if (++statusLevel > kShotsPerLob && GetTargetPlant()) {
      statusLevel = 0;
      anim->SetTrigger("shoot2");
    }
  }

  void AnimShoot() {
    if (CanShoot()) Fire({shoot->Position() - Vec2{0, 0.1f}, BulletType::SuperCherry, 300})->normalSpeed *= 2;
  }

  void AnimShoot2() {
    // The target is looked up afresh, because the plant seen when the clip was triggered may be
    // gone by now.
    const Ref<Plant> target = isMindControlled ? nullptr : GetTargetPlant();
    if (!target) return;
    const Vec2 mouth = shoot2->Position();
    const auto shell = Fire({mouth + Vec2{0, 1}, BulletType::SuperCherry, 60, MoveWay::Throw, false});
    const Lob lob = Lawnf::CalculateProjectileParameters(mouth, 1, target->Ground(), 2, target->Ground(), 1.5f);
    // Velocity and gravity belong to one computed arc, so all three values must be replaced
    // together.
    shell->Vx = lob.velocity.x;
    shell->Vy = lob.velocity.y;
    shell->detaVy = lob.gravity;
    GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3);
  }

  // Until it is angry every hit counts as Normal, so an explosion gets no special treatment.
  void TakeDamage(DmgType theDamageType, int theDamage, bool fix = false) override {
    Zombie::TakeDamage(IsAngry() ? theDamageType : DmgType::Normal, theDamage, fix);
  }
  // The cap is applied last, so nothing in the base rules can lift a hit above 5000.
  int GetDamage(int theDamage, bool fix) override { return std::min(Zombie::GetDamage(theDamage, fix), kHardestHit); }
  // While it reads, neither the first armour nor the body can be worn down, which leaves the
  // second armour as the way in.
  int FirstArmorTakeDamage(int theDamage) override { return IsAngry() ? WearDownFirstArmor(theDamage) : 0; }
  void BodyTakeDamage(int theDamage) override {
    if (IsAngry()) Zombie::BodyTakeDamage(theDamage);
  }
  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }

  void FirstArmorBroken() override {
    // With a maximum of 1000, this is a health of exactly 333.
    if (OnLowerThird(theFirstArmorHealth, theFirstArmorMaxHealth)) return;
    const int stage = WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::Between);
    for (const auto part : changeSprites) ShowStage(part, stage);
  }
  void SecondArmorBroken() override {
    if (OnLowerThird(theSecondArmorHealth, theSecondArmorMaxHealth)) return;
    ShowStage(theSecondArmor, WearStage(theSecondArmorHealth, theSecondArmorMaxHealth, Thirds::Between));
  }
  void SecondArmorFall() override {
    PaperZombie::TearPaper(*this);
    // The status changes before the horde does, and from here until it is angry it can be neither
    // frozen nor buttered.
    ChangeStatus(ZombieStatus::Paper_losePaper);
    ConvertHorde();
  }
  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }

  void KillByCaltrop() override {
    anim->SetTrigger("stop");
    if (theStatus != ZombieStatus::Paper_lookPaper) return;
    // With 1 health left, a hit of 2 is sure to spend the paper, so it falls by the same path as
    // in a fight.
    theSecondArmorHealth = 1;
    SecondArmorTakeDamage(2);
  }

  void SetFreeze(float time) override {
    if (theStatus != ZombieStatus::Paper_losePaper) Zombie::SetFreeze(time);
  }
  void Buttered(float time = 4, bool sprite = true) override {
    if (theStatus != ZombieStatus::Paper_losePaper) Zombie::Buttered(time);
  }
  void SetMindControl(int controlLevel = 0) override {}
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}

  void Die(ZombieDeath reason = ZombieDeath::Normal) override {
    // Any death but a mower's is passed on as Removed.
    Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed);
  }
  void DieEvent(ZombieDeath reason) override {
    GameAPP::PlaySound(Sound::Explosion);
    // Over every row, as the wreck of a boss should be.
    CreateParticle::SetParticle(Particle::MachineExplode, Ground() + Vec2{0, 0.6f}, theZombieRow, false);
  }

 private:
  static constexpr int kShotsPerLob = 3, kMostConverts = 30;
  static constexpr float kConvertHealth = 5;

  bool IsAngry() const { return theStatus == ZombieStatus::Paper_angry; }
  /// Exactly on the lower third a piece keeps the look it had.
  static bool OnLowerThird(int health, int maxHealth) { return health == maxHealth / 3; }

  /// The farthest plant ahead that a shell can hit.
  Ref<Plant> GetTargetPlant() const {
    Ref<Plant> farthest;
    for (const auto plant : board->plantArray) {
      if (plant->thePlantRow != theZombieRow || plant->plantTag.flyingPlant || plant->plantTag.caltropPlant ||
          plant->thePlantType == PlantType::PickaxeStar || plant->Ground().x > Ground().x) {
        continue;
      }
      // Farthest ahead means the smallest x. On a tie the plant met first is kept.
      if (!farthest || plant->Ground().x < farthest->Ground().x) farthest = plant;
    }
    return farthest;
  }

  bool CanConvert(const Zombie& zombie) const {
    const ZombieType kind = zombie.theZombieType;
    return !zombie.IsDying() && kind != ZombieType::CherryPaperZ95 && !TypeMgr::IsGargantuar(kind) &&
           !TypeMgr::IsAirZombie(kind) && !TypeMgr::IsDriverZombie(kind) && !board->IsWaterRow(zombie.theZombieRow);
  }

  void ConvertHorde() {
    // A copy, because the loop adds zombies to the board and removes others as it goes.
    const std::vector<Ref<Zombie>> horde = board->zombieArray.Slots();
    int converts = 0;
    // The last slots go first, so when the limit is reached it is the early ones that stay as they
    // were.
    for (const Ref<Zombie> old : std::views::reverse(horde)) {
      if (!old || !CanConvert(*old)) continue;
      const auto reader = CreateZombie::SetZombie(old->theZombieRow, ZombieType::CherryPaperZ95, old->Ground().x);
      // If no reader could be placed, the old zombie lives on and does not count towards the
      // limit.
      if (!reader) continue;
      Lawnf::SetZombieHealth(reader, kConvertHealth);
      // The paper is emptied after the health is set, and the hit of 1 then sends the reader
      // through the damage path, where spent paper comes off.
      reader->theSecondArmorHealth = 0;
      reader->TakeDamage(DmgType::Normal, 1);
      old->Die(ZombieDeath::Removed);
      if (++converts == kMostConverts) return;
    }
  }
};
COMPONENT(UltimatePaperZombie, Zombie, FIELD(shoot2), EVENT(AnimShoot), EVENT(AnimShoot2));
