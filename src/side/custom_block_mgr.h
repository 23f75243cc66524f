#pragma once

#include <set>

#include "app/buttons.h"
#include "app/prelude.h"
#include "board/board_enums.h"
#include "plants/core/plant_type.h"
#include "zombies/core/zombie_type.h"

/// The ground of a cell as the editor paints it: the board's own values.
using GridType = BoxType;

/// "CustomBlock.json": the level that the player has made. Its fields are written in the order in which they stand.
struct CustomBlockData {
  static constexpr int kColumns = 24, kRows = 12, kCells = kColumns * kRows;
  static constexpr int kFewestWaves = 10, kMostWaves = 100, kMostHealth = 64, kMostSun = 99999;

  bool isSaved = false;
  /// Column by column: the entry of a cell is column x 12 + row.
  List<int> blockType;
  List<PlantType> disabledPlantType;
  List<ZombieType> appearedZombieType;
  int theMaxWave = 20;
  int startSun = 500;
  bool isScaredyDream = false, isSeedRain = false, isIndestructible = false, isColumn = false;
  bool enableTravelPlant = false, enableTravelBuff = false, isSuperRandom = false;
  /// A multiplier of the zombies' health; 0 or less is none.
  int zombieHealth = 0;
  SceneType sceneType = SceneType::BigDay;
  bool isConvey = false;
  List<int> advBuffs, ultiBuffs, debuffs;

  /// A file may come from anyone: holds every number to what the editor could have written.
  void MakeSound();
  BoxType GroundOf(int column, int row) const;
};

namespace engine {
class TextField;
}

/// The pictures of the corner tiles, by the cells of the four that are grass.
NAMED_ENUM(BlockMaterial, full, cornerLeftInner, cornerRightInnner, cornerLeftOutter, cornerRightOutter, cornersLeft,
           cornersRight, half_x, half_y, nothing);

/// What each switch of the editor's settings switches.
NAMED_ENUM(CustomSettingsType, isColumn = 0, isIndestructible = 1, isSeedRain = 2, isScaredyDream = 3,
           enableTravelPlant = 4, enableTravelBuff = 5, isSuperRandom = 6, isConvey = 7);

/// The overlay of one corner where four cells meet. Its picture shows the dirt of those of them that are dirt.
class CustomBlock : public Component {
 public:
  using Material = BlockMaterial;

  /// Upper left, upper right, lower left, lower right.
  Table<Cell, 4> blockPostion;
  Table<GridType, 4> gridTypes;
  Ref<SpriteRenderer> r;
  Material material = Material::full;
  bool turned = false;

  void Created() override;
  void UpdateGridTypes();
  void AdjustSprite();
  /// The picture and turn for the dirt among the four cells, `dirt` with bit i for cell i.
  static std::pair<Material, bool> PatternOf(int dirt);
};

/// The darker square of a checkered lawn, which dirt hides.
class CustomBlockBlack : public Component {
 public:
  int theColumn = 0, theRow = 0;
  Ref<SpriteRenderer> r;

  void Created() override;
  void UpdateTransparent();
};

/// The ground of a custom level, and its editor.
class CustomBlockMgr : public Component {
 public:
  static inline Ref<CustomBlockMgr> Instance;
  static inline std::string path;

  RefList<CustomBlock> blocks;
  RefList<CustomBlockBlack> shadows;
  Table<Sprite, 10> materials;

  /// None until a level has been saved, or when the file cannot be used.
  static std::optional<CustomBlockData> GetBlockData();
  static void SaveBlockData();
  /// The record that a save would write now.
  static CustomBlockData CurrentData();

  void Created() override;
  void Frame() override;
  void LoadBlockData();
  static GridType GetBoxType(int x, int y);
  void OnBoxTypeChange(int theGridX, int theGridY);
  RefList<CustomBlock> GetBlockContainBox(int theGridX, int theGridY) const;
  /// Paints a cell, and tells whether it changed.
  bool SetGround(int column, int row, GridType ground);

 private:
  void InitBlocks();
  void EditUnderPointer();
};

/// The settings of the level that is being edited.
class CustomData : public Component {
 public:
  static inline Ref<CustomData> Instance;

  std::set<PlantType> disabledPlant;
  List<PlantType> disabledPlantType;
  std::set<ZombieType> appearedZombie;
  List<ZombieType> appearedZombieType;
  int theMaxWave = 20;
  int startSun = 500;
  int zombieHealth = 0;
  SceneType sceneType = SceneType::BigDay;
  bool isColumn = false, isIndestructible = false, isSeedRain = false, isScaredyDream = false;
  bool enableTravelPlant = false, enableTravelBuff = false, isSuperRandom = false, isConvey = false;
  List<int> advBuffs, ultiBuffs, debuffs;  // the buffs that the level will own

  void Created() override;
  void FirstFrame() override;
  void GetLastData();
  void AddDiabledPlant(PlantType thePlantType);
  void SetDiabledPlant();
  void AddAppearZombie(ZombieType theZombieType);
  void RemoveAppearZombie(ZombieType theZombieType);
  void SetAppearZombie();
};

/// A switch of the editor's settings.
class CustomSettings : public UIBtn {
 public:
  using SettingsType = CustomSettingsType;

  SettingsType settingsType = SettingsType::isColumn;
  Ref<Text> textMesh;
  Ref<Node> lamp;
  bool isActive = false;

  void Created() override;
  void PointerClick() override;
  void SetText();
  /// The flag of the live settings that this switch stands for; none without them.
  bool* Flag() const;
};

/// The editor's panel of settings.
class CustomSun : public Component {
 public:
  static inline Ref<CustomSun> Instance;

  Ref<TextField> inputField, setFlags, setHealth;
  Ref<Node> lookZombie;
  RefList<Node> settings;
  Ref<Text> summary;

  void Created() override;
  void Frame() override;
  void SetSun();
  void SetWave();
  void SetHealth();
};

/// Opens the almanac's zombies, whose cards pick the kinds that the level sends.
class SetCustomZombie : public UIBtn {
 public:
  void PointerClick() override;
};

/// The titles of the card choice, which in the editor picks the cards to ban.
class SelectYourPlants : public Component {
 public:
  RefList<Text> labels;

  void Created() override;
};
