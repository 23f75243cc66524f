#include "app/zombie_data.h"
#include "zombies/core/zombie_kit.h"

/// A bend in a maze: it turns the zombies of one row along the next leg.
class Corner : public Component {
 public:
  static constexpr int kNoRow = -1;

  int row = 0, targetRow = 0, targetRow2 = kNoRow;
  Towards towards = Towards::Left;
  bool mid = false;  // a zombie that turns is pulled into the middle of the path

  void ContactStay(Ref<Collider> other) override {
    const auto zombie = other->Get<Zombie>();
    if (!zombie || zombie->isChangingRow || zombie->isMindControlled) return;
    if (zombie->theStatus == ZombieStatus::Flying || zombie->theZombieRow != row) return;
    const float x = node->Position().x;
    if (std::abs(zombie->Ground().x - x) >= 1.5f) return;

    if (zombie->towards != towards) {
      zombie->Face(towards);
      if (mid) zombie->AdjustPosition({x - 0.5f, zombie->Ground().y});
    }
    zombie->ChangeRowNotMove(NextRow(zombie->theZombieType), 8);
  }

 private:
  static bool IsHeavy(ZombieType type) {
    const auto& data = ZombieData::Of(type);
    return int64_t{data.theMaxHealth} + data.theFirstArmorMaxHealth + data.theSecondArmorMaxHealth >= 3000;
  }

  int NextRow(ZombieType type) const {
    if (targetRow2 == kNoRow) return targetRow;
    return (row == targetRow ? IsHeavy(type) : Random::OneIn(2)) ? targetRow2 : targetRow;
  }
};
COMPONENT(Corner, Component, FIELD(row), FIELD(targetRow), FIELD(targetRow2), FIELD(towards), FIELD(mid));

/// Marks the map of a maze.
class TowerDefenceMgr : public Component {};
COMPONENT(TowerDefenceMgr, Component);
