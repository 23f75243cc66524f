// What the metal that magnets take turns into: charmed zombies, stored force, and items used on a neighbour.

#include "board/magnet_system.h"
#include "engine/ui/text.h"
#include "input/bucket.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/magnets.h"
#include "zombies/special/miner_zombie.h"
#include "zombies/special/pogo_zombie.h"

namespace {

/// A pickup that another plant of the cell has used up already.
bool Spent(Ref<Bucket> bucket) { return bucket && (bucket->IsDoomed() || bucket->node->IsDoomed()); }

// `r` picks the variant and must stay between 0 and 2, because it indexes arrays of three. Kinds
// that test `r == 2` give their stronger form for one value in three: a Jackbox with 2 becomes
// SuperJackboxZombie, with 0 or 1 JackboxZombie. In a water row `r` has no effect.
ZombieType SummonedKind(BucketType type, int r, bool water) {
  using enum ZombieType;
  switch (type) {
    case BucketType::Bucket:
      return water ? BucketZombieDuck : std::array{BucketZombie, BucketNutZombie, IronPeaDoorZombie}[r];
    case BucketType::Helmet:
      return water ? BucketZombieDuck : std::array{GatlingFootballZombie, FootballZombie, TallNutFootballZombie}[r];
    case BucketType::Jackbox: return water ? BucketZombieDuck : r == 2 ? SuperJackboxZombie : JackboxZombie;
    case BucketType::Pickaxe: return water ? ConeZombieDuck : MinerZombie;
    case BucketType::Machine: return water ? SubmarineZombie : MachineNutZombie;
    case BucketType::SuperMachine: return water ? SubmarineZombie : SuperMachineNutZombie;
    case BucketType::Jumper: return water ? ConeZombieDuck : r == 2 ? SuperPogoZombie : PogoZombie;
    case BucketType::Ladder: return water ? ConeZombieDuck : LadderZombie;
    case BucketType::IronHead: return water ? SubmarineZombie : IronGargantuar;
    case BucketType::RedIronHead: return water ? SubmarineZombie : IronRedGargantuar;
    case BucketType::Door: return water ? ZombieDuck : r == 2 ? IronPeaDoorZombie : DoorZombie;
  }
  // A kind without a case of its own ends here.
  return water ? ZombieDuck : NormalZombie;
}

/// The cyan figure under a box or an interface.
Ref<Text> MakeLabel(Plant& plant) {
  const Ref<Text> label = Node::Create(plant.node->name, plant.node)->Add<Text>();
  label->color = Color{0, 1, 1, 1};
  label->outline = Colors::Black;
  label->size = 0.25f;
  label->SetBox({2, 1});
  label->sortingLayer = SortingLayer("up1");
  label->sortingOrder = 103;
  label->node->SetPosition(plant.Ground() - Vec2{0, 0.3f});
  return label;
}

/// Writes the force on the plant's label, which it makes on first use.
void ShowForce(Plant& plant, Ref<Text>& label, int force) {
  if (!label) label = MakeLabel(plant);
  if (label) label->SetText(fmt::format("磁力：{}", force));
}

}  // namespace

// The hypno magnet.

bool HypnoMagnet::UseItem(BucketType type, Ref<Bucket> bucket) {
  // A null bucket is accepted, since a MagnetInterface passes only a kind. A real pickup is
  // destroyed here, which is fine because `Summon` needs nothing but the type.
  if (dying || Spent(bucket)) return false;
  if (bucket) Destroy(bucket->node);
  Summon(type);
  return true;
}

// Only records the kind and starts the clip; the zombie is made later, in `AnimSummon`. Leaving
// the Defalut status matters: `Magnetshroom::HandOn` offers metal only to hypno magnets in that
// status, so one that is busy is passed over.
void HypnoMagnet::Summon(BucketType type) {
  itemType = type;
  anim->SetTrigger("summon");
  theStatus = PlantStatus::HypnoMagnet_summon;
}

void HypnoMagnet::AnimSummon() {
  const int r = Random::Int(0, 2);
  const bool water = board->IsWaterRow(thePlantRow);
  const ZombieType kind = SummonedKind(itemType, r, water);
  if (OneOf(itemType, BucketType::IronHead, BucketType::RedIronHead)) {
    AchievementManager::UnlockAchievement(Achievement::HypnoMagnet);
  }
  // Set before the zombie is made, so that the early return on a failed creation still leaves this
  // magnet idle and open to `HandOn`.
  theStatus = PlantStatus::Defalut;
  const Ref<Zombie> zombie = CreateZombie::SetZombieWithMindControl(thePlantRow, kind, Ground().x, true);
  if (!zombie) return;
  if (const auto miner = zombie.As<MinerZombie>()) miner->Rise();
  if (OneOf(zombie->theZombieType, ZombieType::PogoZombie, ZombieType::SuperPogoZombie)) {
    // The same call that a magnet makes when it takes a pogo's jumper, so the charmed one starts
    // without it.
    if (const auto pogo = zombie.As<PogoZombie>()) pogo->LoseJumper(0);
    AchievementManager::UnlockAchievement(Achievement::MelonJump);
  }
  Lawnf::SetZombieHealth(zombie, 0.6f);
}
COMPONENT(HypnoMagnet, Plant, EVENT(AnimSummon));

// The magnet box.

void MagnetBox::Created() {
  Plant::Created();
  // Starts the cycle that `AttributeEvent` keeps going by setting the countdown again each time.
  attributeCountdown = 1;
}

void MagnetBox::FirstFrame() {
  Plant::FirstFrame();
  InitValueText();
}

void MagnetBox::InitValueText() { ShowForce(*this, valueText, value); }

// Writes the label every frame, so no method that changes `value` has to refresh it.
void MagnetBox::Frame() {
  Plant::Frame();
  InitValueText();
}

void MagnetBox::AttributeEvent() {
  Plant::AttributeEvent();
  attributeCountdown = 1;
  // The box makes 50 force of its own in each round, before it shares, so an empty box can still
  // feed its interfaces.
  value = SaturatingAdd(value, 50);
  InterfaceUpdate();
}

// Splits evenly and rounds down. With 1000 force and three open interfaces each is offered 333, so
// 999 go out and 1 stays. Only what an interface really took is charged: if one returns 233 of its
// 333, it costs the box 100.
void MagnetBox::InterfaceUpdate() {
  std::vector<Ref<MagnetInterface>> open;
  for (const auto receiver : interfaces) {
    if (!receiver->dying && receiver->energy < receiver->fullEnergy) open.push_back(receiver);
  }
  // Also keeps the division below from dividing by zero.
  if (open.empty()) return;
  const int share = std::min(value, outPutCount) / static_cast<int>(open.size());
  int handedOut = 0;
  // The share is fixed before the loop, so the order of the interfaces does not change what each
  // is offered.
  for (auto receiver = open.rbegin(); receiver != open.rend(); ++receiver) {
    handedOut = SaturatingAdd(handedOut, share - (*receiver)->Supply(share));
  }
  value = SaturatingSubtract(value, handedOut);
}

// `HandOn` passes a kind without an item, while `UseItem` may pass a pickup, whose own `itemType`
// then replaces the argument.
void MagnetBox::AddMagnet(BucketType bucketType, Ref<Bucket> item) {
  if (item && !Spent(item)) {
    bucketType = item->itemType;
    Destroy(item->node);
  }
  value = SaturatingAdd(value, Lawnf::GetMagnetValue(bucketType));
}

bool MagnetBox::UseItem(BucketType type, Ref<Bucket> bucket) {
  if (dying || Spent(bucket)) return false;
  AddMagnet(type, bucket);
  return true;
}

void MagnetBox::UpdateMagnetCount(int count) {
  Plant::UpdateMagnetCount(count);
  // Rebuilt from nothing on each call, so that members which left the network drop out and none is
  // listed twice.
  interfaces.clear();
  for (const auto member : MagnetSystem::GetPlants(this)) {
    if (const auto receiver = member.As<MagnetInterface>()) interfaces.Add(receiver);
  }
}
COMPONENT(MagnetBox, Plant, FIELD(outPutCount));

// The magnet interface.

void MagnetInterface::Created() {
  Plant::Created();
  attributeCountdown = 1.5f;
}

void MagnetInterface::FirstFrame() {
  Plant::FirstFrame();
  InitValueText();
}

void MagnetInterface::InitValueText() { ShowForce(*this, valueText, energy); }

void MagnetInterface::Frame() {
  Plant::Frame();
  InitValueText();
}

// With 2900 stored, a fill of 3000 and 333 offered, the sum is 3233: energy stops at 3000 and 233
// go back, which the box keeps.
int MagnetInterface::Supply(int value) {
  energy = SaturatingAdd(energy, value);
  if (energy <= fullEnergy) return 0;
  const int excess = energy - fullEnergy;
  energy = fullEnergy;
  return excess;
}

bool MagnetInterface::UseItem(BucketType type, Ref<Bucket> bucket) {
  if (dying || Spent(bucket)) return false;
  // The old copy goes first, whatever follows. A call without a pickup still changes `setType`,
  // but leaves nothing on show. The false result also means that an interface to the left, using
  // its item on this one, spends no energy.
  Destroy(std::exchange(theBucket, nullptr));
  setType = type;
  if (!bucket) return false;
  const Ref<Node> shown = GameAPP::itemPrefab[PickupOf(bucket->itemType)].Copy();
  if (const auto sprite = shown->Get<SpriteRenderer>()) {
    sprite->sortingLayer = RowLayer(Row::Plant, thePlantRow);
    sprite->sortingOrder = baseLayer + 2;
  }
  shown->SetScale(1.5f);
  shown->SetPosition(Ground() + Vec2{0.2f, 0.7f});
  shown->SetParent(node->ChildCount() > 0 ? node->Child(0) : node);
  // Without its Bucket and its colliders the copy is only a picture and cannot act as a pickup.
  if (const auto pickup = shown->Get<Bucket>()) Destroy(pickup);
  for (const auto collider : shown->GetAllInTree<Collider>()) Destroy(collider);
  theBucket = shown;
  Destroy(bucket->node);
  return false;
}

void MagnetInterface::AttributeEvent() {
  Plant::AttributeEvent();
  attributeCountdown = 2;
  const int need = Lawnf::GetMagnetValue(setType);
  // The energy must exceed the cost, not just match it: an item worth 500 is used at 501. As
  // `Supply` caps energy at `fullEnergy`, a kind is used only if its worth is below that.
  if (energy <= need) return;
  RefList<Plant> plants = Lawnf::Get1x1Plants(thePlantColumn + 1, thePlantRow);
  // Tuples compare from left to right and false sorts before true, so the order is ordinary
  // plants, lilies, flying plants, pots and then pumpkins. The stable sort keeps the cell's own
  // order among equals.
  const auto rank = [](Ref<Plant> plant) {
    const PlantType kind = plant->thePlantType;
    return std::tuple{TypeMgr::IsPumpkin(kind), TypeMgr::IsPot(kind), TypeMgr::FlyingPlants(kind), plant->isLily};
  };
  std::ranges::stable_sort(plants.Slots(), [&](Ref<Plant> a, Ref<Plant> b) { return rank(a) < rank(b); });
  const Ref<Plant> first = plants.First();
  // Only the first plant is asked. If it refuses, the energy stays and the next event tries again.
  if (first && !first->dying && first->UseItem(setType, {})) energy -= need;
}
COMPONENT(MagnetInterface, Plant, FIELD(fullEnergy));
