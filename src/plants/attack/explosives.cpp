// The plants that are used up in one blast.

#include "plants/attack/explosives.h"

#include "plants/attack/bomb_cherry.h"
#include "plants/core/plant_kit.h"

// Row and type are written right after the cloud is made, because it strikes on its first frame
// and has to know by then which row it belongs to and what kind of blast it is.
void CherryBlast(const Plant& plant, Vec2 offset, BombType type) {
  const auto cloud = plant.Emit(type == BombType::Sun ? Particle::SunBombCloud : Particle::BombCloud, offset);
  cloud->Get<BombCherry>()->bombRow = plant.thePlantRow;
  cloud->Get<BombCherry>()->bombType = type;
  GameAPP::PlaySound(Sound::CherryBomb);
}

void Explosive::FirstFrame() {
  Plant::FirstFrame();
  anim->Play("explode");
  GameAPP::PlaySound(Sound::ReverseExplosion);
}

void Explosive::AnimExplode() {
  // A crush and the clip's own event can both arrive, and IceShroom calls this on each frame once
  // its fuse is out. The flag is raised before Die, so even a call made from within Die finds it
  // set, and there is one blast at most.
  if (std::exchange(exploded_, true)) return;
  // The plant dies before the blast goes off, so the blast meets a plant that is already spent.
  // Blast still reads the row, column and damage from this object afterwards.
  Die();
  Blast();
}

/// Also plays the sun bomb.
class CherryBomb : public Explosive {
 public:
  BombType bombType = BombType::Cherry;

 protected:
  void Blast() override {
    // The type picks the cloud inside CherryBlast, so the sun bomb needs only another value of the
    // field and no class of its own.
    CherryBlast(*this, {0, 0.5f}, bombType);
    ScreenShake::TriggerShake();
  }
};

class Jalapeno : public Explosive {
 protected:
  void Blast() override { board->CreateFireLine(thePlantRow, {.damage = attackDamage}); }
};

class DoomShroom : public Explosive {
 protected:
  void Blast() override { board->SetDoom(thePlantColumn, thePlantRow, {.damage = attackDamage}); }
};

class IceDoom : public Explosive {
 protected:
  void Blast() override {
    board->SetDoom(thePlantColumn, thePlantRow,
                   {.iceDoom = true, .damage = attackDamage, .effect = DoomEffect::PauseWaves});
  }
};

/// Its blast charms what it hits.
class SuperHypnoDoom : public Explosive {
 protected:
  void Blast() override {
    board->SetDoom(thePlantColumn, thePlantRow, {.effect = DoomEffect::Charm});
    if (!Lawnf::TravelAdvanced(AdvancedBuff::SuperHypnoDoom_army)) return;
    // Three allies come in every case. A side without a row falls back to the plant's own: in the
    // top row, row 0, they arrive in rows 0, 0 and 1. Each row is then asked about water
    // separately, so a mixed board can get both kinds.
    for (const int side : {0, -1, 1}) {
      const int row = board->HasRow(thePlantRow + side) ? thePlantRow + side : thePlantRow;
      const ZombieType ally = board->IsWaterRow(row) ? ZombieType::SuperKirov : ZombieType::SuperGargantuar;
      CreateZombie::SetZombieWithMindControl(row, ally, Ground().x);
    }
  }
};

/// Its fuse burns for a second and a half, whatever holds it still: its clip only shows the swelling.
class IceShroom : public Explosive {
 public:
  float ExplodeCountDown = 1.5f;

  /// It swells in silence: only the freeze is heard.
  void FirstFrame() override {
    Plant::FirstFrame();
    anim->Play("explode");
  }
  void Frame() override {
    Explosive::Frame();
    ExplodeCountDown -= Clock::Delta();
    // The fuse counts game time apart from the clip, so a clip that is stopped cannot hold the
    // blast back. If the clip's event comes first, the guard in AnimExplode swallows this call.
    if (ExplodeCountDown < 0) AnimExplode();
  }

 protected:
  void Blast() override { board->CreateFreeze(Ground()); }
};

COMPONENT(Explosive, Plant, EVENT(AnimExplode));
COMPONENT(CherryBomb, Explosive, FIELD(bombType));
COMPONENT(Jalapeno, Explosive);
COMPONENT(DoomShroom, Explosive);
COMPONENT(IceDoom, Explosive);
COMPONENT(SuperHypnoDoom, Explosive);
COMPONENT(IceShroom, Explosive, FIELD(ExplodeCountDown));

/// Burns down over five seconds. However it dies, it fires its row and freezes the lawn.
class ObsidianJalapeno : public Plant {
 public:
  void Created() override {
    Plant::Created();
    attributeCountdown = 1;
  }
  void Frame() override {
    Plant::Frame();
    if (thePlantHealth < thePlantMaxHealth / 5) anim->SetTrigger("shake");
  }
  void AttributeEvent() override {
    attributeCountdown = 1;
    // With a maximum of 4000 each second costs 800. The floor of 1 is for maxima below 5, where
    // the division gives 0 and the plant would never burn down.
    thePlantHealth -= std::max(thePlantMaxHealth / 5, 1);
    // Health is lowered directly and not through TakeDamage, so the flash and the number on the
    // plant have to be brought up to date here.
    FlashOnce();
    UpdateHealthText();
  }
  bool Instead(int theDamage) override { return false; }
  void DieEvent(DieReason reason) override {
    board->CreateFireLine(thePlantRow, {.damage = attackDamage, .fix = true});
    board->CreateFreeze(Ground());
  }
};
COMPONENT(ObsidianJalapeno, Plant);

/// A rocket that drives the zombies of its row before it.
class CherryJalapeno : public Plant {
 public:
  void FirstFrame() override {
    Plant::FirstFrame();
    // One second on the ground, then AttributeEvent launches it. The countdown is not set again,
    // so the launch is a single event.
    attributeCountdown = 1;
    GameAPP::PlaySound(Sound::ReverseExplosion);
  }
  void AttributeEvent() override {
    theStatus = PlantStatus::CherryJalapeno_fly;
    // In flight it no longer belongs to its cell, so it leaves the plant list as it takes off.
    RemoveFromList();
    freeMoving = false;
    anim->Play("fly");
  }
  void Frame() override {
    Plant::Frame();
    // The speed is multiplied by the frame's time, which gives ten units a second at any frame
    // rate. The check below ends the flight once it is past the plant's sight.
    if (theStatus == PlantStatus::CherryJalapeno_fly) node->Move({10 * Clock::Delta(), 0});
    if (Ground().x > vision) Die();
  }
  void ContactStay(Ref<Collider> other) override {
    const auto zombie = other->Get<Zombie>();
    // Contact also reports colliders that are not zombies, hence the null test before the row is
    // read.
    if (!zombie || zombie->theZombieRow != thePlantRow || !AttackLandZombie(zombie)) return;
    const auto cloud = CreateParticle::SetParticle(Particle::BombCloudSmall, zombie->Ground(), thePlantRow);
    const auto blast = cloud->Get<BombCherry>();
    blast->bombType = BombType::Shot;
    blast->bombRow = thePlantRow;
    blast->explodeDamage = attackDamage;
    GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
    zombie->KnockBack(0.8f, KnockBackReason::ByJalapeno);
    if (zombie->theZombieType == ZombieType::NewYearZombie) {
      // This hit comes on top of the cloud's own damage. The multiplication saturates, so a
      // heavily boosted attack stays at the largest value instead of wrapping round to a negative
      // one.
      zombie->TakeDamage(DmgType::Normal, SaturatingMultiply(attackDamage, 15));
    }
  }
  // Damage and crushing are both ignored, so a zombie in its way cannot stop the rocket.
  void TakeDamage(int damage, DamageType type) override {}
  void Crashed(int level, std::optional<Sound> soundID, Ref<Zombie> zombie) override {}
};
COMPONENT(CherryJalapeno, Plant);

/// Chars what is near when it is touched, or when it dies.
class DoomPuff : public Plant {
 public:
  void ContactStay(Ref<Collider> other) override {
    const auto zombie = other->Get<Zombie>();
    // Several zombies can touch it in the same step. The test of dying lets the first one set it
    // off and turns the others away.
    if (dying || !zombie || !IsEnemy(zombie) || zombie->beforeDying) return;
    if (OneOf(zombie->theStatus, ZombieStatus::Dying, ZombieStatus::Flying)) return;
    GameAPP::PlaySound(Sound::DoomShroom);
    ScreenShake::TriggerShake(0.1f);
    Emit(Particle::DoomSplat);
    Die();
  }
  void DieEvent(DieReason reason) override {
    for (const auto zombie : Physics::InCircle<Zombie>(Ground(), 1)) {
      // The rules are wider here than for the touch: a flying zombie does not set it off, yet is
      // charred if it is within the circle when the plant dies.
      if (IsEnemy(zombie)) zombie->Charred();
    }
  }

 private:
  bool IsEnemy(Ref<Zombie> zombie) const { return zombie->theZombieRow == thePlantRow && !zombie->isMindControlled; }
};
COMPONENT(DoomPuff, Plant);
