/*
 * Makes zombies from their templates, either as live ones on the current board or as figures for
 * show. Both ways begin with CopyOf. For live ones, Make adds the board, the row and the health
 * figures, and SetZombie or SetZombieWithMindControl then places the zombie, chooses its speed and
 * calls InitHealth. AddToList counts a zombie before it calls SetLayer, because the count decides
 * the drawing order. The two figure makers skip Make and have MakeFigure strip the copy of its
 * Zombie component.
 */
#include "app/zombie_data.h"
#include "input/in_game_text.h"
#include "zombies/core/zombie_kit.h"

using enum ZombieType;

namespace {

constexpr float kEdgeMargin = 2.6f;  // from the last column to where zombies enter
constexpr float kBossX = 8;
constexpr float kSlowest = 0.9f, kFastest = 1.8f, kSteady = 1.3f;
constexpr float kLongStrideSpeed = 1.35f;
constexpr int kTopOrder = 32767, kBossOrder = 30000, kPreviewOrder = 30000;

/// How a kind is fitted into the almanac's window.
struct Framing {
  ZombieType kind;
  Vec2 shift;
  float scale = 1;
};

constexpr Framing kFramings[]{
    {DriverZombie, {-0.3f, 0}, 0.7f},
    {SuperDriver, {-0.3f, 0}, 0.7f},
    {VantrelDriver, {-0.3f, 0}, 0.7f},
    {UltimateVantrelDriver, {-0.3f, 0}, 0.7f},
    {SnorkleZombie, {-0.5f, 0}},
    {Dolphinrider, {-1.5f, 0}},
    {SnowDolphinrider, {-1.5f, 0}},
    {DolphinPeaZombie, {-1.5f, 0}},
    {DolphinGatlingZombie, {-1.5f, 0}},
    {KirovZombie, {}, 0.7f},
    {SuperKirov, {}, 0.7f},
    {BungiZombie, {0, 0.2f}},
    // The robots stand far taller than the almanac's window, and their ground point lies well below their head.
    {ZombieBoss, {0.3f, 7.1f}, 0.3f},
    {ZombieBoss2, {0.3f, 7.1f}, 0.3f},
    {DrownpultZombie, {-0.2f, 0.2f}},
};

bool IsRobot(ZombieType kind) { return OneOf(kind, ZombieBoss, ZombieBoss2); }

ZombieType DuckFormOf(ZombieType kind) {
  switch (kind) {
    case NormalZombie: return ZombieDuck;
    case ConeZombie: return ConeZombieDuck;
    case BucketZombie: return BucketZombieDuck;
    default: return kind;
  }
}

/// The kind that this row takes in place of the one asked for, if any.
std::optional<ZombieType> FormOnRow(const Board& board, int row, ZombieType kind) {
  // Once this flag is set, the rules for water and land are skipped and the kind stays as asked.
  if (board.isEveStarted) return kind;
  if (board.IsWaterRow(row)) {
    // The duck form is taken before the test, so NormalZombie becomes ZombieDuck and is judged as
    // that. A kind without a duck form must itself suit water or air, or be UltimateKirovZombie,
    // or the row refuses it.
    kind = DuckFormOf(kind);
    if (!TypeMgr::WaterZombie(kind) && !TypeMgr::IsAirZombie(kind) && kind != UltimateKirovZombie) return {};
  } else if (board.isIZ && board.roadType[row] == RoadType::Land && TypeMgr::WaterZombie(kind) &&
             !OneOf(kind, ZombieDuck, ConeZombieDuck, BucketZombieDuck)) {
    // Only an isIZ board refuses water kinds on land. The three duck forms are let through even
    // there.
    Log::Warning("尝试在陆地放置错误的僵尸类型");
    return {};
  }
  return kind;
}

// Reads the board without a test, so one must exist before a zombie is asked for.
bool IsOnMap(int row) {
  if (Board::Instance->HasRow(row)) return true;
  Log::Warning("尝试地图外面放置僵尸");
  return false;
}

float DrawSpeed(const Board& board, ZombieType kind) {
  const bool steady = OneOf(kind, PogoZombie, MachineNutZombie, SuperMachineNutZombie, UltimateMachineNutZombie);
  const float drawn = Random::Float(kSlowest, steady ? kSteady : kFastest);
  // The board's adder can only speed zombies up, since anything below 1 counts as 1. A draw of 1.5
  // with an adder of 2 gives 3; on an isIZ board the draw is replaced by 1.3 first.
  return (board.isIZ && !board.isEveStarted ? kSteady : drawn) * std::max(board.zombieSpeedAdder, 1.f);
}

void StartWalking(Zombie& zombie) {
  const bool twoGaits = OneOf(zombie.theZombieType, NormalZombie, ConeZombie, BucketZombie, DoorZombie, RandomZombie,
                              RandomPlusZombie, DiamondRandomZombie);
  // The speed compared here already includes the board's adder, so a high adder gives more zombies
  // the second gait. theOriginSpeed must therefore be set before this call.
  zombie.anim->Play(twoGaits && zombie.theOriginSpeed > kLongStrideSpeed ? Name("walk2") : Name("walk"), 0);
}

/// None for a kind without a template.
Ref<Zombie> CopyOf(ZombieType kind, const Placement& placement) {
  // The range is tested first, so that a kind outside the table is never used as an index.
  if (!GameAPP::zombiePrefab.InRange(kind) || !GameAPP::zombiePrefab[kind]) return {};
  const Ref<Node> copy = GameAPP::zombiePrefab[kind].Copy(placement);
  const Ref<Zombie> zombie = copy->Get<Zombie>();
  if (!zombie) {
    // A template without a Zombie component would otherwise leave a stray node behind.
    Destroy(copy);
    return {};
  }
  // Health data, sorting and the choice of gait all go by this field, so it is set before anyone
  // else gets the zombie.
  zombie->theZombieType = kind;
  return zombie;
}

/// Leaves only its looks, at the start of its idle clip.
void MakeFigure(Ref<Zombie> zombie) {
  zombie->anim->Play("idle");
  zombie->anim->Pose("idle", 0);
  zombie->PrepareFigure();
  // Switched off as well as destroyed, so that it stops colliding whenever the removal takes
  // effect.
  if (zombie->col) zombie->col->SetEnabled(false);
  Destroy(zombie->col);
  Destroy(zombie->rb);
  Destroy(zombie);
}

}  // namespace

Ref<Zombie> CreateZombie::Make(int theRow, ZombieType theZombieType) {
  const Ref<Zombie> zombie = CopyOf(theZombieType, {.parent = Board::Instance->node});
  if (!zombie) {
    Log::Error("不存在类型为{}类型的僵尸", EnumName(theZombieType));
    return {};
  }
  zombie->board = Board::Instance;
  zombie->theZombieRow = theRow;
  // Needs the board and the kind, which are both set by now.
  GetZombieData(zombie);
  return zombie;
}

Ref<Zombie> CreateZombie::SetZombie(int theRow, ZombieType theZombieType, float theX, bool isIdle) {
  if (!IsOnMap(theRow)) {
    InGameText::Show("错误：尝试在地图外面放僵尸", 3);
    return {};
  }
  Board& board = *Board::Instance;
  const std::optional<ZombieType> kind = FormOnRow(board, theRow, theZombieType);
  const Ref<Zombie> zombie = kind ? Make(theRow, *kind) : nullptr;
  if (!zombie) return {};

  // The default value serves as a mark for "at the edge", so passing exactly 9.9 also gives the
  // last column's x plus 2.6.
  if (theX == kSpawnEdge) theX = Mouse::GetBoxXFromColumn(board.columnNum - 1) + kEdgeMargin;
  // Robots stand at one fixed x, whatever the caller asked for. This must come before the placing
  // below, because the land height is looked up at theX.
  if (IsRobot(*kind)) theX = kBossX;
  SetTransform(zombie, {theX, Mouse::GetLandY(theX, theRow)});
  if (zombie->rb) zombie->rb->excludedLayers = LayerMaskMgr::zombieExclude;
  zombie->theOriginSpeed = DrawSpeed(board, *kind);
  if (isIdle) {
    zombie->anim->SetFloat("Speed", zombie->theOriginSpeed);
  } else {
    // A walking zombie is set down again at its own footing, while an idle one stays at the land
    // height used above.
    SetTransform(zombie, {theX, zombie->FootingY(theRow)});
    ++board.enermyCount;
    // These counts go by the kind that was really placed, after FormOnRow had its say.
    if (kind == UltimateGargantuar) ++board.ultimateGargantuarCount;
    if (kind == UltimateFootballDrown) ++board.ultimateFootBallDrownCount;
    AddToList(zombie);
    StartWalking(*zombie);
  }
  zombie->InitHealth();
  // Comes last so that the entrance clip replaces the walk begun above, and speed 1 replaces the
  // drawn one.
  if (IsRobot(*kind)) {
    zombie->anim->Play("enter");
    zombie->theOriginSpeed = 1;
  }
  return zombie;
}

// Unlike SetZombie, it takes the kind as asked without FormOnRow, ignores the board's speed adder
// and leaves enermyCount alone, since that counts enemies. theX is used as given, with no special
// meaning for kSpawnEdge.
Ref<Zombie> CreateZombie::SetZombieWithMindControl(int theRow, ZombieType theZombieType, float theX, bool withEffect) {
  const Ref<Zombie> zombie = IsOnMap(theRow) ? Make(theRow, theZombieType) : nullptr;
  if (!zombie) return {};
  AddToList(zombie);
  zombie->theOriginSpeed = Random::Float(kSlowest, kFastest);
  StartWalking(*zombie);
  zombie->isMindControlled = true;
  zombie->Face(Towards::Right);
  SetTransform(zombie, {theX, Mouse::GetLandY(theX, theRow)});
  zombie->SetColor(ZombieColor::MindConrolled);
  zombie->SetLayerMask();
  zombie->InitHealth();
  if (withEffect) {
    GameAPP::PlaySound(Sound::Floop);
    GameAPP::PlaySound(Sound::MindControlled);
    // With the last argument false, the effect keeps its template's layer and the row has no
    // influence.
    CreateParticle::SetParticle(Particle::MindControl, zombie->Ground() + Vec2{0, 1.5f}, theRow, false);
  }
  return zombie;
}

void CreateZombie::SetTransform(Ref<Zombie> zombie, Vec2 position) { zombie->AdjustPosition(position); }

void CreateZombie::AddToList(Ref<Zombie> zombie) {
  // Must precede SetLayer, which reads the total: the first zombie gets order 2, the second 4, so
  // later ones draw over earlier ones in their row.
  ++zombie->board->theTotalNumOfZombie;
  SetLayer(zombie->theZombieRow, zombie);
  zombie->board->zombieArray.Put(zombie);
}

void CreateZombie::SetLayer(int theRow, Ref<Zombie> zombie) {
  const ZombieType kind = zombie->theZombieType;
  // The range goes by the enum's numbers, so a kind inserted between these two ends would be drawn
  // on top as well.
  const bool onTop = kind == UltimateGargantuar || (kind >= UltimateFootballDrown && kind <= UltimatePaperZombie);
  const auto group = zombie->sortingGroup = zombie->node->GetOrAdd<SortingGroup>();
  group->sortingLayer = IsRobot(kind) ? FrontLayer(Row::Zombie) : RowLayer(Row::Zombie, theRow);
  group->sortingOrder = IsRobot(kind) ? kBossOrder : onTop ? kTopOrder : 2 * Board::Instance->theTotalNumOfZombie;
  // The shadow gets a group of its own that sorts at the root, so it does not follow the order
  // just given to the body.
  if (zombie->shadow) zombie->shadow->GetOrAdd<SortingGroup>()->sortAtRoot = true;
}

void CreateZombie::GetZombieData(Ref<Zombie> zombie) {
  const Board& board = *zombie->board;
  // The factors multiply. An adder of 1.5 on a big map with the debuff gives 1.5 * 2 * 2 = 6, so a
  // base health of 100 becomes 600. An adder below 1 never weakens a zombie.
  float factor = std::max(board.zombieHealthAdder, 1.f);
  factor *= board.boardTag.isBigMap ? 2 : board.boardTag.isMidMap ? 1.5f : 1;
  if (Lawnf::TravelDebuff(Debuff::DoubleHealth)) factor *= 2;

  const auto& data = ZombieData::Of(zombie->theZombieType);
  zombie->theAttackDamage = data.theAttackDamage;
  zombie->theHealth = data.theMaxHealth * factor;
  zombie->theMaxHealth = ToInt(zombie->theHealth);
  zombie->theFirstArmorHealth = zombie->theFirstArmorMaxHealth = ToInt(data.theFirstArmorMaxHealth * factor);
  zombie->theSecondArmorHealth = zombie->theSecondArmorMaxHealth = ToInt(data.theSecondArmorMaxHealth * factor);
}

Ref<Node> CreateZombie::CreateZombiePreview(ZombieType theZombieType, Color color, Ref<Node> parent, Vec2 position) {
  const Ref<Zombie> zombie = CopyOf(theZombieType, {});
  if (!zombie) return {};
  zombie->isPreview = true;
  zombie->anim->speed = 0;
  // Placing goes through the Zombie component, so it has to happen before MakeFigure removes that.
  zombie->AdjustPosition(position);
  MakeFigure(zombie);
  for (const auto part : Lawnf::GetSprites(zombie->node)) part->color = color;
  Destroy(zombie->shadow);

  const Ref<Node> wrapper = Node::Create("Preview", parent);
  wrapper->tag = "Preview";
  wrapper->SetPosition(position);
  // The wrapper is in position before it takes the figure in, and its group then sorts all the
  // parts as one.
  zombie->node->SetParent(wrapper);
  const auto group = wrapper->Add<SortingGroup>();
  group->sortingLayer = SortingLayer("up1");
  group->sortingOrder = kPreviewOrder;
  group->flatten = color != Colors::White;
  return wrapper;
}

Ref<Node> CreateZombie::SetZombieInAlmanac(Vec2 position, ZombieType theZombieType) {
  const Ref<Zombie> zombie = CopyOf(theZombieType, {});
  if (!zombie) return {};
  const Ref<Node> figure = zombie->node;
  zombie->AdjustPosition(position);
  // Also a rider's, so that the whole figure moves while the game stands still behind the almanac.
  for (const auto animator : figure->GetAllInTree<Animator>()) animator->unscaled = true;
  MakeFigure(zombie);
  for (const Framing& framing : kFramings) {
    // The search does not stop at a match, so a second entry for the same kind would shift and
    // scale the figure twice.
    if (framing.kind != theZombieType) continue;
    figure->Move(framing.shift);
    // Multiplies the template's own scale instead of replacing it: 0.5 with a framing of 0.7 gives
    // 0.35.
    figure->SetScale(figure->Scale() * framing.scale);
  }
  return figure;
}
