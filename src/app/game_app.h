#pragma once

#include <set>

#include "app/level_ids.h"
#include "app/prelude.h"
#include "engine/audio/audio.h"
#include "engine/render/drawable.h"
#include "plants/core/plant_type.h"
#include "projectiles/bullet_type.h"
#include "zombies/core/zombie_type.h"

class PreludeMusic;
class SoundCtrl;

/// The root of the game: start-up, the state that outlives a screen, the resource registries and the audio.
class GameAPP : public Component {
 public:
  struct LastCards {
    PlantType theSeedType;
    bool isExtra;
  };
  struct EVEPlant {
    int row, column;
    PlantType type;
  };

  static constexpr int 最大伤害 = 1000000;  // an instant kill
  static constexpr float 屋顶X坐标 = 1.5f;  // the roof slopes left of this x
  static constexpr float 屋顶斜率 = 0.22f;  // its rise per unit of x
  static constexpr float 屋顶偏移 = 0.1f;   // its offset
  static constexpr int 基础卡数量 = 33;     // the base kinds that have a card
  static constexpr int ultimatePlantStartID = 900;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;

  // The scene.
  static inline Ref<GameAPP> Instance;
  static inline Ref<Node> gameAPP;
  static inline Ref<Node> canvas, canvasUp, mainMenuCanvas;
  static inline Ref<Camera> miniCamera;
  /// The map of the current battle, which carries the `Board`.
  static inline Ref<Node> board;

  /// Empties `canvas` and `canvasUp`.
  static void ClearItemInCanvas();
  /// Moves the main canvas to a sorting layer: "Default" in play, "UI" over a paused battle.
  static void SetCanvasLayer(Name layer);
  /// Fits both interface canvases as `canvasMatch` says.
  static void ApplyCanvasMatch();
  static void ToggleFullScreen();

  /// Set in the scene.
  Material defaultMaterial, grayMaterial, wheatMaterial;

  // Status and level.
  static inline GameStatus theGameStatus = GameStatus::OutGame;
  /// Both are -1 on the menus.
  static inline LevelType theBoardType = LevelType::Advanture;
  static inline int theBoardLevel = 0;
  /// What closing the almanac restores.
  static inline GameStatus gameAppLastStatus = GameStatus::InGame;
  static inline Vec2 CameraLastPoint;

  static bool InGame() { return theGameStatus == GameStatus::InGame; }
  static bool IsLevel(LevelType type, int number) { return theBoardType == type && theBoardLevel == number; }
  static bool IsLevel(ChallengeLevel level) { return IsLevel(LevelType::Challenge, static_cast<int>(level)); }
  static bool IsLevel(SurvivalLevel level) { return IsLevel(LevelType::Survival, static_cast<int>(level)); }
  static bool IsLevel(ExploreLevel level) { return IsLevel(LevelType::Explore, static_cast<int>(level)); }
  static bool IsLevel(TravelAdvanture level) { return IsLevel(LevelType::TravelAdvanture, static_cast<int>(level)); }

  // Settings that are saved.
  static inline int difficulty = 2;  // 0 to 5
  static inline float gameSpeed = 1;
  static inline float gameMusicVolume = 1, gameSoundVolume = 1;
  static inline float cameraSize = 5;
  static inline float canvasMatch = 1;  // 0 fits the width, 1 the height
  static inline bool shootingWithoutGlove = false;
  static inline bool disablelevelTutor = false;
  static inline bool wheatColor = false;
  static inline bool disablePreSelectInAdv = false;
  static inline bool distablexplodeFlash = false;

  // Settings that last until the game quits.
  static inline bool disableSolarStarEffect = false;
  static inline bool autoCollect = true;
  static inline bool isFullScreen = true;
  static inline bool mouseFlip = false;
  static inline bool ra2Sound = false;
  static inline bool developerMode = false;
  static inline bool TravelMenu = false;  // the main menu shows its travel page
  static inline std::string playerName = "Player";

  // Progress, by level number.
  static inline Table<bool, 128> advLevelCompleted, gameLevelCompleted, survivalLevelCompleted;
  static inline Table<bool, 256> clgLevelCompleted;
  static inline std::set<int> exploreLevelCompleted, travelLevelCompleted;
  static inline int advantureLevel = 1;   // the next to play
  static inline int advantureZhouMu = 1;  // the playthrough
  static inline List<PlantType> randomPlantInZhouMu;
  static inline int64_t theMoneyCount = 0;  // the garden's money

  static constexpr int kAdventureLevels = 45;
  /// Back to the first adventure level, with none of any kind completed.
  static void ForgetLevels();

  // Kept from one screen to the next.
  static inline List<LastCards> lastCards;
  static inline List<EVEPlant> plantEVE;

  // Registries, indexed by enumerator. A slot without an asset is empty.
  static inline Table<AudioClip, 1024> audioPrefab;
  static inline Table<AudioClip, 32> musicPrefab;
  static inline Table<Template, kPlantTypeSlots> plantPrefab, prePlantPrefab;
  static inline Table<Template, kZombieTypeSlots> zombiePrefab;
  static inline Table<Template, kBulletTypeSlots> bulletPrefab;
  static inline Table<Template, 1024> particlePrefab, itemPrefab;
  static inline Table<Template, 16> gridItemPrefab;
  static inline Table<Sprite, 1024> spritePrefab;

  static void LoadResources();

  // Audio.
  static inline Ref<AudioSource> music, musicDrum;
  static inline Ref<PreludeMusic> prelude;
  static inline RefList<SoundCtrl> sound;  // the effects now playing
  static inline float currentMusicVolume = 1, currentDrumVolume = 1;
  bool isDrumPlaying = false;

  /// An effect of the battle.
  static void PlaySound(Sound theSoundID, float theVolume = 0.5f, float pitch = 1);
  /// One of the variants from `first` to `last`.
  static void PlayOneOf(Sound first, Sound last, float theVolume = 0.5f) {
    PlaySound(Random::Between(first, last), theVolume);
  }
  /// An effect of the menus, heard while the game is paused.
  static void PlaySoundNotPause(Sound theSoundID, float theVolume = 0.5f);
  static void ChangeMusic(MusicType id, bool stop = true);
  /// Of the music, its drum layer and the prelude.
  static void PauseMusic();
  static void ResumeMusic();

  /// Whole seconds since 1970.
  static int64_t GetTime() { return Clock::WallSeconds(); }
  /// A fresh factor close to 1, to keep equal timers from running in step.
  static float Error_Value() { return Random::Float(0.95f, 1.05f); }

 private:
  static void LoadSound();
  static void LoadPlant();
  static void LoadPrePlant();
  static void LoadZombie();
  static void LoadBullet();
  static void LoadParticle();
  static void LoadItem();
  static void LoadSprite();
  static void LoadMusic();
  static void LoadGridItem();

  void MusicUpdate();
  void DayMusicUpdate();
  void NightMusicUpdate();
};
