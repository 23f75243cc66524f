/*
 * Applies a gust to the zombie on its node, either pushing it along positive x or swapping its
 * blades. `FirstFrame` picks the effect once, and `Frame` then carries it out until the component
 * removes itself, if that effect has an end.
 */
#include "board/blow.h"

#include "board/board.h"
#include "board/lawnf.h"
#include "zombies/core/zombie.h"

namespace {

// Limits only the airship and blade effects. An airship in view moves about 0.3 * 2 = 0.6 units in
// that time.
constexpr float kGustSeconds = 2;
constexpr float kFlyerSpeed = 20, kAirshipSpeed = 0.3f, kWalkerSpeed = 0.8f;

Ref<Node> PartNamed(Ref<Node> root, Name name) {
  return Lawnf::GetChilds(root).FirstWhere([&](Ref<Node> part) { return part->name == name; });
}

}  // namespace

void Blow::FirstFrame() {
  vision = Board::Instance->plantMaxVisionX;
  zombie = node->Get<Zombie>();
  // `zombie` stays empty here, so `Frame` returns at once.
  if (!zombie) return Log::Error("不能吹走非僵尸");
  blowType = ChooseType();
  if (!OneOf(blowType, BlowType::BlowIronBalloon, BlowType::BombThrower)) return;
  const bool balloon = blowType == BlowType::BlowIronBalloon;
  calmBlades_ = PartNamed(node, balloon ? Name("Petals1") : Name("patels1"));
  strainingBlades_ = PartNamed(node, balloon ? Name("Petals2") : Name("patels2"));
}

Blow::BlowType Blow::ChooseType() const {
  using enum ZombieType;
  const ZombieType kind = zombie->theZombieType;
  const ZombieStatus status = zombie->theStatus;
  // Kind is tested before status, so a flying iron balloon zombie gets the blade effect and not
  // the flyer's push.
  if (OneOf(kind, IronBallonZombie, IronBallonZombie2)) return BlowType::BlowIronBalloon;
  if (kind == SuperBombThrower) return BlowType::BombThrower;
  if (status == ZombieStatus::Flying && OneOf(kind, KirovZombie, SuperKirov, UltimateKirovZombie)) {
    return BlowType::BlowKirov;
  }
  const bool airborne = OneOf(status, ZombieStatus::Flying, ZombieStatus::Imp_fly, ZombieStatus::Imp_Land);
  // `isBlowed` is set by the Default push, so a zombie once blown away counts as airborne for
  // later gusts too.
  return airborne || zombie->isBlowed ? BlowType::Default : BlowType::BlowZombieOnWater;
}

void Blow::Frame() {
  if (!zombie) return;
  blowTime += Clock::Delta();
  const bool inView = zombie->Ground().x < vision;
  const bool spent = blowTime > kGustSeconds;
  switch (blowType) {
    // Returns before the time check, so this push goes on for as long as the component lives.
    case BlowType::Default: zombie->isBlowed = true; return Push(kFlyerSpeed);
    // Ends at the edge of the view, not after `kGustSeconds`.
    case BlowType::BlowZombieOnWater: return inView ? Push(kWalkerSpeed) : Destroy(this);
    case BlowType::BlowKirov:
      if (inView && !Lawnf::TravelDebuff(Debuff::Kirov_windproof)) Push(kAirshipSpeed);
      break;
    case BlowType::BlowIronBalloon:
    case BlowType::BombThrower:
      // When the time is up, the calm blades are shown again just before the component goes.
      if (calmBlades_) calmBlades_->SetActive(spent);
      if (strainingBlades_) strainingBlades_->SetActive(!spent);
      break;
  }
  if (spent) Destroy(this);
}

// Scaling by the frame time keeps the speed in units per second at any frame rate.
void Blow::Push(float speed) { node->Move({speed * Clock::Delta(), 0}); }
