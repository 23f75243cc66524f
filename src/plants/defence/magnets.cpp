// The magnets, which strip zombies of their metal, and the golden one, which bends shots.

#include "plants/defence/magnets.h"

#include "board/blow.h"
#include "board/magnet_system.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "input/bucket.h"
#include "input/fog.h"
#include "input/grid_item.h"
#include "plants/attack/bomb_cherry.h"
#include "plants/core/plant_kit.h"
#include "zombies/core/armored_zombies.h"
#include "zombies/special/iron_gargantuar.h"
#include "zombies/special/pogo_zombie.h"

namespace {

// Gives an empty reference when the zombie has no such slot; `AttrackItem` ignores an empty item.
Ref<Node> UniqueItem(Ref<Zombie> zombie, int slot) {
  return slot < zombie->theUniqueItems.size() ? zombie->theUniqueItems[slot] : Ref<Node>();
}

// The slot is emptied rather than removed, so that the others keep their index. The type Nothing
// makes the next `TakeUniqueItem` on this zombie return false.
void ForgetUniqueItem(Ref<Zombie> zombie) {
  if (zombie->theUniqueItems.size() > 0) zombie->theUniqueItems[0] = nullptr;
  zombie->theUniqueItemType = UniqueItemType::Nothing;
}

}  // namespace

// Several kinds may share one pickup: Machine and SuperMachine look alike, and a kind not listed
// shows as a bucket. The exact kind must therefore be kept in `attrackType` and not read back from
// the picture.
ItemType PickupOf(BucketType type) {
  switch (type) {
    case BucketType::Helmet: return ItemType::Helmet;
    case BucketType::Jackbox: return ItemType::Jackbox;
    case BucketType::Pickaxe: return ItemType::Pickaxe;
    case BucketType::Machine:
    case BucketType::SuperMachine: return ItemType::Machine;
    case BucketType::Jumper: return ItemType::Jumper;
    case BucketType::Ladder: return ItemType::Ladder;
    case BucketType::IronHead: return ItemType::IronHead;
    case BucketType::RedIronHead: return ItemType::RedIronHead;
    case BucketType::Door: return ItemType::Door;
    default: return ItemType::Bucket;
  }
}

// A countdown of 0 means ready. `StartRecovery` raises it, which stops the search until the magnet
// has recovered, so it holds one item at a time.
void Magnetshroom::PhysicsStep() {
  Plant::PhysicsStep();
  if (attributeCountdown == 0 && !dying && !isCrashed && IsAwake()) SearchZombieWithIron();
}

// A target must lie in the circle and also within `rangeRow` rows: with a plant in row 3 and a
// `rangeRow` of 2, rows 1 to 5 count. The search ends at the first success, so one step takes one
// item at most.
void Magnetshroom::SearchZombieWithIron() {
  const auto inReach = [this](int row) { return std::abs(row - thePlantRow) <= rangeRow; };
  for (const auto collider : Physics::OverlapCircle(Ground() + Vec2{0, 0.5f}, attrackRange, magnetLayer)) {
    if (const auto zombie = collider->Get<Zombie>()) {
      if (!zombie->isMindControlled && inReach(zombie->theZombieRow) && TryAttrackZombie(zombie)) return;
    } else if (const auto ladder = collider->Get<GridItem>()) {
      if (ladder->theItemType != GridItemType::Ladder || !inReach(ladder->theItemRow)) continue;
      // Another magnet may have taken it in this step.
      if (!board->griditemArray.Contains(ladder) || ladder->node->IsDoomed()) continue;
      // Must come before `MakePickup`, which reads `attrackType` to choose the prefab.
      attrackType = BucketType::Ladder;
      Hold(MakePickup(ladder->node->Position()));
      return ladder->Die();
    }
  }
}

// Short-circuiting takes at most one piece for each catch, in this order. A zombie with both a
// bucket and a door loses the bucket first and keeps the door until a later catch.
bool Magnetshroom::TryAttrackZombie(Ref<Zombie> zombie) {
  targetZombie = zombie;
  return TakeFirstArmor(zombie) || TakeSecondArmor(zombie) || TakeUniqueItem(zombie);
}

// The kind is stored first because `AttrackItem` may build a pickup from it.
void Magnetshroom::Take(BucketType type, Ref<Node> item, Ref<Zombie> from) {
  attrackType = type;
  AttrackItem(item, from->theZombieRow);
}

bool Magnetshroom::TakeFirstArmor(Ref<Zombie> zombie) {
  const FirstArmorType type = zombie->theFirstArmorType;
  // Kept in a local, since the node is still needed after `ClearFirstArmor`.
  const Ref<Node> armor = zombie->theFirstArmor;
  // For these two kinds the armour cannot be taken alone: the zombie dies with it. What the magnet
  // gets is the pickup from `DropArmor`, and the pickup's own `itemType` decides the kind.
  if (OneOf(type, FirstArmorType::TallNutFootball, FirstArmorType::BucketNut)) {
    zombie->beforeDying = true;
    const Ref<Node> dropped = zombie->DropArmor();
    zombie->ClearFirstArmor();
    if (dropped && dropped->Get<Bucket>()) Take(dropped->Get<Bucket>()->itemType, dropped, zombie);
    Destroy(armor);
    zombie->Die();
    return true;
  }
  if (!OneOf(type, FirstArmorType::FootballHelmet, FirstArmorType::Bucket)) return false;
  zombie->ClearFirstArmor();
  Take(type == FirstArmorType::Bucket ? BucketType::Bucket : BucketType::Helmet, armor, zombie);
  return true;
}

bool Magnetshroom::TakeSecondArmor(Ref<Zombie> zombie) {
  if (zombie->theSecondArmorType == SecondArmorType::Ladder) {
    // `Take` comes before `ClearSecondArmor`, because it is handed the node straight from the
    // zombie's field. The door below follows the same order.
    Take(BucketType::Ladder, zombie->theSecondArmor, zombie);
    if (const auto carrier = zombie.As<LadderZombie>()) carrier->LoseLadder();
    zombie->ClearSecondArmor();
    return true;
  }
  if (zombie->theSecondArmorType != SecondArmorType::Door) return false;
  Take(BucketType::Door, zombie->theSecondArmor, zombie);
  zombie->ClearSecondArmor();
  if (zombie->anim) {
    zombie->anim->SetTrigger("loseDoor");
    zombie->anim->SetBool("isLoseDoor", true);
  }
  if (const auto carrier = zombie.As<DoorZombie>()) carrier->DestoryHand();
  return true;
}

bool Magnetshroom::TakeUniqueItem(Ref<Zombie> zombie) {
  const UniqueItemType type = zombie->theUniqueItemType;
  const Ref<Node> item = UniqueItem(zombie, 0);
  switch (type) {
    case UniqueItemType::Nothing: return false;
    case UniqueItemType::Jackbox:
      if (const auto music = zombie->node->Get<AudioSource>()) music->Pause();
      Take(BucketType::Jackbox, item, zombie);
      // A jackbox zombie may have a second node in slot 1. It is not held, only removed along with
      // the box.
      Destroy(UniqueItem(zombie, 1));
      break;
    case UniqueItemType::Jumper:
      Take(BucketType::Jumper, item, zombie);
      if (const auto pogo = zombie.As<PogoZombie>()) pogo->LoseJumper(0);
      break;
    case UniqueItemType::Pickaxe: Take(BucketType::Pickaxe, item, zombie); break;
    case UniqueItemType::IronHead:
    case UniqueItemType::RedIronHead:
      Take(type == UniqueItemType::IronHead ? BucketType::IronHead : BucketType::RedIronHead, item, zombie);
      // Losing the head cuts health to a third of the maximum at most. With a maximum of 3000, a
      // giant at 2500 drops to 1000, while one at 800 stays at 800.
      zombie->theHealth = std::min<float>(zombie->theHealth, zombie->theMaxHealth / 3);
      if (const auto giant = zombie.As<IronGargantuar>()) giant->LoseIronHead();
      break;
  }
  // Left to the end, because the cases above still read the zombie's item slots.
  ForgetUniqueItem(zombie);
  return true;
}

Ref<Node> Magnetshroom::MakePickup(Vec2 position) const {
  const Ref<Node> pickup = GameAPP::itemPrefab[PickupOf(attrackType)].Copy();
  pickup->SetPosition(position);
  return pickup;
}

// A pickup, such as one from `DropArmor`, is held as it is; bare gear is replaced by a new pickup
// in the same place and destroyed. With no item, `Hold` is not reached, so no recovery starts and
// the magnet stays ready.
void Magnetshroom::AttrackItem(Ref<Node> item, int theRow) {
  if (!item) return;
  if (item->Get<Bucket>()) return Hold(item);
  Hold(MakePickup(item->Position()));
  Destroy(item);
}

// `targetItem` has to be set first, since `ChangeLayer` and `MoveIronItem` work on it. Three of
// these steps are virtual, so a subclass can change how an item is held and still keep this order.
void Magnetshroom::Hold(Ref<Node> pickup) {
  targetItem = pickup;
  SetItemUseable(pickup);
  ChangeLayer();
  StartRecovery();
  MoveIronItem();
}

void Magnetshroom::StartRecovery() {
  anim->SetTrigger("attrack");
  attributeCountdown = attrackMaxTime;
  GameAPP::PlaySound(Sound::MagnetShroom);
}

// The node must have a Bucket, as there is no check here. The `isLand` and `disappear` flags set
// here are turned back by `DieEvent` when the item is let go.
void Magnetshroom::SetItemUseable(Ref<Node> obj) {
  const auto pickup = obj->Get<Bucket>();
  pickup->magnetShroom = this;
  pickup->isLand = true;
  pickup->disappear = false;
}

// A sprite on the node itself takes precedence over a sorting group. Without an `order` the drawn
// part keeps the one it has.
void Magnetshroom::SortItem(SortingLayer layer, std::optional<int> order) const {
  const auto sort = [&](auto drawn) {
    drawn->sortingLayer = layer;
    drawn->sortingOrder = order.value_or(drawn->sortingOrder);
  };
  if (const auto sprite = targetItem->Get<SpriteRenderer>()) return sort(sprite);
  if (const auto group = targetItem->Get<SortingGroup>()) sort(group);
}

void Magnetshroom::ChangeLayer() { SortItem(RowLayer(Row::Plant, thePlantRow), baseLayer + 30); }

void Magnetshroom::MoveIronItem() { CarryOn(node->Find("Position")); }

void Magnetshroom::CarryOn(Ref<Node> part) {
  targetItem->SetParent(part);
  Start(MoveObject(targetItem, part->Position(), 0.3f));
}

// Moves in a straight line towards a point fixed at the start: after 0.15 of 0.3 seconds the item
// is halfway.
Sequence Magnetshroom::MoveObject(Ref<Node> obj, Vec2 targetPosition, float duration) {
  const Vec2 from = obj->Position();
  for (float elapsed = 0; elapsed < duration; elapsed += Clock::Delta()) {
    obj->SetPosition(from + (targetPosition - from) * (elapsed / duration));
    co_await NextFrame();
    // While this waits for a frame the item may be destroyed, or the magnet may let it go or hold
    // another. Going on would move a node that is no longer its own.
    if (!obj || obj != targetItem) co_return;
  }
  // The loop ends without placing the item exactly on the target, so the last step does it. The
  // pickup's `startPosition` is then set to match.
  obj->SetPosition(targetPosition);
  if (const auto pickup = obj->Get<Bucket>()) pickup->startPosition = targetPosition;
}

// Runs when the recovery is over. The node goes, but `attrackType` outlives it, and that is all
// `HandOn` passes on.
void Magnetshroom::AttributeEvent() {
  anim->SetTrigger("recover");
  Destroy(std::exchange(targetItem, nullptr));
  HandOn();
}

// The first charging-ready UltimateHypno or MagnetBox in the network's order gets the kind and
// ends the search. Hypno magnets are only gathered on the way and get it when neither was found: a
// random idle one of this row, or of another row if this one has none. With no taker, nothing is
// passed on.
void Magnetshroom::HandOn() {
  RefList<HypnoMagnet> sameRow, otherRows;
  for (const auto member : MagnetSystem::GetPlants(this)) {
    if (const auto hypno = member.As<HypnoMagnet>(); hypno && hypno->theStatus == PlantStatus::Defalut) {
      (hypno->thePlantRow == thePlantRow ? sameRow : otherRows).Add(hypno);
    }
    if (member->thePlantType == PlantType::UltimateHypno && member->theStatus != PlantStatus::UltimateHypno_Charge2) {
      member->UseItem(attrackType, {});
      return;
    }
    if (const auto box = member.As<MagnetBox>()) return box->AddMagnet(attrackType, {});
  }
  const auto& idle = sameRow.empty() ? otherRows : sameRow;
  if (!idle.empty()) Random::Pick(idle)->Summon(attrackType);
}

// Turns the held item back into a loose pickup with a fresh lifetime. It is moved to the board's
// node so that it no longer hangs on the dying plant. MagnetBlover leaves nothing, and neither
// does an item without a Bucket, which is how CherryMagnet holds its own.
void Magnetshroom::DieEvent(DieReason reason) {
  if (!targetItem || thePlantType == PlantType::MagnetBlover) return;
  const auto pickup = targetItem->Get<Bucket>();
  if (!pickup) return;
  pickup->isLand = false;
  pickup->disappear = true;
  pickup->existTime = 0;
  pickup->startPosition = targetItem->Position();
  std::exchange(targetItem, nullptr)->SetParent(board->node);
}
COMPONENT(Magnetshroom, Plant, FIELD(attrackRange), FIELD(attrackMaxTime), FIELD(rangeRow));

/// Whirls what it takes about itself, red hot, and slings it at the zombies of its row.
class CherryMagnet : public Magnetshroom {
 public:
  static constexpr int kBlastsPerItem = 5;

  Ref<Node> attrackCenter;
  float gravitationalForce = 10, minDistance = 1, timer = 1.5f;
  // Chooses how the item moves: while empty it orbits, and while set it flies at that point.
  std::optional<Vec2> attackPosition;
  int targetRow = 0, attackCount = 0;

  // With empty hands the timer is held at 1, so the first aim comes one second after a catch;
  // later ones are 3 seconds apart.
  void PlantUpdate() override {
    Magnetshroom::PlantUpdate();
    if (targetItem) return AttackUpdate();
    timer = 1;
  }
  // Forces last one step, so the item is steered here whatever the frame rate.
  void PhysicsStep() override {
    Magnetshroom::PhysicsStep();
    if (targetItem && !dying && !isCrashed) TargetItemUpdate();
  }

  // Returns the nearest fitting zombie of this row, or nothing. Zombies without a collider are
  // skipped, because `AttackUpdate` reads its centre.
  Ref<Zombie> SearchZombie() override {
    Ref<Zombie> nearest;
    float least = INFINITY;
    for (const auto zombie : board->zombieArray) {
      if (zombie->theZombieRow != thePlantRow || !zombie->col || !SearchUniqueZombie(zombie)) continue;
      const float distance = Distance(zombie->Ground(), Ground());
      if (distance >= least) continue;
      least = distance;
      nearest = zombie;
    }
    return nearest;
  }

  bool UseItem(BucketType type, Ref<Bucket> bucket) override {
    if (targetItem || attributeCountdown != 0) return false;
    if (!bucket) return true;
    attackPosition.reset();
    attackCount = 0;
    // The former holder must let go first. Otherwise its own `AttributeEvent` would destroy the
    // node that now circles here.
    if (const auto holder = bucket->magnetShroom; holder && holder->targetItem == bucket->node) {
      holder->targetItem = nullptr;
    }
    targetItem = bucket->node;
    targetItem->SetParent(node);
    SetItemUseable(targetItem);
    ChangeLayer();
    StartRecovery();
    // Relies on `SetItemUseable` having added the Body just before, and replaces the velocity it
    // gave.
    targetItem->Get<Body>()->velocity = {Random::Float(-4, -2), Random::Float(-1, 1)};
    return true;
  }

  // Swaps the Bucket for a weightless dynamic body, so the item is moved by physics and is no
  // longer a pickup. Its first velocity points 15 to the side of the centre, so that it swings
  // round instead of falling straight in.
  void SetItemUseable(Ref<Node> obj) override {
    Destroy(obj->Get<Bucket>());
    const auto body = obj->GetOrAdd<Body>();
    body->type = BodyType::Dynamic;
    body->gravityScale = 0;
    body->velocity = Vec2::AtAngle((attrackCenter->Position() - obj->Position()).Angle() + 15);
    attackCount = 0;
    for (const auto sprite : obj->GetAllInTree<SpriteRenderer>()) sprite->color = {1, 0, 0, 1};
  }
  void ChangeLayer() override {
    const auto group = targetItem->GetOrAdd<SortingGroup>();
    group->sortAtRoot = true;
    group->sortingLayer = FrontLayer(Row::Bullet);
  }
  // Leaves out `CarryOn`, whose `MoveObject` would write positions against the body's velocity.
  void MoveIronItem() override { targetItem->SetParent(node); }

 private:
  void AttackUpdate() {
    timer -= Clock::Delta();
    if (timer >= 0) return;
    timer = 3;
    // The aim is a point and a row noted once; the item does not follow the zombie afterwards. The
    // timer restarts even if no zombie was found.
    if (const auto zombie = SearchZombie()) {
      attackPosition = zombie->col->Center();
      targetRow = zombie->theZombieRow;
    }
  }

  // A dive flies at speed 40 until less than 1 from the aim. The blast happens at the aimed point,
  // and clearing that point sends the item back into orbit. It bounces off at 0.8 of its speed, so
  // 40 becomes 32 the other way.
  void TargetItemUpdate() {
    const auto body = targetItem->Get<Body>();
    if (!attackPosition) return Orbit(body);
    const Vec2 way = *attackPosition - targetItem->Position();
    body->velocity = way.Normalized() * 40;
    if (way.Length() >= 1) return;
    Blast(*std::exchange(attackPosition, std::nullopt));
    body->velocity *= -0.8f;
    if (++attackCount < kBlastsPerItem) return;
    attackCount = 0;
    Destroy(std::exchange(targetItem, nullptr));
    // The fifth blast uses the item up, so the rest of the recovery is cut short: 12 seconds left
    // become 0.5, while 0.2 stay 0.2.
    attributeCountdown = std::min(attributeCountdown, 0.5f);
  }

  void Blast(Vec2 position) const {
    GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
    const auto cloud = CreateParticle::SetParticle(Particle::BombCloudSmall, position, targetRow);
    if (!cloud) return;
    const auto bomb = cloud->Get<BombCherry>();
    bomb->bombRow = targetRow;
    bomb->bombType = BombType::Shot;
    bomb->explodeDamage = attackDamage;
  }

  // Near the centre, too high a speed is first brought down to 10. Otherwise the centre pulls: at
  // distance 2 `gravitationalForce` is 10 + 5 * (2 + 4) = 40, and divided by 4 the pull is 10; at
  // distance 4 it is 110 / 16, about 6.9. The pull never falls below 5, so an item far out still
  // comes back.
  void Orbit(Ref<Body> body) {
    constexpr float kTopSpeed = 10;
    const Vec2 way = attrackCenter->Position() - targetItem->Position(), inward = way.Normalized();
    const float distance = way.Length();
    if (distance < 3 && body->velocity.Length() > kTopSpeed) {
      body->velocity = body->velocity.Normalized() * kTopSpeed;
    } else if (distance >= minDistance && distance > 0) {
      gravitationalForce = 10 + 5 * (distance + distance * distance);
      body->AddForce(inward * (gravitationalForce / (distance * distance)));
    } else {
      // Inside `minDistance` the push is a quarter turn from the inward direction, which keeps the
      // item circling.
      body->AddForce(Vec2{-inward.y, inward.x} * 3);
    }
  }
};
COMPONENT(CherryMagnet, Magnetshroom, FIELD(attrackCenter), FIELD(minDistance), FIELD(timer));

/// Reaches further and recovers sooner the brighter its cell is; in strong light its pull shocks.
class LangernMagnet : public Magnetshroom {
 public:
  static constexpr int kShockingLight = 2;

  Ref<ParticleSystem> lightShine;

  void Created() override {
    Magnetshroom::Created();
    lightShine = node->Find("LanternShine")->Get<ParticleSystem>();
  }
  // Reads the cell's light each frame, so the values follow a change at once: level 2 gives a
  // range of 6, a recovery of 7.5 and 4 rows, and levels above 3 count as 3. A recovery already
  // running keeps its time, since `StartRecovery` has copied it. At level 0 `rangeRow` is left as
  // it is.
  void Frame() override {
    static constexpr struct {
      float range, recovery, rows;
    } kByLight[] = {{2, 15, 0}, {5, 11, 3}, {6, 7.5f, 4}, {7, 5, 5}};
    Magnetshroom::Frame();
    const auto& power = kByLight[std::clamp(currentLightLevel, 0, 3)];
    attrackRange = power.range;
    attrackMaxTime = power.recovery;
    if (currentLightLevel > 0) rangeRow = power.rows;
    lightShine->SetEmitting(currentLightLevel >= kShockingLight);
  }
  // The shock comes first, while the item is still where it was taken; the base method then
  // replaces it or draws it away.
  void AttrackItem(Ref<Node> item, int theRow) override {
    if (item && currentLightLevel >= kShockingLight) Shock(item->Position(), theRow);
    Magnetshroom::AttrackItem(item, theRow);
  }

 private:
  void Shock(Vec2 position, int row) const {
    for (const auto zombie : Physics::InCircle<Zombie>(position, 1, zombieLayer)) {
      if (zombie->isMindControlled || zombie->theZombieRow != row || !AttackLandZombie(zombie)) continue;
      zombie->TakeDamage(DmgType::Shieldless, attackDamage);
    }
    CreateParticle::SetParticle(Particle::MagnetLight, position, thePlantRow);
  }
};
COMPONENT(LangernMagnet, Magnetshroom);

/// Blows once, and for ten seconds sucks metal from the whole lawn into its vanes.
class MagnetBlover : public Magnetshroom {
 public:
  Ref<Node> petal;

  // Shortens the wait between catches to one second, with the first search after half a second.
  void FirstFrame() override {
    Magnetshroom::FirstFrame();
    attrackMaxTime = 1;
    attributeCountdown = 0.5f;
    anim->SetTrigger("blow");
  }
  // Ignores distance and rows, and looks at zombies only, not at ladders on the grid. It returns
  // right after a catch, so the loop does not go on over the array once a zombie may have died in
  // it.
  void SearchZombieWithIron() override {
    for (const auto zombie : board->zombieArray) {
      if (!zombie->isMindControlled && TryAttrackZombie(zombie)) return;
    }
  }
  void MoveIronItem() override { CarryOn(petal); }

  void AnimBlow() {
    GameAPP::PlaySound(Sound::Blover);
    BlowZombie();
    if (FogMgr::Instance) FogMgr::Instance->Blown();
    // Ends the plant's life ten seconds after the blow; until then the inherited `PhysicsStep`
    // keeps on catching.
    After(10, [this] { Die(); });
  }
  virtual void BlowZombie() {
    for (const auto zombie : board->zombieArray) {
      if (zombie->theStatus == ZombieStatus::Flying) zombie->node->Add<Blow>()->zombie = zombie;
    }
  }
};
COMPONENT(MagnetBlover, Magnetshroom, FIELD(petal), EVENT(AnimBlow));

/// A floating magnet that grows, and recovers sooner, after its third catch.
class SeaMagnet : public Magnetshroom {
 public:
  int attractTime = 0;
  bool isGrown = false;

  // Counts finished recoveries, so it grows at the end of the third one. `isGrown` keeps that from
  // happening twice, and the shorter recovery applies from the next catch.
  void AttributeEvent() override {
    Magnetshroom::AttributeEvent();
    if (++attractTime > 2 && !isGrown) Grow();
  }
  void Grow() {
    isGrown = true;
    anim->SetTrigger("grow");
    GameAPP::PlaySound(Sound::PlantGrow);
    attrackMaxTime = 10;
  }
};
COMPONENT(SeaMagnet, Magnetshroom);

/// Bends the shots of the two neighbouring rows into its own, and pays a coin for each.
class GoldMagnet : public Plant {
 public:
  static constexpr int kMostCoins = 20;

  int attrackCount = 0;

  void Created() override {
    Plant::Created();
    attributeCountdown = 2.5f;
  }
  void AttributeEvent() override {
    attributeCountdown = 5;
    anim->SetTrigger("attrack");
  }
  // Bends shots only between `AnimAttrack` and `AttrackOver`, and not while the animation stands
  // still. The whole bullet array is checked in each step, so shots fired during that time are
  // caught too.
  void PhysicsStep() override {
    Plant::PhysicsStep();
    if (theStatus != PlantStatus::GoldMagnet_attrack || anim->speed == 0) return;
    for (const auto bullet : board->bulletArray) {
      if (!Attrackable(bullet)) continue;
      // The mark makes `Attrackable` refuse this shot from now on, so it is bent and paid for only
      // once.
      bullet->goldMagneted = true;
      // Compares the rows before the next line overwrites the shot's own: for a plant in row 3, a
      // shot from row 2 goes down and one from row 4 goes up.
      bullet->theMovingWay = bullet->theBulletRow < thePlantRow ? MoveWay::Three_down : MoveWay::Three_up;
      bullet->theBulletRow = thePlantRow;
      bullet->theExistTime = 0;
      ++attrackCount;
    }
  }

  void AnimAttrack() {
    attrackCount = 0;
    GameAPP::PlaySound(Sound::MagnetShroom);
    theStatus = PlantStatus::GoldMagnet_attrack;
  }
  // Pays for the shots counted since `AnimAttrack` reset the count, up to the cap: 27 shots give
  // 20 coins, and none gives neither effect nor sound.
  void AttrackOver() {
    theStatus = PlantStatus::Defalut;
    if (attrackCount == 0) return;
    Emit(Particle::SuperKillEffect, {0, 0.75f});
    GameAPP::PlaySound(Sound::MoneyFalls);
    Drop(ItemType::SmallSilverCoin, std::min(attrackCount, kMostCoins));
  }

 private:
  // A shot must be exactly one row away. One that already moves between rows is taken only when
  // its vertical speed is 0, that is, when it flies level.
  bool Attrackable(Ref<Bullet> bullet) const {
    if (bullet->goldMagneted || std::abs(bullet->theBulletRow - thePlantRow) != 1) return false;
    return bullet->theMovingWay == MoveWay::MoveRight ||
           (OneOf(bullet->theMovingWay, MoveWay::Three_up, MoveWay::Three_down) && bullet->rb->velocity.y == 0);
  }
};
COMPONENT(GoldMagnet, Plant, EVENT(AnimAttrack), EVENT(AttrackOver));
