// Playing as the zombies: the interface, the zombie cards, and the brains that they are after.

#include "modes/ize_mgr.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/layers.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/create_particle.h"
#include "board/lawnf.h"
#include "engine/platform/input.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "input/mouse.h"
#include "modes/ize_brains.h"
#include "modes/ize_card.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

// Level 27 is the last one that LevelName has a name for, and the one whose cards come from the
// player's saved layout. kMostDrop caps the drop count both when it is typed in and when it is
// loaded.
constexpr int kSandbox = 1, kPlayersOwn = 27, kMostDrop = 64;
constexpr float kSlideSeconds = 0.1f, kBrainBehindColumn = 0.95f;

/// Time stands still while a library is open.
void ShowLibrary(Ref<Node> library, bool shown) {
  library->SetActive(shown);
  GameAPP::theGameStatus = shown ? GameStatus::Selecting : GameStatus::InGame;
  GameAPP::SetCanvasLayer(shown ? Name("UI") : Name("Default"));
  // Closing brings back the speed in GameAPP::gameSpeed, not plain 1, so a changed game speed
  // survives a visit to the library.
  Clock::SetScale(shown ? 0 : GameAPP::gameSpeed);
  CursorChange::SetDefaultCursor();
}

/// The kind's own figure, baked flat for its card, or a plain puppet's head.
Sprite FaceOf(int kind) {
  const Template face = Template::Find(fmt::format("UI/InGameMenu/IZE/Faces/Z{}", kind));
  const Sprite picture = face ? face.Picture() : Sprite();
  return picture ? picture : Sprite::Find("kit#z-head");
}

void ShowFace(Ref<Image> picture, Sprite face) {
  constexpr float kBox = 400, kScale = 0.18f;
  picture->sprite = face;
  const Vec2 size = face ? face.NativeSize() : Vec2{};
  const float longer = std::max(size.x, size.y);
  // The longer side becomes 400 and the other keeps its proportion: a face of 200 by 100 is sized
  // 400 by 200 and, after the scale of 0.18, shows as 72 by 36. A missing face gets a size of
  // zero, which also avoids dividing by zero.
  picture->GetRect()->SetSize(longer > 0 ? size * (kBox / longer) : Vec2{});
  picture->node->SetScale(kScale);
}

}  // namespace

// ---- The interface ----

void IZEMgr::Created() {
  Instance = this;
  // IZECard::Created asks IsAllowed, which on level 27 looks into customCards, so this list has to
  // be filled before the cards are created.
  if (const auto saved = GetCustomIZData()) customCards = saved->zombietTypes;
}

void IZEMgr::FirstFrame() {
  const std::string_view name = GameAPP::theBoardType == LevelType::IZ ? LevelName(GameAPP::theBoardLevel) : "我是僵尸";
  const Ref<Node> label = node->Child(0);
  label->Get<Text>()->SetText(name);
  label->Child(0)->Get<Text>()->SetText(name);
  if (setSun && Board::Instance) setSun->SetText(std::to_string(Board::Instance->theSun));
  if (setDropSunCount && Board::Instance) setDropSunCount->SetText(std::to_string(Board::Instance->izDropCount));
}

void IZEMgr::Destroyed() {
  // Another manager may have put itself into Instance before this one goes, as can happen around
  // BrainMgr::Restart; its entry must then stay.
  if (Instance == this) Instance = nullptr;
}

void IZEMgr::Frame() {
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  if (sun) sun->SetText(std::to_string(board->theSun));
  const bool escape = Input::KeyDown(Key::Escape);
  // Escape and Space both pause a running game and both resume a paused one. Each branch returns,
  // so one key press can't pause and resume in the same frame. With a library open, neither status
  // matches, and only Escape goes on to close it.
  if (escape || Input::KeyDown(Key::Space)) {
    if (GameAPP::theGameStatus == GameStatus::InGame) return PauseGame();
    if (GameAPP::theGameStatus == GameStatus::Pause) {
      if (const Ref<Node> menu = GameAPP::canvas->Find("PauseMenuFHD")) return UIMgr::BackToGame(menu);
    }
  }
  if (escape && GameAPP::theGameStatus == GameStatus::Selecting) {
    if (zombieLibary && zombieLibary->IsActiveSelf()) return CloseLibrary(zombieLibary);
    if (plantLibrary && plantLibrary->IsActiveSelf()) return CloseLibrary(plantLibrary);
  }
}

void IZEMgr::CloseLibrary(Ref<Node> library) {
  // The check matters because ShowLibrary also sets the game's status and time: without it,
  // closing a library that is already hidden would set a paused game running.
  if (library && library->IsActiveSelf()) ShowLibrary(library, false);
}

void IZEMgr::ToggleLibrary(Ref<Node> library, Ref<Node> other) {
  // With the other library open the call is ignored, so the two never show together through this
  // method.
  if (!library || (other && other->IsActiveSelf())) return;
  if (library->IsActiveSelf()) return CloseLibrary(library);
  ShowLibrary(library, true);
}

void IZEMgr::PauseGame() {
  UIMgr::EnterPauseMenu();
  GameAPP::PauseMusic();
  GameAPP::SetCanvasLayer("UI");
}

bool IZEMgr::AddCardToBank(Ref<CardUI> card) {
  if (!card) return false;
  // Only the first 14 of the 16 slots are filled. Removal closes the gap it leaves, so the first
  // empty slot is also the one after the last card.
  for (int slot = 0; slot < kUsedSlots; ++slot) {
    if (cardOnBank[slot]) continue;
    cardOnBank[slot] = card;
    ParentToSlot(card, slot);
    return true;
  }
  return false;
}

void IZEMgr::RemoveCardFromBank(Ref<CardUI> card) {
  const auto found = std::ranges::find(cardOnBank, card);
  // The test for a null card is needed beside the search, because a null would match the first
  // empty slot.
  if (!card || found == cardOnBank.end()) return;
  const int slot = static_cast<int>(found - cardOnBank.begin());
  if (const Ref<Node> home = card->parent) {
    PutUnder(card, home);
    // In a holder of three children, an extra card is put back at index 1, behind the child that
    // is moved to index 2, so the order of drawing stays as it should for such holders.
    if (card->isExtra && home->ChildCount() == 3) {
      home->Child(1)->SetSiblingIndex(2);
      card->node->SetSiblingIndex(1);
    }
    Start(Slide(card));
  }
  // Each later card moves down by one: with slots 0 to 4 filled, removing slot 2 brings 3 to 2 and
  // 4 to 3. ParentToSlot renumbers each moved card and slides it to its new place.
  for (int later = slot; later + 1 < kBankSlots; ++later) {
    cardOnBank[later] = cardOnBank[later + 1];
    if (cardOnBank[later]) ParentToSlot(cardOnBank[later], later);
  }
  // The loop never writes an empty value into the last slot, so it is cleared here; otherwise a
  // card there would be listed twice.
  cardOnBank[kBankSlots - 1] = nullptr;
}

void IZEMgr::ParentToSlot(Ref<CardUI> card, int slot) {
  card->theNumberInCardSort = slot;
  // A slot without an anchor still gets its number and its entry in the bank, but the card's node
  // stays under its old parent.
  if (slot < seed.size() && seed[slot]) PutUnder(card, seed[slot]);
  Start(Slide(card));
}

void IZEMgr::PutUnder(Ref<CardUI> card, Ref<Node> place) {
  // It takes on the size of its new place, the bank's well or the library's larger one, and slides from where it was.
  const Vec2 from = card->node->Position();
  card->node->SetParent(place, Keep::Local);
  card->node->SetPosition(from);
}

Sequence IZEMgr::Slide(Ref<CardUI> card) {
  const Vec2 from = AnchoredPosition(card->node);
  // The time is unscaled because an open library sets the clock's scale to 0; scaled time would
  // not advance and the card would never arrive. After 0.05 of the 0.1 seconds, half of the
  // distance is left.
  for (float time = 0; time < kSlideSeconds; time += Clock::UnscaledDelta()) {
    // The card can be destroyed between two frames, so it is checked after every wait.
    if (!card) co_return;
    SetAnchoredPosition(card->node, from * (1 - time / kSlideSeconds));
    co_await NextFrame();
  }
  // The last step of the loop can stop just short of the end, so the card is put exactly on its
  // anchor.
  if (card) SetAnchoredPosition(card->node, {});
}

void IZEMgr::SetSun() {
  if (!setSun || !Board::Instance) return;
  const auto value = setSun->WholeNumber();
  if (!value) return setSun->SetText("0");
  // A negative entry counts as 0, and the field is rewritten only when the number was changed.
  const int sun = std::max(*value, 0);
  if (sun != *value) setSun->SetText("0");
  Board::Instance->theSun = sun;
}

void IZEMgr::SetDropSun() {
  if (!setDropSunCount || !Board::Instance) return;
  const auto value = setDropSunCount->WholeNumber();
  if (!value) return setDropSunCount->SetText("0");
  // An entry of 100 becomes 64 and one of -3 becomes 0, both on the board and in the field.
  const int drop = std::clamp(*value, 0, kMostDrop);
  if (drop != *value) setDropSunCount->SetText(std::to_string(drop));
  Board::Instance->izDropCount = drop;
}

std::string_view IZEMgr::LevelName(int level) {
  static constexpr std::string_view kNames[] = {
      "我是僵尸！", "我也是僵尸！",   "你能吃了它吗！", "雷区！",     "完全傻了！", "决战白天！",   "卑鄙的低矮植物！",
      "QQ弹弹！",   "当代女大学生！", "胆小菇前传！",   "冰冻关卡！", "决战黑夜！", "初见泳池！",   "三三得九！",
      "嗯？",       "尸愁之路！",     "严肃火炬！",     "决战泳池！", "你是僵尸！", "你也是僵尸！", "看星星！",
      "万磁王！",   "十面埋伏！",     "马奇诺防线！",   "攻守兼备！", "势不可挡！", "自定义！"};
  // Levels count from 1, so 1 to 27 map to entries 0 to 26; any other level gets the general name.
  if (level < 1 || level > static_cast<int>(std::size(kNames))) return "挑战模式";
  return kNames[level - 1];
}

std::optional<IZData> IZEMgr::GetCustomIZData() {
  auto data = SaveInfo::GetCustomIZData();
  if (!data) return data;
  // The range is tested before the table of prefabs is indexed, since a saved number may lie
  // outside it. Kinds without a prefab are dropped, so the cards and customCards name only zombies
  // that can be made.
  std::erase_if(data->zombietTypes,
                [](ZombieType kind) { return !GameAPP::zombiePrefab.InRange(kind) || !GameAPP::zombiePrefab[kind]; });
  data->theSun = std::max(data->theSun, 0);
  data->dropSunPerPlant = std::clamp(data->dropSunPerPlant, 0, kMostDrop);
  return data;
}

COMPONENT(IZEMgr, Component, FIELD(sun), FIELD(seed), FIELD(shovel), FIELD(glove), FIELD(setSun),
          FIELD(setDropSunCount), FIELD(plantLibrary), FIELD(zombieLibary), EVENT(SetSun), EVENT(SetDropSun));

// ---- The zombie card ----

bool IZECard::IsAllowed(ZombieType kind, int level) {
  using enum ZombieType;
  static const std::vector<ZombieType> kLawn = {NormalZombie,   ConeZombie,        PolevaulterZombie,    BucketZombie,
                                                FootballZombie, CherryPaperZombie, TallNutFootballZombie};
  // The pool's kinds are the lawn's and four more, so a change to kLawn reaches levels 13 to 18 as
  // well.
  static const std::vector<ZombieType> kPool = [] {
    auto kinds = kLawn;
    kinds.insert(kinds.end(), {SubmarineZombie, DriverZombie, SnorkleZombie, Dolphinrider});
    return kinds;
  }();
  static const std::vector<ZombieType> kFog = {
      NormalZombie,  ConeZombie,  PolevaulterZombie, BucketZombie, FootballZombie,   SnorkleZombie,    Dolphinrider,
      BalloonZombie, KirovZombie, SnowDolphinrider,  MinerZombie,  IronBallonZombie, IronBallonZombie2};
  static const std::vector<ZombieType> kRoof = {NormalZombie, PolevaulterZombie, MinerZombie,
                                                LadderZombie, Gargantuar,        CherryCatapultZombie};
  static const std::vector<ZombieType> kRoof2 = {NormalZombie, PolevaulterZombie, SuperPogoZombie, IronGargantuar,
                                                 MachineNutZombie};
  const auto among = [kind](const std::vector<ZombieType>& kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
  };
  // The sandbox and levels above 27 offer every kind. The tests below run in rising order, which
  // leaves level 27 for the last line; there nothing is allowed while no manager exists. A level
  // below 1 falls under the lawn's list.
  if (level == kSandbox || level > kPlayersOwn) return true;
  if (level <= 12) return among(kLawn);
  if (level <= 18) return among(kPool);
  if (level <= 24) return among(kFog);
  if (level == 25) return among(kRoof);
  if (level == 26) return among(kRoof2);
  return IZEMgr::Instance && IZEMgr::Instance->customCards.Contains(kind);
}

void IZECard::Created() {
  CD = fullCD = 0;
  // The kind must be set before the check at the end of this method, which decides by it whether
  // the card stays.
  theZombieType = static_cast<ZombieType>(theSeedType);
  isZombie = true;
  text = node->Child(kPrice)->Get<Text>();
  // The picture is the kind's own figure, baked flat for its card.
  const Sprite face = FaceOf(theSeedType);
  ShowFace(node->Child(kPicture)->Get<Image>(), face);
  // The holder's backing shows the same face and price. It stays in the library when the card
  // itself moves to the bank, since only the card's node is given a new parent.
  if (const Ref<Node> back = node->Parent() ? node->Parent()->Find("PacketBg") : nullptr) {
    ShowFace(back->Child(kPicture)->Get<Image>(), face);
    textBg = back->Child(kPrice)->Get<Text>();
    textBg->SetText(std::to_string(theSeedCost));
  }
  const bool exists = GameAPP::zombiePrefab.InRange(theZombieType) && GameAPP::zombiePrefab[theZombieType];
  // A library may hold a card for every kind; those that have no prefab or that the level does not
  // offer remove themselves here.
  if (!exists || !IsAllowed(theZombieType, GameAPP::theBoardLevel)) Die();
}

// Destroying the holder takes the backing along with the card. A card without a holder destroys
// only its own node.
void IZECard::Die() { Destroy(parent ? parent : Ref<Node>(node)); }

void IZECard::FirstFrame() {
  slider = node->Child(kCooldown)->Get<Slider>();
  if (text) text->SetText(std::to_string(theSeedCost));
}

void IZECard::Frame() {
  const Ref<Board> board = Board::Instance;
  ShowShade(!board || board->theSun < theSeedCost || isPickUp);
  // This is the exact opposite of the condition for the shade, so a change to one must be made to
  // the other. Both are worked out each frame because the sun and isPickUp change during play.
  isAvailable = board && board->theSun >= theSeedCost && !isPickUp;
}

COMPONENT(IZECard, CardUI);

// ---- The brains ----

void IZEBrains::Created() { node->SetLayer(Layer("Plant")); }

void IZEBrains::FirstFrame() {
  board = Board::Instance;
  // The manager is looked for on the parent node only. Without it brainMgr stays null, and the
  // brain is later destroyed without counting its row as lost.
  if (node->Parent()) brainMgr = node->Parent()->Get<BrainMgr>();
}

void IZEBrains::FlashOnce() { Start(Flash()); }

Sequence IZEBrains::Flash() {
  const auto pictures = node->GetAllInTree<SpriteRenderer>();
  const auto light = [&](float brightness) {
    for (const auto picture : pictures) {
      if (picture) picture->material.brightness = brightness;
    }
  };
  // The brightness goes 1, 2, 3 and then from 4 down to 1 in quarters: 3 steps up and 13 down, 16
  // physics steps in all. A quarter is exact in floating point, so the last value set is exactly
  // 1, the normal brightness.
  for (float brightness = 1; brightness < 4; ++brightness) {
    light(brightness);
    co_await NextPhysicsStep();
  }
  for (float brightness = 4; brightness >= 1; brightness -= 0.25f) {
    light(brightness);
    co_await NextPhysicsStep();
  }
}

void IZEBrains::Frame() {
  if (theHealth > 0 || eaten_) return;
  // Set first, so that the row is counted once even if another frame runs before the node is gone.
  eaten_ = true;
  // Only a started sandbox match handles rows one by one. Elsewhere the brain just goes, and
  // BrainMgr notices that none is left.
  if (board && board->isEveStarted && brainMgr) Eaten();
  Destroy(node);
}

void IZEBrains::Eaten() {
  if (theRow >= 0 && theRow < board->disAllowSetZombie.size()) board->disAllowSetZombie[theRow] = true;
  // On five rows the first three lost brains each clear their row and raise the count to 3; the
  // fourth finds 3 < 3 false and ends the match with one row left.
  if (brainMgr->loseRoadNum < board->rowNum - 2) {
    ++brainMgr->loseRoadNum;
    return ClearRow();
  }
  EndMatch();
}

void IZEBrains::ClearRow() {
  const auto zombies = board->zombieArray;
  // Going from the end keeps the slots still to be visited in place if a death takes its entry out
  // of the array.
  for (int slot = zombies.size() - 1; slot >= 0; --slot) {
    const Ref<Zombie> zombie = zombies[slot];
    if (zombie && zombie->theZombieRow == theRow && !zombie->IsDoomed()) zombie->Die(ZombieDeath::Mown);
  }
  const auto plants = board->plantArray;
  for (int slot = plants.size() - 1; slot >= 0; --slot) {
    const Ref<Plant> plant = plants[slot];
    if (!plant || plant->thePlantRow != theRow || plant->IsDoomed()) continue;
    CreateParticle::SetParticle(Particle::RandomCloud, plant->Ground() + Vec2{0, 0.5f}, theRow);
    plant->Die();
  }
}

void IZEBrains::EndMatch() {
  // Eaten has already marked each lost row, so the unmarked row is the winner: with rows 0, 1, 3
  // and 4 lost, winRoad becomes 2. It is then marked as well, so that no row takes zombies any
  // more.
  for (int row = 0; row < std::min<int>(board->rowNum, board->disAllowSetZombie.size()); ++row) {
    if (board->disAllowSetZombie[row]) continue;
    brainMgr->winRoad = row;
    board->disAllowSetZombie[row] = true;
  }
  const auto zombies = board->zombieArray;
  for (int slot = zombies.size() - 1; slot >= 0; --slot) {
    const Ref<Zombie> zombie = zombies[slot];
    if (!zombie || zombie->IsDoomed()) continue;
    CreateParticle::SetParticle(Particle::RandomCloud, zombie->Ground() + Vec2{0, 1}, zombie->theZombieRow);
    zombie->Die(ZombieDeath::Removed);
  }
  // This brings the count to one less than the number of rows, the value that BrainMgr::Frame
  // waits for.
  ++brainMgr->loseRoadNum;
}

COMPONENT(IZEBrains, Component, FIELD(theRow));

void BrainMgr::FirstFrame() {
  board = Board::Instance;
  if (!board) return;
  // A map has a brain for each row that it may have; a lawn of fewer rows needs fewer.
  for (const Ref<Node> brain : brains) {
    const auto part = brain ? brain->Get<IZEBrains>() : nullptr;
    if (!part) continue;
    if (part->theRow >= board->rowNum) {
      Destroy(brain);
      continue;
    }
    const Vec2 firstCell = Mouse::CellGround(0, part->theRow);
    // The place is measured from the cell of column 0, so the brain follows the lawn's own layout
    // for its row, 0.95 to the left of that cell.
    brain->SetPosition({firstCell.x - kBrainBehindColumn, firstCell.y});
    const auto group = brain->GetOrAdd<SortingGroup>();
    group->sortingLayer = RowLayer(Row::Plant, part->theRow);
    group->sortingOrder = 0;
  }
}

void BrainMgr::Frame() {
  if (!board || restarting_) return;
  if (board->rowNum == loseRoadNum + 1 && board->isAutoEve) {
    // The flag stops later frames from starting a second wait, and also from reaching the check
    // for remaining brains below.
    restarting_ = true;
    loseRoadNum = 0;
    // The manager is passed as a parameter and not captured: a parameter is kept in the
    // coroutine's own frame, while a capture would go with the lambda object. The manager may be
    // gone after three seconds, so it is checked again.
    board->Start([](Ref<BrainMgr> self) -> Sequence {
      co_await Wait(3);
      if (self) self->Restart();
    }(this));
    return;
  }
  // Brains that are already doomed count as gone, even while their nodes are still in the list.
  if (brains.Where([](Ref<Node> brain) { return brain && !brain->IsDoomed(); }).size() > 0) return;
  // A started sandbox match has no award; the manager just removes itself.
  if (!board->isEveStarted) Victory();
  Destroy(node);
}

void BrainMgr::Victory() { Lawnf::SetAward(node->Position() + Vec2{0, 1}, false); }

void BrainMgr::Restart() {
  GameAPP::canvasUp->DestroyChildren();
  if (IZEMgr::Instance) Destroy(IZEMgr::Instance->node);
  // GameAPP::board is emptied before the old board is destroyed, so nothing can reach the old one
  // through it while EVEAuto builds the next match.
  Destroy(std::exchange(GameAPP::board, nullptr));
  UIMgr::EVEAuto(winRoad);
}

COMPONENT(BrainMgr, Component, FIELD(brains));
