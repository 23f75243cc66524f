// The gourds that leap on a zombie.

#include "plants/core/plant_kit.h"

namespace {

constexpr float kLeapHeight = 1.75f;

float EaseLeap(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

}  // namespace

/// Leaps above the nearest zombie; its clip then drops the body by the height of the leap.
class Squash : public Plant {
 public:
  bool isJump = false, willJumpInWater = false;
  Vec2 range = {3, 3};
  float crushWidth = 1;
  float startTime = 0;
  Vec2 startJumpPos;
  int squashCount = 0;

  void Frame() override {
    Plant::Frame();
    // Its cell's row follows the target's once it leaps, so where it comes down is known only then.
    willJumpInWater = board->IsWater(thePlantColumn, thePlantRow);
  }
  void PhysicsStep() override {
    Plant::PhysicsStep();
    if (!isJump) SquashUpdate();
  }
  void AnimMove() {
    shadow->Get<SpriteRenderer>()->SetEnabled(false);
    freeMoving = false;
    RemoveFromList();
    if (const auto group = node->Get<SortingGroup>()) group->sortingLayer = RowLayer(Row::Bullet, thePlantRow);
    Vec2 landing = {startJumpPos.x, Ground().y};
    if (targetZombie) {
      thePlantRow = targetZombie->theZombieRow;
      landing = targetZombie->Ground();
      landing.x += 0.5f * (landing.x - startJumpPos.x) / std::max<float>(Clock::Now() - startTime, 0.01f);
    }
    Start(MoveToZombie(landing + Vec2{0, kLeapHeight}));
  }
  virtual void AttackZombie() {
    for (const auto zombie : Physics::InBox<Zombie>(Ground(), {crushWidth, 3})) {
      const bool under = AttackLandZombie(zombie) && zombie->theZombieRow == thePlantRow;
      const bool diving = zombie->theStatus == ZombieStatus::Snokle_inWater;
      if (!under && !diving) continue;
      zombie->TakeDamage(DmgType::Squash, attackDamage);
      ++squashCount;
    }
    if (!willJumpInWater) {
      GameAPP::PlaySound(Sound::GargantuarThump);
      return ScreenShake::TriggerShake(0.05f);
    }
    const auto splash = Place("Particle/Anim/Water/WaterSplashPrefab", {board->node, Ground() - Vec2{0, kLeapHeight}});
    splash->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Particle, thePlantRow);
    GameAPP::PlaySound(Sound::ZombieSplash);
    Die();
  }
  virtual void AnimOver() { Die(); }

 protected:
  virtual void Hum() { GameAPP::PlayOneOf(Sound::SquashHmm, Sound::SquashHmm2); }

 private:
  void SquashUpdate() {
    const auto gap = [this](Ref<Zombie> zombie) { return std::abs(zombie->Ground().x - Ground().x); };
    for (const auto zombie : Physics::InBox<Zombie>(Ground() + Vec2{0.5f, 0}, range, zombieLayer)) {
      if (zombie->theZombieRow != thePlantRow || !SearchUniqueZombie(zombie)) continue;
      if (!targetZombie || gap(zombie) < gap(targetZombie)) targetZombie = zombie;
    }
    if (!targetZombie) return;
    isJump = invincible = true;
    startTime = Clock::Now();
    startJumpPos = targetZombie->Ground();
    anim->SetTrigger(startJumpPos.x > Ground().x ? Name("lookright") : Name("lookleft"));
    node->SetParent(board->node);
    Hum();
    node->Get<Collider>()->SetEnabled(false);
    if (const Ref<Mouse> mouse = Mouse::Instance; mouse && mouse->thePlantOnGlove == this) {
      Destroy(std::exchange(mouse->theItemOnMouse, nullptr));
      mouse->thePlantTypeOnMouse = PlantType::Nothing;
      mouse->thePlantOnGlove = nullptr;
    }
  }
  Sequence MoveToZombie(Vec2 landing) {
    const Vec2 start = node->Position(), way = landing - Ground();
    const float moveTime = std::min(std::hypot(way.x, way.y), 2.0f) / 8;
    for (float elapsed = 0; elapsed < moveTime; elapsed += Clock::Delta()) {
      node->SetPosition(start + way * EaseLeap(elapsed / moveTime));
      co_await NextFrame();
    }
    node->SetPosition(start + way);
  }
};
COMPONENT(Squash, Plant, FIELD(range), FIELD(crushWidth), EVENT(AnimMove), EVENT(AttackZombie), EVENT(AnimOver));

/// Sets the row it lands in ablaze.
class FireSquash : public Squash {
 public:
  void AttackZombie() override {
    Squash::AttackZombie();
    board->CreateFireLine(thePlantRow, {.damage = attackDamage});
  }
};
COMPONENT(FireSquash, Squash);

/// The same, and it looks much further for its zombie.
class JalaSquash : public FireSquash {
 public:
  void Created() override {
    FireSquash::Created();
    range = {8, 8};
  }
};
COMPONENT(JalaSquash, FireSquash);

/// Leaps without a sound, and leaves seed cards for what it crushed: a squash for each zombie, three at most, and a
/// jalapeno squash too for more than two. One that crushed nothing gives itself back.
class Squalour : public Squash {
 public:
  bool squashed = false;

  void AttackZombie() override {
    const int before = squashCount;
    Squash::AttackZombie();
    squashed |= squashCount > before;
  }
  void LourDie() {
    const Vec2 at = Ground() - Vec2{0, 0.5f};
    if (!squashed) {
      Lawnf::SetDroppedCard(at, PlantType::Squalour);
    } else {
      if (squashCount > 2) Lawnf::SetDroppedCard(at, PlantType::JalaSquash);
      for (int i = 0; i < std::min(squashCount, kMostSquashCards); ++i) Lawnf::SetDroppedCard(at, PlantType::Squash);
    }
    Die();
  }

 protected:
  void Hum() override {}

 private:
  static constexpr int kMostSquashCards = 3;
};
COMPONENT(Squalour, Squash, EVENT(LourDie));
