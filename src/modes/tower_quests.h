#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The missions that run beside the waves of the fifth maze: each is announced, waits for its goal and pays a reward.
class Tower5_quest : public Component {
 public:
  static constexpr float kPause = 3;  // after a success, before the next check

  int progress = 0;
  float timer = kPause;
  float time = 0;  // of the timed missions
  Ref<Board> board;
  Ref<Zombie> missionZombie, missionZombie2;
  int temp = 0;  // the kill count when a timed mission began

  void Created() override;
  void Frame() override;

  virtual void MissionUpdate();
  int GetPlantCount(PlantType theSeedType) const;
  /// A free card on the centre of the cell.
  static void SetMissionCard(int theColumn, int theRow, PlantType theSeedType);

 protected:
  static void Announce(std::string_view text);
  static void Praise(std::string_view text);
  /// True once the timed mission is over; `reward` is what success pays.
  bool KillMission(int goal, const std::function<void()>& reward);
};

/// The same for the sixth maze, with missions of its own.
class Tower6_quest : public Tower5_quest {
 public:
  void MissionUpdate() override;
};
