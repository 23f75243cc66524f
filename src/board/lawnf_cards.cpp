// Cards, unlocks, prices and random kinds.

#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "input/card_ui.h"

namespace {

using enum PlantType;

// A kind's number tells its class: up to 199 base, from kFirstUltimate to 999 ultimate. All other
// numbers, also those between 199 and kFirstUltimate, count as fusion.
constexpr int kLastBaseKind = 199, kFirstUltimate = GameAPP::ultimatePlantStartID, kFirstFusion = 1000;

/// A level whose first win gives a plant. A kind may have several; one that has none is always there.
struct Unlock {
  PlantType kind;
  LevelType type;
  int level;
};
constexpr Unlock After(int adventureLevel, PlantType kind) { return {kind, LevelType::Advanture, adventureLevel}; }
constexpr Unlock After(ChallengeLevel level, PlantType kind) {
  return {kind, LevelType::Challenge, static_cast<int>(level)};
}

// clang-format off
constexpr Unlock kUnlocks[] = {
    After(1, CherryBomb), After(2, WallNut), After(4, PotatoMine), After(5, Chomper), After(6, Present),
    After(8, TallNut), After(9, SmallPuff), After(10, FumeShroom), After(11, HypnoShroom), After(13, ScaredyShroom),
    After(13, EndoFlame), After(14, IceShroom), After(15, DoomShroom), After(16, PresentZombie), After(17, GloomShroom),
    After(18, LilyPad), After(19, Squash), After(20, ThreePeater), After(21, Tanglekelp), After(22, Jalapeno),
    After(23, Caltrop), After(24, TorchWood), After(25, SpikeRock), After(27, SeaShroom), After(28, Plantern),
    After(29, Cactus), After(31, Blower), After(32, StarFruit), After(33, Pumpkin), After(34, Magnetshroom),
    After(35, CattailPlant), After(36, Cabbagepult), After(37, Pot), After(38, Cornpult), After(39, Garlic),
    After(40, Umbrellaleaf), After(41, Marigold), After(42, Melonpult), After(43, CobCannon), After(45, Shulkflower),
    After(45, ElectricOnion),
    After(ChallengeLevel::Shooting, SwordStar), After(ChallengeLevel::TowerDefense3, SniperPea),
    After(ChallengeLevel::Gargantuar, CattailGirl), After(ChallengeLevel::Squalour, Squalour),
    After(ChallengeLevel::ImitaterRandom, Imitater), After(ChallengeLevel::ImitaterRandom2, Imitater),
    After(ChallengeLevel::ScaryPot3, Hamburger), After(ChallengeLevel::BilliardBall, IceBean),
    {EndoFlameGirl, LevelType::Survival, static_cast<int>(SurvivalLevel::Travel)},
    {MixBomb, LevelType::Explore, static_cast<int>(ExploreLevel::BigGatling)},
    {Wheat, LevelType::IZ, 1},
};
// clang-format on

bool IsEarned(const Unlock& unlock) {
  // The level's number means something only together with its type, so each type has its own
  // record of wins. Some are read by index and others are searched, where an absent level counts
  // as not won.
  switch (unlock.type) {
    case LevelType::Advanture: return GameAPP::advLevelCompleted[unlock.level];
    case LevelType::Challenge: return GameAPP::clgLevelCompleted[unlock.level];
    case LevelType::IZ: return GameAPP::gameLevelCompleted[unlock.level];
    case LevelType::Survival: return GameAPP::survivalLevelCompleted[unlock.level];
    case LevelType::Explore: return GameAPP::exploreLevelCompleted.contains(unlock.level);
    case LevelType::TravelAdvanture: return GameAPP::travelLevelCompleted.contains(unlock.level);
  }
  return false;
}

// A level in neither list gets 10 seconds, apart from HappyRandom with 30.
float ChallengeGloveCD(ChallengeLevel level) {
  using L = ChallengeLevel;
  if (OneOf(level, L::Column, L::Shooting, L::FlagShooting, L::WheatProtection, L::Squalour, L::Shooting2,
            L::FlagShooting2, L::Loon, L::Shooting3, L::FlagShooting3, L::ObsidianImp, L::ShootingAll,
            L::ImitaterRandom, L::DisMix, L::Single, L::NewGarden, L::GloveZombie, L::Shooting4, L::Shooting5))
    return 0;
  if (OneOf(level, L::FlagRandomPlant, L::FlagRandomAll, L::SeedRain, L::FlagExchange, L::FlagConvey)) return 3;
  return level == L::HappyRandom ? 30 : 10;
}

}  // namespace

Ref<CardUI> Lawnf::CreateCard(PlantType theSeedType, Vec2 position) {
  const auto card = GameAPP::itemPrefab[ItemType::NormalCard].Copy({GameAPP::canvasUp, position})->Get<CardUI>();
  const auto* data = PlantDataLoader::Find(theSeedType);
  // A kind without data still gives a usable card, with a cooldown of 7.5 and a price of 50.
  card->CD = card->fullCD = data ? data->冷却 : 7.5f;
  card->theSeedCost = data ? data->价格 : 50;
  ChangeCardSprite(theSeedType, card);
  return card;
}

void Lawnf::ChangeCardSprite(PlantType theSeedType, Ref<CardUI> card) {
  card->thePlantType = theSeedType;
  card->ChangeCardSprite();
}

Ref<DroppedCard> Lawnf::SetDroppedCard(Vec2 position, PlantType theSeedType, int theSeedCost) {
  const auto card = GameAPP::itemPrefab[ItemType::DroppedCard].Copy({GameAPP::canvasUp, position})->Get<DroppedCard>();
  card->movingWay = CardMove::Thrown;
  card->thePlantType = theSeedType;
  // The cost is what the caller passes, 0 by default; the kind's price in the plant data is not
  // looked up.
  card->theSeedCost = theSeedCost;
  return card;
}

bool Lawnf::CheckIfPlantUnlock(PlantType thePlantType) {
  // CustomPeashooter has no entry in the table, so without this start value it would count as free
  // from the beginning. As it is, it stays locked here.
  bool locked = thePlantType == CustomPeashooter;
  for (const Unlock& unlock : kUnlocks) {
    if (unlock.kind != thePlantType) continue;
    // One earned entry is enough: Imitater has two levels and either opens it. A kind with no
    // entry at all leaves the loop with locked still false.
    if (IsEarned(unlock)) return true;
    locked = true;
  }
  return !locked;
}

bool Lawnf::PresentLim(PlantType thePlantType) {
  return OneOf(thePlantType, MixBomb, Imitater, MagnetBox, MagnetInterface, PresentZombie, Present, CustomPeashooter,
               UltimateFly, GoldHypnoDoom, CactusBlover, CacstusStar, BigPumpkin);
}

PlantClass Lawnf::CheckPlantClass(PlantType thePlantType) {
  const int number = static_cast<int>(thePlantType);
  if (number <= kLastBaseKind) return PlantClass::Base;
  return number >= kFirstUltimate && number < kFirstFusion ? PlantClass::Ultimate : PlantClass::Fusion;
}

int Lawnf::GetPlantUpgradeCost(PlantType thePlantType, int targetLevel) {
  // Indexed by PlantClass, so the three prices must stay in the order of that enum's values.
  constexpr Table<int, 3> kByClass{{50, 150, 1500}};
  return kByClass[CheckPlantClass(thePlantType)] * targetLevel;
}

int Lawnf::GetUpgradedPlantCost(PlantType thePlantType, int targetLevel) {
  // The steps cost 1, 2, 3 and so on times the class price, and this is their sum. At a price of
  // 50 and target 3 it is 150 * 4 / 2 = 300, the same as 50 + 100 + 150. Multiplying before
  // halving keeps it exact, since one of two neighbouring numbers is even.
  return GetPlantUpgradeCost(thePlantType, targetLevel) * (targetLevel + 1) / 2;
}

List<PlantType> Lawnf::KindsWithTemplate(int first, int last) {
  List<PlantType> kinds;
  // Both ends are included, so last must be a valid slot of the prefab table.
  for (int number = first; number <= last; ++number) {
    if (GameAPP::plantPrefab[number]) kinds.push_back(PlantType{number});
  }
  return kinds;
}

List<PlantType> Lawnf::GetRandomPlant() {
  List<PlantType> kinds = KindsWithTemplate();
  // This list is shorter than PresentLim's: UltimateFly or BigPumpkin, for instance, are not named
  // here, though the type tests may still remove a kind.
  std::erase_if(kinds, [](PlantType kind) {
    return TypeMgr::IsWaterPlant(kind) || TypeMgr::FlyingPlants(kind) || TypeMgr::IsPot(kind) ||
           TypeMgr::IsPumpkin(kind) ||
           OneOf(kind, MixBomb, Imitater, MagnetBox, MagnetInterface, PresentZombie, Present);
  });
  return kinds;
}

PlantType Lawnf::GetHappyRandomPlantType() {
  // One roll from 0 to 99 decides both questions. At full progress 0 to 4 gives an ultimate, 5 to
  // 49 a fusion and the rest a base kind. Every roll that fits an ultimate fits a fusion too, so
  // the ultimate has to be asked first. Below a progress of 0.1 only base kinds come.
  const int roll = Random::Below(100);
  const float progress = Board::Instance->WaveProgress();
  const bool ultimate = progress >= 0.3f && 5 * progress > roll;
  const bool fusion = progress >= 0.1f && 50 * progress > roll;
  List<PlantType> kinds = ultimate ? KindsWithTemplate(kFirstUltimate, kFirstFusion - 1)
                          : fusion ? KindsWithTemplate(kFirstFusion)
                                   : KindsWithTemplate(0, kLastBaseKind);
  std::erase_if(kinds, [](PlantType kind) { return PresentLim(kind) || TypeMgr::IsWaterPlant(kind); });
  // The filter may leave nothing to pick from, hence the fixed fallback.
  return kinds.empty() ? Peashooter : Random::Pick(kinds);
}

int Lawnf::GetRandomPlantLevel() {
  const int roll = Random::Below(100);
  // The limits are running totals: 2 percent for level 3, 18 for level 2, 30 for level 1 and the
  // other half for level 0.
  return roll < 2 ? 3 : roll < 20 ? 2 : roll < 50 ? 1 : 0;
}

ZombieType Lawnf::GetRandomBungiType(bool ultimate) {
  using Z = ZombieType;
  // Under this debuff the fixed list decides alone, and the ultimate argument has no effect.
  if (TravelDebuff(Debuff::Bungi_ultimate)) {
    return Random::Pick({Z::VantrelDriver, Z::FootballDrown, Z::CherryPaperZ95, Z::BlackFootball, Z::QuickVantrelZombie,
                         Z::QingZombie, Z::JackboxJumpZombie, Z::SuperMachineNutZombie, Z::ObsidianImpZombie,
                         Z::DrownpultZombie, Z::SuperDancePolZombie});
  }
  List<ZombieType> kinds = EnumValues<ZombieType>();
  std::erase_if(kinds, [ultimate](ZombieType kind) {
    // Nothing is ruled out first, before the kind serves as an index into the prefab table.
    return kind == Z::Nothing || !GameAPP::zombiePrefab[kind] || TypeMgr::NotRandomBungiZombie(kind) ||
           (!ultimate && TypeMgr::UltimateZombie(kind));
  });
  return kinds.empty() ? Z::NormalZombie : Random::Pick(kinds);
}

float Lawnf::GetGloveCD() {
  const Board& board = *Board::Instance;
  // On an isIndestructible board the glove is free while no zombies are being summoned and no
  // counted enemy is left.
  const bool betweenFlags = board.boardTag.isIndestructible && !board.allowSummonZombie && board.enermyCount == 0;
  if (board.freeCD || betweenFlags || TravelAdvanced(AdvancedBuff::FreeGlove)) return 0;
  if (GameAPP::IsLevel(ExploreLevel::MorePotatoMine) || GameAPP::IsLevel(ExploreLevel::BigChomper)) return 0;
  // The level number is read as a ChallengeLevel only after the board type has been checked,
  // because the same number names another level in other modes.
  return GameAPP::theBoardType == LevelType::Challenge ? ChallengeGloveCD(ChallengeLevel{GameAPP::theBoardLevel}) : 10;
}

int Lawnf::GetMagnetValue(BucketType bucketType) {
  using B = BucketType;
  if (OneOf(bucketType, B::Bucket, B::Door)) return 1000;
  if (OneOf(bucketType, B::Helmet, B::Jackbox, B::Pickaxe, B::Jumper, B::Ladder)) return 2000;
  if (OneOf(bucketType, B::Machine, B::IronHead, B::RedIronHead)) return 3000;
  // A value of 0 is the answer for any type not listed above.
  return bucketType == B::SuperMachine ? 5000 : 0;
}
