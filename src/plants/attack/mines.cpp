// The yams that lie in wait.

#include "plants/attack/aiming.h"
#include "plants/attack/potato_mine.h"
#include "plants/core/plant_kit.h"

namespace {

/// Plants a mine that is soon ready. False if the cell refuses it.
bool SowMine(const Board& board, int column, int row) {
  // Both mines below ask for cells past the lawn's edge, so these are refused here before SetPlant
  // sees them.
  if (column < 0 || column >= board.columnNum || !board.HasRow(row)) return false;
  const auto plant = CreatePlant::SetPlant(column, row, PlantType::PotatoMine);
  // Shortens the wait to 5 from the usual 14 to 16. The new plant is checked for the mine
  // component first, but counts as sown either way.
  if (plant && plant->node->Get<PotatoMine>()) plant->attributeCountdown = 5;
  return static_cast<bool>(plant);
}

}  // namespace

void PotatoBlast(const Plant& plant, float height) {
  BurstLikeAMine(plant, GameStrategy::AshDamage, height);
  ScreenShake::TriggerShake();
}

void PotatoMine::Created() {
  Plant::Created();
  attributeCountdown = Random::Float(14, 16);
}

void PotatoMine::Frame() {
  if (attributeCountdown <= 0) anim->SetTrigger("rise");
  Plant::Frame();
  if (!isAready) return;
  const float gap = GapToNearestZombie();
  flashTime += Clock::Delta();
  // The pause between flashes shrinks as a zombie nears: 6 beyond a gap of 6, half the gap in
  // between, so 2 at a gap of 4, and 0.2 below 1.
  if (flashTime <= (gap > 6 ? 6 : gap < 1 ? 0.2f : gap / 2)) return;
  flashTime = 0;
  anim->Play("flash");
}

// Counts only living, hostile zombies level with or ahead of the mine in its row. With none it
// returns infinity, which Frame and PeaMine both treat as very far.
float PotatoMine::GapToNearestZombie() const {
  float least = INFINITY;
  for (const auto zombie : board->zombieArray) {
    if (zombie->theZombieRow != thePlantRow || zombie->isMindControlled || zombie->IsDying()) continue;
    if (const float gap = zombie->Ground().x - Ground().x; gap >= 0) least = std::min(least, gap);
  }
  return least;
}

void PotatoMine::ContactStay(Ref<Collider> other) {
  using enum ZombieStatus;
  // Until AnimStartRise has armed the mine, the lookup is skipped and every contact is ignored.
  const auto zombie = isAready ? other->Get<Zombie>() : nullptr;
  if (!zombie || zombie->theZombieRow != thePlantRow || zombie->isMindControlled || zombie->beforeDying) return;
  if (!OneOf(zombie->theStatus, Dying, Pol_run, Pol_jump, Flying, Polo_jump, Imp_fly)) Explode();
}

void PotatoMine::AnimStartRise() {
  GameAPP::PlaySound(Sound::DirtRise);
  // Holds from the start of the rise, while the mine is armed only one second later.
  invincible = true;
  After(1, [this] { isAready = true; });
  Emit(Particle::PotatoRise, {0, 0.5f});
}

void PotatoMine::Explode() {
  // Several zombies may touch the mine in the 0.1 seconds before it dies; the latch lets only the
  // first set off a blast.
  if (std::exchange(exploded_, true)) return;
  After(0.1f, [this] { Die(); });
  PotatoBlast(*this);
}

COMPONENT(PotatoMine, Plant, EVENT(AnimStartRise));

/// Rises twice as soon, fires faster the nearer the enemy is, and dies in a ring of shots.
class PeaMine : public PotatoMine {
 public:
  void Frame() override {
    // An extra count on top of the base's own, which is what halves the wait.
    CountDown(attributeCountdown);
    PotatoMine::Frame();
    // Gives 1.5 from a gap of 6 upwards, 1 at 3.5 and 0.5 from 1 downwards. An infinite gap clamps
    // to 1.5.
    thePlantAttackInterval = std::clamp(1.5f - (6 - GapToNearestZombie()) / 5, 0.5f, 1.5f);
    PlantShootUpdate();
  }
  void AnimShoot() { Fire({.from = Muzzle(), .type = BulletType::Potato}); }
  void DieEvent(DieReason reason) override {
    // Steps from -90 to 260, which makes 36 shots, 10 degrees apart, with none doubled at the
    // seam.
    for (int angle = -90; angle < 270; angle += 10) {
      const auto bullet = CreateBullet::SetBullet(Ground(), thePlantRow, BulletType::Potato, MoveWay::Free);
      bullet->node->SetAngle(static_cast<float>(angle));
    }
  }
};
COMPONENT(PeaMine, PotatoMine, EVENT(AnimShoot));

class SunMine : public PotatoMine {
 public:
  void Frame() override {
    PotatoMine::Frame();
    if (!board->isIZ && GameAPP::InGame() && ProductionDue()) GlowThen([this] { Yield(); });
  }
  void DieEvent(DieReason reason) override {
    if (!board->isIZ) Drop(ItemType::NormalSun, 2);
  }
};
COMPONENT(SunMine, PotatoMine);

/// Goes off when it dies, and leaves mines all round.
class CherryMine : public Plant {
 public:
  void DieEvent(DieReason reason) override {
    PotatoBlast(*this);
    // Covers nine cells, its own included. Refused cells are simply left out.
    for (const int dx : {-1, 0, 1}) {
      for (const int dy : {-1, 0, 1}) SowMine(*board, thePlantColumn + dx, thePlantRow + dy);
    }
  }
};
COMPONENT(CherryMine, Plant);

/// Goes off when it dies, and leaves seven mines along its row.
class JalaMine : public Plant {
 public:
  void DieEvent(DieReason reason) override {
    PotatoBlast(*this);
    int sown = 0;
    for (int gap = 1; gap < board->columnNum; ++gap) {
      for (const int side : {1, -1}) {
        // Works outwards, right before left, and counts only accepted cells. In column 4 of 9 with
        // all cells free, gaps 1 to 3 give six mines and the right side of gap 4 the seventh.
        if (sown < 7 && SowMine(*board, thePlantColumn + side * gap, thePlantRow)) ++sown;
      }
    }
  }
};
COMPONENT(JalaMine, Plant);
