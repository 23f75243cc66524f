#pragma once

#include <set>

#include "app/game_strategy.h"
#include "app/layers.h"
#include "app/prelude.h"
#include "board/board_enums.h"
#include "board/board_tag.h"
#include "board/plant_statistics.h"
#include "plants/core/plant_type.h"

class FireLine;
class GardenPlant;
class Obstacle;

/// One cell of the board.
struct BoxInfo {
  RefList<Plant> plants;  // in the order they came
  int currentLightLevel = 0;
  float waterBoxY = 0;           // the water's bob
  float waterBoxYDeviation = 0;  // its phase
  int potNum = 0, lilyNum = 0, pitNum = 0;
};

struct DoomOptions {
  bool setPit = true;
  bool iceDoom = false;
  std::optional<Vec2> position;  // in place of the cell's
  int damage = GameStrategy::AshDamage;
  DoomEffect effect = DoomEffect::Plain;
};

struct FireLineOptions {
  int damage = GameStrategy::AshDamage;
  bool fromZombie = false;
  bool fix = false;  // see `Zombie::TakeDamage`
  bool shake = true;
};

/// The battle: its grid, everything that stands on it, its sun, its waves and its level's rules.
class Board : public Component {
 public:
  /// Indexed [column][row].
  template <class T>
  using Grid = Table<Table<T, kMostRows>, kMostColumns>;
  template <class T>
  using PerRow = Table<T, kMostRows>;

  static constexpr float kNoIceRoad = 35;
  static constexpr int kBrightLawnLight = 4;  // what the travel buff adds to every cell
  static constexpr float nextZombieWaveCountDown = 30;

  static inline Ref<Board> Instance;

  Board();
  ~Board() override;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override;

  // The level.
  BoardTag boardTag;
  BoardGame boardGame = BoardGame::Default;
  SceneType sceneType = SceneType::Day;
  bool isIZ = false;
  bool over = false;  // the battle or round is won
  bool freeCD = false;
  bool cardSelectable = true, cardBank = true;
  bool startMove = true;                                                           // the intro pans over the lawn
  bool boss2 = false;                                                              // the boss is in its second phase
  bool uniqueTrigger = false, goldHypnoAward = false, droppedGardenPlant = false;  // each happens once
  DrumStyle musicType = DrumStyle::None;
  float time = 0;         // seconds of play
  int64_t startTime = 0;  // by the wall clock
  List<PlantType> seedPool;

  void SetUniqueLevel();
  void NormalSceneSettings(SceneType type);
  void CustomMapSettings();
  void InitIZSettings();
  void TravelSettings();
  /// Switches every travel buff on.
  void EnableTravelBuff(bool add, bool zombie);
  void InitSeedPool();
  void SetPrePlants();
  void SetSuperTorch();
  void SetSuperKelp();

  // The ground.
  int rowNum = 5, columnNum = 10;
  PerRow<RoadType> roadType;
  Grid<BoxType> boxType;
  Grid<BoxInfo> boxInfos;
  PerRow<float> iceRoadX;  // ice lies to the right of it
  PerRow<float> iceRoadFadeTime;
  RefList<Node> plane, planeRoof;  // each row's floor, on which particles land
  Ref<Node> fog;
  float plantMaxVisionX = 0;
  float boardMinX = 0, boardMaxX = 0, boardMinY = 0, boardMaxY = 0;
  float zombieMinX = 0, zombieMaxX = 0;
  LayerMask zombieBulletCallBack, plantBulletCallBack;

  bool HasRow(int row) const { return row >= 0 && row < rowNum; }
  bool HasCell(int column, int row) const { return column >= 0 && column < columnNum && HasRow(row); }
  bool IsWaterRow(int row) const { return HasRow(row) && roadType[row] == RoadType::Water; }
  bool IsWater(int column, int row) const { return HasCell(column, row) && boxType[column][row] == BoxType::Water; }

  // What stands on it. The arrays keep their slots: use `Put` and `Vacate`.
  RefList<Plant> plantArray;
  RefList<Zombie> zombieArray;
  RefList<Bullet> bulletArray;
  RefList<GridItem> griditemArray;
  RefList<Obstacle> zombieBalls;
  RefList<GardenPlant> gardenPlants;
  /// The first of each kind present; the others follow by `next`.
  RefList<Plant> plantHead;
  RefList<Zombie> zombieHead;
  PerRow<Ref<Node>> mowerArray;
  PerRow<Ref<FireLine>> fireLineArray;
  bool showPlantHealth = false, showZombieHealth = false;

  /// These toggle the health labels.
  void ShowPlantHealth();
  void ShowZombieHealth();

  // Counts.
  int enermyCount = 0;  // live zombies that are not charmed
  int killZombieCount = 0;
  int theTotalNumOfZombie = 0, theTotalNumOfCoin = 0, theTotalNumOfPlant = 0;
  int theCurrentPlantCount = 0, currentBulletNum = 0;
  int theLimPlantCount = 5;  // in a garden battle
  int ultimateGargantuarCount = 0, ultimateFootBallDrownCount = 0;
  List<PlantStatistics> plantStatistics;

  void StatisticsPlant(PlantType thePlantType);

  // Sun and money.
  int theSun = 500;
  int extraSun = 0;  // above the cap, and not yet stored in a gold sunflower
  int theUsedSun = 0;
  int theMoney = 3000;
  float thePoints = 500;  // for the travel shop
  int izDropCount = 4;    // suns that an eaten plant gives when playing as zombie
  bool fallSun = true;
  float theFallingSunCountDown = 7.5f;

  /// The caller checks that there is enough.
  void UseSun(int count);
  /// Adds `count`, then multiplies the bank by `r`. With `save`, what passes the cap charges the gold sunflowers.
  void GetSun(int count, int r = 1, bool save = true);
  void SetSun(int count) { theSun = count; }

  // Waves.
  int theWave = 0, theMaxWave = 0;
  bool allowSummonZombie = true;
  bool isHugeWave = false;  // the coming one has been announced
  float newZombieWaveCountDown = 15, hugeWaveCountDown = 0;
  float holdOnTime = 0;         // since the countdown was last cut short
  float iceDoomFreezeTime = 0;  // the countdown stands still meanwhile
  float punishTime = 180;       // until a survival round's stragglers are removed
  float zombieTotalHealth = 0;  // of the last wave as it came
  float zombieCurrentHealth = 0, zombieHealthUpdater = 0;
  float zombieHealthAdder = 1, zombieSpeedAdder = 1, zombieBasicSpeed = 1;  // factors for new zombies
  float moreMultiplier = 0;                                                 // on the waves' budget; 0 for none
  float lastRandomBuffTime = 0;  // until a mystery box may grant another buff

  /// From 0 to 1.
  float WaveProgress() const { return theMaxWave > 0 ? Clamp01(static_cast<float>(theWave) / theMaxWave) : 0; }
  void NewZombieUpdate();
  int GetRandomLandRow();
  int GetRandomWaterRow();
  /// `count` numbers from `min` to `max`, none repeated until all have come.
  static List<int> PickUniqueRandomNumbers(int min, int max, int count);
  void SetTowerDefanceZombieHealth(Ref<Zombie> z);
  void SetHealthInTravel(Ref<Zombie> z);

  // Rounds.
  int theCurrentSurvivalRound = 0, theSurvivalMaxRound = 0;

  void EnterNextRound();
  void StartNextRound();
  void Travel();
  void ShowChoice(int round);
  /// The player has left the travel menu or shop.
  void TravelNextRound();
  /// Forgets a survival level's saved board.
  void ClearTheBoard();

  // Attacks on many zombies at once.
  void SetDoom(int theColumn, int theRow, const DoomOptions& options = {});
  void CreateCherryExplode(Vec2 v, int theRow, BombType bombType = BombType::Cherry);
  void CreateFreeze(Vec2 pos);
  void CreateFireLine(int theFireRow, const FireLineOptions& options = {});

  // What torches do to bullets. True when the bullet was changed.
  void FireSnowPea(Ref<Bullet> bullet, Ref<Plant> torch);
  bool YellowFirePea(Ref<Bullet> bullet, Ref<Plant> torch, bool fromThreeTorch = false);
  void OrangeFirePea(Ref<Bullet> bullet, Ref<Plant> torch);
  bool RedFirePea(Ref<Bullet> bullet, Ref<Plant> torch);
  bool FirePuffPea(Ref<Bullet> bullet, Ref<Plant> torch);
  bool FireCherry(Ref<Bullet> bullet, Ref<Plant> torch);

  // Light and meteorites.
  float bigStarPassiveCountDown = 50, bigStarPassiveMaxTime = 50;
  float bigStarActiveCountDown = 0, bigStarActiveMaxTime = 50;
  float ultimateStarCountDown = 15, ultimateStarMaxTime = 15;
  float solarCountDown = 30, solarMaxTime = 30;

  /// Raises every cell's light by `level`.
  void SetMaxLightLevel(int level);
  void TempAddLightLevel(float time);
  void ActiveCreateMeteorite();

  // The play-as-zombie sandbox.
  bool isEveStart = false;    // it is spawning by itself
  bool isEveStarted = false;  // its battle has begun
  bool isAutoEve = false, isEveBalanced = false;
  Table<bool, 5> disAllowSetZombie;
  float eveCountDown = 0, eveCurrentTime = 0;

  Ref<Plant> SetEvePlants(int theColumn, int theRow, bool fromWheat = false);
  /// The kinds that wheat never turns into.
  static bool WheatLimit(PlantType plantType);
  void SetRandomZombies(float t);

  // Match-three.
  Table<RefList<Plant>, 10> fallingPlants;  // by column
  std::set<PlantType> upgradedTypes;
  int matchCount = 0, maxMatchCount = 75;
  int combo = 0;  // also counts the hits of a billiard ball
  float tipTime = 7.5f, matchThreeTimer = 10;

  PlantType GetMatchThreePlant();
  void SetMatchThreePlant();
  void RefrashMatchThreePlant();

  // The random, steering and vase games.
  Ref<Plant> controledPlant;
  bool randomCard = false;  // the bank's cards change every frame
  bool happyRandomCard = false;
  bool rightPutPot = false;  // it is the right-hand player's turn to place vases
  float happyRandomCardTimer = 180, happyRecoverTimer = 10;
  float randomPresentTime = 3, randomDataUpdateTimer = 150;

  void GetHappyRandomCard();
  /// Reshuffles the random recipes.
  void UpdateRandomData(bool showText);

 private:
  // Set-up.
  void SetDeviation();
  void SetBoundaries();
  void SetLayerMask();
  void GetPlane();

  // Each frame.
  void LevelUpdate();
  void SunUpdate();
  void SeedRainUpdate();
  void IceRoadUpdate();
  void WaterYUpdate();
  void EveUpdate();
  void UpdateZombieHealth();
  void UniqueEvent();
  void RandomCardUpdate();
  void ControledPlantUpdate();

  // Waves and rounds.
  /// Announces a huge wave, and is true for as long as it is held back.
  bool HoldHugeWave();
  void ReleaseWave();
  void SurvivalPunish();
  Sequence CheckZombieNum();
  Sequence DelayNextRound();

  // Attacks.
  void SetPit(int theColumn, int theRow);
  void CreateFireAnim(int row);
  struct Flame;
  bool Ignite(Ref<Bullet> bullet, Ref<Plant> torch, const Flame& flame);
  void KillSprite(Ref<Bullet> bullet);
  void DecreaseLightLevel();
  void MeteoriteUpdate();
  void PassiveCreateMeteorite();
  void PassiveUltimateMeteorite();
  void CreateSolar();
  void CreatePassiveMateorite();
  void CreateActiveMateorite();
  void CreateUltimateMateorite();

  // Games.
  void MatchThreeUpdate();
  bool CheckMatch(Ref<Plant> plant, bool tip);
  void HeighLightPlant(const RefList<Plant>& plants);
  void HappyRandomUpdate();
  void RefreshHappyRandomCards();
  void MoveControlPlant(Cell step);
  void SinglePresentUpdate();
  void CreateRandomPresent();
  PlantType GetSeedInPool();
};
