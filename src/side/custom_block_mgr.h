#pragma once

#include <set>

#include "app/prelude.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

/// "CustomBlock.json": the level that the player has made.
struct CustomBlockData {
  SceneType sceneType = SceneType::Day;
  int startSun = 0;
  float zombieHealth = 1;
  bool isScaredyDream = false, isSeedRain = false, isIndestructible = false, isColumn = false;
  bool enableTravelPlant = false, enableTravelBuff = false, isSuperRandom = false, isConvey = false;
  int theMaxWave = 20;
  List<ZombieType> appearedZombieType;
  List<int> advBuffs, ultiBuffs, debuffs;
  List<PlantType> disabledPlantType;
};

/// The ground of a custom level, and its editor.
class CustomBlockMgr : public Component {
 public:
  /// None until a level has been saved.
  static std::optional<CustomBlockData> GetBlockData();
  static void SaveBlockData();
};

/// The settings of the level that is being edited.
class CustomData : public Component {
 public:
  static inline Ref<CustomData> Instance;

  SceneType sceneType = SceneType::BigDay;
  std::set<ZombieType> appearedZombie;
  List<ZombieType> appearedZombieType;

  void AddDiabledPlant(PlantType thePlantType);
  void AddAppearZombie(ZombieType theZombieType);
  void RemoveAppearZombie(ZombieType theZombieType);
  void SetAppearZombie();
};
