// The shooters that fire straight along their row, or the rows beside it.

#include "modes/travel_mgr.h"
#include "plants/attack/aiming.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

/// A shooter that differs from the plain one only in its shot, which the template names.
class PodShooter : public PeaShooter {
 public:
  BulletType bullet = BulletType::Pea;
  MoveWay way = MoveWay::MoveRight;
  Sound sound = Sound::Throw;
  /// How far ahead of its launch point the shot starts.
  float lead = 0.1f;

  // Sends the template's type through Chilled at each call, so the shot's type is settled when it
  // is fired and not when the plant is made.
  BulletType GetBulletType() override { return Chilled(*this, bullet); }
  Ref<Bullet> AnimShoot() override {
    return Fire({.from = Muzzle(lead), .type = GetBulletType(), .way = way, .sound = sound});
  }
};
COMPONENT(PodShooter, PeaShooter, FIELD(bullet), FIELD(way), FIELD(sound), FIELD(lead));

class GatlingPea : public PeaShooter {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::GatlingPea); }
};
COMPONENT(GatlingPea, PeaShooter);

/// Also fires backwards. That shot comes round again from the lawn's left edge.
class SplitPea : public PodShooter {
 public:
  Ref<Node> backShoot;

  Ref<Zombie> SearchZombie() override {
    // Has no test for being ahead, unlike the other searches here, because a zombie behind the
    // plant is a target for the back shot.
    return FindTarget([this](Ref<Zombie> zombie) { return zombie->theZombieRow == thePlantRow; });
  }
  /// The plain pod makes a noise for each of its two peas; the hybrids one for both.
  Ref<Bullet> AnimShoot() override {
    const bool plain = bullet == BulletType::Pea;
    // A hybrid's back shot is silent, since the front shot that follows always plays the sound.
    // The plain pod passes its sound to both.
    const auto back = FireBack(plain ? std::optional(sound) : std::nullopt);
    const auto front = PodShooter::AnimShoot();
    return plain ? front : back;
  }
  virtual void AnimShoot2() { FireBack(sound == Sound::Throw ? std::optional(sound) : std::nullopt); }

 protected:
  // Shared by the split shooters. Needs `backShoot` set in the template, as there is no other
  // launch point to fall back on.
  Ref<Bullet> FireBack(std::optional<Sound> noise) {
    const auto shot =
        Fire({.from = backShoot->Position(), .type = GetBulletType(), .way = MoveWay::Left, .sound = noise});
    shot->specialBulletType = SpecialBulletType::Split_left;
    return shot;
  }
};
COMPONENT(SplitPea, PodShooter, FIELD(backShoot), EVENT(AnimShoot2));

class SplitPuff : public SplitPea {
 public:
  // Fires one shot for each of the two animation events, back first and front second, where the
  // base fires both on the first event.
  Ref<Bullet> AnimShoot() override { return FireBack(sound); }
  void AnimShoot2() override { PodShooter::AnimShoot(); }
};
COMPONENT(SplitPuff, SplitPea);

class DoomGatling : public Shooter {
 public:
  // Lives on the plant because ChargeDoomShot needs it from one shot to the next.
  int doomTimes = 0;

  Ref<Bullet> AnimShoot() override {
    const auto bullet = Fire({.from = Muzzle() - Vec2{0, 0.2f}, .type = BulletType::Doom});
    // Set after the shot, so a charged one is followed by a wait of 4.5 in place of the usual
    // interval.
    if (ChargeDoomShot(bullet, doomTimes)) thePlantAttackCountDown = 4.5f;
    return bullet;
  }
};
COMPONENT(DoomGatling, Shooter);

/// Also plays the sun gatling puff.
class SnowGatlingPuff : public PodShooter {
 public:
  Ref<Bullet> AnimShoot() override {
    const auto shot = PodShooter::AnimShoot();
    if (Lawnf::TravelAdvanced(AdvancedBuff::IciclePierce))
      shot->theBulletDamage = SaturatingAdd(attackDamage, attackDamage / 2);
    return shot;
  }
};
COMPONENT(SnowGatlingPuff, PodShooter);

/// It is short-sighted.
class SmallPuff : public PodShooter {
 public:
  Ref<Zombie> SearchZombie() override {
    // Takes only zombies in its own row that are ahead within 4.5.
    return FindTarget([this](Ref<Zombie> z) { return z->theZombieRow == thePlantRow && IsAhead(z, 4.5f); });
  }
};
COMPONENT(SmallPuff, PodShooter);

/// Buds one copy of itself, and bursts when it dies.
class PotatoPuff : public SmallPuff {
 public:
  Ref<Node> bud;

  void Created() override {
    SmallPuff::Created();
    WaitToBud();
  }
  void AttributeEvent() override {
    // If the copy can't be planted, the wait starts over. After a success the countdown isn't set
    // again, so there is no second bud.
    if (!CreatePlant::SetPlant(thePlantColumn, thePlantRow, PlantType::PotatoPuff)) return WaitToBud();
    bud->SetActive(false);
  }
  void DieEvent(DieReason reason) override { BurstLikeAMine(*this, 300); }

 private:
  void WaitToBud() { attributeCountdown = GameAPP::Error_Value() * 20; }
};
COMPONENT(PotatoPuff, SmallPuff, FIELD(bud));

class NutShooter : public PodShooter {
 public:
  Ref<Node> cracked, broken;

  void TakeDamage(int damage, DamageType type) override {
    // The base must take the damage first, because the sprites are chosen from the health that is
    // left.
    PodShooter::TakeDamage(damage, type);
    ReplaceSprite();
  }
  void ReplaceSprite() override {
    // Widened to 64 bits so that doubling a very large maximum can't overflow. With a maximum of
    // 4000, cracks show below 2666 and breaks below 1333, where both nodes are active.
    cracked->SetActive(thePlantHealth < int64_t{thePlantMaxHealth} * 2 / 3);
    broken->SetActive(thePlantHealth < thePlantMaxHealth / 3);
  }
};
COMPONENT(NutShooter, PodShooter, FIELD(cracked), FIELD(broken));

/// Also plays the ultimate gatling. Cherry blasts do it no harm.
class SuperCherryShooter : public PeaShooter {
 public:
  BulletType GetBulletType() override { return BulletType::SuperCherry; }
  void FirstMeet() override {
    AchievementManager::UnlockAchievement(IsUltimate() ? Achievement::UltimateGatling
                                                       : Achievement::SuperCherryShooter);
  }
  void Frame() override {
    PeaShooter::Frame();
    if (!IsUltimate() || board->boardTag.isShooting || !TravelMgr::Instance) return;
    // Written again on every frame, so a newly gained buff works at once, and any other value
    // given to an ultimate's interval lasts only until the next frame.
    thePlantAttackInterval = Lawnf::TravelUltimate(UltimateBuff::Gatling_faster) ? 1 : 2;
  }
  void TakeDamage(int damage, DamageType type) override {
    // Drops cherry damage before the base sees it, so nothing the base does on a hit happens
    // either.
    if (type != DamageType::CherryExplode) PeaShooter::TakeDamage(damage, type);
  }

 private:
  // Every type but the plain one counts as ultimate, so a further template that uses this class
  // would get the ultimate's interval and achievement.
  bool IsUltimate() const { return thePlantType != PlantType::SuperCherryShooter; }
};
COMPONENT(SuperCherryShooter, PeaShooter);

class ThreePeater : public PodShooter {
 public:
  Ref<Zombie> SearchZombie() override {
    // Matches the three rows that AnimShoot can reach: its own and one to either side.
    return FindTarget([this](Ref<Zombie> z) { return std::abs(z->theZombieRow - thePlantRow) <= 1 && IsAhead(z); });
  }
  Ref<Bullet> AnimShoot() override {
    // This shot alone makes a noise; the two flanking ones are fired silently.
    const auto first = PodShooter::AnimShoot();
    Flank(1, MoveWay::Three_down);
    Flank(-1, MoveWay::Three_up);
    return first;
  }

 private:
  /// At the lawn's edge the spare shot follows in its own row.
  void Flank(int side, MoveWay veer) {
    const int row = thePlantRow + side;
    // In row 0 the shot for row 1 veers off at once, while the one for row -1 has no row to go to
    // and follows 0.2 seconds later. On a board of one row both would follow.
    if (!board->HasRow(row)) {
      After(0.2f, [this] { ExtraBullet(); });
      return;
    }
    Fire({.from = Muzzle(), .type = GetBulletType(), .way = veer, .row = row, .sound = {}});
  }
  void ExtraBullet() {
    Fire({.from = Muzzle(), .type = GetBulletType(), .sound = {}});
    // Firing a spare shot is what earns this, so the plant must stand at the lawn's edge. The
    // squash kind is left out.
    if (bullet != BulletType::Squash) AchievementManager::UnlockAchievement(Achievement::ThreePeater);
  }
};
COMPONENT(ThreePeater, PodShooter);

class SuperThreePeater : public ThreePeater {
 public:
  void DieEvent(DieReason reason) override {
    // Lights every row of the board and not just the three it fires along, whatever the reason for
    // its death.
    for (int row = 0; row < board->rowNum; ++row) board->CreateFireLine(row);
  }
};
COMPONENT(SuperThreePeater, ThreePeater);

class ThreeSquash : public ThreePeater {
 public:
  Ref<Bullet> AnimShoot() override {
    // With this setting on, all three shots leave in its own row, 0.3 above and below the first,
    // and none veers into the rows beside it.
    if (!Lawnf::EveBalaced()) return ThreePeater::AnimShoot();
    const auto first = PodShooter::AnimShoot();
    for (const float dy : {0.3f, -0.3f}) Fire({.from = Muzzle() + Vec2{0, dy}, .type = bullet, .sound = {}});
    return first;
  }
};
COMPONENT(ThreeSquash, ThreePeater);
