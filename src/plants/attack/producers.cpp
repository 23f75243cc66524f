// The plants that make sun.

#include "plants/attack/producer.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

void Producer::Frame() {
  Plant::Frame();
  // A sleeping plant skips the production step altogether.
  if (IsAwake()) ProducerUpdate();
}

void Producer::ProducerUpdate() {
  // ProduceSun is virtual and is called from the closure, so a subclass such as TwinFlower changes
  // the yield without touching the timer or the glow.
  if (ProductionDue()) GlowThen([this] { ProduceSun(); });
}

COMPONENT(Producer, Plant);
COMPONENT(SunFlower, Producer);

class TwinFlower : public SunFlower {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::TwinFlower); }
  void ProduceSun() override { Yield(ItemType::NormalSun, 2); }
};
COMPONENT(TwinFlower, SunFlower);

/// Shoots little suns, and makes real ones as a sunflower does.
class PeaSunFlower : public Shooter {
 public:
  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::PeaSunflower); }
  void Frame() override {
    Shooter::Frame();
    // Unlike Producer::Frame, this has no sleep check of its own; the step is skipped on an isIZ
    // board and whenever the game is not in play.
    if (!board->isIZ && GameAPP::InGame()) PeaSunProduceUpdate();
  }
  Ref<Bullet> AnimShoot() override { return Fire({.from = Muzzle(), .type = BulletType::SmallSun}); }
  virtual void ProduceSun() { Yield(); }

 private:
  void PeaSunProduceUpdate() {
    if (ProductionDue()) GlowThen([this] { ProduceSun(); });
  }
};
COMPONENT(PeaSunFlower, Shooter);
