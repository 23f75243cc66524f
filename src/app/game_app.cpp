/*
 * Starts the game and looks after the settings, progress and asset tables that outlive a screen.
 * `Created` fills the tables, finds the canvases and cameras in the scene, then applies the
 * settings to the canvases and the clock. `FirstFrame` opens the main menu with the help over it,
 * and `Frame` then runs the music and the global keys. The help's own component fills the plant
 * and zombie data, which relies on the plant table being loaded by then.
 */
#include "app/game_app.h"

#include "app/buttons.h"
#include "app/plant_data.h"
#include "app/resource_paths.h"
#include "app/save_info.h"
#include "app/sound.h"
#include "app/start.h"
#include "app/ui_mgr.h"
#include "app/zombie_data.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "plants/core/mix_data.h"
#include "side/achievement_manager.h"

namespace {

constexpr int kFrameRate = 200;
// In seconds. At `kFrameRate` a frame lasts 0.005, so this is twenty frames: a long stall does not
// reach the game as one huge step.
constexpr float kLongestFrame = 0.1f;

// These repeat the initialisers in the header, so a default has to be changed in both places.
void ResetSettings() {
  GameAPP::difficulty = 2;
  GameAPP::gameSpeed = GameAPP::gameMusicVolume = GameAPP::gameSoundVolume = GameAPP::canvasMatch = 1;
  GameAPP::cameraSize = 5;
  GameAPP::shootingWithoutGlove = GameAPP::disablelevelTutor = GameAPP::wheatColor = false;
  GameAPP::disablePreSelectInAdv = GameAPP::distablexplodeFlash = GameAPP::disableSolarStarEffect = false;
  GameAPP::mouseFlip = GameAPP::ra2Sound = GameAPP::developerMode = GameAPP::TravelMenu = false;
  GameAPP::autoCollect = GameAPP::isFullScreen = true;
  GameAPP::playerName = "Player";
}
RESET_ON_START(ResetSettings);

// `ForgetLevels` covers only the levels and the playthrough; the money, the random plants and what
// is carried between screens are cleared here.
void ResetProgress() {
  GameAPP::theGameStatus = GameStatus::OutGame;
  GameAPP::theBoardType = LevelType::Advanture;
  GameAPP::theBoardLevel = 0;
  GameAPP::gameAppLastStatus = GameStatus::InGame;
  GameAPP::CameraLastPoint = {};
  GameAPP::ForgetLevels();
  GameAPP::randomPlantInZhouMu.clear();
  GameAPP::theMoneyCount = 0;
  GameAPP::lastCards.clear();
  GameAPP::plantEVE.clear();
}
RESET_ON_START(ResetProgress);

// The id is the index. An id without a path leaves its slot untouched, which is empty on the first
// load, and if an id is listed twice the later path wins.
template <class Asset, size_t N, class Id>
void Fill(Table<Asset, N>& registry, ResourcePaths<Id> paths) {
  for (const auto& [id, path] : paths) registry[id] = Asset::Find(path);
}

}  // namespace

void GameAPP::Created() {
  Instance = this;
  node->Add<SaveInfo>();

  const Ref<Node> scene = node->Parent();
  music = node->Get<AudioSource>();
  musicDrum = Camera::Main()->node->Get<AudioSource>();
  prelude = scene->Find("Prelude")->Get<PreludeMusic>();
  LoadResources();

  gameAPP = node;
  canvas = scene->Find("Canvas");
  mainMenuCanvas = scene->Find("MainMenuCanvas");
  canvasUp = scene->Find("CanvasUp");
  miniCamera = scene->Find("MiniCamera")->Get<Camera>();
  miniCamera->node->SetActive(false);
  // Needs `canvas` and `canvasUp`, so it comes after both are found. The match is pushed to the
  // canvases, not watched: a later change of `canvasMatch` needs another call.
  ApplyCanvasMatch();

  Clock::SetTargetFrameRate(kFrameRate);
  Clock::SetScale(gameSpeed);
  CursorChange::SetDefaultCursor();
  AchievementManager::UnlockAchievement(Achievement::Welcome);
  AchievementManager::UnlockAchievement(Achievement::WelcomeChallenge);
  Log::Info("当前时间戳：{}", GetTime());
  Clock::SetMaxDelta(kLongestFrame);
}

// The status is set last, so it holds whatever opening the menu left there. `PauseMenuMgr` counts
// `OpenOptions` as being outside a battle.
void GameAPP::FirstFrame() {
  UIMgr::EnterMainMenu();
  Place("UI/MainMenu/HelpMenu", {.parent = canvasUp});
  theGameStatus = GameStatus::OpenOptions;
}

void GameAPP::Frame() {
  MusicUpdate();
  // While the player types, F, G and P are letters, not commands. The music is updated before this
  // check so that it does not stop for typing.
  if (Input::IsTextEntry()) return;
  if (Input::KeyDown(Key::F)) ToggleFullScreen();
  if (Input::KeyDown(Key::G)) Host::SetResolution(1280, 720, false);
  if (Input::KeyDown(Key::P)) ra2Sound = !ra2Sound;
}

void GameAPP::ForgetLevels() {
  // The first entry of each record stands for no level, and is no level's to forget.
  const auto forget = [](auto& completed) { std::fill(completed.begin() + 1, completed.end(), false); };
  forget(advLevelCompleted);
  forget(clgLevelCompleted);
  forget(gameLevelCompleted);
  forget(survivalLevelCompleted);
  // The sets have no placeholder entry, so they are emptied whole, whereas a table of 128 has
  // entries 1 to 127 cleared and keeps entry 0.
  exploreLevelCompleted.clear();
  travelLevelCompleted.clear();
  advantureLevel = advantureZhouMu = 1;
}

void GameAPP::ToggleFullScreen() {
  isFullScreen = !isFullScreen;
  Host::SetResolution(1920, 1080, isFullScreen);
}

// Only the children go. The canvases themselves must survive, since the static references to them
// are set once, in `Created`.
void GameAPP::ClearItemInCanvas() {
  canvas->DestroyChildren();
  canvasUp->DestroyChildren();
}

void GameAPP::SetCanvasLayer(Name layer) { canvas->Get<Canvas>()->sortingLayer = SortingLayer(layer); }

void GameAPP::ApplyCanvasMatch() {
  canvas->Get<Canvas>()->SetMatch(canvasMatch);
  canvasUp->Get<Canvas>()->SetMatch(canvasMatch);
}

void GameAPP::LoadResources() {
  LoadSound();
  LoadPlant();
  LoadPrePlant();
  LoadZombie();
  LoadBullet();
  LoadParticle();
  LoadItem();
  LoadSprite();
  LoadMusic();
  LoadGridItem();
}

void GameAPP::LoadSound() { Fill(audioPrefab, SoundPaths()); }
void GameAPP::LoadPlant() { Fill(plantPrefab, PlantPaths()); }
void GameAPP::LoadPrePlant() { Fill(prePlantPrefab, PlantPreviewPaths()); }
void GameAPP::LoadZombie() { Fill(zombiePrefab, ZombiePaths()); }
void GameAPP::LoadBullet() { Fill(bulletPrefab, BulletPaths()); }
void GameAPP::LoadParticle() { Fill(particlePrefab, ParticlePaths()); }
void GameAPP::LoadItem() { Fill(itemPrefab, ItemPaths()); }
void GameAPP::LoadSprite() { Fill(spritePrefab, SpritePaths()); }
void GameAPP::LoadMusic() { Fill(musicPrefab, MusicPaths()); }
void GameAPP::LoadGridItem() { Fill(gridItemPrefab, GridItemPaths()); }

COMPONENT(GameAPP, Component, FIELD(defaultMaterial), FIELD(grayMaterial), FIELD(wheatMaterial));

/// On the help that opens with the game: fills the data tables while the player reads.
class Help_ : public Component {
 public:
  void FirstFrame() override {
    // The test is true only for a plant whose template was found, so `LoadPlant` must have run
    // first.
    MixData::InitMixData([](PlantType type) { return static_cast<bool>(GameAPP::plantPrefab[type]); });
    // The loader returns the lines it did not take; they are logged and start-up goes on.
    for (const std::string& line : PlantDataLoader::LoadPlantData(LoadText("plant_data"))) {
      Log::Warning("plant_data: skipped the line \"{}\"", line);
    }
    ZombieData::InitZombieData();
  }
};
COMPONENT(Help_, Component);
