/*
 * Runs a belt that hands out plant cards: it scrolls the segments, moves each card up to its stop
 * and adds a new card at intervals. Created builds the level's pool through GetCardPool, which
 * also sets the interval as it goes. For each new card GetCardType picks the kind, either from the
 * stored `plants` on a belt of all kinds, or from a fixed opening followed by draws from a pool
 * that is built afresh. Nothing moves or counts unless the game is being played.
 */
#include "input/convey_belt.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/type_mgr.h"
#include "engine/ui/rect.h"
#include "input/card_ui.h"

namespace {

using enum PlantType;

constexpr int kMostCards = 13;
constexpr float kSegmentWidth = 500, kSegmentGone = -525;
constexpr float kFrontStop = -230, kCardSpacing = 40;
constexpr Vec2 kCardEntry{290, 0.3f};
constexpr int kQuickCards = 9;  // that open a belt of all kinds
constexpr float kQuickInterval = 2, kAllKindsInterval = 7.5f, kCustomInterval = 3, kDuelInterval = 15;
constexpr float kFlagConveyHeadStart = 7;

// Entries are tickets in the draw, so {LilyPad, 2} is picked twice as often as a plain Squash. The
// constructor is not explicit, which lets a bare kind stand in a pool for one entry.
struct Share {
  Share(PlantType kind, int entries = 1) : kind(kind), entries(entries) {}

  PlantType kind;
  int entries;
};

struct Pool {
  LevelType type;
  int level;
  // When empty, the belt keeps the interval it already has.
  std::optional<float> interval;
  List<Share> shares;
};

Pool Adventure(int level, std::optional<float> interval, List<Share> shares) {
  return {LevelType::Advanture, level, interval, shares};
}
Pool On(ChallengeLevel level, std::optional<float> interval, List<Share> shares) {
  return {LevelType::Challenge, static_cast<int>(level), interval, shares};
}
Pool On(ExploreLevel level, std::optional<float> interval, List<Share> shares) {
  return {LevelType::Explore, static_cast<int>(level), interval, shares};
}

const List<Pool> kPools = {
    Adventure(27, 3, {{LilyPad, 2}, Squash, {ThreePeater, 2}, TorchWood, Jalapeno, Caltrop, Tanglekelp, WallNut}),
    Adventure(36, {},
              {LilyPad, SeaShroom, {StarFruit, 2}, Cactus, {Plantern, 2}, Blower, Pumpkin, IceShroom, Magnetshroom}),
    Adventure(45, 3,
              {{Pot, 3}, {Cornpult, 2}, {Melonpult, 3}, {Cabbagepult, 2}, {Umbrellaleaf, 2}, IceShroom, Jalapeno}),
    On(ChallengeLevel::Squalour, 3, {{Squash, 3}, JalaSquash, SquashTorch, SnowGatling, IronPumpkin}),
    On(ChallengeLevel::HypnoNut, {},
       {{WallNut, 3},
        {ScaredyShroom, 3},
        {HypnoShroom, 3},
        {IceFumeShroom, 2},
        ThreeSpike,
        PotatoMine,
        Chomper,
        Squash,
        CornUmbrella,
        CherryBomb}),
    On(ChallengeLevel::Boss, {}, {{Pot, 2}, {Cornpult, 2}, {Melonpult, 2}, {Cabbagepult, 2}, IceShroom, Jalapeno}),
    On(ChallengeLevel::BungiBattle, 5, {CherryBomb, CherryChomper, SuperChomper, {Pumpkin, 2}, {Chomper, 3}, {Pot, 3}}),
    On(ChallengeLevel::GloveZombie, {},
       {HypnoMagnet, {LanternMagnet, 2}, UltimateTorch, HypnoQueen, HypnoEmperor, {LanternPumpkin, 2}, SunMagnet}),
    On(ExploreLevel::MorePotatoMine, 7.5f, {{Peashooter, 4}, {WallNut, 4}, PotatoMine, Jalapeno, CherryBomb}),
    On(ExploreLevel::BigChomper, 7.5f,
       {{MixBomb, 2}, {Chomper, 6}, SunChomper, CherryChomper, NutChomper, PotatoChomper, PeaChomper, SuperChomper}),
    On(ExploreLevel::HypnoBlover, 4, {Magnetshroom, SunMagnet, Blower, {HypnoShroom, 2}, IronPumpkin}),
    On(ExploreLevel::CherryJalapeno, 3, {CherryBomb, Jalapeno, ObsidianJalapeno, {CherryJalapeno, 2}}),
};

/// The cards that come first, in this order.
List<PlantType> Opening() {
  if (GameAPP::IsLevel(ChallengeLevel::GloveZombie)) {
    return {HypnoEmperor, HypnoQueen, UltimateTorch, SunMagnet, LanternMagnet, HypnoMagnet, LanternPumpkin};
  }
  if (GameAPP::IsLevel(ChallengeLevel::Boss)) {
    if (!Board::Instance->boss2) return {Cabbagepult, Cornpult, Melonpult, IceShroom, Jalapeno};
    return {GatlingPuff, GoldMagnet, GatlingPuff, GoldMelon, SuperUmbrella, Jalapeno, IceShroom};
  }
  if (GameAPP::IsLevel(ExploreLevel::BigChomper)) return {MixBomb};
  return {};
}

bool DealsAllKinds() {
  return GameAPP::IsLevel(ChallengeLevel::FlagConvey) ||
         (GameAPP::IsLevel(ChallengeLevel::CustomMap) && Board::Instance->boardTag.isSuperRandom);
}

int WeightAmongAll(PlantType kind) {
  const int number = static_cast<int>(kind);
  const bool ultimate = number >= GameAPP::ultimatePlantStartID && kind < PeaSunFlower;
  // The ultimate range is tested first, because its kinds would otherwise get 2 or 3 entries by
  // their number.
  if (ultimate || (kind == EndoFlameGirl && GameAPP::IsLevel(ChallengeLevel::FlagConvey))) return 1;
  return number < 100 ? 3 : 2;
}

List<PlantType> AllKinds() {
  List<PlantType> pool;
  for (int number = 0; number < GameAPP::plantPrefab.size(); ++number) {
    const auto kind = static_cast<PlantType>(number);
    // Numbers without a prefab are gaps in the table and must not reach the pool, since a card of
    // such a kind would have no plant.
    if (!GameAPP::plantPrefab[kind] || !ConveyBeltMgr::FlagConveyPlant(kind)) continue;
    pool.insert(pool.end(), WeightAmongAll(kind), kind);
  }
  return pool;
}

List<PlantType> BaseLandKinds() {
  List<PlantType> pool;
  for (int number = 0; number < GameAPP::基础卡数量; ++number) {
    if (const auto kind = static_cast<PlantType>(number); !TypeMgr::IsWaterPlant(kind)) pool.push_back(kind);
  }
  return pool;
}

}  // namespace

void ConveyBeltMgr::Created() {
  Instance = this;
  plants = GetCardPool();
}

void ConveyBeltMgr::Frame() {
  if (!GameAPP::InGame()) return;
  BeltUpdate();
  CardUpdate();
}

void ConveyBeltMgr::BeltUpdate() {
  for (const auto segment : belts) segment->node->Move({speed * Clock::Delta(), 0});
  const Ref<Rect> first = belts.First();
  // The front of the list is the leftmost segment, and only that one can have left the view.
  if (first->AnchoredPosition().x > kSegmentGone) return;
  belts.Remove(first);
  // With the first one taken out, the last in the list is the rightmost, and the segment goes 500
  // beyond it. Adding it at the end keeps the list in order from left to right. This needs at
  // least two segments, or there is none left to measure from.
  first->SetAnchoredPosition(belts[belts.size() - 1]->AnchoredPosition() + Vec2{kSegmentWidth, 0});
  first->node->SetSiblingIndex(0);
  belts.Add(first);
}

void ConveyBeltMgr::CardUpdate() {
  droppedCards.RemoveEmpty();
  // Cards are held in order of arrival, so the first stops at -230, the second at -190 and the
  // thirteenth at 250, still short of the entry at 290. When a card is taken, RemoveEmpty closes
  // the gap and those behind it move up.
  float stop = kFrontStop;
  for (const auto card : droppedCards) {
    if (AnchoredPosition(card->node).x >= stop) card->node->Move({speed * Clock::Delta(), 0});
    stop += kCardSpacing;
  }
  // The timer lives in NewCardUpdate, so it stands still while the belt is full and goes on from
  // there once a card is gone.
  if (droppedCards.size() < kMostCards) NewCardUpdate();
}

void ConveyBeltMgr::NewCardUpdate() {
  time += Clock::Delta();
  if (time <= interval) return;
  time = 0;
  const auto card = GameAPP::itemPrefab[ItemType::BeltCard].Copy({.parent = cardParents->node})->Get<DroppedCard>();
  SetAnchoredPosition(card->node, kCardEntry);
  card->movingWay = CardMove::OnBelt;
  // Already on the belt, the new card takes part in its own draw with the kind it was made with.
  droppedCards.Add(card);
  card->thePlantType = GetCardType();
  card->onCardBank = true;
}

PlantType ConveyBeltMgr::GetCardType() {
  ++cardCount;
  if (DealsAllKinds()) {
    // The interval set here is the wait for the next card. The ninth card still sets 2, so the
    // tenth comes quickly too, and the wait of 7.5 begins after that one.
    interval = cardCount <= kQuickCards ? kQuickInterval : kAllKindsInterval;
    return plants.empty() ? Peashooter : Random::Pick(plants);
  }
  // Building the pool again also sets the interval again for levels that name one.
  const List<PlantType> pool = GetCardPool();
  if (pool.empty()) return Peashooter;
  const List<PlantType> opening = Opening();
  if (cardCount > opening.size()) return Draw(pool);
  // The seventh and last opening card sets this wait. The level's row names no interval, so
  // GetCardPool leaves the 15 alone and it holds for the later cards too.
  if (cardCount == opening.size() && GameAPP::IsLevel(ChallengeLevel::GloveZombie)) interval = kDuelInterval;
  return opening[cardCount - 1];
}

// The more cards of a kind ride the belt, the likelier it is to be passed over.
PlantType ConveyBeltMgr::Draw(List<PlantType> pool) const {
  for (;;) {
    const PlantType kind = Random::Pick(pool);
    // A kind that is not on the belt has a count of 0 and always passes. Enough cards of one kind
    // make it fail every roll.
    if (Random::Int(0, 2) >= GetCardCount(kind)) return kind;
    // All entries of the refused kind go, so each round shrinks the pool and the loop must end. If
    // every kind is refused, the last one is dealt anyway. The pool is a copy, and the caller has
    // made sure that it is not empty.
    std::erase(pool, kind);
    if (pool.empty()) return kind;
  }
}

List<PlantType> ConveyBeltMgr::GetCardPool() {
  if (DealsAllKinds()) {
    interval = kAllKindsInterval;
    // The timer starts at 7 against an interval of 7.5, so the first card comes after about half a
    // second.
    if (GameAPP::IsLevel(ChallengeLevel::FlagConvey)) time = kFlagConveyHeadStart;
    return AllKinds();
  }
  // Custom maps with isSuperRandom have already been handled above, so this serves the others.
  if (GameAPP::IsLevel(ChallengeLevel::CustomMap)) {
    interval = kCustomInterval;
    return BaseLandKinds();
  }
  List<PlantType> kinds;
  for (const Pool& pool : kPools) {
    if (!GameAPP::IsLevel(pool.type, pool.level)) continue;
    interval = pool.interval.value_or(interval);
    // Each kind goes in once per entry, which gives Random::Pick its weights. Should several rows
    // match the level, their kinds add up and the last named interval counts. With no matching row
    // the list is empty, and GetCardType falls back to Peashooter.
    for (const auto [kind, entries] : pool.shares) kinds.insert(kinds.end(), entries, kind);
  }
  return kinds;
}

int ConveyBeltMgr::GetCardCount(PlantType theSeedType) const {
  return droppedCards.Where([&](Ref<DroppedCard> card) { return card->thePlantType == theSeedType; }).size();
}

// AllKinds asks this for each kind that has a prefab, so a kind refused here does not appear on a
// belt of all kinds. The pools written out by level do not ask, and may deal a LilyPad.
bool ConveyBeltMgr::FlagConveyPlant(PlantType theSeedType) {
  return !TypeMgr::IsWaterPlant(theSeedType) && !TypeMgr::FlyingPlants(theSeedType) &&
         !OneOf(theSeedType, SunFlower, MixBomb, Imitater, PresentZombie, CustomPeashooter, TallNut, SunShroom,
                TwinFlower, SpikeRock, GloomShroom, CacstusStar, CobCannon, BigPumpkin);
}

COMPONENT(ConveyBeltMgr, Component, FIELD(belts), FIELD(cardParents));
