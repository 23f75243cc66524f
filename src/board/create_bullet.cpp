/*
 * Takes bullet nodes from one pool per type and makes them ready to fly on the current board.
 * SetBullet clears what the last flight left on the node, adds the component of the type, then
 * sets its layer and lists it. The layer is set before listing, so its order uses the bullet count
 * as it was before this one. The pool manager must exist before the first bullet.
 */
#include "board/create_bullet.h"

#include "projectiles/bullet_kit.h"

void BulletPoolManager::Created() {
  Instance = this;
  // Each closure keeps its own copy of `type`, so every pool copies its own prefab.
  for (int type = 0; type < pools.size(); ++type) {
    pools[type] = Pool({.create = [this, type] { return CreateParticle(type); },
                        .onGet = GetParticle,
                        .onRelease = ReleaseParticle,
                        .onDestroy = DestoryParticle});
  }
}

Ref<Node> BulletPoolManager::CreateParticle(int type) const {
  const Ref<Node> bullet = GameAPP::bulletPrefab[type].Copy({.parent = node});
  bullet->GetOrAdd<SortingGroup>();
  return bullet;
}

COMPONENT(BulletPoolManager, Component);

Ref<Bullet> CreateBullet::SetBullet(Vec2 position, int theRow, BulletType theBulletType, MoveWay theMovingWay) {
  const Ref<Node> node = BulletPoolManager::Instance->pools[theBulletType].Get();
  node->SetMirrored(false);
  node->SetAngle(0);
  node->SetPosition(position);
  const Ref<Body> body = node->GetOrAdd<Body>();
  body->velocity = {};

  const Ref<Bullet> bullet = AddUniqueComponent(theBulletType, node);
  bullet->rb = body;
  bullet->theBulletType = theBulletType;
  bullet->theMovingWay = theMovingWay;
  bullet->theBulletRow = theRow;
  // Cannon shots are drawn in the last row's layer, though theBulletRow keeps the real row.
  SetLayer(bullet, theMovingWay == MoveWay::Cannon ? kMostRows - 1 : theRow);
  AddToList(bullet);
  return bullet;
}

Ref<Bullet> CreateBullet::AddUniqueComponent(BulletType theBulletType, Ref<Node> bullet) {
  // A type with no entry borrows the pea's component and splat; theBulletType still records the
  // type asked for.
  const Kind& kind = BulletTypeMap[BulletTypeMap[theBulletType].add ? theBulletType : BulletType::Pea];
  const Ref<Bullet> added = kind.add(*bullet);
  added->splat = kind.splat;
  if (OneOf(theBulletType, BulletType::ZombieBlock2, BulletType::ZombieBlock3)) {
    added->zombieBlockType = static_cast<int>(theBulletType) - static_cast<int>(BulletType::ZombieBlock1);
  }
  return added;
}

void CreateBullet::SetLayer(Ref<Bullet> bullet, int theRow) {
  bullet->sortingGroup = bullet->node->Get<SortingGroup>();
  bullet->sortingGroup->sortingLayer = RowLayer(Row::Bullet, theRow);
  bullet->sortingGroup->sortingOrder = Board::Instance->currentBulletNum;
  if (bullet->shadow) bullet->shadow->GetOrAdd<SortingGroup>()->sortAtRoot = true;
}

void CreateBullet::AddToList(Ref<Bullet> bullet) {
  ++Board::Instance->currentBulletNum;
  // As `RefList::Put`: the first free slot, else a new one at the end.
  auto& slots = Board::Instance->bulletArray.Slots();
  // With liveBelow at 6 and a slot freed at 3, the search starts at 3. The exchange uses up the
  // freed mark, and the list size covers a list that has shrunk.
  size_t place = std::min({liveBelow, std::exchange(freedFrom, SIZE_MAX), slots.size()});
  while (place < slots.size() && slots[place]) ++place;
  if (place == slots.size()) {
    slots.push_back(bullet);
  } else {
    slots[place] = bullet;
  }
  if (Bullet* const added = bullet.Pointer()) added->listPlace = static_cast<int>(place);
  liveBelow = bullet ? place + 1 : place;
}
