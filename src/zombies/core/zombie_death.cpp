// The two ways off the enemy's side, charm and death, with their drops and the check for a win.

#include "app/zombie_data.h"
#include "engine/render/camera.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "zombies/core/zombie_kit.h"

namespace {

// A float, so the division in Die keeps its fraction: a full health of 6000 comes to 0.5.
constexpr float kHealthPerPoint = 12000;
constexpr int kGardenPlantOdds = 100;
constexpr int kLeaderPoints = 1250;
constexpr float kAwardShare = 0.6f;  // of the view: the trophy falls within it

/// What holds from a count upwards. A table lists them rising.
template <class T>
struct Band {
  int from;
  T value;
};

// Walks down from the last band to the first one that starts at or below the count. Band 0 is
// never tested, so a count below its start still gets its value. With kWheatOdds and 22 plants,
// the bands at 35, 30 and 25 are passed over and the one at 20 gives 3.
template <class T, size_t N>
const T& BandOf(const Band<T> (&bands)[N], int64_t count) {
  size_t i = N - 1;
  while (i > 0 && count < bands[i].from) --i;
  return bands[i].value;
}

// One in how many deaths, by the number of plants or of unlocked cards.
constexpr Band<int> kWheatOdds[]{{0, 1}, {15, 2}, {20, 3}, {25, 4}, {30, 5}, {35, 10}};
// Indexed by unlocked cards, whereas kRandomCardOdds is indexed by plants on the board; DropCard
// picks the table and the matching count together.
constexpr Band<int> kCardOdds[]{{0, 1}, {5, 2}, {10, 4}, {15, 8}, {20, 16}, {25, 32}, {30, 64}};
constexpr Band<int> kRandomCardOdds[]{{0, 1}, {10, 4}, {20, 9}, {30, 49}};

// The tables fill this by position, so {1, 0, 1} means one big and one small sun. Reordering the
// fields would change each table entry.
struct Suns {
  int big = 0, normal = 0, small = 0;
};

// By the health of body and armour together.
constexpr Band<Suns> kTowerSuns[]{{0, {0, 0, 1}},    {1000, {0, 1, 0}}, {1500, {0, 1, 1}}, {2000, {0, 2, 0}},
                                  {2500, {1, 0, 1}}, {3000, {1, 1, 0}}, {4500, {2, 0, 0}}};
constexpr Band<Suns> kShootingSuns[]{
    {0, {0, 0, 1}}, {1000, {0, 1, 0}}, {2000, {0, 1, 1}}, {4000, {1, 0, 0}}, {20000, {2, 0, 0}}};

void Scatter(Vec2 position, ItemType item, int count, bool freeSet = false) {
  for (int i = 0; i < count; ++i) CreateItem::SetCoin(0, 0, item, {.pos = position, .freeSet = freeSet});
}

void DropSuns(Vec2 ground, Suns suns, bool freeSet) {
  const Vec2 position = ground + Vec2{0, 0.5f};
  Scatter(position, ItemType::BigSun, suns.big, freeSet);
  Scatter(position, ItemType::NormalSun, suns.normal, freeSet);
  Scatter(position, ItemType::SmallSun, suns.small, freeSet);
}

// Widens to 64 bits before adding, so three large int values cannot overflow. It sums the
// maximums, so damage already taken does not lower the result, but BeSmall halving those maximums
// does.
int64_t FullHealthOf(const Zombie& zombie) {
  return int64_t{zombie.theMaxHealth} + zombie.theFirstArmorMaxHealth + zombie.theSecondArmorMaxHealth;
}

/// The kind that a dropped card shows in place of one that could not be planted by itself.
PlantType PlantableFormOf(PlantType kind) {
  using enum PlantType;
  switch (kind) {
    case PresentZombie: return Present;
    case CustomPeashooter: return Peashooter;
    case TallNut: return WallNut;
    case SpikeRock: return Caltrop;
    case CattailPlant: return LilyPad;
    case GloomShroom: return FumeShroom;
    case CobCannon: return Cornpult;
    default: return kind;
  }
}

// Without anyKind only the first numbers, the basic cards, are considered; with it, all slots are,
// and those without a prefab are skipped. Water plants are left out both ways. The list can be
// empty, which DropCard checks before picking.
List<PlantType> LandCards(bool anyKind) {
  List<PlantType> kinds;
  for (int number = 0; number < (anyKind ? kPlantTypeSlots : GameAPP::基础卡数量); ++number) {
    const PlantType kind{number};
    if ((!anyKind || GameAPP::plantPrefab[kind]) && !TypeMgr::IsWaterPlant(kind)) kinds.push_back(kind);
  }
  return kinds;
}

// Runs once per enemy, either when it is charmed or when it dies uncharmed. TryDropAward reads
// this count, so it must be lowered before DropItem is called.
void CountOff(Board& board) {
  board.enermyCount = std::max(board.enermyCount - 1, 0);
  ++board.killZombieCount;
}

}  // namespace

// Counts as a defeat: the zombie is taken off the enemy count and leaves its drops now. The flag
// isMindControlled then keeps Die from counting it or dropping items a second time. The int
// argument is ignored.
void Zombie::SetMindControl(int) {
  if (isMindControlled || IsDying()) return;
  SetLayerMask();
  // Cleared before SetColor below, which would otherwise keep the Jalaed tint over the charmed
  // one.
  isJalaed = false;
  CountOff(*board);
  DropItem();
  GameAPP::PlaySound(Sound::Floop);
  GameAPP::PlaySound(Sound::MindControlled);
  Emit(Particle::MindControl, {0, 1.5f});
  isMindControlled = true;
  Face(Towards::Right);
  SetColor(isDoom ? ZombieColor::Doom : ZombieColor::MindConrolled);
  theAttackTarget = nullptr;
  SetAttacking(false);
}

void Zombie::SetLayerMask() {
  node->SetLayer(LayerMaskMgr::MindControlledZombieLayer);
  if (rb) rb->excludedLayers = LayerMaskMgr::hypnoZombieExclude;
}

// The first call does the work. A later call with the same reason is ignored, while one with a
// different reason removes the node at once, cutting short a death animation that is still
// playing.
void Zombie::Die(ZombieDeath reason) {
  if (IsDying()) {
    if (reason != dieReason) Destroy(node);
    return;
  }
  dieReason = reason;
  // A Garliced call still pending reads this status and returns before it changes the row.
  theStatus = ZombieStatus::Dying;
  if (!isMindControlled) CountOff(*board);
  // Clearing the flag as it is read lets the doom go off once. The reason becomes Removed so that
  // the node goes straight away, without the death animation; dieReason keeps the reason passed
  // in.
  if (std::exchange(isDoom, false)) {
    board->SetDoom(Mouse::GetColumnFromX(Ground().x), theZombieRow, {.setPit = doomWithPit});
    reason = ZombieDeath::Removed;
  }
  if (Mouse::Instance && Mouse::Instance->theZombieOnGlove == this) {
    Destroy(Mouse::Instance->theItemOnMouse);
    Mouse::Instance->ClearItemOnMouse(false);
  }
  EndEffects();
  DieEvent(reason);
  // Charmed zombies add points here too, since this stands outside the isMindControlled checks.
  board->thePoints += FullHealthOf(*this) / kHealthPerPoint;
  DestroyLabels();
  LeaveChain();
  if (isJalaed) JalaedExplode();
  if (!isMindControlled) {
    DropItem();
    // The roll comes last, so it is made only while the board still allows this prize, which drops
    // at most once while droppedGardenPlant stays set.
    if (!board->droppedGardenPlant && !board->isIZ && Random::OneIn(kGardenPlantOdds)) DropGardenPlant();
  }

  // Only this reason leaves the node in place, for the animation to play. Its collider is
  // destroyed so that the body takes part in no more contacts.
  if (reason == ZombieDeath::Normal) {
    Destroy(col);
    if (const auto picture = shadow->Get<SpriteRenderer>()) picture->SetEnabled(false);
    return anim->SetTrigger("GoDie");
  }
  if (reason == ZombieDeath::Mown) {
    GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3);
    Emit(Particle::RandomCloud, {0, 1});
  }
  Destroy(node);
}

void Zombie::PlayFallSound() { GameAPP::PlayOneOf(Sound::ZombieFalling, Sound::ZombieFalling2); }

// Removal waits 0.1 seconds, because destroying the node at once would leave FadeOut no time to
// run.
void Zombie::DestoryZombie() {
  Start(FadeOut());
  Destroy(node, 0.1f);
}

Sequence Zombie::FadeOut() {
  constexpr int kSteps = 5;
  flashTime = 0;
  SetBrightness(1);
  for (int left = kSteps - 1; left >= 0; --left) {
    co_await NextPhysicsStep();
    // The cast matters: integer division would give 0 on each pass and jump straight to 1. With
    // five steps the values are 0.2, 0.4, 0.6, 0.8 and 1.
    for (const auto part : spriteRenderers) part->material.transparency = 1 - static_cast<float>(left) / kSteps;
  }
}

// TryDropAward goes last, so the zombie's own drops are out before the level or round can end. If
// both sun branches apply, the tower one runs first and sets droppedSun, which shuts out the
// other.
void Zombie::DropItem() {
  const BoardTag& tag = board->boardTag;
  if (board->boardGame == BoardGame::WheatProtection) DropWheat();
  if (tag.isExchange) DropCard();
  if (awardLevel != AwardLevel::None) DropKilledAward();
  if (tag.isTowerDefence && !droppedSun) TowerDropSun();
  if ((tag.isSingle || tag.isShooting || tag.isHappyRandom) && !droppedSun) ShootingDropSun();
  TryDropAward();
}

void Zombie::DropFreeCard(PlantType kind) const { Lawnf::SetDroppedCard(Ground() + Vec2{-1, 1}, kind); }

void Zombie::DropWheat() {
  const int plants = board->theCurrentPlantCount;
  // Multiplies the odds from the table: 22 plants give 1 in 3 normally, but 1 in 30 with isDixMix.
  const int rarity = board->boardTag.isDixMix && plants > 10 ? 10 : 1;
  if (Random::OneIn(rarity * BandOf(kWheatOdds, plants))) DropFreeCard(PlantType::Wheat);
}

void Zombie::DropCard() {
  const bool anyKind = board->boardTag.isSuperRandom;
  // Without the UI the count is 0, which makes the drop certain when anyKind is false.
  const int cards = InGameUIMgr::Instance ? InGameUIMgr::Instance->avaliableCardCount : 0;
  if (!Random::OneIn(anyKind ? BandOf(kRandomCardOdds, board->theCurrentPlantCount) : BandOf(kCardOdds, cards))) return;
  const List<PlantType> kinds = LandCards(anyKind);
  if (!kinds.empty()) DropFreeCard(PlantableFormOf(Random::Pick(kinds)));
}

void Zombie::DropKilledAward() {
  GameAPP::PlaySound(Sound::Prize);
  CreateParticle::SetParticle(Particle::PrizeSplat, Ground(), 0, false);
  if (awardLevel == AwardLevel::Follower) {
    Scatter(Ground(), ItemType::NormalSun, 8);
    Scatter(Ground(), ItemType::GoldCoin, 20);
    Lawnf::SetDroppedCard(Ground(), PlantType::Present);
    return;
  }
  Scatter(Ground(), ItemType::BigSun, 50);
  Scatter(Ground(), ItemType::DiamondCoin, 30);
  InGameText::Show(fmt::format("成功击败领袖，获得{}积分", kLeaderPoints), 5, true);
  board->thePoints += kLeaderPoints;
}

// Looks up the health of the type instead of this zombie's own fields, so BeSmall does not reduce
// the suns. A total of 2700 gives one big and one small.
void Zombie::TowerDropSun() {
  droppedSun = true;
  const auto& data = ZombieData::Of(theZombieType);
  const int health = data.theMaxHealth + data.theFirstArmorMaxHealth + data.theSecondArmorMaxHealth;
  DropSuns(Ground(), BandOf(kTowerSuns, health), false);
}

void Zombie::ShootingDropSun() {
  droppedSun = true;
  Suns suns = BandOf(kShootingSuns, FullHealthOf(*this));
  // Added on top of the band: a full health of 4000 gives one big sun and, here, a small one as
  // well.
  if (board->boardTag.isHappyRandom) ++suns.small;
  DropSuns(Ground(), suns, true);
}

void Zombie::DropGardenPlant() {
  board->droppedGardenPlant = true;
  // Keeps the prize at least one unit inside the right and lower edges of the board.
  const Vec2 at{std::min(Ground().x, board->boardMaxX - 1), std::max(Ground().y + 1, board->boardMinY + 1)};
  if (const Template prize = GameAPP::itemPrefab[ItemType::SproutPotPrize])
    prize.Copy({.parent = board->node, .at = at});
}

// Returns true only for the call that ends the round or level. Outside survival, a vase level
// waits for the last pot; otherwise the last wave must have been reached. The enemy count must
// already include the zombie that triggered the call.
bool Zombie::TryDropAward() {
  if (board->isIZ || board->over || board->enermyCount > 0) return false;
  const bool survival = GameAPP::theBoardType == LevelType::Survival;
  const bool vases = !survival && board->boardTag.isScaryPot;
  if (vases ? Lawnf::GetScaryPotNum() > 0 : board->theWave < board->theMaxWave) return false;

  // Set before either branch, so while it stands further calls stop at the first test.
  board->over = true;
  if (survival && board->theCurrentSurvivalRound < board->theSurvivalMaxRound) {
    board->EnterNextRound();
  } else {
    DropAward();
  }
  return true;
}

// Clamps the spot above the zombie into the middle part of the camera's view, so one defeated at
// or beyond the edge still leaves its trophy on screen.
void Zombie::DropAward() {
  const Box view = Camera::Main()->ViewBox();
  const Box middle = Box::Around(view.Center(), view.Size() * kAwardShare);
  const Vec2 at = node->Position() + Vec2{0, 1};
  Place("Board/Award/TrophyPrefab",
        {.parent = board->node,
         .at = Vec2{std::clamp(at.x, middle.min.x, middle.max.x), std::clamp(at.y, middle.min.y, middle.max.y)}});
}
