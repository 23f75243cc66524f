#pragma once

#include "app/prelude.h"

/// The gust that a blower adds to a zombie. What it does depends on how the zombie travels.
///
/// Machines that ride it out show other blades meanwhile: an iron balloon's parts named "Petals1" and "Petals2", and a
/// bomb thrower's "patels1" and "patels2".
class Blow : public Component {
 public:
  enum class BlowType { Default, BlowKirov, BlowZombieOnWater, BlowIronBalloon, BombThrower };

  Ref<Zombie> zombie;
  BlowType blowType = BlowType::Default;
  float blowTime = 0;
  float vision = 0;  // nothing but a light flyer is pushed beyond this x

  void FirstFrame() override;
  void Frame() override;

 private:
  BlowType ChooseType() const;
  void Push(float speed);

  Ref<Node> calmBlades_, strainingBlades_;
};
