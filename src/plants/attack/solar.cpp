/*
 * Runs a single orb that glides to its target, then burns the board's enemies at a fixed beat
 * until its time is up. Instance names the newest orb, and an orb that finds itself no longer
 * current destroys itself. SetDamage fixes the cabbages' share of the damage and adds time, while
 * Burn works out the rest at each beat.
 */
#include "plants/attack/solar.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/particles/particle_system.h"
#include "modes/travel_buffs.h"
#include "zombies/core/zombie.h"

namespace {

constexpr float kStay = 15, kLastGlow = 7, kBurnEvery = 0.5f, kStarEvery = 2, kNear = 0.5f, kPull = 5;
constexpr int kPerCabbage = 30, kRichSun = 15000, kSunPerBurn = 250;
constexpr int kGodPlants = 10;

int Cabbages() { return Lawnf::GetPlantCount(PlantType::SolarCabbage); }

}  // namespace

Ref<Solar> Solar::Current() {
  const Ref<Solar> orb = Instance;
  if (!orb || orb->IsDoomed() || orb->node->IsDoomed()) return {};
  if (!orb->board || orb->board->IsDoomed() || orb->board != Board::Instance) return {};
  return orb;
}

void Solar::Created() {
  Instance = this;
  board = Board::Instance;
  deathTime = kStay;
  const auto children = node->Children();
  if (children.size() > 0) particleSystem1 = children[0]->Get<ParticleSystem>();
  if (children.size() > 1) particleSystem2 = children[1]->Get<ParticleSystem>();
  if (GameAPP::disableSolarStarEffect && children.size() >= 4) {
    for (int i = 0; i < 3; ++i) children[i]->SetActive(false);
    children[3]->SetActive(true);
  }
}

void Solar::Destroyed() {
  // A newer orb may already have taken Instance, and the old one's end must not clear it.
  if (Instance == this) Instance = nullptr;
}

void Solar::SetDamage() {
  // Time is added, not reset: a fresh orb with 15 left goes to 30.
  deathTime += kStay;
  damage = kPerCabbage * Cabbages();
  Glow(true);
  if (God()) damage = SaturatingMultiply(damage, 2);
}

bool Solar::God() const {
  using enum PlantType;
  const int stars = Lawnf::GetPlantCount(UltimateStar) + Lawnf::GetPlantCount(UltimateBlover);
  return Lawnf::TravelAdvanced(AdvancedBuff::StarAndSun) && stars >= kGodPlants && Cabbages() >= kGodPlants;
}

void Solar::Frame() {
  // An orb whose board has gone has nothing left to burn.
  if (Current() != this) {
    if (Instance == this) Instance = nullptr;
    return Destroy(node);
  }
  const float dt = Clock::Delta();
  // The clamp keeps a long frame from carrying the orb past its target.
  node->SetPosition(Lerp(node->Position(), targetPosition, std::clamp(kPull * dt, 0.0f, 1.0f)));
  if (Distance(node->Position(), targetPosition) < kNear) arrived = true;
  // Burning and the countdown of its stay both wait for arrival and pause outside play.
  if (!arrived || !GameAPP::InGame()) return;

  timer -= dt;
  timer2 -= dt;
  if (timer2 < 0) {
    timer2 = kStarEvery;
    if (God() && GameAPP::itemPrefab[ItemType::BigStar]) GameAPP::itemPrefab[ItemType::BigStar].Copy({board->node});
  }
  if (timer < 0) {
    timer = kBurnEvery;
    Burn();
  }
  deathTime -= dt;
  if (deathTime >= kLastGlow) return;
  // The endless orb is renewed here each time it falls below 7, so losing a condition lets it run
  // out from what is left.
  if (God()) {
    deathTime += kStay;
    Glow(true);
    return;
  }
  Glow(false);
  if (deathTime < 0) {
    Instance = nullptr;
    Destroy(node);
  }
}

void Solar::Burn() {
  using enum ZombieStatus;
  // Three cabbages give 90 + 30 = 120; more than 15000 sun doubles that to 240 for a price of 250,
  // and the upgrade triples it to 720.
  int burn = SaturatingAdd(damage, kPerCabbage);
  if (board->theSun > kRichSun) {
    board->UseSun(kSunPerBurn);
    burn = SaturatingMultiply(burn, 2);
  }
  if (Lawnf::TravelUltimate(UltimateBuff::SolarCabbage_damage)) burn = SaturatingMultiply(burn, 3);
  // Hurting one zombie can add or remove others.
  const RefList<Zombie> zombies = board->zombieArray;
  for (const auto zombie : zombies) {
    if (!zombie || zombie->isMindControlled || OneOf(zombie->theStatus, Dying, Miner_digging, Boss)) continue;
    zombie->TakeDamage(DmgType::Shieldless, burn);
  }
}

void Solar::Glow(bool on) {
  for (const auto emitter : {particleSystem1, particleSystem2}) {
    if (emitter && emitter->IsEmitting() != on) emitter->SetEmitting(on);
  }
}

COMPONENT(Solar, Component, FIELD(targetPosition));
