// What zombies walk into: mowers, the house line and portals.

#include "input/mower.h"

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/text.h"
#include "input/mouse.h"
#include "zombies/core/zombie.h"

namespace {

// Mind-controlled and dying zombies neither start a mower nor lose the level.
bool IsThreat(Ref<Zombie> zombie) { return !zombie->isMindControlled && !zombie->IsDying() && !zombie->beforeDying; }

}  // namespace

void Mower::Created() {
  rb = node->Get<Body>();
  anim = node->Get<Animator>();
  // The shadow marks the point on the ground, which the roof's slope and the water test use in
  // place of the mower's own position.
  shadow = node->Find("Shadow");
}

void Mower::Frame() {
  if (!isStart) return;
  if (theMowerType == RoadType::Water) WaterUpdate();
  // On a big map too: the zombies further along the row are left to the plants.
  if (node->Position().x > Camera::Main()->ViewBox().max.x) Die();
}

void Mower::PhysicsStep() {
  if (!isStart || !Board::Instance->boardTag.isRoof) return;
  // Set anew in every step so that the mower follows the roof: at speed 5 it climbs at 5 * 0.22 =
  // 1.1 up to the ridge and then runs level. The constants are those of GetLandY, which keeps it
  // on the ground.
  rb->velocity = {speed, shadow->Position().x < Mouse::kRoofRidge ? speed * Mouse::kRoofSlope : 0};
}

// The contact is tested for as long as it lasts, so a zombie that enters this row while already
// touching the mower is still met.
void Mower::ContactStay(Ref<Collider> other) {
  if (const auto zombie = other->Get<Zombie>()) Meet(zombie);
}

void Mower::Meet(Ref<Zombie> zombie) {
  if (zombie->theZombieRow != theMowerRow || zombie->isMindControlled) return;
  if (OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) return;
  // A bungee or a dying zombie does not set off a parked mower, yet it is mown all the same. The
  // test comes before Die, which would change the state that IsThreat reads.
  if (!isStart && IsThreat(zombie) && zombie->theZombieType != ZombieType::BungiZombie) StartMove();
  zombie->Die(ZombieDeath::Mown);
}

/// The house line: a zombie that crosses it wins.
class GameLose : public Component {
 public:
  void ContactEnter(Ref<Collider> other) override {
    if (const auto zombie = other->Get<Zombie>()) Reach(zombie);
  }

  void Reach(Ref<Zombie> zombie) {
    // The guard covers a single frame; a threat that arrives in a later one opens the menu again.
    if (!IsThreat(zombie) || lostInFrame_ == Clock::FrameCount()) return;
    lostInFrame_ = Clock::FrameCount();
    UIMgr::EnterLoseMenu();
  }

 private:
  /// Zombies that arrive together bring up one menu.
  std::optional<uint64_t> lostInFrame_;
};
COMPONENT(GameLose, Component);

// Catches what a zombie jumps over in one long stride. With a width of 1 and a move from x = 3 to
// 0.5, the ends cover 2.5 to 3.5 and 0 to 1, so a mower between 1.45 and 1.95 touches neither.
void Mower::Sweep(Ref<Zombie> zombie, const Box& from, const Box& to) {
  // A stride no longer than the collider leaves no gap between its two places, and the contacts see both.
  if (std::abs(to.Center().x - from.Center().x) <= std::min(from.Size().x, to.Size().x)) return;
  const Box swept = from.Joined(to);
  Hits passed;
  for (const Ref<Collider> hit : Physics::OverlapBox(swept.Center(), swept.Size())) {
    const Box area = hit->Bounds();
    // Whatever overlaps either end is left to the ordinary contacts and is not met twice.
    if (!area.Overlaps(from) && !area.Overlaps(to)) passed.Add(hit);
  }
  // The mowers stand before the house line.
  for (const auto mower : passed.Carrying<Mower>()) {
    // The reference is tested before each meeting because an earlier one may have ended the
    // zombie. For the house line, Reach asks IsThreat again once the mowers have had their turn.
    if (zombie) mower->Meet(zombie);
  }
  for (const auto line : passed.Carrying<GameLose>()) {
    if (zombie) line->Reach(zombie);
  }
}

void Mower::StartMove() {
  isStart = true;
  anim->SetBool("isMoving", true);
  rb->velocity = {speed, 0};
}

// Clearing the slot makes a second call harmless. Frame keeps calling this during the half second
// before the node is gone, and then finds no slot to match.
void Mower::Die() {
  for (auto& slot : Board::Instance->mowerArray) {
    if (slot != node) continue;
    slot = nullptr;
    Destroy(node, 0.5f);
  }
}

void Mower::WaterUpdate() {
  const Vec2 ground = shadow->Position();
  // GetColumnFromX holds positions left of the lawn to column 0, so without this bound a mower
  // still outside would already count as being over that column's water.
  if (!GameAPP::InGame() || ground.x <= -5.1f) return;
  theBoxX = Mouse::GetColumnFromX(ground.x);
  // The rest runs on a change between land and water, so trigger and sound come once per crossing.
  // The splash belongs to entering alone.
  if (inWater == Board::Instance->IsWater(theBoxX, theMowerRow)) return;
  inWater = !inWater;
  anim->SetTrigger(inWater ? Name("EnterWater") : Name("BackToLand"));
  GameAPP::PlaySound(Sound::PlantWater2);
  if (!inWater) return;
  Lawnf::SetWaterSplat(ground, {0.35f, 0.35f}, theMowerRow);
  CreateParticle::SetParticle(Particle::WaterSplats, ground + Vec2{0, 0.5f}, theMowerRow);
}

COMPONENT(Mower, Component);

Ref<Portal> Portal::CreatePortal(int theColumn, int theRow) {
  const float x = Mouse::GetBoxXFromColumn(theColumn) - 0.4f;
  // The height is taken at the shifted x, not at the cell's centre, so the portal follows a
  // sloping roof.
  const Vec2 place{x, Mouse::GetLandY(x, theRow) - 0.2f};
  const auto portal = Place("Items/Protal/PortalPrefab", {.parent = Board::Instance->node, .at = place})->Get<Portal>();
  portal->thePortalRow = theRow;
  return portal;
}

void Portal::Created() { axis = node->Find("Shadow"); }

// The layer waits for the first frame because CreatePortal assigns the row only after Place has
// returned.
void Portal::FirstFrame() { node->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Particle, thePortalRow); }

void Portal::ContactEnter(Ref<Collider> other) {
  const auto zombie = other->Get<Zombie>();
  // A portal without a partner does nothing, and neighbours in other rows pass by even if their
  // colliders touch it.
  if (!next || !zombie || zombie->theZombieRow != thePortalRow) return;
  // A row change in progress is stopped first, as it would otherwise go on steering the zombie by
  // its old row.
  zombie->changeRow.Stop();
  zombie->isChangingRow = false;
  const int row = zombie->theZombieRow = next->thePortalRow;
  // The zombie comes out one unit left of the exit's axis, or on the axis itself when this portal
  // turns it to the right: with the axis at 2, that is x = 1 or x = 2.
  const float x = next->axis->Position().x - 1;
  const bool turns = towards == Towards::Right;
  if (turns) {
    zombie->node->SetMirrored(true);
    zombie->towards = Towards::Right;
    for (const auto label : {zombie->healthText, zombie->healthTextShadow}) {
      if (label) label->node->SetMirrored(false);
    }
  }
  zombie->AdjustPosition({turns ? x + 1 : x, Mouse::GetLandY(x, row)});
  if (zombie->sortingGroup) zombie->sortingGroup->sortingLayer = RowLayer(Row::Zombie, row);
}

COMPONENT(Portal, Component, FIELD(thePortalRow), FIELD(next), FIELD_AS("Towards", towards));
