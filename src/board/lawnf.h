#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"
#include "modes/travel_buffs.h"
#include "plants/core/plant_enums.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

class DroppedCard;
class TravelMgr;

/// The launch of a lobbed shot.
struct Lob {
  Vec2 velocity;
  /// The upward speed that it loses each second, so positive: a bullet's `detaVy`.
  float gravity = 0;
};

/// Rules and questions shared by plants, zombies and modes. All of them are about the current board.
class Lawnf {
 public:
  // The grid. A cell off the board holds nothing, and each list is the caller's own.
  static Ref<Plant> GetPlant(int theColumn, int theRow);
  static Ref<Plant> GetCertainPlant(int theColumn, int theRow, PlantType thePlantType);
  static RefList<Plant> Get1x1Plants(int theColumn, int theRow);
  static RefList<Plant> Get3x3Plants(int theColumn, int theRow);
  static RefList<Plant> GetAllPlants();
  /// The head of the kind's chain, or none.
  static Ref<Plant> FirstOfKind(PlantType thePlantType);
  static int GetPlantCount(PlantType theSeedType);
  static int GetScaryPotNum();
  static Cell GetRandomBox();
  /// The centre of a random cell near the given one; `Row` receives its row.
  static Vec2 GetRandomGrid(int column, int row, int& Row, int columnRange, int rowRange);
  static RefList<Plant> GetMatchThreeConnect(Ref<Plant> plant);

  static void ExchangePlant(Ref<Plant> plant1, Ref<Plant> plant2);
  /// Links the equal plants that stand one above the other.
  static void ConnectPlant(int column);
  /// Kills every plant of the kind.
  static void ClearPlant(PlantType thePlantType);

  // Places and aim.
  static Vec2 GetPlantPosition(int theColumn, int theRow, PlantType theSeedType, Vec2 pos = {});
  /// From `A`, at a target that was at `v1` at time `t1` and at `v2` at `t2`.
  static Lob CalculateProjectileParameters(Vec2 A, float t1, Vec2 v1, float t2, Vec2 v2, float flightTime);
  static Lob CalculateProjectileWithSpeed(Vec2 projetilePosition, Vec2 targetVelocity, Vec2 targetCurrentPosition,
                                          float flightTime);
  /// In degrees.
  static float GetRotateFromSpeed(Vec2 direction) { return direction.Angle(); }
  static bool ValueBetween(float min, float value, float max) { return min < value && value <= max; }

  // Zombies and effects.
  static void ZombieExplode(Vec2 position, bool isMindControlled, int theRow,
                            DamageType damageType = DamageType::JackboxExplode);
  /// Scales its body and both armours.
  static void SetZombieHealth(Ref<Zombie> zombie, float ratio);
  static bool ZombieWithIron(Ref<Zombie> zombie);
  static ZombieType GetRandomBungiType(bool ultimate);
  /// The splash picture at `position`; its drops burst at `dropsAt`, or there too.
  static Ref<Node> SetWaterSplat(Vec2 position, Vec2 scale, int row, std::optional<Vec2> dropsAt = {});
  /// Places the level's trophy.
  static void SetAward(Vec2 position, bool killZombie);
  static void SetMusic();

  // Trees and animators.
  static RefList<SpriteRenderer> GetSprites(Ref<Node> root);
  /// `root` and all below it.
  static RefList<Node> GetChilds(Ref<Node> root);
  static bool IsCurrentAnimationComplete(Ref<Animator> animator, int layer = 0);

  // Cards, kinds and prices.
  static Ref<CardUI> CreateCard(PlantType theSeedType, Vec2 position);
  static Ref<DroppedCard> SetDroppedCard(Vec2 position, PlantType theSeedType, int theSeedCost = 0);
  static bool CheckIfPlantUnlock(PlantType thePlantType);
  /// The kinds that a gift never holds.
  static bool PresentLim(PlantType thePlantType);
  static PlantClass CheckPlantClass(PlantType thePlantType);
  /// The sun for the last step up to `targetLevel`.
  static int GetPlantUpgradeCost(PlantType thePlantType, int targetLevel);
  /// The sun for all the steps.
  static int GetUpgradedPlantCost(PlantType thePlantType, int targetLevel);
  /// Those from `first` to `last` that have a template, in ascending order.
  static List<PlantType> KindsWithTemplate(int first = 0, int last = kPlantTypeSlots - 1);
  /// Every kind that a random card or recipe may draw.
  static List<PlantType> GetRandomPlant();
  static PlantType GetHappyRandomPlantType();
  static int GetRandomPlantLevel();
  static float GetGloveCD();
  static int GetMagnetValue(BucketType bucketType);

  // Travel. No buff is active outside a run.
  static bool TravelUnlockedPlant(TravelUnlock i);
  static bool TravelAdvanced(AdvancedBuff i);
  static bool TravelUltimate(UltimateBuff i);
  static bool TravelDebuff(Debuff i);
  static void FastBuffs(Ref<TravelMgr> travel);
  static bool IsTravelLevel(LevelType theLevelType, int theLevelNumber);
  static bool WithTravelBuff(LevelType theLevelType, int theLevelNumber);
  static bool TravelHell();
  static bool TravelEndless();
  static std::string GetTravelMapPath(int theRound);
  static SceneType GetTravelSceneType(int theRound);

  /// The sandbox is playing a balanced match.
  static bool EveBalaced();

 private:
  static void ChangeCardSprite(PlantType theSeedType, Ref<CardUI> card);
};
