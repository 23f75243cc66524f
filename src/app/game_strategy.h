/*
 * Holds compile-time integers and no state, so code using a figure picks up a change when rebuilt.
 */
#pragma once

/// Damage figures shared by bullets and the torches that convert them.
struct GameStrategy {
  static constexpr int OnePeaDamage = 20;
  // Each ThreeTorch figure is three quarters of the one after it: 30 of 40, 45 of 60, 60 of 80.
  static constexpr int ThreeTorchYellowFireDamage = 30;
  static constexpr int FirePeaDamage = 40;
  static constexpr int ThreeTorchOrangeFireDamage = 45;
  static constexpr int OrangeFirePeaDamage = 60;
  static constexpr int ThreeTorchRedFireDamage = 60;
  static constexpr int RedFirePeaDamage = 80;
  static constexpr int FireCherryDamage = 120;
  static constexpr int SuperCherryDamage = 300;
  static constexpr int RedIronPeaDamage = 320;
  static constexpr int BigSunDamage = 400;
  static constexpr int ZombieSuperCherryDamage = 1000;
  static constexpr int ThreeSpikeBulletDamage = 5;
  static constexpr int AshDamage = 1800;
  static constexpr int BasketBallDamage = 60;
};
