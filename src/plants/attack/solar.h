#pragma once

#include "app/prelude.h"

/// The sun orb that solar cabbages call up. It flies to the corner of the sky and burns every enemy while it stays.
class Solar : public Component {
 public:
  static inline Ref<Solar> Instance;

  int damage = 0;                     // added to each burn, by the solar cabbages on the board
  float deathTime = 15;               // what is left of its stay
  float timer = 0;                    // to the next burn
  float timer2 = 0;                   // to the next star that it calls down
  Vec2 targetPosition{-5.9f, 4.55f};  // in the world: high over the left of the lawn
  bool arrived = false;
  Ref<Board> board;

  /// The orb of the running board, or none: one left from another board, or on its way out, counts as none.
  static Ref<Solar> Current();

  void Created() override;
  void Frame() override;
  void Destroyed() override;

  /// Counts the cabbages afresh, and prolongs its stay.
  void SetDamage();

 private:
  Ref<ParticleSystem> particleSystem1, particleSystem2;

  /// Every condition of the endless orb holds.
  bool God() const;
  void Burn();
  void Glow(bool on);
};
