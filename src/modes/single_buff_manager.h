#pragma once

#include "app/prelude.h"

/// The timed buffs that presents give in the single-plant challenge.
class SingleBuffManager : public Component {
 public:
  enum class BuffType { Damage, IceShroom, Jalapeno, StealHealth, ZombieSupport, SunSupport, WallNut, BigStar };
  struct SingleBuff {
    BuffType buffType;
    float timer;  // seconds left
  };

  static constexpr float kBuffSeconds = 15;

  static inline Ref<SingleBuffManager> Instance;
  List<SingleBuff> singleBuffs;  // the timed ones, oldest first

  void Created() override;
  void Frame() override;

  /// Grants what a box opened at that place holds.
  static void AddNewBuff(BuffType type, Vec2 postion, int row);
  /// False on every other board.
  static bool CheckBuff(BuffType type) {
    const auto isIt = [type](const SingleBuff& buff) { return buff.buffType == type; };
    return Instance && std::ranges::any_of(Instance->singleBuffs, isIt);
  }
};
