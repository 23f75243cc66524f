// The walkers that do one thing once: throw their head, burn their row, or turn back.

#include "zombies/core/zombie_kit.h"

namespace {

float DrawFuse() { return Random::Float(13.22f, 22.68f); }

}  // namespace

/// A thrown gourd: it leaps over its cell, hangs there a moment, and comes down on it.
class ZombieSquash : public Component {
 public:
  enum class Stage { Waiting, Rising, Hanging, Falling, Landed };

  int targetColumn = 0, targetRow = 0;
  Vec2 upperPosition, lowerPosition;
  float moveSpeed = 5.5f;
  Stage progress = Stage::Waiting;
  bool jala = false;  // it burns the row

  void FirstFrame() override {
    lowerPosition = Mouse::CellGround(targetColumn, targetRow);
    upperPosition = lowerPosition + Vec2{0, 2};
    node->Get<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, targetRow);
  }

  void Frame() override {
    if (progress == Stage::Rising && Reach(upperPosition, moveSpeed)) {
      progress = Stage::Hanging;
      After(0.25f, [this] { DelayProgress(); });
    } else if (progress == Stage::Falling && Reach(lowerPosition, 3 * moveSpeed)) {
      Land();
    }
  }

  void Progress1() { progress = Stage::Rising; }

 private:
  bool Reach(Vec2 point, float speed) {
    node->SetPosition(MoveTowards(node->Position(), point, speed * Clock::Delta()));
    return Distance(node->Position(), point) < 0.1f * std::max(Clock::Scale(), 1.f);
  }

  void DelayProgress() {
    progress = Stage::Falling;
    node->Get<Animator>()->Play("jumppop");
  }

  void Land() {
    progress = Stage::Landed;
    Destroy(node, 0.75f);
    for (const auto plant : Lawnf::Get1x1Plants(targetColumn, targetRow)) Hit(*plant);
    GameAPP::PlaySound(Sound::GargantuarThump);
    ScreenShake::TriggerShake(0.05f);
    if (jala) Board::Instance->CreateFireLine(targetRow, {.fromZombie = true});
  }

  static void Hit(Plant& plant) {
    using enum PlantType;
    const bool sturdy = OneOf(plant.thePlantType, UltimateChomper, UltimateTallNut, GarlicUltimateChomper,
                              UltimatePotatoNut, ObsidianWallNut, SuperMachineNut);
    if (!sturdy && !(plant.plantTag.nutPlant && plant.theLevel >= 3)) return plant.Crashed();
    plant.FlashOnce();
    plant.TakeDamage(sturdy ? 500 : 1000);
  }
};
COMPONENT(ZombieSquash, Component, FIELD(jala), EVENT(Progress1));

/// Throws its head on the first plant that it meets, and dies of it.
class SquashZombie : public Zombie {
 public:
  Ref<Node> squashHead;
  Template squashTemplate;

  void ContactStay(Ref<Collider> other) override {
    const Ref<Plant> plant = beforeDying || isMindControlled ? nullptr : other->Get<Plant>();
    if (!plant || plant->thePlantRow != theZombieRow || plant->plantTag.flyingPlant || plant->plantTag.caltropPlant ||
        TypeMgr::BigNut(plant->thePlantType)) {
      return;
    }
    anim->CrossFade("idle", 0.01f);
    const auto squash = squashTemplate.Copy({.parent = board->node, .at = squashHead->Position()})->Get<ZombieSquash>();
    squash->targetColumn = plant->thePlantColumn;
    squash->targetRow = plant->thePlantRow;
    if (coldSpeed != 1 || freezeSpeed == 0) squash->jala = false;
    squashHead->SetActive(false);
    beforeDying = true;
    theHealth = std::min<float>(theHealth, theMaxHealth / 3);
  }
};
COMPONENT(SquashZombie, Zombie, FIELD(squashHead), FIELD(squashTemplate));

/// Burns its row after a while, unless it has lost its head by then.
class JalapenoZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    attributeCountDown = DrawFuse();
  }
  void AttributeEvent() override {
    if (beforeDying || IsDying()) return;
    Die(ZombieDeath::Removed);
    board->CreateFireLine(theZombieRow, {.fromZombie = !isMindControlled});
  }
};
COMPONENT(JalapenoZombie, Zombie);

/// Turns round after a while and leaves.
class SnowZombie : public Zombie {
 public:
  void Created() override {
    Zombie::Created();
    attributeCountDown = DrawFuse();
  }
  void AttributeEvent() override {
    if (IsDying()) return;
    Face(Towards::Right);
    CancelAttack();
  }
  // It still touches the meal on which it has turned its back.
  void ContactStay(Ref<Collider> other) override {
    const Ref<Plant> plant = towards == Towards::Right && !theAttackTarget ? other->Get<Plant>() : nullptr;
    if (!plant || plant->Ground().x > Ground().x) Zombie::ContactStay(other);
  }
  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }
};
COMPONENT(SnowZombie, Zombie);
