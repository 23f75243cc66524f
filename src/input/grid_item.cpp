// The lawn's furniture: craters, ladders, vases, and each row's floor and ice.

#include "input/grid_item.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "input/mouse.h"

namespace {

constexpr float kCraterLife = 180;

void SortAs(Ref<Node> node, SortingLayer layer, int order) {
  const auto group = node->GetOrAdd<SortingGroup>();
  group->sortingLayer = layer;
  group->sortingOrder = order;
}

}  // namespace

// Needs a live board. The copy gets its board, kind and cell only after it is made, then its place
// in the drawing order, and last its entry in the board's list, which Die takes back.
Ref<GridItem> GridItem::SetGridItem(int theColumn, int theRow, GridItemType theType) {
  const auto board = Board::Instance;
  const Vec2 place = Mouse::CellGround(theColumn, theRow) + Vec2{0, 0.3f};
  const auto object = GameAPP::gridItemPrefab[theType].Copy({.parent = board->node, .at = place});
  const auto item = object->Get<GridItem>();
  item->board = board;
  item->theItemType = theType;
  item->theItemColumn = theColumn;
  item->theItemRow = theRow;
  if (item->IsCrater()) {
    // Die lowers this count again, so it must go up just once for each crater.
    ++board->boxInfos[theColumn][theRow].pitNum;
    SortAs(object, SortingLayer("Default"), -101);
  } else if (item->IsVase()) {
    object->Move({0, 0.4f});
    SortAs(object, RowLayer(Row::PumpkinBack, theRow), 30000);
  } else if (theType == GridItemType::Ladder) {
    object->Move({0.3f, 0.3f});
    SortAs(object, RowLayer(Row::PumpkinFront, theRow), 30000);
  }
  board->griditemArray.Put(item);
  return item;
}

void GridItem::Created() {
  r = node->Get<SpriteRenderer>();
  // Keeps the prefab's own picture as the fresh crater, because CraterUpdate overwrites the
  // renderer's sprite.
  if (r) crater = r->sprite;
}

void GridItem::Frame() {
  existTime += Clock::Delta();
  if (board && IsCrater()) CraterUpdate();
}

// A crater shows its fresh picture for 90 seconds and the fading one until 180, then goes.
// Match-three levels keep it as it is, and on an isIZ board it goes at its first update.
void GridItem::CraterUpdate() {
  if (board->boardTag.isMatchThree) return;
  if (board->isIZ || existTime > kCraterLife) return Die();
  r->sprite = existTime > kCraterLife / 2 ? crater_fading : crater;
}

void GridItem::Hitted() {
  // Further blows during the hammer's swing are ignored, so one vase schedules one break.
  if (std::exchange(struck_, true)) return;
  Place("_Other/GameHammer/Hammer", {.parent = node, .at = node->Position() + Vec2{0.2f, 0.3f}});
  GameAPP::PlaySound(Sound::Swing);
  After(0.25f, [this] { OnHitted(); });
}

void GridItem::OnHitted() {
  // The vase may have been removed by other means during the quarter second of the swing.
  if (gone_) return;
  GameAPP::PlaySound(Sound::VaseBreaking);
  const Vec2 place = node->Position();
  // A plant wins over a zombie if both are set, and with neither the vase just breaks.
  if (thePlantType != PlantType::Nothing) {
    Lawnf::SetDroppedCard(place, thePlantType);
  } else if (theZombieType != ZombieType::Nothing) {
    CreateZombie::SetZombie(theItemRow, theZombieType, place.x);
  }
  // Must come before Die, since the shards are a child of the node that Die destroys.
  ScatterShards();
  Die();
  // Asked after Die has taken this vase off the list. The place was copied earlier because the
  // node is going away.
  if (Lawnf::GetScaryPotNum() == 0 && board->enermyCount == 0) Lawnf::SetAward(place, false);
}

void GridItem::ScatterShards() {
  const auto shards = node->Child(0);
  // Under the board's node the shards outlive the vase.
  shards->SetParent(board->node);
  shards->SetActive(true);
  SortAs(shards, RowLayer(Row::Particle, theItemRow), 0);
  if (theItemRow >= board->plane.size()) return;
  for (const auto system : shards->GetAllInTree<ParticleSystem>()) system->AddPlane(board->plane[theItemRow]);
}

void GridItem::Die() {
  // A second call would lower pitNum twice for one crater.
  if (std::exchange(gone_, true)) return;
  board->griditemArray.Vacate(this);
  if (IsCrater()) --board->boxInfos[theItemColumn][theItemRow].pitNum;
  Destroy(node);
}

COMPONENT(GridItem, Component, FIELD(crater_fading));
COMPONENT(GridLadder, GridItem);

void FloorMgr::FirstFrame() {
  const auto board = Board::Instance;
  if (board) node->SetPosition({board->boardTag.isBigMap ? -10.f : 0, Mouse::GetBoxYFromRow(theFloorRow) - 0.3f});
}

COMPONENT(FloorMgr, Component, FIELD(theFloorRow));

/// Keeps the picture of a row's ice where the ice ends.
class IceRoad : public Component {
 public:
  int theIceRoadRow = 0;
  Ref<Node> iceCap;

  void Created() override { iceCap = node->Child(0); }
  void PhysicsStep() override {
    if (Board::Instance) iceCap->SetX(Board::Instance->iceRoadX[theIceRoadRow]);
  }
};
COMPONENT(IceRoad, Component, FIELD(theIceRoadRow));
