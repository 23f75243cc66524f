#pragma once

#include "app/prelude.h"
#include "zombies/core/zombie_type.h"

/// Puts zombies on the current board, and makes copies for show.
class CreateZombie {
 public:
  static constexpr float kSpawnEdge = 9.9f;

  /// An enemy, or none. An idle one stands in the intro's crowd and is not counted.
  static Ref<Zombie> SetZombie(int theRow, ZombieType theZombieType, float theX = kSpawnEdge, bool isIdle = false);
  /// One that fights for the player, or none.
  static Ref<Zombie> SetZombieWithMindControl(int theRow, ZombieType theZombieType, float theX,
                                              bool withEffect = false);
  static void SetLayer(int theRow, Ref<Zombie> zombie);

  /// A still picture inside a wrapper tagged "Preview"; none for a kind without a template. Needs no board.
  static Ref<Node> CreateZombiePreview(ZombieType theZombieType, Color color, Ref<Node> parent, Vec2 position);
  static Ref<Node> SetZombieInAlmanac(Vec2 position, ZombieType theZombieType);

 private:
  static Ref<Zombie> Make(int theRow, ZombieType theZombieType);
  static void SetTransform(Ref<Zombie> zombie, Vec2 position);
  static void AddToList(Ref<Zombie> zombie);
  static void GetZombieData(Ref<Zombie> zombie);
};
