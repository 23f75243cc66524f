// The snapdragons that never chew: each bite hurts and heals, small zombies go down whole, and a chunk is spat after.

#include "plants/attack/chomper.h"
#include "plants/core/plant_kit.h"

namespace {

constexpr int kWholeBite = 1'000'000;
constexpr int64_t kMostHealth = 1'000'000'000;

double Bulk(const Zombie& zombie) { return double{zombie.theHealth} + zombie.theFirstArmorHealth; }

/// An ultimate tall nut or potato nut stands somewhere on the board.
bool LegendNutStands() {
  using enum PlantType;
  return Lawnf::GetPlantCount(UltimateTallNut) + Lawnf::GetPlantCount(UltimatePotatoNut) > 0;
}

}  // namespace

/// Bites again as soon as it is back at rest, and drains back to its maximum what its bites heal above it.
class SuperChomper : public Chomper {
 public:
  BulletType shootType = BulletType::ZombieBlock3;
  Ref<Node> face1, face2, face3, body1, body2, body3;  // its three looks, by health
  float timer = 0;                                     // to the next drain

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::SuperChomper); }
  void Frame() override {
    Chomper::Frame();
    if (GameAPP::InGame()) DecreaseHealth();
  }
  void AttributeEvent() override {}
  void TakeDamage(int damage, DamageType type) override {
    Chomper::TakeDamage(std::min(damage, thePlantMaxHealth / 3), type);
    ReplaceSprite();
  }
  void LimHealth() override {
    thePlantHealth = static_cast<int>(std::min<int64_t>(thePlantHealth, int64_t{thePlantMaxHealth} * 4));
  }
  void ReplaceSprite() override {
    const int64_t health = thePlantHealth, most = thePlantMaxHealth;
    if (health > most * 2 / 3) return ShowLook(1);
    if (health > most / 3 && health < most * 2 / 3) return ShowLook(2);
    if (health < most / 3) ShowLook(3);
  }
  void BiteEvent() override {
    const auto prey = std::exchange(chomperTarget, {});
    if (prey && !prey->isMindControlled) return Bite(prey);
    GameAPP::PlaySound(Sound::BigChomp);
  }

  /// The chunk that its last bite left: an event of its "spit" clip.
  virtual void AnimShoot() {
    Fire({.from = Muzzle(0), .type = shootType, .way = MoveWay::Roll, .damage = ToInt(attackDamage * 0.4)});
  }

 protected:
  void ChomperSearchZombie() override {
    if (!chomperTarget && anim->IsIn("idle", 0)) TakeAim();
  }

  virtual void Bite(Ref<Zombie> zombie) {
    const int strong = ToInt(attackDamage * 2.5);
    if (!zombie->theFirstArmor && zombie->theHealth <= strong) {
      zombie->TakeDamage(DmgType::NormalAll, strong);
      Recover(SaturatingMultiply(attackDamage, 2));
      shootType = BulletType::ZombieBlock3;
    } else {
      const bool whole = attributeCountdown == 0;
      zombie->TakeDamage(DmgType::NormalAll, whole ? kWholeBite : attackDamage);
      Recover(whole ? kWholeBite : attackDamage);
      if (whole) attributeCountdown = kSwallowCooldown;
      shootType = Random::Between(BulletType::ZombieBlock1, BulletType::ZombieBlock2);
    }
    Spit();
  }
  /// Lets its health above the maximum run off, 5 % of the maximum a second.
  virtual void DecreaseHealth() { Drain(5); }

  void Drain(int percent) {
    timer -= Clock::Delta();
    if (timer >= 0) return;
    timer = 1;
    if (thePlantHealth <= thePlantMaxHealth) return;
    const int64_t loss = int64_t{thePlantMaxHealth} * percent / 100;
    thePlantHealth = static_cast<int>(std::max<int64_t>(thePlantMaxHealth, thePlantHealth - loss));
    UpdateHealthText();
    ReplaceSprite();
  }
  void Spit() {
    GameAPP::PlaySound(Sound::BigChomp);
    anim->SetTrigger("spit");
  }

 private:
  static constexpr float kSwallowCooldown = 40;

  void ShowLook(int look) {
    const Ref<Node> faces[] = {face1, face2, face3}, bodies[] = {body1, body2, body3};
    for (int i = 0; i < 3; ++i) {
      if (faces[i]) faces[i]->SetActive(i + 1 == look);
      if (bodies[i]) bodies[i]->SetActive(i + 1 == look);
    }
  }
};
COMPONENT(SuperChomper, Chomper, FIELD(face1), FIELD(face2), FIELD(face3), FIELD(body1), FIELD(body2), FIELD(body3),
          EVENT(AnimShoot));

/// Finishes whatever it can swallow in two bites, heals in full when it does, and spits cherry bombs.
class UltimateChomper : public SuperChomper {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::UltimateChomper); }
  void TakeDamage(int damage, DamageType type) override {
    if (Lawnf::TravelUltimate(UltimateBuff::Chomper_titan)) damage = std::min(damage, 500);
    SuperChomper::TakeDamage(damage, type);
  }
  void Recover(int health) override {
    SuperChomper::Recover(Lawnf::TravelUltimate(UltimateBuff::Chomper_titan) ? SaturatingMultiply(health, 3) : health);
  }
  void LimHealth() override {
    thePlantHealth = static_cast<int>(std::min<int64_t>(thePlantHealth, kMostHealth));
    if (!Legend()) SuperChomper::LimHealth();
  }
  void BiteEvent() override {
    if (Legend()) {
      for (const auto zombie : InReach(0, true)) {
        if (zombie != chomperTarget && !zombie->IsDying()) Bite(zombie);
      }
    }
    SuperChomper::BiteEvent();
  }
  void AnimShoot() override { Fire({.from = Muzzle(0), .type = BulletType::SuperCherry, .damage = kShellDamage}); }

 protected:
  void Bite(Ref<Zombie> zombie) override {
    const bool execute = Lawnf::TravelUltimate(UltimateBuff::Chomper_execute);
    const double bulk = Bulk(*zombie);
    if (execute ? bulk <= thePlantHealth : bulk <= 2.0 * attackDamage) {
      zombie->TakeDamage(DmgType::NormalAll, kWholeBite);
      Recover(thePlantMaxHealth);
    } else {
      zombie->TakeDamage(DmgType::NormalAll, attackDamage);
      Recover(attackDamage);
    }
    Spit();
  }
  void DecreaseHealth() override { Drain(10); }

  static constexpr int kShellDamage = 300;

 private:
  static bool Legend() { return Lawnf::TravelAdvanced(AdvancedBuff::Legend) && LegendNutStands(); }
};
COMPONENT(UltimateChomper, SuperChomper);

/// Spits garlic bombs; a zombie that bites it turns away as from garlic.
class GarlicUltimateChomper : public UltimateChomper {
 public:
  void AnimShoot() override {
    Fire({.from = Muzzle(0), .type = BulletType::Bomb_garlic, .damage = UltimateChomper::kShellDamage});
  }
};
COMPONENT(GarlicUltimateChomper, UltimateChomper);
