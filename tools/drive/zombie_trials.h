#pragma once

// How `sweep zombies` tries each kind. A kind that does not simply walk up and hurt a plant has a habit in the file of
// its family, in zombie_trials/:
//
//     const ZombieHabits kHabits = {{.kinds = {ZombieType::PogoZombie}, .midway = IsIn<ZombieStatus::Polo_jump>}};

#include <initializer_list>
#include <optional>

#include "drive/verbs.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie_kit.h"

/// One zombie and the plant in its way. Either may be gone.
struct Meeting {
  Driver& game;
  ZombieType kind;
  Ref<Zombie> zombie;
  Ref<Plant> prey;
};

using Test = bool (*)(const Meeting&);
using Step = void (*)(Meeting&);

inline bool IsHurt(Ref<Plant> plant) {
  return !plant || plant->isCrashed || plant->thePlantHealth < plant->thePlantMaxHealth;
}
inline bool HurtsPrey(const Meeting& m) { return IsHurt(m.prey); }
inline bool IsGone(const Meeting& m) { return !m.zombie; }
inline bool InSight(const Meeting& m) { return !m.zombie || m.zombie->Ground().x < Board::Instance->plantMaxVisionX; }
inline bool Engages(const Meeting& m) { return !m.zombie || m.zombie->isAttacking || HurtsPrey(m); }
inline bool ShootsPrey(const Meeting& m) { return HurtsPrey(m) && m.zombie && !m.zombie->isAttacking; }
inline bool LeapsPrey(const Meeting& m) {
  return !HurtsPrey(m) && m.zombie && m.zombie->Ground().x < m.prey->Ground().x - 1;
}
inline bool AtOnce(const Meeting&) { return true; }
/// It has gone, and left another zombie that is not dying.
bool LeavesAnother(const Meeting& m);
template <ZombieStatus status>
bool IsIn(const Meeting& m) {
  return m.zombie && m.zombie->theStatus == status;
}

void BreakShield(Meeting& m);
void BreakHelmet(Meeting& m);

/// How a kind is tried.
struct Habit {
  List<ZombieType> kinds;

  // The ground. Swimmers get the pool unless a lawn is given.
  std::optional<Lawn> lawn;
  int row = 2;
  PlantType prey = PlantType::SunFlower;
  int column = 7;

  /// It has arrived; then `provoke` sets it off.
  Test arrives = InSight;
  Step provoke = nullptr;
  /// It is in the middle of its move: the moment at which it is charmed, frozen or killed.
  Test midway = Engages;
  /// It has done its work, within `seconds`.
  Test acts = HurtsPrey;
  double seconds = 40;

  /// Whether these take hold of it at that moment. If not, it must be immune; without an answer, either will do.
  std::optional<bool> charmable = true, freezable = true;
  /// A dying one stays on the enemy count until its death clip is over, as a boss does that holds back the award.
  bool countedWhileDying = false;
};

/// Adds habits to the sweep's table. A kind may have only one.
struct ZombieHabits {
  ZombieHabits(std::initializer_list<Habit> habits);
};
