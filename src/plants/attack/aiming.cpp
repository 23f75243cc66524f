/*
 * Gives the attackers their shared steps: timing an attack, judging and hitting targets, and
 * altering a shot or the plant itself. Nothing is remembered here. Timers live in the plant, and
 * counters such as growLevel and doomTimes come in by reference, so each plant must keep its own.
 */
#include "plants/attack/aiming.h"

#include "engine/particles/particle_system.h"
#include "plants/core/plant_kit.h"
#include "projectiles/doom_bullet.h"

bool AttackDue(Plant& plant, float spread) {
  plant.thePlantAttackCountDown -= Clock::Delta();
  if (plant.thePlantAttackCountDown >= 0) return false;
  // Starts from the full interval again, dropping any overshoot: an interval of 1.5 with a spread
  // of 0.1 gives 1.4 to 1.6 seconds.
  plant.thePlantAttackCountDown = plant.thePlantAttackInterval + (spread > 0 ? Random::Float(-spread, spread) : 0);
  return true;
}

void HitAll(const RefList<Zombie>& zombies, const std::function<void(Ref<Zombie>)>& hit) {
  // A hit may kill and so change the list being walked, hence the copy; a zombie gone before its
  // turn is skipped.
  std::vector<Ref<Zombie>> struck;
  for (const auto zombie : zombies) struck.push_back(zombie);
  if (struck.empty()) return;
  for (auto zombie = struck.rbegin(); zombie != struck.rend(); ++zombie) {
    if (*zombie) hit(*zombie);
  }
  GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3);
}

bool IsExposed(Ref<Zombie> zombie) {
  using enum ZombieStatus;
  return zombie && !zombie->isMindControlled &&
         !OneOf(zombie->theStatus, Dying, Pol_jump, Snokle_inWater, Dolphinrider_jump, Miner_digging, Polo_bigJump,
                Boss, Bungi_wating, Bungi_down, Bungi_up);
}

void ShineInLight(const Plant& plant) {
  plant.node->Find("LanternShine")->Get<ParticleSystem>()->SetEmitting(plant.currentLightLevel >= 2);
}

void GrowUp(Plant& plant, int& growLevel) {
  // Sets the level to 1 and goes on only if it was 0, so later calls do nothing.
  if (std::exchange(growLevel, 1) != 0) return;
  plant.anim->SetTrigger("grow");
  GameAPP::PlaySound(Sound::PlantGrow);
}

bool ChargeDoomShot(Ref<Bullet> bullet, int& doomTimes) {
  // Every sixteenth shot is big, or every fourth with the buff.
  if (++doomTimes < (Lawnf::TravelAdvanced(AdvancedBuff::DoomGatling_bigBullet) ? 4 : 16)) return false;
  doomTimes = 0;
  bullet->theBulletDamage = SaturatingMultiply(bullet->theBulletDamage, 6);
  bullet->node->Get<DoomBullet>()->big = true;
  const Ref<Node> picture = bullet->node->Child(0);
  picture->SetScale(picture->Scale() * 2);
  return !Lawnf::TravelAdvanced(AdvancedBuff::DoomGatling_noRest);
}

BulletType Chilled(const Plant& plant, BulletType shot) {
  return shot == BulletType::SnowPea && plant.CellHolds(PlantType::IceBean) ? BulletType::ExtremeSnowPea : shot;
}

void BurstLikeAMine(const Plant& plant, int damage, float height) {
  AoeDamage::SmallBombPotato(plant.Ground(), 1, plant.zombieLayer, plant.thePlantRow, damage);
  plant.Emit(Particle::PotatoParticle, {0, height});
  GameAPP::PlaySound(Sound::PotatoMine);
}
