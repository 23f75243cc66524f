// `play` and `sweep levels`: a simple player who uses only the pointer.

#include "app/game_app.h"
#include "app/level_ids.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "drive/player.h"
#include "drive/verbs.h"
#include "engine/core/random.h"
#include "input/card_ui.h"
#include "input/convey_belt.h"
#include "input/fog.h"
#include "input/grid_item.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "levels/init_zombie_list.h"
#include "levels/prize_mgr.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

/// What the player uses a card for.
enum class Use {
  Sun,
  Shot,
  ShortShot,
  Lob,
  Wall,
  Bomb,
  RowBomb,
  Crusher,
  Mine,
  Kelp,
  Lily,
  Pot,
  Torch,
  Spikes,
  Umbrella,
  Lantern,
  Blover,
  Armour,
  /// Only fused onto a shooter.
  Fuser
};

struct Known {
  PlantType kind;
  Use use;
  /// Among the cards of the chooser: lower is taken first.
  int rank;
};

/// The cards that the player knows how to use, and how much it wants each.
constexpr Known kKnown[] = {
    {PlantType::SunFlower, Use::Sun, 0},
    {PlantType::SunShroom, Use::Sun, 1},
    {PlantType::Peashooter, Use::Shot, 2},
    {PlantType::LilyPad, Use::Lily, 3},
    {PlantType::Pot, Use::Pot, 3},
    {PlantType::Plantern, Use::Lantern, 4},
    {PlantType::Blower, Use::Blover, 5},
    {PlantType::Pumpkin, Use::Armour, 16},
    {PlantType::Magnetshroom, Use::Fuser, 16},
    {PlantType::Cabbagepult, Use::Lob, 4},
    {PlantType::CherryBomb, Use::Bomb, 5},
    {PlantType::WallNut, Use::Wall, 6},
    {PlantType::SnowPeaShooter, Use::Shot, 7},
    {PlantType::ThreePeater, Use::Shot, 7},
    {PlantType::Melonpult, Use::Lob, 7},
    {PlantType::Squash, Use::Crusher, 8},
    {PlantType::GatlingPea, Use::Shot, 8},
    {PlantType::DoubleShooer, Use::Shot, 8},
    {PlantType::Cornpult, Use::Lob, 9},
    {PlantType::Jalapeno, Use::RowBomb, 9},
    {PlantType::SmallPuff, Use::ShortShot, 10},
    {PlantType::FumeShroom, Use::ShortShot, 10},
    {PlantType::PotatoMine, Use::Mine, 11},
    {PlantType::TallNut, Use::Wall, 11},
    {PlantType::SeaShroom, Use::ShortShot, 12},
    {PlantType::Tanglekelp, Use::Kelp, 12},
    {PlantType::StarFruit, Use::Shot, 13},
    {PlantType::Cactus, Use::Shot, 13},
    {PlantType::IceShroom, Use::Bomb, 14},
    {PlantType::DoomShroom, Use::Bomb, 14},
    {PlantType::TorchWood, Use::Torch, 15},
    {PlantType::Caltrop, Use::Spikes, 15},
    {PlantType::Umbrellaleaf, Use::Umbrella, 16},
};

std::optional<Known> KnownOf(PlantType kind) {
  const auto found = std::ranges::find(kKnown, kind, &Known::kind);
  return found != std::end(kKnown) ? std::optional(*found) : std::nullopt;
}

/// The lawn has a row of water.
bool HasWater(const Board& board) {
  for (int row = 0; row < board.rowNum; ++row) {
    if (board.IsWaterRow(row)) return true;
  }
  return false;
}

/// No sun from the sky and no water: the flowers are the whole economy.
bool IsPlainNight() {
  const Board& board = Driver::TheBoard();
  return board.boardTag.isNight && !HasWater(board);
}

/// Shots in one attack of the pea line's fusions; the others fire one.
int HitsOf(PlantType kind) {
  using enum PlantType;
  switch (kind) {
    case DoubleShooer:
    case DoubleCherry:
    case DoubleSnow: return 2;
    // The puffs' lines, as the night's player counts them. The split puff's second shot flies back, comes round from
    // the lawn's left edge and goes up the row again.
    case DoublePuff:
    case SplitPuff: return IsPlainNight() ? 2 : 1;
    case SplitPea:
    case CherrySplit:
    case SnowSplit: return 3;
    case GatlingPea:
    case CherryGatling:
    case SnowGatling: return 4;
    case GatlingPuff: return IsPlainNight() ? 4 : 1;
    default: return 1;
  }
}

/// The roof's throwers, by what their pots do for them: a cabbage pot throws faster for the cabbage line, a corn
/// pot makes every other throw butter for the corn line, and a melon pot splashes harder for the melon line.
bool IsCabbageLine(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, Cabbagepult, CornCabbage, GarlicCabbage, CabbageMelon, SilverCabbage, GoldCabbage);
}
bool IsCornLine(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, Cornpult, CornCabbage, GarlicCorn, CornMelon, SilverCorn, GoldCorn);
}
bool IsMelonLine(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, Melonpult, WinterMelon, GarlicMelon, CornMelon, CabbageMelon, FireMelon, SilverMelon, GoldMelon);
}

/// What a throw is worth beyond its damage: a corn thrower's butter, one throw in `butterOdds`, does double, and a
/// melon's splash reaches the crowd around the one it hits.
float ThrowFactor(PlantType kind, int butterOdds) {
  float factor = IsCornLine(kind) ? 1 + 1.f / std::max(butterOdds, 1) : 1;
  if (IsMelonLine(kind)) factor *= 1.5f;
  return factor;
}

std::string Lawn();
/// What the lawn looked like just before the end, for QUILLMERE_PLAY_TRACE.
std::string lastLawn;

/// Nothing is seen under the fog but where a lantern has cleared it or a wind has blown it away; a zombie shows once
/// its feet are out of the tiles that still hide its row.
bool IsSeen(Ref<Zombie> zombie) {
  const Ref<FogMgr> fog = FogMgr::Instance;
  if (!fog || !Board::Instance || !Board::Instance->fog) return true;
  constexpr float kHalfTile = 1.35f / 2, kOpaque = 0.5f;
  const float x = zombie->Ground().x;
  for (const auto tile : fog->fogList) {
    if (tile->fogRow != zombie->theZombieRow || tile->currentA < kOpaque) continue;
    if (std::abs(tile->node->Position().x - x) < kHalfTile) return false;
  }
  return true;
}

/// A zombie that is still a danger, and that the player can see.
bool IsFoe(Ref<Zombie> zombie) { return zombie && !zombie->IsDying() && !zombie->isMindControlled && IsSeen(zombie); }

/// Plants a back row of sun, lines each row with shooters as the waves grow, walls the rows that are pressed, fuses
/// its shooters when it is rich, and bombs what breaks through. It knows only what a player sees.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  static bool HasWon() { return GameAPP::board && GameAPP::board->GetInTree<PrizeMgr>(); }

  /// The cards that it would take, most wanted first, for the ground of the level being chosen for.
  static std::optional<int> Rank(const CardUI& card) {
    const auto known = KnownOf(card.thePlantType);
    if (!known) return std::nullopt;
    const Board* board = Board::Instance.Pointer();
    const bool water = board && HasWater(*board), roof = board && board->boardTag.isRoof;
    if ((known->use == Use::Lily || known->use == Use::Kelp || card.thePlantType == PlantType::SeaShroom) && !water) {
      return std::nullopt;
    }
    if (known->use == Use::Pot && !roof) return std::nullopt;
    // The umbrella shelters the roof's throwers from what is lobbed or dropped on them.
    if (known->use == Use::Umbrella) return roof ? std::optional(kUmbrellaRank) : std::nullopt;
    // Those it plays only when a belt brings them.
    if (known->use == Use::Torch || known->use == Use::Spikes) return std::nullopt;
    // By day the puffs and fumes cost more than a peashooter and reach less far.
    if (known->use == Use::ShortShot && board && !board->boardTag.isNight) return std::nullopt;
    if (board && board->fog) return FogRank(*known);
    if (OneOf(known->use, Use::Lantern, Use::Blover, Use::Armour, Use::Fuser)) return std::nullopt;
    if (roof && known->use == Use::Lob) return known->rank - 3;
    // The roof has no balloons for the cactus, and the slope stops straight shots: its bombs come first.
    if (roof && OneOf(card.thePlantType, PlantType::Cactus, PlantType::StarFruit, PlantType::ThreePeater)) {
      return known->rank + kRoofStraightLater;
    }
    return known->rank;
  }

  /// Where the umbrella comes among the roof's cards: after the pot and the first throwers; and how much later the
  /// straight shooters other than the peashooter come there, after the bombs.
  static constexpr int kUmbrellaRank = 5, kRoofStraightLater = 10;
  /// In the fog the blover comes in and thorns rank higher, since flyers come there. There are more cards than the
  /// bank holds, so the lantern, the mine, the three-way shooter and the wall-nut stay out: in the fog a wall is put
  /// down only once a zombie is near, too late to be worth its sun, and the ice-shroom does more in its slot.
  static std::optional<int> FogRank(const Known& known) {
    if (OneOf(known.kind, PlantType::PotatoMine, PlantType::ThreePeater, PlantType::WallNut)) return std::nullopt;
    if (known.use == Use::Armour || known.use == Use::Fuser) return std::nullopt;
    if (known.use == Use::Lantern) return std::nullopt;
    if (known.kind == PlantType::Cactus || known.kind == PlantType::StarFruit) return 9;
    if (known.kind == PlantType::Jalapeno) return 13;
    return known.rank;
  }

  void Play(double seconds) {
    const bool trace = std::getenv("QUILLMERE_PLAY_TRACE");
    for (double time = 0; time < seconds && GameAPP::InGame() && !HasWon(); time += kThought) {
      if (trace) lastLawn = "\n" + Lawn();
      Move();
      driver_.RunFor(kThought);
    }
  }

 private:
  static constexpr double kThought = 0.5;
  /// Columns: the sun at the back, and where the shooters may stand.
  static constexpr int kSunColumns = 2, kLastShooterColumn = 6;
  /// The first column for a fume-shroom, whose smoke reaches about five columns ahead.
  static constexpr int kFumeColumn = 3;
  /// The firepower, in peashooters, that a row gets by the last wave (by day, on a plain night and in the fog), and
  /// that any row gets at most.
  static constexpr float kFinalPower = 8, kFinalNightPower = 6, kFinalFogPower = 10, kMostPower = 16,
                         kMostNightPower = 40;
  /// The share of the waves after which no more twin flowers are made.
  static constexpr float kTwinningEnds = 0.5f;
  /// The health in reach of one blast that is worth a bomb even where no row is pressed.
  static constexpr int kCrowdForBlast = 2500;
  /// How far a doom's blast reaches along the ground, and the health ahead of a doom fume worth its blast.
  static constexpr float kDoomReach = 4.5f;
  static constexpr int kCrowdForDoomFume = 1500;
  /// The health of a zombie worth a potato mine at night, and how many columns ahead of it the mine must be laid.
  static constexpr int kHeavyForMine = 1000, kMineLead = 3;
  /// The cards on a belt at which the player plays its oldest, to keep it bringing more.
  static constexpr int kFullBelt = 9;
  /// The columns at the ridge of the roof, best first, where a great leaper lands, and the firepower that a row has
  /// before it gets its umbrella there.
  static constexpr int kShelterColumns[] = {5, 4};
  static constexpr float kShooterBeforeShelter = 2;
  /// How many cells ahead of the front plant a giant is met with the bombs: early where the bombs come back with
  /// the cooling of their cards, and late on a belt, which may not bring another for a while.
  static constexpr int kGiantReach = 5, kGiantReachOnBelt = 2;
  /// The flyers' health that each star cactus answers, the cacti that an airship's row wants without one, where the
  /// lanterns stand, and the sun makers before the squashes wait at the back.
  static constexpr int kSkyPerStar = 4000, kThornsPerShip = 2, kLanternColumn = 4, kSunsBeforeSquash = 6;
  /// The health of the zombies at a wall, or within that many cells ahead of it, that is worth bowling it at them.
  static constexpr int kBowlCrowd = 2000;
  static constexpr float kBowlReach = 2;
  /// The waves before the last in which the bombs are kept for it.
  static constexpr int kBombsKeptFor = 1;
  /// The share of its health below which a wall is made afresh, and below which it gets another ahead of it.
  static constexpr float kWornWall = 0.4f, kWallAhead = 0.7f;
  /// The sun in the bank for which each row wants one more peashooter's worth of fire.
  static constexpr float kBankPerShooter = 200;
  /// The sun in the bank above which, at night, the puff cells are filled and fused whatever the rows want.
  static constexpr int kNightSpending = 400;
  /// The seconds between a row's standing decoys at night.
  static constexpr double kDecoyAgain = 15;

  /// The cards in hand: the bank's, and those that the belt has brought.
  static std::vector<Ref<CardUI>> Hand() {
    std::vector<Ref<CardUI>> cards;
    if (InGameUIMgr::Instance) {
      for (const auto card : InGameUIMgr::Instance->cardOnBank) {
        if (card) cards.push_back(card);
      }
    }
    if (const Ref<ConveyBeltMgr> belt = ConveyBeltMgr::Instance) {
      for (const Ref<DroppedCard> card : belt->droppedCards) {
        if (!card->fallByBoss) cards.push_back(card);
      }
    }
    return cards;
  }

  static Ref<CardUI> CardOf(PlantType kind) {
    for (const auto card : Hand()) {
      if (card->thePlantType == kind) return card;
    }
    return {};
  }

  /// The cards in hand for that use, best first.
  static std::vector<Ref<CardUI>> CardsFor(Use use) {
    std::vector<std::pair<int, Ref<CardUI>>> found;
    for (const auto card : Hand()) {
      const auto known = KnownOf(card->thePlantType);
      if (known && known->use == use) found.emplace_back(-known->rank, card);
    }
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
    std::vector<Ref<CardUI>> cards;
    for (const auto& [rank, card] : found) cards.push_back(card);
    return cards;
  }

  static int ColumnOf(float x, int row) {
    const Board& board = Driver::TheBoard();
    int best = 0;
    for (int column = 1; column < board.columnNum; ++column) {
      if (std::abs(Mouse::CellGround(column, row).x - x) < std::abs(Mouse::CellGround(best, row).x - x)) best = column;
    }
    return best;
  }

  static RefList<Zombie> FoesIn(int row) {
    return Driver::Zombies().Where([row](Ref<Zombie> z) { return IsFoe(z) && z->theZombieRow == row; });
  }

  static bool IsShooter(const Plant& plant) { return plant.thePlantAttackInterval > 0 && !plant.plantTag.nutPlant; }

  static constexpr float kPea = 20 / 1.5f;
  /// The width of a cell.
  static constexpr float kColumn = 1.35f;

  /// Damage a second, in peashooters.
  static float Power(const Plant& plant) {
    if (!IsShooter(plant)) return 0;
    return static_cast<float>(plant.attackDamage * HitsOf(plant.thePlantType)) / plant.thePlantAttackInterval / kPea *
           ThrowFactor(plant.thePlantType, plant.p);
  }

  /// The same from the balance table, for a kind that is not planted yet.
  static float PowerOf(PlantType kind) {
    const auto data = PlantDataLoader::Find(kind);
    if (!data || data->攻击间隔 <= 0 || TypeMgr::IsNut(kind)) return 0;
    return static_cast<float>(data->attackDamage * HitsOf(kind)) / data->攻击间隔 / kPea * ThrowFactor(kind, 4);
  }

  /// The firepower of the row, in peashooters.
  static float Shooters(int row) {
    float power = 0;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row) power += Power(*plant);
    }
    return power;
  }

  /// The sun makers, a twin flower counting twice.
  static int Suns() {
    int suns = 0;
    for (const auto plant : Driver::Plants()) {
      const auto known = KnownOf(plant->thePlantType);
      if (known && known->use == Use::Sun) ++suns;
      if (plant->thePlantType == PlantType::TwinFlower) suns += 2;
    }
    return suns;
  }

  static int Threat(int row) {
    int health = 0;
    for (const auto zombie : FoesIn(row)) {
      health = SaturatingAdd(
          health, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth);
    }
    return health;
  }

  /// How many shooters a row should have by now: more as the waves grow, and as many as its zombies need.
  static float Wanted(int row, bool withBank = true) {
    const Board& board = Driver::TheBoard();
    // Plain nights have no sun from the sky and few cells to spare, so there the flowers come before the later
    // shooters. In the fog the zombies are seen late, diggers and jack-in-the-boxes take plants from the rows, and the
    // long levels' last waves are crowds: the rows are built up further ahead of them.
    float final = board.boardTag.isNight && !HasWater(board) ? kFinalNightPower : kFinalPower;
    if (board.fog) final = kFinalFogPower;
    const float byWave = 1 + board.WaveProgress() * final, byThreat = static_cast<float>(Threat(row)) / 300;
    // Sun that lies in the bank is firepower not yet bought.
    const float byBank = withBank ? static_cast<float>(board.theSun) / kBankPerShooter : 0;
    // A night's puff cells hold far more fire than a day's row of peashooters, and by the last waves the flowers
    // make more sun than the cards can spend.
    const float most = IsPlainNight() ? kMostNightPower : kMostPower;
    return std::min(most, std::max(byWave, byThreat) + byBank);
  }

  /// The column of the row's front plant, or the first one after the sun.
  static int Front(int row) {
    int front = kSunColumns;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row) front = std::max(front, plant->thePlantColumn);
    }
    return front;
  }

  /// The zombies of the row are near enough that it must be answered now.
  static bool IsPressed(int row) {
    const int reach = std::min(Front(row) + 3, Driver::TheBoard().columnNum - 1);
    for (const auto zombie : FoesIn(row)) {
      if (zombie->Ground().x < Mouse::CellGround(reach, row).x) return true;
    }
    return false;
  }

  void Move() {
    const Board& board = Driver::TheBoard();
    if (IsPlainNight() && FireDoomFume()) return;
    if (DayMove() || MeetGiants() || MeetCatapults() || AnswerSubmarines() || Rescue() || UnloadBelt() ||
        ArmWaterRows() || SavesForGiant()) {
      return;
    }
    if (board.fog && (BlowBalloons() || Thorns() || GuardBack())) return;
    if (IsPlainNight() && MineAhead()) return;
    for (int row = 0; row < board.rowNum; ++row) {
      if (Decoy(row)) return;
    }
    if (IsPlainNight() && StandingDecoy()) return;
    std::vector<int> rows;
    for (int row = 0; row < board.rowNum; ++row) rows.push_back(row);
    std::ranges::stable_sort(rows, std::greater{}, [](int row) { return Threat(row) - 450 * Shooters(row); });
    // A pressed row that is short of shooters comes first, then a row with none, then the sun.
    for (const int row : rows) {
      // By day the bank is full for most of a long level, and would have every pressed row take every shooter while
      // the quiet ones stay too weak for the next cherry reader.
      if (IsPressed(row) && Shooters(row) < Wanted(row, !IsDay()) && Arm(row)) return;
      if (IsPressed(row) && Wall(row)) return;
    }
    const bool attacked = !Driver::Zombies().Where(IsFoe).empty();
    for (const int row : rows) {
      if (Shooters(row) == 0 && attacked && Arm(row)) return;
    }
    // Twin flowers double the sun of the back rows while the waves are still small.
    const bool twinning = board.WaveProgress() < kTwinningEnds;
    const int sunWanted = std::min(2 * board.rowNum, 10) * (twinning ? 2 : 1);
    if (Suns() < sunWanted) {
      if (PlantSun() || Twin()) return;
      // Saves for the next one while no row is pressed.
      const bool saving = !CardsFor(Use::Sun).empty() && std::ranges::none_of(rows, IsPressed);
      if (saving && board.theSun < 150) return;
    }
    if (board.fog && (Lanterns() || Armour())) return;
    for (const int row : rows) {
      if (Shooters(row) < Wanted(row) && Arm(row)) return;
      if (Shelter(row)) return;
      if (Threat(row) > 0 && Wall(row)) return;
    }
    // At night the cards cool long before the sun runs out: the rest goes into the puff cells.
    if (IsPlainNight() && board.theSun >= kNightSpending) {
      for (const int row : rows) {
        if (NightArm(row, LastShooterColumn(row))) return;
      }
    }
    if (board.theSun >= 300) Fuse();
  }

  /// The last column for a shooter: never ahead of the row's wall.
  static int LastShooterColumn(int row) {
    return std::min(kLastShooterColumn, WallColumn(row).value_or(kLastShooterColumn + 1) - 1);
  }

  /// The plants that shoot into the air.
  static bool IsThorny(PlantType kind) {
    using enum PlantType;
    return OneOf(kind, Cactus, SeaCactus, LanternCactus, MagnetCactus, CacstusStar);
  }
  static bool IsFlyer(Ref<Zombie> zombie) { return IsFoe(zombie) && zombie->theStatus == ZombieStatus::Flying; }
  static bool IsBalloon(Ref<Zombie> zombie) {
    return IsFlyer(zombie) && zombie->theZombieType == ZombieType::BalloonZombie;
  }

  /// Any land cell from the front back: for a plant that does its work wherever it stands.
  bool SowAnywhere(PlantType kind) {
    const Board& board = Driver::TheBoard();
    for (int column = board.columnNum - 1; column >= 0; --column) {
      for (int row = 0; row < board.rowNum; ++row) {
        if (!board.IsWaterRow(row) && Sow(kind, column, row)) return true;
      }
    }
    return false;
  }

  /// In the fog: one blover blows every balloon off the lawn, and the fog with them for a while.
  bool BlowBalloons() {
    if (Driver::Zombies().Where(IsBalloon).empty()) return false;
    return SowAnywhere(PlantType::Blower);
  }

  /// Thorns for what flies over the fog: a star cactus, whose stars find a flyer in any row, or else cacti at the back
  /// of the airship's row.
  bool Thorns() {
    const bool blover = static_cast<bool>(CardOf(PlantType::Blower));
    const auto flyers =
        Driver::Zombies().Where([blover](Ref<Zombie> z) { return IsFlyer(z) && !(blover && IsBalloon(z)); });
    if (flyers.empty()) return false;
    int health = 0;
    for (const auto flyer : flyers) health = SaturatingAdd(health, static_cast<int>(flyer->theHealth));
    const auto stars = Driver::Plants().Where([](Ref<Plant> p) { return p->thePlantType == PlantType::CacstusStar; });
    if (const auto star = CardOf(PlantType::StarFruit);
        star && static_cast<int>(stars.Count()) < 1 + health / kSkyPerStar) {
      if (!IsReady(star)) return false;
      const auto cactus = Driver::Plants().FirstWhere([this](Ref<Plant> p) {
        return p->thePlantType == PlantType::Cactus &&
               !Refused(PlantType::StarFruit, p->thePlantColumn, p->thePlantRow);
      });
      if (cactus) {
        Place(star, cactus->thePlantColumn, cactus->thePlantRow);
        return true;
      }
      const Ref<Zombie> first = flyers.First();
      return PlantAtBack(PlantType::Cactus, first->theZombieRow);
    }
    if (!stars.empty()) return false;
    for (const auto flyer : flyers) {
      if (IsBalloon(flyer)) continue;
      int thorns = 0, ships = 0;
      for (const auto plant : Driver::Plants()) {
        if (plant->thePlantRow == flyer->theZombieRow && IsThorny(plant->thePlantType)) ++thorns;
      }
      for (const auto other : flyers) ships += other->theZombieRow == flyer->theZombieRow && !IsBalloon(other);
      if (thorns < kThornsPerShip * ships && PlantAtBack(PlantType::Cactus, flyer->theZombieRow)) return true;
    }
    return false;
  }

  /// In the fog diggers come up at the back of the land rows, so a squash waits in the first cell there instead of a
  /// flower.
  static bool DiggersComing() { return Driver::TheBoard().fog && InitZombieList::allow[ZombieType::MinerZombie]; }

  /// A squash in the back cell of each land row once the flowers are up, and at once in a row that a digger is
  /// tunnelling along.
  bool GuardBack() {
    if (!DiggersComing()) return false;
    const Board& board = Driver::TheBoard();
    for (int row = 0; row < board.rowNum; ++row) {
      if (board.IsWaterRow(row)) continue;
      const bool digger = static_cast<bool>(
          FoesIn(row).FirstWhere([](Ref<Zombie> z) { return z->theStatus == ZombieStatus::Miner_digging; }));
      if ((digger || Suns() >= kSunsBeforeSquash) && Sow(PlantType::Squash, 0, row)) return true;
    }
    return false;
  }

  /// The chooser's preview shows flyers among the level's zombies.
  static bool FlyersComing() {
    using enum ZombieType;
    // A blover takes the balloons away, though not the heavier flyers.
    const bool blover = static_cast<bool>(CardOf(PlantType::Blower));
    if (!blover && InitZombieList::allow[BalloonZombie]) return true;
    return std::ranges::any_of(std::array{KirovZombie, IronBallonZombie},
                               [](ZombieType kind) { return InitZombieList::allow[kind]; });
  }

  /// Where flyers come, each row gets a cactus at its back before more shooters (on the water a sea-shroom turns
  /// into one), since a flyer passes over every wall.
  bool GiveThorns(int row) {
    if (!FlyersComing()) return false;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row && IsThorny(plant->thePlantType)) return false;
    }
    const auto cactus = CardOf(PlantType::Cactus);
    if (!IsReady(cactus)) return false;
    const auto sea = Driver::Plants().FirstWhere([this, row](Ref<Plant> p) {
      return p->thePlantRow == row && p->thePlantType == PlantType::SeaShroom &&
             !Refused(PlantType::Cactus, p->thePlantColumn, row);
    });
    if (sea) {
      Place(cactus, sea->thePlantColumn, row);
      return true;
    }
    return PlantAtBack(PlantType::Cactus, row);
  }

  bool PlantAtBack(PlantType kind, int row) {
    const int last = std::min(kLastShooterColumn, WallColumn(row).value_or(kLastShooterColumn + 1) - 1);
    for (int column = kSunColumns; column <= last; ++column) {
      if (Sow(kind, column, row)) return true;
    }
    return false;
  }

  /// The lanterns that a belt brings clear the fog over the middle of the lawn from the water rows, whose sea-shrooms
  /// need fewer cells than the land rows' shooters. Bought from the bank they cost more sun and cells than what they
  /// show is worth.
  bool Lanterns() {
    const Board& board = Driver::TheBoard();
    if (!ConveyBeltMgr::Instance) return false;
    for (int row = 0; row < board.rowNum; ++row) {
      if (board.IsWaterRow(row) && Sow(PlantType::Plantern, kLanternColumn, row)) return true;
    }
    return false;
  }

  /// The rows, the most threatened first.
  static std::vector<int> RowsByThreat() {
    std::vector<int> rows;
    for (int row = 0; row < Driver::TheBoard().rowNum; ++row) rows.push_back(row);
    std::ranges::stable_sort(rows, std::greater{}, Threat);
    return rows;
  }

  /// A pumpkin over the front shooter of the row that is most pressed and has none.
  bool Armour() {
    const auto card = CardOf(PlantType::Pumpkin);
    if (!IsReady(card)) return false;
    for (const int row : RowsByThreat()) {
      const int front = FrontShooter(row);
      if (front < 0 || Refused(PlantType::Pumpkin, front, row)) continue;
      const auto cell = Lawnf::Get1x1Plants(front, row);
      if (cell.FirstWhere([](Ref<Plant> p) { return TypeMgr::IsPumpkin(p->thePlantType); })) continue;
      Place(card, front, row);
      return true;
    }
    return false;
  }

  /// A plain lawn by day: no water, no roof, and sun from the sky.
  static bool IsDay() {
    const Board& board = Driver::TheBoard();
    return !board.boardTag.isNight && !board.boardTag.isRoof && !HasWater(board);
  }

  /// The day's own answers, which come before the bombs for what has got through.
  bool DayMove() { return IsDay() && (AnswerReaders() || BowlCrowds() || KeepWalls()); }

  /// The pool by day: two rows of water in the middle of a lawn with sun from the sky.
  static bool IsPoolDay() {
    const Board& board = Driver::TheBoard();
    return !board.boardTag.isNight && !board.boardTag.isRoof && HasWater(board);
  }

  /// A submarine runs down every plant of its water row, and shrugs off peas long enough to do it, so it gets a kelp
  /// in its way, which drags it under whole, or else a crusher or a bomb once it comes near.
  bool AnswerSubmarines() {
    if (!IsPoolDay()) return false;
    const Board& board = Driver::TheBoard();
    // Two or more in a row are a flame's work: the kelp takes only one, and the card cools for long.
    for (int row = 0; row < board.rowNum; ++row) {
      if (!board.IsWaterRow(row)) continue;
      const int reach = Front(row) + 4;
      const int near = static_cast<int>(FoesIn(row)
                                            .Where([row, reach](Ref<Zombie> z) {
                                              return z->theZombieType == ZombieType::SubmarineZombie &&
                                                     ColumnOf(z->Ground().x, row) <= reach;
                                            })
                                            .size());
      if (near < 2) continue;
      for (const auto card : CardsFor(Use::RowBomb)) {
        if (SowNear(card->thePlantType, 0, row, 9)) return true;
      }
    }
    for (const auto zombie : Driver::Zombies().Where(IsFoe)) {
      if (zombie->theZombieType != ZombieType::SubmarineZombie) continue;
      const int row = zombie->theZombieRow;
      const float x = zombie->Ground().x;
      const int column = ColumnOf(x, row);
      if (!board.IsWaterRow(row) || column > Front(row) + 3 || x > Mouse::CellGround(board.columnNum - 1, row).x) {
        continue;
      }
      // The kelp takes the first zombie that comes to it, so only where nothing is between it and the submarine.
      const float kelp = column >= 1 ? Mouse::CellGround(column - 1, row).x : 0;
      const bool first = !FoesIn(row).FirstWhere(
          [x, kelp](Ref<Zombie> z) { return z->Ground().x < x - 0.1f && z->Ground().x > kelp - kColumn; });
      if (first && column >= 1 && board.IsWater(column - 1, row) && Sow(PlantType::Tanglekelp, column - 1, row)) {
        return true;
      }
      if (column > Front(row) + 1) continue;
      for (const auto card : CardsFor(Use::Crusher)) {
        if (SowNear(card->thePlantType, column, row)) return true;
      }
      if (Blast(column, row, 0)) return true;
    }
    return false;
  }

  /// A lily pad from the belt waits on the water among the shooters' columns for the next shooter.
  bool LayLily() {
    if (!IsPoolDay()) return false;
    const Board& board = Driver::TheBoard();
    for (int column = kSunColumns; column <= kLastShooterColumn; ++column) {
      for (int row = 0; row < board.rowNum; ++row) {
        if (board.IsWater(column, row) && Lawnf::Get1x1Plants(column, row).empty() &&
            !IsBitten(PlantType::LilyPad, column, row) && Sow(PlantType::LilyPad, column, row)) {
          return true;
        }
      }
    }
    return false;
  }

  /// A water row with no shooter yet, where a flower would only feed the ducks.
  static bool IsDuckFed(int row) { return IsPoolDay() && Driver::TheBoard().IsWaterRow(row) && Shooters(row) == 0; }

  /// Every plant on the water costs a lily pad more, so the land rows would always be armed first and the water rows
  /// left to the ducks. A water row that has less fire than every land row comes first, and the sun is kept for it
  /// while its card is ready.
  bool ArmWaterRows() {
    if (!IsPoolDay() || Driver::Zombies().Where(IsFoe).empty()) return false;
    const Board& board = Driver::TheBoard();
    float landLeast = kMostPower;
    for (int row = 0; row < board.rowNum; ++row) {
      if (!board.IsWaterRow(row)) landLeast = std::min(landLeast, Shooters(row));
    }
    for (int row = 0; row < board.rowNum; ++row) {
      if (!board.IsWaterRow(row) || Shooters(row) >= landLeast || Shooters(row) >= Wanted(row, false)) continue;
      if (Arm(row)) return true;
      const auto pea = CardOf(PlantType::Peashooter), lily = CardOf(PlantType::LilyPad);
      if (IsReady(pea) && IsReady(lily) && board.theSun < pea->theSeedCost + lily->theSeedCost) return true;
    }
    return false;
  }

  /// In the last wave a crowd at a row's wall-nut gets that wall bowled at it: the great nut does more to it than
  /// the wall would have held, and there is no later wave to keep the wall for.
  bool BowlCrowds() {
    const Board& board = Driver::TheBoard();
    if (!IsLastWave()) return false;
    for (int row = 0; row < board.rowNum; ++row) {
      for (const auto wall : Driver::Plants()) {
        if (wall->thePlantRow != row || wall->thePlantType != PlantType::WallNut) continue;
        const float x = wall->Ground().x;
        int health = 0;
        for (const auto zombie : FoesIn(row)) {
          if (zombie->Ground().x < x - kColumn / 2 || zombie->Ground().x > x + kBowlReach * kColumn) continue;
          health = SaturatingAdd(
              health, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth);
        }
        if (health >= kBowlCrowd && Bowl(row, x + 1)) return true;
      }
    }
    return false;
  }

  /// A card on a worn wall makes a fresh one of it: a mine a potato nut that bursts as it is eaten, a sunflower a sun
  /// nut. Each keeps the row's wall standing for far less than a new wall and the shooters lost behind a fallen one.
  bool KeepWalls() {
    const Board& board = Driver::TheBoard();
    for (int row = 0; row < board.rowNum; ++row) {
      for (const auto plant : Driver::Plants()) {
        if (plant->thePlantRow != row || !plant->plantTag.nutPlant || plant->thePlantColumn < kSunColumns) continue;
        if (plant->thePlantHealth > plant->thePlantMaxHealth * kWallAhead) continue;
        for (const PlantType kind : {PlantType::PotatoMine, PlantType::SunFlower, PlantType::WallNut}) {
          if (plant->thePlantHealth > plant->thePlantMaxHealth * kWornWall) break;
          const auto card = CardOf(kind);
          if (!IsReady(card) || board.theSun < card->theSeedCost) continue;
          const auto result = MixData::data.Find(plant->thePlantType, kind);
          if (!result || !TypeMgr::IsNut(*result) || *result == PlantType::BigWallNut || IsLocked(*result)) continue;
          Place(card, plant->thePlantColumn, row);
          return true;
        }
        // A wall that is wearing and that nothing more can be fused onto, or not yet, gets a fresh one just ahead of
        // it, which takes the bites and the cherry readers' blasts first.
        const int ahead = plant->thePlantColumn + 1;
        if (ahead <= kLastShooterColumn + 1 && Sow(PlantType::WallNut, ahead, row)) return true;
      }
    }
    return false;
  }

  /// A cherry reader, once its paper is torn, spits blasts that clear a row in seconds, faster than shooters can
  /// bring it down, so it gets a nut bowled at it or a bomb as soon as it is in reach.
  bool AnswerReaders() {
    const Board& board = Driver::TheBoard();
    for (const auto zombie : Driver::Zombies().Where(IsFoe)) {
      if (zombie->theZombieType != ZombieType::CherryPaperZombie) continue;
      const int row = zombie->theZombieRow;
      const float x = zombie->Ground().x;
      if (x > Mouse::CellGround(board.columnNum - 1, row).x + 1.5f) continue;
      if (Bowl(row, x) || Blast(ColumnOf(x, row), row, 1)) return true;
    }
    return false;
  }

  /// A zombie stands on the cell or is about to, so that a plant that does not blow up at once is eaten there; or,
  /// for a shooter, one has already gone by, so that it would shoot only at the zombies behind.
  static bool IsBitten(PlantType kind, int column, int row) {
    const auto known = KnownOf(kind);
    if (known && OneOf(known->use, Use::Bomb, Use::RowBomb, Use::Crusher)) return false;
    const bool shooter = known && OneOf(known->use, Use::Shot, Use::ShortShot, Use::Lob);
    const float x = Mouse::CellGround(column, row).x;
    return static_cast<bool>(FoesIn(row).FirstWhere([x, shooter](Ref<Zombie> z) {
      return (shooter || z->Ground().x > x - kColumn / 2) && z->Ground().x < x + kColumn;
    }));
  }

  /// The wave bar shows that the last wave has come.
  static bool IsLastWave() { return Driver::TheBoard().theWave >= Driver::TheBoard().theMaxWave; }

  /// The bombs are not fused into shooters while a cherry reader is in sight and not yet in reach, nor in the waves
  /// just before the last, which wants every bomb there is.
  static bool KeepsBombs() {
    if (!IsDay()) return false;
    const Board& board = Driver::TheBoard();
    if (!IsLastWave() && board.theWave >= board.theMaxWave - kBombsKeptFor) return true;
    return static_cast<bool>(Driver::Zombies().Where(IsFoe).FirstWhere(
        [](Ref<Zombie> z) { return z->theZombieType == ZombieType::CherryPaperZombie; }));
  }

  /// A wall-nut on a wall-nut rolls away as a great nut that crushes all in the row ahead of it.
  bool Bowl(int row, float before) {
    const auto card = CardOf(PlantType::WallNut);
    if (!IsReady(card) || Driver::TheBoard().theSun < card->theSeedCost ||
        MixData::data.Find(PlantType::WallNut, PlantType::WallNut) != PlantType::BigWallNut) {
      return false;
    }
    Ref<Plant> wall;
    for (const auto plant : Driver::Plants()) {
      const bool behind = plant->thePlantRow == row && plant->Ground().x < before;
      if (behind && plant->thePlantType == PlantType::WallNut &&
          (!wall || plant->thePlantColumn > wall->thePlantColumn)) {
        wall = plant;
      }
    }
    if (!wall) return false;
    Place(card, wall->thePlantColumn, row);
    return true;
  }

  /// A second sunflower on one that stands alone: twice the sun in one cell.
  bool Twin() {
    const auto card = CardOf(PlantType::SunFlower);
    if (!IsReady(card) || MixData::data.Find(PlantType::SunFlower, PlantType::SunFlower) != PlantType::TwinFlower) {
      return false;
    }
    const auto single = Driver::Plants().FirstWhere([this](Ref<Plant> p) {
      return p->thePlantType == PlantType::SunFlower &&
             !Refused(PlantType::SunFlower, p->thePlantColumn, p->thePlantRow);
    });
    if (!single) return false;
    Place(card, single->thePlantColumn, single->thePlantRow);
    return true;
  }

  bool PlantSun() {
    const Board& board = Driver::TheBoard();
    for (const auto card : CardsFor(Use::Sun)) {
      // Where diggers come, the water rows, which they cannot tunnel, take a third flower.
      const int columns = DiggersComing() ? kSunColumns + 1 : kSunColumns;
      for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < board.rowNum; ++row) {
          if (column == 0 && DiggersComing() && !board.IsWaterRow(row)) continue;
          if (column == kSunColumns && !board.IsWaterRow(row)) continue;
          if (IsDuckFed(row)) continue;
          if (Sow(card->thePlantType, column, row)) return true;
        }
      }
    }
    return false;
  }

  /// A shooter in the row: the long-range ones from the back, the short-range ones near the front.
  bool Arm(int row) {
    const int last = LastShooterColumn(row);
    // Only spikes reach a zombie in the air.
    const bool flyer =
        static_cast<bool>(FoesIn(row).FirstWhere([](Ref<Zombie> z) { return TypeMgr::IsAirZombie(z->theZombieType); }));
    if (const auto cactus = CardOf(PlantType::Cactus); flyer && IsReady(cactus)) {
      for (int column = kSunColumns; column <= last; ++column) {
        if (Sow(PlantType::Cactus, column, row)) return true;
      }
    }
    if (IsPlainNight() && NightArm(row, last)) return true;
    if (Driver::TheBoard().fog && GiveThorns(row)) return true;
    // A fusion that gives more than a new peashooter would, such as a cherry on a shooter.
    if (Upgrade(row, 1.2f)) return true;
    // At night the free puffs first, keeping the sun for the flowers.
    for (const auto card : CardsFor(Use::ShortShot)) {
      if (card->theSeedCost > 0 || !IsReady(card)) continue;
      for (int column = last; column >= kSunColumns; --column) {
        if (Sow(card->thePlantType, column, row)) return true;
      }
    }
    // At night a fume-shroom is cheaper than a peashooter and its smoke goes through the whole crowd.
    if (Driver::TheBoard().boardTag.isNight) {
      if (const auto fume = CardOf(PlantType::FumeShroom); IsReady(fume)) {
        for (int column = kFumeColumn; column <= last; ++column) {
          if (Sow(PlantType::FumeShroom, column, row)) return true;
        }
      }
    }
    const bool roof = Driver::TheBoard().boardTag.isRoof;
    for (const Use use : roof ? std::vector{Use::Lob, Use::Shot} : std::vector{Use::Shot, Use::Lob}) {
      for (const auto card : CardsFor(use)) {
        if (card->thePlantType == PlantType::SeaShroom || card->thePlantType == PlantType::ThreePeater) continue;
        for (int column = kSunColumns; column <= last; ++column) {
          if (Sow(card->thePlantType, column, row)) return true;
        }
        if (IsReady(card)) break;
      }
    }
    // Three rows at once, from the middle one.
    if (const auto three = CardOf(PlantType::ThreePeater); three && row > 0 && row + 1 < Driver::TheBoard().rowNum) {
      for (int column = kSunColumns; column <= last; ++column) {
        if (Sow(PlantType::ThreePeater, column, row)) return true;
      }
    }
    for (const auto card : CardsFor(Use::ShortShot)) {
      for (int column = last; column >= kSunColumns; --column) {
        if (Sow(card->thePlantType, column, row)) return true;
      }
    }
    return Upgrade(row);
  }

  /// The puffs of a cell, or none if it holds anything else that takes the cell.
  static RefList<Plant> PuffsAt(int column, int row) {
    const auto there = Lawnf::Get1x1Plants(column, row);
    if (there.FirstWhere([](Ref<Plant> p) { return !p->SharesCell() && !TypeMgr::IsPuff(p->thePlantType); })) return {};
    return there.Where([](Ref<Plant> p) { return TypeMgr::IsPuff(p->thePlantType); });
  }

  /// At night a cell takes three puffs, and a peashooter on it turns all three into pea puffs that shoot the whole
  /// row: three peashooters' worth for the price of one. Peashooters on those make double puffs, then split and
  /// gatling puffs, four peas each. So the free puffs are stacked in the back cells and fused as sun allows.
  bool NightArm(int row, int last) {
    const Board& board = Driver::TheBoard();
    const auto pea = CardOf(PlantType::Peashooter);
    if (IsReady(pea) && board.theSun >= pea->theSeedCost) {
      // The cell that gains most for the card: pea puffs to double ones, then a full cell of small puffs.
      int bestColumn = -1;
      float best = 0;
      for (int column = kSunColumns; column <= last; ++column) {
        if (Refused(PlantType::Peashooter, column, row)) continue;
        const auto puffs = PuffsAt(column, row);
        float gain = 0;
        for (const auto puff : puffs) {
          const auto made = MixData::data.Find(puff->thePlantType, PlantType::Peashooter);
          if (!made) continue;
          // A small puff sees only a few columns ahead; a pea puff sees the whole row.
          const float now = puff->thePlantType == PlantType::SmallPuff ? 0.5f : Power(*puff);
          // The split puff is a step on the way to the gatling one.
          gain += *made == PlantType::SplitPuff ? 0.6f : PowerOf(*made) - now;
        }
        // A cell is filled before its small puffs are fused, unless the row cannot wait.
        const bool filling =
            puffs.Count() < 3 && puffs.FirstWhere([](Ref<Plant> p) { return p->thePlantType == PlantType::SmallPuff; });
        if (filling) gain *= IsPressed(row) ? 0.5f : 0;
        if (gain > best) best = gain, bestColumn = column;
      }
      if (bestColumn >= 0) {
        Place(pea, bestColumn, row);
        return true;
      }
    }
    // The free puffs fill a cell before the next one, from the back, and fill again the cells that have lost some.
    const auto puff = CardOf(PlantType::SmallPuff);
    if (IsReady(puff)) {
      for (const int wanted : {2, 1, 0}) {
        for (int column = kSunColumns; column <= last; ++column) {
          const auto puffs = PuffsAt(column, row);
          const bool bare = Lawnf::Get1x1Plants(column, row).empty() && !IsCratered(column, row);
          if (puffs.Count() != wanted || (wanted == 0 && !bare)) continue;
          Place(puff, column, row);
          return true;
        }
      }
    }
    return false;
  }

  /// The health of the zombies within a doom's blast of the plant.
  static int HealthInDoom(const Plant& plant) {
    int health = 0;
    for (const auto zombie : Driver::Zombies().Where(IsFoe)) {
      if (std::abs(zombie->theZombieRow - plant.thePlantRow) > 1 ||
          std::abs(zombie->Ground().x - plant.Ground().x) > kDoomReach) {
        continue;
      }
      health = SaturatingAdd(
          health, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth);
    }
    return health;
  }

  /// At night a doom fused onto a fume-shroom blasts as it would alone but leaves no crater, and the doom fume that
  /// it makes blasts the whole row again, once a minute, when clicked. An ice-shroom on a fume-shroom freezes the
  /// lawn as it would alone, and the fume's smoke slows from then on.
  bool NightBlast(Ref<CardUI> card, int column, int row) {
    const bool doom = card->thePlantType == PlantType::DoomShroom;
    if (!doom && card->thePlantType != PlantType::IceShroom) return false;
    if (Driver::TheBoard().theSun < card->theSeedCost) return false;
    Ref<Plant> best;
    int most = 0;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantType != PlantType::FumeShroom ||
          Refused(card->thePlantType, plant->thePlantColumn, plant->thePlantRow)) {
        continue;
      }
      const int health = doom ? HealthInDoom(*plant) : Threat(plant->thePlantRow);
      if (!best || health > most) best = plant, most = health;
    }
    // A doom only where it reaches about as much as it would on the cell chosen for it.
    if (!best || (doom && most < std::min(kCrowdForBlast, HealthAround(column, row)))) return false;
    Place(card, best->thePlantColumn, best->thePlantRow);
    return true;
  }

  /// At night a potato mine, ahead of the wall, for each heavy zombie still far off: it is armed by the time the
  /// zombie gets there, and takes a football zombie for 25 sun.
  bool MineAhead() {
    const Board& board = Driver::TheBoard();
    const auto card = CardOf(PlantType::PotatoMine);
    if (!IsReady(card) || board.theSun < card->theSeedCost) return false;
    for (int row = 0; row < board.rowNum; ++row) {
      if (FrontShooter(row) < 0) continue;
      const int column = std::min(WallColumn(row).value_or(Front(row)) + 1, board.columnNum - 2);
      const bool mined = static_cast<bool>(Driver::Plants().FirstWhere([row, column](Ref<Plant> p) {
        return p->thePlantRow == row && p->thePlantColumn >= column && TypeMgr::IsPotatoMine(p->thePlantType);
      }));
      if (mined) continue;
      for (const auto zombie : FoesIn(row)) {
        const int health = static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth;
        if (health < kHeavyForMine || ColumnOf(zombie->Ground().x, row) < column + kMineLead) continue;
        if (Sow(PlantType::PotatoMine, column, row)) return true;
      }
    }
    return false;
  }

  /// Clicks a charged doom fume when its row holds a crowd or a zombie is near.
  bool FireDoomFume() {
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantType != PlantType::DoomFume || plant->thePlantAttackCountDown > 0) continue;
      const int row = plant->thePlantRow;
      int ahead = 0;
      bool near = false;
      for (const auto zombie : FoesIn(row)) {
        if (zombie->Ground().x < plant->Ground().x) continue;
        ahead = SaturatingAdd(
            ahead, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth);
        near = near || ColumnOf(zombie->Ground().x, row) <= plant->thePlantColumn + 2;
      }
      if (ahead < kCrowdForDoomFume && !(near && ahead >= kCrowdForDoomFume / 3)) continue;
      driver_.ClickCell(plant->thePlantColumn, row);
      return true;
    }
    return false;
  }

  /// Fuses a card onto a shooter of the row into a stronger shooter: the most firepower for the sun first, and
  /// only if that gains at least `least` peashooters for each 100 sun.
  bool Upgrade(int row, float least = 0) {
    Ref<Plant> bestPlant;
    Ref<CardUI> bestCard;
    float best = least;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow != row || !IsShooter(*plant) || plant->thePlantColumn < kSunColumns) continue;
      for (const Use use : {Use::Shot, Use::Lob, Use::ShortShot, Use::Bomb, Use::Fuser, Use::Blover}) {
        if (use == Use::Bomb && KeepsBombs()) continue;
        for (const auto card : CardsFor(use)) {
          if (!IsReady(card)) continue;
          if (Refused(card->thePlantType, plant->thePlantColumn, plant->thePlantRow)) continue;
          const float gain = FusionGain(*plant, card->thePlantType);
          const float value = 100 * gain / std::max(card->theSeedCost, 25);
          if (gain > 0.1f && value > best) best = value, bestPlant = plant, bestCard = card;
        }
      }
    }
    if (!bestCard) return false;
    Place(bestCard, bestPlant->thePlantColumn, bestPlant->thePlantRow);
    return true;
  }

  /// What the card fuses with on the cell, and into what, as the lawn decides it: the plants standing there before
  /// their pot, and none whose recipe is still locked.
  static std::optional<std::pair<Ref<Plant>, PlantType>> FusionOn(int column, int row, PlantType card) {
    const auto plants = Lawnf::Get1x1Plants(column, row);
    for (const bool pots : {false, true}) {
      for (const auto plant : plants) {
        if (plant->plantTag.pumpkinPlant || plant->plantTag.potPlant != pots) continue;
        const auto result = MixData::data.Find(plant->thePlantType, card);
        if (result && !IsLocked(*result)) return std::pair{plant, *result};
      }
    }
    return std::nullopt;
  }

  /// The firepower that the card adds when placed on the shooter, or 0 if it does not make it stronger.
  static float FusionGain(const Plant& plant, PlantType card) {
    const auto fusion = FusionOn(plant.thePlantColumn, plant.thePlantRow, card);
    if (!fusion) return 0;
    const auto& [parent, result] = *fusion;
    if (parent.Pointer() != &plant) return PotGain(plant, result);
    if (!FusesStronger(plant, card)) return 0;
    // A corn and a cabbage make a thrower that no melon can join.
    if (result == PlantType::CornCabbage && CardOf(PlantType::Melonpult)) return 0;
    return PowerOf(result) - Power(plant);
  }

  /// What a new pot under a thrower gives it: a cabbage pot throws half as often again, a corn pot butters every
  /// other throw, a melon pot splashes harder.
  static float PotGain(const Plant& plant, PlantType pot) {
    const PlantType kind = plant.thePlantType;
    if (!Lawnf::GetCertainPlant(plant.thePlantColumn, plant.thePlantRow, PlantType::Pot)) return 0;
    if (pot == PlantType::CabbagePot && IsCabbageLine(kind) && plant.thePlantAttackInterval > 2)
      return Power(plant) / 2;
    if (pot == PlantType::CornPot && IsCornLine(kind) && !IsCabbageLine(kind)) return Power(plant) / 5;
    if (pot == PlantType::MelonPot && IsMelonLine(kind) && !IsCabbageLine(kind)) return Power(plant) / 4;
    return 0;
  }

  /// The board refuses the fusion: an ultimate plant away from the travels, or, as the player knows by day, by the
  /// pool, on the roof and on a plain night so far, a super plant whose challenge is not won yet. On the roof such a
  /// card would fuse with the pot under the plant instead.
  static bool IsLocked(PlantType kind) {
    const bool ultimate = static_cast<int>(kind) >= GameAPP::ultimatePlantStartID && kind < PlantType::PeaSunFlower;
    const bool known = IsDay() || IsPoolDay() || Driver::TheBoard().boardTag.isRoof || IsPlainNight();
    return (ultimate && !Driver::TheBoard().boardTag.isTravel) || (known && CreatePlant::Lim(kind));
  }

  /// What the card makes of the plant is a shooter, and not a wall.
  static bool FusesStronger(const Plant& plant, PlantType card) {
    const auto fusion = FusionOn(plant.thePlantColumn, plant.thePlantRow, card);
    if (!fusion || fusion->first.Pointer() != &plant) return false;
    const auto data = PlantDataLoader::Find(fusion->second);
    return data && data->攻击间隔 > 0 && !TypeMgr::IsNut(fusion->second);
  }

  /// The column of the row's nearest wall among the shooters' columns and the one ahead of them.
  static std::optional<int> WallColumn(int row) {
    std::optional<int> found;
    for (const auto plant : Driver::Plants()) {
      const int column = plant->thePlantColumn;
      if (plant->thePlantRow != row || !plant->plantTag.nutPlant || column < kSunColumns) continue;
      if (column <= kLastShooterColumn + 1 && (!found || column < *found)) found = column;
    }
    return found;
  }

  /// A wall ahead of the front shooter, once a zombie is on its way, leaving room for three columns of shooters.
  bool Wall(int row) {
    const auto foes = FoesIn(row);
    if (foes.empty()) return false;
    if (FrontShooter(row) < 0) return false;
    const int column = std::min(
        {std::max(FrontShooter(row), kSunColumns + 2) + 1, kLastShooterColumn + 1, Driver::TheBoard().columnNum - 1});
    for (const auto plant : Lawnf::Get1x1Plants(column, row)) {
      if (plant->plantTag.nutPlant) return false;
    }
    float nearest = 1e9f;
    for (const auto zombie : foes) nearest = std::min(nearest, zombie->Ground().x);
    // Too late once the zombie is on it or past it, and too early while it is far.
    if (nearest < Mouse::CellGround(column, row).x + 0.8f || ColumnOf(nearest, row) > column + 4) return false;
    for (const auto card : CardsFor(Use::Wall)) {
      if (Sow(card->thePlantType, column, row)) return true;
    }
    if (ColumnOf(nearest, row) > column + 3) {
      for (const auto card : CardsFor(Use::Mine)) {
        if (Sow(card->thePlantType, column + 1, row)) return true;
      }
    }
    return false;
  }

  /// A belt that is nearly full stops bringing cards, so the oldest of it is put to what use it has.
  bool UnloadBelt() {
    const Ref<ConveyBeltMgr> belt = ConveyBeltMgr::Instance;
    if (!belt || belt->droppedCards.Count() < kFullBelt) return false;
    const Ref<CardUI> oldest = belt->droppedCards.First();
    const auto known = KnownOf(oldest->thePlantType);
    for (const int row : RowsByThreat()) {
      const int front = FrontShooter(row);
      switch (known ? known->use : Use::Wall) {
        case Use::RowBomb:
          if (Threat(row) > 0 && SowNear(oldest->thePlantType, 0, row, 9)) return true;
          break;
        case Use::Bomb:
        case Use::Crusher:
          for (const auto zombie : FoesIn(row)) {
            if (SowNear(oldest->thePlantType, ColumnOf(zombie->Ground().x, row), row)) return true;
          }
          break;
        case Use::Torch:
          if (front >= 0 && Sow(oldest->thePlantType, front + 1, row)) return true;
          break;
        case Use::Spikes:
          if (SowNear(oldest->thePlantType, kLastShooterColumn + 1, row)) return true;
          break;
        case Use::Lily:
          if (LayLily()) return true;
          [[fallthrough]];
        case Use::Sun:
        case Use::Pot:
          if (PlantSun()) return true;
          break;
        default:
          if (Shooters(row) < kMostPower && Arm(row)) return true;
          if (front >= 0 && SowNear(oldest->thePlantType, front + 1, row, 2)) return true;
      }
    }
    return false;
  }

  /// A wall well ahead of the shooters for a vaulter to spend its pole on, so that it lands where they can still
  /// shoot it for a while.
  bool Decoy(int row) {
    if (FrontShooter(row) < 0) return false;
    // Beyond the wall, so that the vaulter lands before it.
    const int column = std::min(kLastShooterColumn + 2, Driver::TheBoard().columnNum - 1);
    const float cell = Mouse::CellGround(column, row).x;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row && plant->thePlantColumn >= column) return false;
    }
    const auto vaulter = FoesIn(row).FirstWhere(
        [cell](Ref<Zombie> z) { return z->theStatus == ZombieStatus::Pol_run && z->Ground().x > cell + 1; });
    if (!vaulter || ColumnOf(vaulter->Ground().x, row) > column + 4) return false;
    // At night a free puff does as well: a dancing vaulter then calls its troupe far ahead of the wall.
    if (IsPlainNight() && Sow(PlantType::SmallPuff, column, row)) return true;
    for (const auto card : CardsFor(Use::Wall)) {
      if (Sow(card->thePlantType, column, row)) return true;
    }
    return false;
  }

  /// Once dancing vaulters have been seen at night, every armed row keeps a free puff in its last column: a vaulter
  /// runs too fast to be given one in time, and this way the troupe that it calls as it lands stays ahead of the
  /// walls.
  bool StandingDecoy() {
    const Board& board = Driver::TheBoard();
    seenVaulter_ =
        seenVaulter_ || static_cast<bool>(Driver::Zombies().FirstWhere([](Ref<Zombie> z) {
          return IsFoe(z) && z->theStatus == ZombieStatus::Pol_run && z->theZombieType == ZombieType::DancePolZombie;
        }));
    if (!seenVaulter_ || !IsReady(CardOf(PlantType::SmallPuff))) return false;
    const int column = std::min(kLastShooterColumn + 2, board.columnNum - 1);
    for (int row = 0; row < board.rowNum; ++row) {
      if (FrontShooter(row) < 0) continue;
      const bool standing = static_cast<bool>(Driver::Plants().FirstWhere(
          [row, column](Ref<Plant> p) { return p->thePlantRow == row && p->thePlantColumn >= column; }));
      // Not again at once where the walkers keep eating it.
      if (standing || board.time < decoyDue_[row] || !Sow(PlantType::SmallPuff, column, row)) continue;
      decoyDue_[row] = board.time + kDecoyAgain;
      return true;
    }
    return false;
  }

  /// The column of the row's front shooter, or -1.
  static int FrontShooter(int row) {
    int front = -1;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row && IsShooter(*plant)) front = std::max(front, plant->thePlantColumn);
    }
    return front;
  }

  /// Bombs, crushers and kelps for a zombie that has got too near, or a crowd that the shooters cannot hold.
  bool Rescue() {
    const Board& board = Driver::TheBoard();
    for (int row = 0; row < board.rowNum; ++row) {
      Ref<Zombie> nearest;
      for (const auto zombie : FoesIn(row)) {
        // In the fog a digger under the lawn is out of every bomb's reach until it comes up.
        if (board.fog && zombie->theStatus == ZombieStatus::Miner_digging) continue;
        if (!nearest || zombie->Ground().x < nearest->Ground().x) nearest = zombie;
      }
      if (!nearest) continue;
      const int column = ColumnOf(nearest->Ground().x, row);
      const int front = std::max(0, FrontShooter(row));
      const bool close =
          nearest->Ground().x < Mouse::CellGround(kSunColumns, row).x ||
          (nearest->Ground().x < Mouse::CellGround(front + 1, row).x && Threat(row) > 250 * Shooters(row));
      const bool crowd = Threat(row) > 1800 + 700 * Shooters(row) && column < board.columnNum - 1;
      if (!close && (!crowd || LeaperComing())) continue;
      for (const auto card : CardsFor(Use::Crusher)) {
        if (SowNear(card->thePlantType, column, row)) return true;
      }
      for (const auto card : CardsFor(Use::Kelp)) {
        if (board.IsWater(column, row) && Sow(card->thePlantType, column, row)) return true;
      }
      if (RowBlast(row) || Blast(column, row, 1)) return true;
    }
    // A crowd that one blast can take apart anywhere; by day a bomb is worth more fused into a shooter until the last
    // wave.
    for (int row = 0; row < board.rowNum && !LeaperComing() && (!IsDay() || IsLastWave()); ++row) {
      for (int column = kSunColumns; column < board.columnNum - 1; ++column) {
        if (HealthAround(column, row) >= kCrowdForBlast && Blast(column, row, 0)) return true;
      }
    }
    return false;
  }

  /// A row bomb for the row: on the roof placed on a thrower that it fuses with, which burns the row all the same.
  bool RowBlast(int row) {
    for (const auto card : CardsFor(Use::RowBomb)) {
      if (!IsReady(card)) continue;
      if (Driver::TheBoard().boardTag.isRoof) {
        for (const auto plant : Driver::Plants()) {
          if (plant->thePlantRow == row && IsShooter(*plant) && FusionGain(*plant, card->thePlantType) > 0) {
            Place(card, plant->thePlantColumn, plant->thePlantRow);
            return true;
          }
        }
      }
      if (SowNear(card->thePlantType, 0, row, 9)) return true;
    }
    return false;
  }

  /// The roof's giants smash a thrower at each blow and take two blasts, so they are met with the crushers and bombs
  /// while they are still a few cells from the front plant; and a great leaper while it winds up.
  bool MeetGiants() {
    const Board& board = Driver::TheBoard();
    if (!board.boardTag.isRoof) return false;
    for (int row = 0; row < board.rowNum; ++row) {
      for (const auto giant : FoesIn(row)) {
        const int column = ColumnOf(giant->Ground().x, row);
        // A great leaper stands still while it winds up, then leaps over the whole row.
        const bool leaper = giant->theStatus == ZombieStatus::Polo_waiting;
        const int reach = ConveyBeltMgr::Instance ? kGiantReachOnBelt : kGiantReach;
        const bool near =
            TypeMgr::IsGargantuar(giant->theZombieType) && column <= std::max(FrontShooter(row), kSunColumns) + reach;
        // A pot laid where it will wind up lets the crusher follow at once.
        const bool coming = OneOf(giant->theZombieType, ZombieType::SuperPogoZombie, ZombieType::JackboxJumpZombie) &&
                            giant->theStatus == ZombieStatus::Polo_jump &&
                            giant->Ground().x > Mouse::CellGround(board.columnNum - 2, row).x;
        if (coming && Lawnf::Get1x1Plants(board.columnNum - 1, row).empty() && !CardsFor(Use::Crusher).empty() &&
            Sow(PlantType::Pot, board.columnNum - 1, row)) {
          return true;
        }
        if ((!leaper && !near) || column >= board.columnNum) continue;
        // A rolling giant is wide and flattens a pot at its own cell or the next before the crusher is on it, so that
        // goes two cells ahead.
        const int ahead = leaper ? column : column - 2;
        for (const auto card : CardsFor(Use::Crusher)) {
          if (SowNear(card->thePlantType, ahead, row)) return true;
        }
        if (RowBlast(row) || Blast(column, row, 1, leaper)) return true;
      }
    }
    return false;
  }

  /// A giant on the roof wants a crusher and a bomb, so the sun for the cheapest of them that is ready is kept while
  /// one is in reach.
  static bool SavesForGiant() {
    const Board& board = Driver::TheBoard();
    if (!board.boardTag.isRoof || ConveyBeltMgr::Instance) return false;
    const bool giant = static_cast<bool>(Driver::Zombies().FirstWhere([&board](Ref<Zombie> z) {
      return IsFoe(z) && TypeMgr::IsGargantuar(z->theZombieType) &&
             ColumnOf(z->Ground().x, z->theZombieRow) < board.columnNum;
    }));
    if (!giant) return false;
    std::optional<int> cheapest;
    for (const Use use : {Use::Crusher, Use::RowBomb, Use::Bomb}) {
      for (const auto card : CardsFor(use)) {
        if (!IsReady(card) || card->thePlantType == PlantType::IceShroom) continue;
        cheapest = std::min(cheapest.value_or(card->theSeedCost), card->theSeedCost);
      }
    }
    const auto pot = CardOf(PlantType::Pot);
    return cheapest && board.theSun < *cheapest + (pot ? pot->theSeedCost : 0);
  }

  /// A cherry catapult lobs at the farthest plant in its row, the sunflowers at the back, from the moment that it is
  /// on the roof, and after a few balls its cherries blow up the back of the row; so it is crushed or bombed at once.
  bool MeetCatapults() {
    const Board& board = Driver::TheBoard();
    if (!board.boardTag.isRoof) return false;
    for (int row = 0; row < board.rowNum; ++row) {
      for (const auto catapult : FoesIn(row)) {
        if (catapult->theZombieType != ZombieType::CherryCatapultZombie) continue;
        const int column = ColumnOf(catapult->Ground().x, row);
        if (column >= board.columnNum) continue;
        for (const auto card : CardsFor(Use::Crusher)) {
          if (SowNear(card->thePlantType, column, row)) return true;
        }
        if (Blast(column, row, 1, true)) return true;
      }
    }
    return false;
  }

  /// An umbrella on a thrower near the ridge of the roof: it shelters its neighbours from shells and bungees, shoves
  /// back what walks into it, and takes the stick of a leaper that lands on it. It is built from a corn, cabbage or
  /// melon thrower that the umbrella fuses with, or an umbrella that one of them is then placed on.
  bool Shelter(int row) {
    if (!Driver::TheBoard().boardTag.isRoof || Shooters(row) < kShooterBeforeShelter) return false;
    const auto umbrella = CardOf(PlantType::Umbrellaleaf);
    if (!umbrella) return false;
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row && TypeMgr::UmbrellaPlants(plant->thePlantType) &&
          plant->thePlantType != PlantType::Umbrellaleaf) {
        return false;
      }
    }
    for (const int column : kShelterColumns) {
      const auto there = Lawnf::Get1x1Plants(column, row);
      if (const auto leaf = there.FirstWhere([](Ref<Plant> p) { return p->thePlantType == PlantType::Umbrellaleaf; })) {
        for (const auto card : CardsFor(Use::Lob)) {
          const auto fusion = FusionOn(column, row, card->thePlantType);
          if (IsReady(card) && fusion && TypeMgr::UmbrellaPlants(fusion->second)) {
            Place(card, column, row);
            return true;
          }
        }
        return false;
      }
      const auto fusion = FusionOn(column, row, PlantType::Umbrellaleaf);
      if (fusion && fusion->first->plantTag.potPlant) continue;
      if (fusion && TypeMgr::UmbrellaPlants(fusion->second)) {
        if (!IsReady(umbrella)) return false;
        Place(umbrella, column, row);
        return true;
      }
      if (there.FirstWhere([](Ref<Plant> p) { return !p->SharesCell(); })) continue;
      // A bare cell: the thrower first, which the umbrella then joins.
      for (const auto card : CardsFor(Use::Lob)) {
        if (Sow(card->thePlantType, column, row)) return true;
      }
      return false;
    }
    return false;
  }

  /// A great leaper on the roof that has not leapt yet, for which the bombs are kept.
  static bool LeaperComing() {
    if (!Driver::TheBoard().boardTag.isRoof) return false;
    return static_cast<bool>(Driver::Zombies().FirstWhere([](Ref<Zombie> z) {
      return IsFoe(z) && OneOf(z->theZombieType, ZombieType::SuperPogoZombie, ZombieType::JackboxJumpZombie) &&
             OneOf(z->theStatus, ZombieStatus::Polo_jump, ZombieStatus::Polo_waiting) &&
             z->Ground().x > Mouse::CellGround(kLastShooterColumn, z->theZombieRow).x;
    }));
  }

  /// The health of the zombies that a blast on that cell reaches.
  static int HealthAround(int column, int row) {
    int health = 0;
    for (const auto zombie : Driver::Zombies().Where(IsFoe)) {
      if (std::abs(zombie->theZombieRow - row) > 1 || std::abs(ColumnOf(zombie->Ground().x, row) - column) > 1) {
        continue;
      }
      health = SaturatingAdd(
          health, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth + zombie->theSecondArmorHealth);
    }
    return health;
  }

  /// A bomb on the cell within `reach` of that one where it reaches the most; only one that hurts if `hurting`.
  bool Blast(int column, int row, int reach, bool hurting = false) {
    const Board& board = Driver::TheBoard();
    for (const auto card : CardsFor(Use::Bomb)) {
      // The ice only slows what is in the air or on a stick.
      if (!IsReady(card) || (hurting && card->thePlantType == PlantType::IceShroom)) continue;
      if (IsPlainNight() && NightBlast(card, column, row)) return true;
      std::vector<std::pair<int, std::pair<int, int>>> cells;
      for (int r = row - reach; r <= row + reach; ++r) {
        for (int c = column - reach; c <= column + reach; ++c) {
          if (board.HasCell(c, r)) cells.push_back({HealthAround(c, r), {c, r}});
        }
      }
      std::ranges::stable_sort(cells, std::greater{}, [](const auto& cell) { return cell.first; });
      for (const auto& [health, cell] : cells) {
        if (health > 0 && Sow(card->thePlantType, cell.first, cell.second)) return true;
      }
    }
    return false;
  }

  /// Places a card on a shooter that it fuses with into another shooter.
  void Fuse() {
    for (const auto plant : Driver::Plants()) {
      if (!IsShooter(*plant) || plant->thePlantColumn < kSunColumns) continue;
      for (const Use use : {Use::Shot, Use::Lob, Use::Bomb}) {
        if (use == Use::Bomb && KeepsBombs()) continue;
        for (const auto card : CardsFor(use)) {
          if (!IsReady(card) || !FusesStronger(*plant, card->thePlantType)) continue;
          if (Refused(card->thePlantType, plant->thePlantColumn, plant->thePlantRow)) continue;
          return Place(card, plant->thePlantColumn, plant->thePlantRow);
        }
      }
    }
  }

  /// A belt's card is free and needs no cooling.
  static bool IsReady(Ref<CardUI> card) {
    return card && (card.As<DroppedCard>() ? !card->isPickUp : card->isAvailable);
  }

  /// On that cell or one next to it in the row, as near as it can.
  bool SowNear(PlantType kind, int column, int row, int reach = 1) {
    for (int step = 0; step <= reach; ++step) {
      for (const int at : {column - step, column + step}) {
        if (at >= 0 && at < Driver::TheBoard().columnNum && Sow(kind, at, row)) return true;
        if (step == 0) break;
      }
    }
    return false;
  }

  /// A blast's crater takes the cell for a while.
  static bool IsCratered(int column, int row) {
    return static_cast<bool>(Driver::TheBoard().griditemArray.FirstWhere([&](Ref<GridItem> item) {
      return item->theItemColumn == column && item->theItemRow == row && item->theItemType != GridItemType::Ladder;
    }));
  }

  /// On that cell if it is free, or else the lily pad or pot that the kind needs there first.
  bool Sow(PlantType kind, int column, int row) {
    const Board& board = Driver::TheBoard();
    if (!board.HasCell(column, row) || (IsPlainNight() && IsCratered(column, row)) || Refused(kind, column, row))
      return false;
    const auto there = Lawnf::Get1x1Plants(column, row);
    if (there.FirstWhere([](Ref<Plant> plant) { return !plant->SharesCell(); })) return false;
    if (IsDay() && IsBitten(kind, column, row)) return false;
    const bool bare = there.empty();
    const bool waterKind = TypeMgr::IsWaterPlant(kind) || kind == PlantType::LilyPad;
    if (!board.IsWater(column, row) && waterKind) return false;
    // Mines and spikes have to dig in, which they cannot do on a lily pad.
    if (board.IsWater(column, row) && CreatePlant::OnHardLand(kind)) return false;
    // The lily pad or pot first, but only when the plant that it is for can follow at once.
    std::optional<PlantType> base;
    if (board.IsWater(column, row) && bare && !waterKind) base = PlantType::LilyPad;
    if (bare && board.boxType[column][row] == BoxType::Roof && kind != PlantType::Pot) base = PlantType::Pot;
    const auto card = CardOf(kind);
    if (!IsReady(card)) return false;
    if (!base) {
      Place(card, column, row);
      return true;
    }
    const auto baseCard = CardOf(*base);
    if (!IsReady(baseCard) || Refused(*base, column, row) || board.theSun < baseCard->theSeedCost + card->theSeedCost)
      return false;
    Place(baseCard, column, row);
    // A thrower on the roof follows its pot at once, before a catapult's shot has broken the pot.
    if (board.boardTag.isRoof && KnownOf(kind) && KnownOf(kind)->use == Use::Lob &&
        !Lawnf::Get1x1Plants(column, row).empty()) {
      Place(card, column, row);
    }
    return true;
  }

  void Place(Ref<CardUI> card, int column, int row) {
    const Board& board = Driver::TheBoard();
    const PlantType kind = card->thePlantType;
    if (std::getenv("QUILLMERE_PLAY_TRACE") && std::atoi(std::getenv("QUILLMERE_PLAY_TRACE")) > 1) {
      fmt::print("  t {:.0f} wave {} sun {}: {} at {} {}\n", board.time, board.theWave, board.theSun, EnumName(kind),
                 column, row);
    }
    const bool affordable = board.theSun >= card->theSeedCost;
    driver_.ClickOn(card->node);
    driver_.ClickCell(column, row);
    driver_.Click(Driver::ScreenPointOfCell(column, row), MouseButton::Right);
    // A card that is still ready was refused by the cell (a puff's cell, a pad that a sea plant cannot stand on, a
    // fusion that is not allowed): in the fog, where the sea plants and lanterns make that common, and on a plain night
    // for a card that the bank could pay for, the same try is not made again for a while.
    if ((board.fog || (IsPlainNight() && affordable)) && IsReady(card)) {
      refused_.push_back({kind, column, row, board.time + kRefusedFor});
    }
  }

  /// The cell refused that card a moment ago.
  bool Refused(PlantType kind, int column, int row) {
    const float now = Driver::TheBoard().time;
    std::erase_if(refused_, [now](const Refusal& refusal) { return refusal.until < now; });
    return std::ranges::any_of(refused_, [&](const Refusal& refusal) {
      return refusal.kind == kind && refusal.column == column && refusal.row == row;
    });
  }

  struct Refusal {
    PlantType kind;
    int column, row;
    float until;
  };
  static constexpr float kRefusedFor = 10;
  bool seenVaulter_ = false;
  /// When each row may have its next standing decoy.
  std::map<int, double> decoyDue_;

  Driver& driver_;
  std::vector<Refusal> refused_;
};

}  // namespace

void EnterAndBegin(Driver& driver, LevelType type, int number) {
  driver.ToTitle();
  GameAPP::disablelevelTutor = true;
  const int won = type == LevelType::Advanture ? number : GameAPP::advLevelCompleted.size();
  for (int level = 1; level < won; ++level) GameAPP::advLevelCompleted[level] = true;
  driver.EnterLevel(type, number);
  driver.Begin(Player::Rank);
}

void PlayFor(Driver& driver, double seconds) { Player(driver).Play(seconds); }

bool HasWonLevel() { return Player::HasWon(); }

std::optional<int> RankCard(const CardUI& card) { return Player::Rank(card); }

void LeaveLevel(Driver& driver) {
  if (GameAPP::InGame()) driver.PressKey(Key::Escape);
  driver.RunFor(4);
  driver.Press("主菜单");
  driver.RunFor(1);
  if (GameAPP::board) driver.Press("确定");
  driver.RunFor(1);
  Require(!GameAPP::board, "it cannot be left");
}

namespace {

void Visit(Driver& driver, LevelType type, int number) {
  EnterAndBegin(driver, type, number);
  Player(driver).Play(120);
  if (Player::HasWon()) return;
  LeaveLevel(driver);
}

int SweepLevels(const Arguments& arguments) {
  using enum LevelType;
  constexpr std::pair<LevelType, int> kLastLevels[] = {{Advanture, 45}, {Challenge, 122}, {IZ, 30},
                                                       {Survival, 21},  {Explore, 12},    {TravelAdvanture, 13}};
  std::vector<Trial> trials;
  for (const auto& [type, last] : kLastLevels) {
    for (int number = 1; number <= last; ++number) {
      if (type == Challenge && ChallengeLevel{number} == ChallengeLevel::BallChainGame) continue;  // it has no lawn
      if (!Passes(arguments.Filter(0), number, EnumName(type))) continue;
      trials.push_back({fmt::format("{} {}", EnumName(type), number),
                        [type = type, number](Driver& driver) { Visit(driver, type, number); }});
    }
  }
  return RunTrials(trials);
}

/// What follows `play` and `idle`: TYPE N[-M] [--seeds N] [--difficulty D].
struct PlayOptions {
  LevelType type = LevelType::Advanture;
  std::string levels;
  int seeds = 1;
  std::optional<int> difficulty;

  explicit PlayOptions(const Arguments& arguments) : type(static_cast<LevelType>(arguments.Int(0))) {
    levels = arguments.Word(1);
    for (int index = 2; index < arguments.words.size(); index += 2) {
      const std::string& option = arguments.Word(index);
      const int value = arguments.Int(index + 1);
      if (option == "--seeds") {
        Require(value >= 1, "--seeds needs at least one");
        seeds = value;
      } else if (option == "--difficulty") {
        Require(value >= 0 && value <= 5, "--difficulty is from 0 to 5");
        difficulty = value;
      } else {
        RaiseFault("unknown option '" + option + "'");
      }
    }
  }

  /// A trial for each level and seed, named "Advanture 4 seed 2", which enters the level and hands it to `run`.
  std::vector<Trial> Trials(const std::function<void(Driver&)>& run) const {
    std::vector<Trial> trials;
    for (int number = 1; number < 256; ++number) {
      if (!Passes(levels, number, "")) continue;
      for (int seed = 1; seed <= seeds; ++seed) {
        trials.push_back({fmt::format("{} {} seed {}", EnumName(type), number, seed),
                          [=, type = type, difficulty = difficulty](Driver& driver) {
                            driver.ToTitle();
                            Random::Seed(seed);
                            if (difficulty) GameAPP::difficulty = *difficulty;
                            EnterAndBegin(driver, type, number);
                            run(driver);
                          }});
      }
    }
    return trials;
  }
};

std::string WaveReached() {
  const Board& board = Driver::TheBoard();
  return fmt::format("wave {} of {}", board.theWave, board.theMaxWave);
}

std::string Lawn() {
  const Board& board = Driver::TheBoard();
  std::string text = fmt::format("wave {} of {} sun {}\n hand:", board.theWave, board.theMaxWave, board.theSun);
  if (InGameUIMgr::Instance) {
    for (const auto card : InGameUIMgr::Instance->cardOnBank) {
      if (card) text += " " + EnumName(card->thePlantType);
    }
  }
  for (int row = 0; row < board.rowNum; ++row) {
    text += fmt::format("\n row {}:", row);
    for (const auto plant : Driver::Plants()) {
      if (plant->thePlantRow == row)
        text += fmt::format(" {}@{}", EnumName(plant->thePlantType), plant->thePlantColumn);
    }
    text += " |";
    for (const auto zombie : Driver::Zombies()) {
      if (zombie->theZombieRow == row)
        text += fmt::format(" {}{}@{:.1f}", EnumName(zombie->theZombieType), IsSeen(zombie) ? "" : "(fog)",
                            zombie->Ground().x);
    }
  }
  return text;
}

int Play(const Arguments& arguments) {
  return RunTrials(PlayOptions(arguments).Trials([](Driver& driver) {
    Player(driver).Play(3600);
    Require(Player::HasWon(), "not won: " + WaveReached() + lastLawn);
  }));
}

/// A player who takes the cards and then does nothing must lose.
int Idle(const Arguments& arguments) {
  return RunTrials(PlayOptions(arguments).Trials([](Driver& driver) {
    driver.RunUntil([] { return !GameAPP::InGame() || Player::HasWon(); }, 3600);
    Require(!Player::HasWon(), "won by doing nothing");
    Require(!GameAPP::InGame(), "not lost in an hour: " + WaveReached());
  }));
}

}  // namespace

DRIVE_VERB("sweep levels", "[FILTER]", SweepLevels);
DRIVE_VERB("play", "TYPE N[-M] [--seeds N] [--difficulty D]", Play);
DRIVE_VERB("idle", "TYPE N[-M] [--seeds N] [--difficulty D]", Idle);
