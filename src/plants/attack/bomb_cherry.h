#pragma once

#include "app/game_strategy.h"
#include "app/prelude.h"
#include "board/board_enums.h"

/// The blast that a cherry cloud carries. Whoever places the cloud sets the fields; it strikes on its first frame.
class BombCherry : public Component {
 public:
  BombType bombType = BombType::Cherry;
  int bombRow = 0;  // it reaches one row to either side
  /// Of a shot's blast, and of a zombie's against charmed zombies.
  int explodeDamage = GameStrategy::SuperCherryDamage;
  bool isFromZombie = false;
  Ref<Plant> targetPlant;  // the one that a zombie's shot struck
  Ref<Board> board;
  int killCount = 0;

  void Created() override;
  void FirstFrame() override;

 private:
  void Explode(Vec2 position, float radius);
  void ZombieExplode(Vec2 position, float radius);
  /// The blast of a shot, on either side.
  void Wound(Ref<Zombie> zombie) const;
  void BlastPlantsAround(Ref<Plant> target);
  void PlantTakeDamage(Ref<Plant> plant);
  static bool CherryPumpkin(Ref<Plant> plant);
  bool Reaches(int row) const { return std::abs(row - bombRow) <= 1; }
};
