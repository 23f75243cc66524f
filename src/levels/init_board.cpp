/*
 * Plays a level's opening as a chain of timed steps on the camera and the interface. Created
 * places the interface, then StartInit begins the pan to the previewed zombies or waits for
 * ContinueLevel to begin it, while QuickInGame skips the chain. MoveObject ends each pan in
 * MoveOverEvent: at the right comes the card choice or a short pause, at the left PrepareLawn and
 * then ReadySetPlant. During the choice, theGameStatus, lookingLawn and moving decide whether
 * LookLawn and RemoveUI act. The interface must exist before Hud() is used, and the camera's size
 * must be set before ViewY is called.
 */
#include "levels/init_board.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_mower.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/fog.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "levels/init_zombie_list.h"
#include "modes/travel_start.h"
#include "zombies/core/zombie.h"

COMPONENT(InitBoard, Component);

namespace {

// How far the card bank and the chooser slide to come into view.
constexpr float kBankSlide = 79, kChooserSlide = 525;

InGameUIMgr& Hud() { return *InGameUIMgr::Instance; }

/// Where the camera stops to show the crowd, and also its speed on the way there and back.
float PanReach(const Board& board) { return static_cast<float>(19 * board.columnNum - 120) / 14; }

/// The least size of a six-row lawn's view, and how far below the lawn's middle it looks.
constexpr float kSixRowSize = 5.4f, kSixRowY = -0.28f;

/// The least width for height of a battle's view, so that the last column is never cut off.
constexpr float kBattleAspect = 16.0f / 9;

/// Where the lawn's painting lies, past which the window would show black.
std::optional<Box> Painted() {
  const auto scenery = GameAPP::board ? GameAPP::board->Find("Scenery") : Ref<Node>{};
  const auto painting = scenery ? scenery->Find("Painting") : Ref<Node>{};
  const auto picture = painting ? painting->Get<Drawable>() : Ref<Drawable>{};
  if (!picture) return std::nullopt;
  return picture->WorldBounds();
}

bool SixRows(const Board& board) { return board.rowNum == 6 && !board.boardTag.isBigMap && !board.boardTag.isMidMap; }

void FadeTitle(float alpha) {
  const auto title = Hud().LevelName1;
  title->Get<Text>()->color = Colors::Black.WithAlpha(alpha);
  title->Find("LevelName1_")->Get<Text>()->color = Colors::White.WithAlpha(alpha);
}

// Covers a share of the remaining distance each frame, so it slows as it nears and stops within
// 0.1 rather than exactly on the target. At speed 4, a way of 3.64 takes about 0.9 seconds after
// the initial wait.
Sequence Approach(Vec2 target, Ref<Node> obj, float moveSpeed) {
  co_await Wait(0.5f);
  while (Distance(obj->Position(), target) > 0.1f) {
    obj->SetPosition(Lerp(obj->Position(), target, moveSpeed * Clock::UnscaledDelta()));
    co_await NextFrame();
  }
}

}  // namespace

List<Vec2> RandomVectorGenerator::GenerateRandomVectors(int numberOfVectorsToGenerate, Box area, float minDistance) {
  List<Vec2> points;
  // The result has exactly the number asked for: once 10000 draws are spent, points are accepted
  // however close they lie, so a crowded area cannot keep the loop running.
  for (int drawsLeft = 10000; points.size() < numberOfVectorsToGenerate; --drawsLeft) {
    const Vec2 point{Random::Float(area.min.x, area.max.x), Random::Float(area.min.y, area.max.y)};
    const auto tooNear = [&](Vec2 other) { return Distance(point, other) < minDistance; };
    if (drawsLeft <= 0 || std::ranges::none_of(points, tooNear)) points.push_back(point);
  }
  return points;
}

void InitBoard::Created() {
  Instance = this;
  board = Board::Instance;
  // Must come before the branch below, since both ways into the level reach the interface through
  // Hud().
  InitSelectUI();
  board->startMove ? StartInit() : QuickInGame();
}

void InitBoard::Frame() {
  // A click counts only once the camera has reached the lawn. Clearing lookingLawn at once keeps a
  // second click from starting another return.
  if (!lookingLawn || moving || !Input::ButtonDown()) return;
  lookingLawn = false;
  Start(DisLookTheLawn(cameraPosition, Camera::Main()->node, 4));
  InGameText::Show("", 0.01f, true);
}

void InitBoard::InitSelectUI() {
  Place("UI/InGameMenu/InGameUIFHD", {.parent = GameAPP::canvasUp});
  PreSelectCard();
}

float InitBoard::ViewSize(const Board& board) {
  if (!SixRows(board)) return GameAPP::cameraSize;
  const float wanted = std::max(GameAPP::cameraSize, kSixRowSize);
  const std::optional<Box> painted = Painted();
  if (!painted) return wanted;
  // A window narrower than a battle's view shows more above and below: no more than the painting holds.
  const float stretch = std::max(1.f, kBattleAspect / Camera::Main()->Aspect());
  // The size is half the view's height. With a painting 12 high and a 4:3 window, stretch is 1.33
  // and the cap is 6 / 1.33 = 4.5, yet the result never drops below the ordinary camera size.
  return std::max(GameAPP::cameraSize, std::min(wanted, painted->Size().y / 2 / stretch));
}

float InitBoard::ViewY(const Board& board) {
  if (!SixRows(board)) return 0;
  const std::optional<Box> painted = Painted();
  if (!painted) return kSixRowY;
  // A view taller than 16:9 is raised or lowered as far as it takes to stay on the painting.
  const float half = Camera::Main()->ViewBox().Size().y / 2;
  const float lowest = painted->min.y + half, highest = painted->max.y - half;
  // With a painting from -6 to 6 and a half view of 5.9, the range is -0.1 to 0.1, so -0.28
  // becomes -0.1. A view taller than the painting turns the range round, which std::clamp does not
  // allow, so it is centred instead.
  return lowest <= highest ? std::clamp(kSixRowY, lowest, highest) : painted->Center().y;
}

void InitBoard::StartInit() {
  const BoardTag& tag = board->boardTag;
  if (!tag.isBoss) InitZombieFromList();
  const Ref<Camera> camera = Camera::Main();
  // Size and leastAspect go first: the starting x and ViewY below are both worked out from the
  // camera as it then stands.
  camera->size = ViewSize(*board);
  camera->leastAspect = kBattleAspect;
  // A wider view starts as far right as it is wider, so that its left side stays on the map on a wide screen too.
  const float wider = (camera->size - GameAPP::cameraSize) * std::max(camera->Aspect(), camera->leastAspect);
  camera->node->SetPosition({-1 + wider, ViewY(*board)});

  if (tag.isEditor || tag.isCustom) {
    Place(tag.isEditor ? "UI/InGameMenu/WarningMenu" : "UI/InGameMenu/WarningMenu2", {.parent = GameAPP::canvasUp});
  } else if (tag.isTravel && board->theCurrentSurvivalRound <= 1 && !Lawnf::TravelEndless()) {
    TravelStart::InitStart();
  } else {
    After(1, [this] { RightMoveCamera(); });
  }
}

void InitBoard::QuickInGame() {
  InGameUIMgr& hud = Hud();
  GameAPP::theGameStatus = GameStatus::InGame;
  if (SixRows(*board)) {
    Camera::Main()->size = ViewSize(*board);
    Camera::Main()->node->SetPosition({0, ViewY(*board)});
  }
  hud.node->SetParent(GameAPP::canvas, Keep::Local);
  for (const auto part : {hud.LevelName1, hud.BackToMenu, hud.Bottom}) part->SetActive(false);
  for (const auto part : {hud.ShovelBank, hud.SlowTrigger, hud.IngameMenu, hud.LevelName2, hud.ZombieNum}) {
    part->SetActive(true);
  }
  // Puts the bank at once where MoveDirection would otherwise have slid it.
  SetAnchoredPosition(hud.SeedBank, AnchoredPosition(hud.SeedBank) - Vec2{0, kBankSlide});
  if (!board->cardBank) hud.SeedBank->SetActive(false);
  if (board->boardTag.isScaryPot) GameAPP::ChangeMusic(MusicType::IZE);
  if (board->boardTag.pvpScaryPot) {
    for (const auto part : {hud.GloveBank, hud.HammerBank, hud.ShowCardBank}) part->SetActive(true);
  }
}

void InitBoard::InitZombieFromList() {
  const auto& kinds = InitZombieList::zombieTypeList;
  // The list is padded with Nothing, so the index of the first one is the number of kinds; a list
  // without one counts in full.
  const int count = static_cast<int>(std::ranges::find(kinds, ZombieType::Nothing) - kinds.begin());
  const float left = static_cast<float>(19 * board->columnNum - 57) / 14;
  const auto places = RandomVectorGenerator::GenerateRandomVectors(count, {{left, -5}, {left + 3, 1}}, 1.2f);

  RefList<Zombie> crowd;
  for (int i = 0; i < count; ++i) {
    const auto zombie = CreateZombie::SetZombie(0, kinds[i], CreateZombie::kSpawnEdge, true);
    if (!zombie) continue;
    if (zombie->col) zombie->col->SetEnabled(false);
    // Kinds and places share the index i, so a zombie that could not be made leaves its place
    // unused and shifts nobody else's.
    zombie->AdjustPosition(kinds[i] == ZombieType::BungiZombie ? Vec2{11, 2.5f} : places[i]);
    crowd.Add(zombie);
  }
  // Highest on the screen first, so that figures standing lower get a larger sorting order and are
  // drawn in front.
  std::ranges::stable_sort(crowd.Slots(), std::greater{}, [](Ref<Zombie> zombie) { return zombie->Ground().y; });
  int order = 0;
  for (const auto zombie : crowd) zombie->node->GetOrAdd<SortingGroup>()->sortingOrder = order += 40;
}

void InitBoard::ContinueLevel() { RightMoveCamera(); }

void InitBoard::RightMoveCamera() {
  const auto camera = Camera::Main()->node;
  Hud().Bottom->SetActive(true);
  Start(MoveObject({PanReach(*board), camera->Position().y}, PanReach(*board), Pan::Right, camera));
}

void InitBoard::LeftMoveCamera() {
  const auto camera = Camera::Main()->node;
  Hud().Bottom->SetActive(false);
  // From the crowd the distance equals the speed, so the way back takes one second. With nine
  // columns both are (171 - 120) / 14, about 3.64.
  Start(MoveObject({0, camera->Position().y}, PanReach(*board), Pan::Left, camera));
}

Sequence InitBoard::MoveObject(Vec2 endPos, float speed, Pan direction, Ref<Node> obj) {
  const Vec2 start = obj->Position();
  // PanReach is zero or less on a lawn of six columns or fewer; the time is then 0 and the loop is
  // skipped, leaving just the jump to the end.
  const float moveTime = speed > 0 ? Distance(start, endPos) / speed : 0;
  for (float elapsed = 0; elapsed < moveTime; elapsed += Clock::Delta()) {
    obj->SetPosition(Lerp(start, endPos, EaseInOut(elapsed / moveTime)));
    // The title loses this frame's time before it is drawn.
    if (direction == Pan::Right) FadeTitle(Clamp01(1 - elapsed - Clock::Delta()));
    co_await NextFrame();
  }
  obj->SetPosition(endPos);
  MoveOverEvent(direction);
}

// Decides the next stage once a pan has ended. Without a choice of cards the camera rests on the
// crowd for 1.5 seconds and goes back by itself.
void InitBoard::MoveOverEvent(Pan direction) {
  if (direction == Pan::Left) return PrepareLawn();
  if (CheckIfOptionalCard()) {
    GameAPP::theGameStatus = GameStatus::Selecting;
    return ShowUI();
  }
  After(1.5f, [this] { LeftMoveCamera(); });
  Hud().LevelName1->SetActive(false);
}

void InitBoard::ShowUI() {
  Hud().LevelName1->SetActive(false);
  Hud().BackToMenu->SetActive(true);
  Start(MoveDirection(Hud().SeedBank, -kBankSlide));
  Start(MoveDirection(Hud().Bottom, kChooserSlide));
}

bool InitBoard::RemoveUI() {
  // The start button is still in reach while it slides away.
  if (GameAPP::theGameStatus != GameStatus::Selecting || lookingLawn || moving) return false;
  // Leaving Selecting first makes a second call return false, so the way back is scheduled once.
  GameAPP::theGameStatus = GameStatus::InInterlude;
  Start(MoveDirection(Hud().Bottom, -kChooserSlide));
  // The slide takes 0.2 seconds, so the chooser is out of view before LeftMoveCamera switches it
  // off.
  After(0.5f, [this] { LeftMoveCamera(); });
  ShadeBank();
  Hud().BackToMenu->SetActive(false);
  return true;
}

void InitBoard::LookLawn() {
  if (GameAPP::theGameStatus != GameStatus::Selecting || lookingLawn || moving) return;
  const auto camera = Camera::Main()->node;
  lookingLawn = true;
  Start(MoveDirection(Hud().Bottom, -kChooserSlide));
  // Noted before LookTheLawn moves the camera, as this is where Frame sends it back to.
  cameraPosition = camera->Position();
  Start(LookTheLawn({0, ViewY(*board)}, camera, 4));
}

Sequence InitBoard::LookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed) {
  moving = true;
  co_await Approach(target, obj, moveSpeed);
  moving = false;
  InGameText::Show("按下鼠标左键返回", 600, true);
}

Sequence InitBoard::DisLookTheLawn(Vec2 target, Ref<Node> obj, float moveSpeed) {
  co_await Approach(target, obj, moveSpeed);
  co_await MoveDirection(Hud().Bottom, kChooserSlide);
}

void InitBoard::PrepareLawn() {
  InGameUIMgr& hud = Hud();
  const BoardTag& tag = board->boardTag;
  // With a choice of cards ShowUI has already slid the bank in; sliding it here too would push it
  // 79 further down.
  if (!CheckIfOptionalCard()) {
    if (board->cardBank) {
      Start(MoveDirection(hud.SeedBank, -kBankSlide));
      AddCard();
    } else {
      hud.SeedBank->SetActive(false);
    }
    hud.BackToMenu->SetActive(false);
  }
  Start(DecreaseVolume());
  if (!tag.isBigMap) hud.node->SetParent(GameAPP::canvas, Keep::Local);

  const bool boss = tag.isBoss || tag.isBoss2;
  if (!boss && !tag.isEndless && !tag.isTowerDefence && !tag.isObsidianImp && !tag.disableMower) InitMower();
  if (board->fog) FogMgr::Instance->MoveFog();
  if (boss) {
    const auto robot = CreateZombie::SetZombie(0, ZombieType::ZombieBoss, 0);
    if (robot && tag.isBoss2) Lawnf::SetZombieHealth(robot, 5);
  }
  After(boss ? 3.5f : 0.5f, [this] { ReadySetPlant(); });
}

Sequence InitBoard::DecreaseVolume() {
  // Bounded, so that it cannot go on to silence the battle's music.
  for (float left = 1; left > 0 && GameAPP::music->volume > 0; left -= Clock::Delta()) {
    GameAPP::music->volume = std::max(GameAPP::music->volume - Clock::Delta(), 0.f);
    co_await NextFrame();
  }
}

void InitBoard::InitMower() {
  // Mowers are set up for the first round only; later rounds add none.
  if (board->theCurrentSurvivalRound > 1) return;
  CreateMower::SetMower(board->roadType);
  for (int row = 0; row < board->rowNum; ++row) Start(MoveMowers(board->mowerArray[row]));
}

Sequence InitBoard::MoveMowers(Ref<Node> mower) {
  constexpr float kPost = 4, kSpeed = 3;
  // The mower is tested again after each frame, as it may be gone by then. The min lands it
  // exactly on the post, which ends the loop.
  while (mower && mower->LocalPosition().x < kPost) {
    const Vec2 at = mower->LocalPosition();
    mower->SetLocalPosition({std::min(at.x + kSpeed * Clock::Delta(), kPost), at.y});
    co_await NextFrame();
  }
}

void InitBoard::ReadySetPlant() {
  GameAPP::PlaySound(Sound::ReadySetPlant);
  Place("Board/RSP/StartPlantPrefab", {.parent = node});
  if (board->boardTag.isBoss || board->boardTag.isBoss2) GameAPP::ChangeMusic(MusicType::Boss);
}

bool InitBoard::CheckIfOptionalCard() const { return board->cardSelectable; }

Sequence InitBoard::MoveDirection(Ref<Node> obj, float distance) {
  constexpr float kSeconds = 0.2f;
  // By steps rather than towards an end, so that two slides that overlap still add up.
  for (float done = 0; obj && done < 1;) {
    co_await NextFrame();
    // The last step is cut to what is left, so the steps add up to the whole distance at any frame
    // rate. A frame of 0.05 seconds moves a quarter, 19.75 of 79.
    const float step = std::min(Clock::Delta() / kSeconds, 1 - done);
    if (obj) SetAnchoredPosition(obj, AnchoredPosition(obj) + Vec2{0, distance * step});
    done += step;
  }
}

// Two parabolas that meet at 0.5: a quarter of the time gives 0.125 of the way, three quarters
// give 0.875.
float InitBoard::EaseInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

void InitBoard::ResetLayer(Ref<Node> obj, int baseLayer) {
  // Adds to the present order, so repeated calls pile up.
  for (const auto sprite : obj->GetAllInTree<SpriteRenderer>("Shadow")) sprite->sortingOrder += baseLayer;
}
