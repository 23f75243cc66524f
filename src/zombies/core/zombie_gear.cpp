// What the families share: armour that wears, pieces that fall, shots and summons.

#include "engine/particles/particle_system.h"
#include "zombies/core/zombie_kit.h"

namespace {

// `shown` remembers the highest stage already drawn, so the picture changes once for each new
// stage and never goes back if health rises. A single hard hit can go from 0 straight to 2 and
// skip the worn look. Whoever puts on fresh armour must set its counter back to 0.
void Wear(Ref<Node> piece, int reached, int& shown, SpriteId worn, SpriteId spent) {
  if (reached <= shown) return;
  shown = reached;
  Zombie::SetPicture(piece, reached == 1 ? worn : spent);
}

}  // namespace

/// A lost arm or head: it lies still where it lands.
class ZombieHead : public Component {
 public:
  // Spin, bounce and emission all have to stop, or the piece would keep turning or hopping after
  // it touched the floor.
  void ParticleLanded() {
    const auto piece = node->Get<ParticleSystem>();
    piece->spinning = false;
    piece->startRotation = 0;
    piece->bounce = 0;
    piece->SetEmitting(false);
  }
};
COMPONENT(ZombieHead, Component, EVENT(ParticleLanded));

// Gives 0 for whole, 1 for worn and 2 for spent. With a full health of 1100, `Below` uses the
// limits 366 and 733, so 366 health is still stage 1. `BelowExactly` uses 367 and 734, so the same
// 366 is stage 2.
int Zombie::WearStage(int health, int maxHealth, Thirds thirds) {
  // Adding 2 before dividing by 3 rounds up, which makes a whole number compare as if against the
  // unrounded third. The 64-bit type keeps the doubled health from overflowing.
  const int64_t whole = maxHealth, roundUp = thirds == Thirds::BelowExactly ? 2 : 0;
  const int64_t lower = (whole + roundUp) / 3, upper = (2 * whole + roundUp) / 3;
  if (health < lower || (health == lower && thirds == Thirds::AtMost)) return 2;
  return health < upper || (health == upper && OneOf(thirds, Thirds::AtMost, Thirds::Between)) ? 1 : 0;
}

void Zombie::WearFirstArmor(SpriteId worn, SpriteId spent, Thirds thirds) {
  Wear(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, thirds), theFirstArmorBroken, worn, spent);
}

void Zombie::WearSecondArmor(SpriteId worn, SpriteId spent) {
  Wear(theSecondArmor, WearStage(theSecondArmorHealth, theSecondArmorMaxHealth), theSecondArmorBroken, worn, spent);
}

// Stage 0 shows the part's own sprite, stage 1 its first child and stage 2 its second. A part
// without the child for its stage shows nothing.
void Zombie::ShowStage(Ref<Node> part, int stage) {
  if (!part) return;
  if (const auto own = part->Get<SpriteRenderer>()) own->SetEnabled(stage == 0);
  for (int i = 0; i < std::min(part->ChildCount(), 2); ++i) part->Child(i)->SetActive(stage == i + 1);
}

void Zombie::SetPicture(Ref<Node> part, SpriteId picture) {
  if (part) part->Get<SpriteRenderer>()->sprite = GameAPP::spritePrefab[picture];
}

// Only forgets the armour. Its node stays in the scene, so release or destroy it before this drops
// the reference.
void Zombie::ClearFirstArmor() {
  theFirstArmor = nullptr;
  theFirstArmorType = FirstArmorType::Nothing;
  theFirstArmorHealth = 0;
}

void Zombie::ClearSecondArmor() {
  theSecondArmor = nullptr;
  theSecondArmorType = SecondArmorType::Nothing;
  theSecondArmorHealth = 0;
}

void Zombie::ThrowOff(Name piece, bool lands) {
  if (const auto found = node->Find(piece)) ReleasePiece(found, lands);
}

void Zombie::AnimLoseActive(Ref<Node> obj) {
  ReleasePiece(obj, true);
  obj->Add<ZombieHead>();
}

// It moves to the board, so that it outlives the zombie and no longer walks with it.
void Zombie::ReleasePiece(Ref<Node> piece, bool lands) {
  piece->SetParent(board->node);
  piece->SetActive(true);
  const auto particles = piece->Get<ParticleSystem>();
  particles->sortingLayer = RowLayer(Row::Zombie, theZombieRow);
  // One step above the zombie's own order, so the loose piece is drawn in front of the body that
  // it left.
  particles->sortingOrder = sortingGroup ? sortingGroup->sortingOrder + 1 : 0;

  // Left of this x a roof board slopes and has its own set of floors. A row without a floor in the
  // list gets no plane.
  const bool onSlope = board->boardTag.isRoof && Ground().x < GameAPP::屋顶X坐标;
  const RefList<Node>& floors = onSlope ? board->planeRoof : board->plane;
  if (lands && theZombieRow < floors.size()) particles->AddPlane(floors[theZombieRow]);
}

Ref<Node> Zombie::LeaveItem(ItemType item) const {
  const auto left = GameAPP::itemPrefab[item].Copy({.parent = board->node, .at = Ground() + Vec2{0, 1}});
  left->SetDepth(-2);
  return left;
}

// Without a `way` of its own the shot flies where the zombie faces. A charmed zombie's bullet is
// not marked as a zombie bullet.
Ref<Bullet> Zombie::Fire(const ZombieShot& shot) const {
  const MoveWay ahead = towards == Towards::Left ? MoveWay::Left : MoveWay::MoveRight;
  const auto bullet = CreateBullet::SetBullet(shot.from, theZombieRow, shot.type, shot.way.value_or(ahead));
  bullet->isZombieBullet = !isMindControlled;
  bullet->theBulletDamage = shot.damage;
  if (shot.withSound) GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  return bullet;
}

// The newcomer takes its summoner's side, charmed or not.
Ref<Zombie> Zombie::Summon(ZombieType kind, int row, float x) const {
  return isMindControlled ? CreateZombie::SetZombieWithMindControl(row, kind, x)
                          : CreateZombie::SetZombie(row, kind, x);
}
