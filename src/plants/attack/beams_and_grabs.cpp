// The plants that attack with beams, blades and hands, and those that feed on shots or metal.

#include "engine/animation/state_hook.h"
#include "engine/render/line_renderer.h"
#include "input/bucket.h"
#include "plants/attack/shooter.h"
#include "plants/core/plant_kit.h"

namespace {

Vec2 AimPoint(Ref<Zombie> zombie) { return zombie->Ground() + Vec2{0, 0.8f}; }

}  // namespace

/// Fades a beam out.
class PrismLight : public Component {
 public:
  // Holds the beam at full strength for 0.2 seconds, then takes away 5 of alpha a second, so an
  // opaque one is gone after another 0.2. The clamp keeps alpha from turning negative.
  void Frame() override {
    timer += Clock::Delta();
    if (timer <= 0.2f) return;
    const auto line = node->Get<LineRenderer>();
    Color color = line->startColor;
    color.a = std::max(0.f, color.a - 5 * Clock::Delta());
    line->SetColor(color);
  }

 private:
  float timer = 0;
};
COMPONENT(PrismLight, Component);

/// Fires a beam that leaps on to nearby zombies. Idle neighbours of its kind lend it their power.
class Prismflower : public Attacker {
 public:
  void Created() override {
    Attacker::Created();
    attributeCountdown = kSearchInterval;
  }
  void AttributeEvent() override {
    // A flower that is already charging, for itself or for a neighbour, does not search; the
    // countdown restarts either way.
    if (theStatus == PlantStatus::Defalut) SearchZombieUpdate();
    attributeCountdown = kSearchInterval;
  }
  // The flower that found a zombie strikes it and lets the beam leap on. One that was lent out
  // only draws a beam to the flower it helps and deals no damage. If its mark is gone, it takes
  // the nearest zombie within one row instead.
  void AnimShoot() {
    if (targetZombie) {
      const Ref<Zombie> first = targetZombie;
      // Taken before the strike, which may kill the zombie, so the leaps still start from where it
      // stood.
      const Vec2 centre = AimPoint(first);
      Strike(first, 0.3f, true);
      AttackOtherZombie(first, centre, Power() / 2);
    } else if (targetPlant) {
      CreateLine(Muzzle(0), targetPlant->Muzzle(0), 0, std::max(thePlantRow, targetPlant->thePlantRow));
    } else if (const auto zombie = Nearest(1, true)) {
      Strike(zombie, 0.2f, false);
    }
    // Both are cleared, or a later shot would follow an old mark or go on feeding an old partner.
    targetZombie = nullptr;
    targetPlant = nullptr;
  }

 private:
  static constexpr float kSearchInterval = 1.5f, kRange = 4, kLeapRange = 2;
  static constexpr int kLeaps = 3;

  // thePlantStage is the number of helpers: with two of them and an attackDamage of 20, the beam
  // deals (1 + 3) * 20 = 80.
  int Power() const { return ToInt((1 + 1.5f * thePlantStage) * attackDamage); }

  // The circle only gathers candidates; the nearest is judged from the muzzle to the aim point.
  // Null when none passes.
  Ref<Zombie> Nearest(int rows, bool skipDying) {
    Ref<Zombie> nearest;
    float least = INFINITY;
    const Hits hits = Physics::OverlapCircle(Muzzle(0), kRange, zombieLayer);
    for (const Ref<Zombie> zombie : hits.Carrying<Zombie>()) {
      if (std::abs(zombie->theZombieRow - thePlantRow) > rows || !SearchUniqueZombie(zombie)) continue;
      if (skipDying && zombie->beforeDying) continue;
      const Vec2 gap = AimPoint(zombie) - Muzzle(0);
      if (const float distance = std::hypot(gap.x, gap.y); distance < least) {
        least = distance;
        nearest = zombie;
      }
    }
    return nearest;
  }
  void SearchZombieUpdate() {
    targetZombie = Nearest(2, false);
    if (!targetZombie) return;
    // Counted afresh for each shot; otherwise helpers from the last one would still add power.
    thePlantStage = 0;
    Charge();
    // Charging takes the helpers out of the idle status, so another flower that searches meanwhile
    // cannot borrow them as well.
    for (const auto other : GetOtherPrismflowers()) {
      other->Charge();
      other->targetPlant = this;
      other->attributeCountdown = 1.4f;
      ++thePlantStage;
    }
    GameAPP::PlaySound(Sound::LaserCharge, 0.4f);
  }
  void Charge() {
    anim->SetTrigger("shoot");
    theStatus = PlantStatus::Prism_shoot;
  }
  // Goes back to the head of the plant chain first, so that plants on both sides of this one are
  // met. Near means up to two cells away: from column 4, columns 2 to 6.
  RefList<Prismflower> GetOtherPrismflowers() {
    Ref<Plant> plant = this;
    while (plant->pre) plant = plant->pre;
    RefList<Prismflower> idle;
    for (; plant; plant = plant->next) {
      const bool near =
          std::abs(plant->thePlantColumn - thePlantColumn) < 3 && std::abs(plant->thePlantRow - thePlantRow) < 3;
      if (near && plant->node != node && plant->theStatus == PlantStatus::Defalut)
        idle.Add(plant->node->Get<Prismflower>());
    }
    return idle;
  }
  /// A beam of its own that finds its mark again after losing it gives no spark.
  void Strike(Ref<Zombie> zombie, float volume, bool spark) {
    // Each helper widens the beam by 0.05 up to five of them; the damage has no such limit.
    Zap(Muzzle(0), zombie, std::min(0.05f * thePlantStage, 0.25f), Power(), spark, thePlantRow);
    GameAPP::PlaySound(Sound::Laser, volume);
  }
  // Leaps go to the first zombies the physics query returns, not to the nearest, and stay within
  // one row of the first target.
  void AttackOtherZombie(Ref<Zombie> first, Vec2 centre, int damage) {
    const int row = first->theZombieRow;
    int leaps = 0;
    const Hits hits = Physics::OverlapCircle(centre, kLeapRange, zombieLayer);
    for (const Ref<Zombie> zombie : hits.Carrying<Zombie>()) {
      if (zombie == first || std::abs(zombie->theZombieRow - row) > 1 || !SearchUniqueZombie(zombie)) continue;
      // A leap joins two zombies, so it sorts with the lower of their rows.
      Zap(centre, zombie, 0, damage, true, row);
      if (++leaps == kLeaps) return;
    }
  }
  /// `fromRow` is the row of what the beam starts from.
  void Zap(Vec2 from, Ref<Zombie> zombie, float widening, int damage, bool spark, int fromRow) {
    CreateLine(from, AimPoint(zombie), widening, std::max(fromRow, zombie->theZombieRow));
    if (spark) CreateParticle::SetParticle(Particle::ElectricSplat, AimPoint(zombie), zombie->theZombieRow);
    // Comes last because it may kill the zombie whose place and row the beam and the spark have
    // just read.
    zombie->TakeDamage(DmgType::Normal, damage);
  }
  /// A beam draws over the nearer of the two rows that it joins.
  void CreateLine(Vec2 from, Vec2 to, float widening, int row) {
    const auto beam = Place("Plants/ElectricOnion/Beam", {.parent = board->node, .at = from});
    beam->GetOrAdd<SortingGroup>()->sortingLayer = RowLayer(Row::Particle, row);
    const auto line = beam->Get<LineRenderer>();
    line->SetEnds(from, to);
    beam->Add<PrismLight>();
    // Adds to the prefab's own width, so a widening of 0 leaves the beam as it was drawn.
    line->SetWidth(line->startWidth + widening);
  }
};
COMPONENT(Prismflower, Attacker, EVENT(AnimShoot));

/// Spins its blades through whatever stands just before it.
class Shulkflower : public Shooter {
 public:
  void Created() override {
    Shooter::Created();
    attributeCountdown = kSearchInterval;
  }
  void AttributeEvent() override {
    // Only switches the animation. The cutting starts once the animator enters its loop and
    // Shulkflower_shootloop sets the status. This box reaches farther than the cutting one, so the
    // blades spin up before a zombie is in reach.
    anim->SetBool("shooting", !InBox(1, 2).empty());
    attributeCountdown = kSearchInterval;
  }
  void PhysicsStep() override {
    Shooter::PhysicsStep();
    if (theStatus != PlantStatus::Shulkflower_shooting || !IsAwake()) return;
    // Dealt anew in each physics step while the blades turn, so attackDamage is the harm of a
    // single step, not of a whole attack.
    for (const auto zombie : InBox(0.6f, 1.1f)) zombie->TakeDamage(DmgType::Normal, attackDamage);
  }

 private:
  static constexpr float kSearchInterval = 0.5f;

  RefList<Zombie> InBox(float ahead, float width) {
    RefList<Zombie> found;
    const Hits hits = Physics::OverlapBox(Ground() + Vec2{ahead, 0.5f}, {width, 2}, zombieLayer);
    for (const Ref<Zombie> zombie : hits.Carrying<Zombie>()) {
      if (zombie->theZombieRow == thePlantRow && !zombie->isMindControlled && SearchUniqueZombie(zombie))
        found.Add(zombie);
    }
    return found;
  }
};
COMPONENT(Shulkflower, Shooter);

/// The blades cut while this state plays.
class Shulkflower_shootloop : public StateHook {
 public:
  // Links the animation to the damage: PhysicsStep cuts only between this and Exit, so the status
  // must be put back on leaving.
  void Enter(Animator& animator) override { Set(animator, PlantStatus::Shulkflower_shooting); }
  void Exit(Animator& animator) override { Set(animator, PlantStatus::Defalut); }

 private:
  static void Set(Animator& animator, PlantStatus status) {
    if (const auto plant = animator.node->Get<Plant>()) plant->theStatus = status;
  }
};
STATE_HOOK(Shulkflower_shootloop);

/// Also flings leaves that hunt over the whole lawn.
class TwinShulk : public Shulkflower {
 public:
  Ref<Zombie> SearchZombie() override {
    return FindTarget([](auto) { return true; });
  }
  Ref<Bullet> AnimShoot() override {
    const auto leaf = Fire({.from = Muzzle(0),
                            .type = BulletType::Shulk_leaf,
                            .way = MoveWay::Convolute,
                            .damage = SaturatingMultiply(attackDamage, 2)});
    // Set after Fire, so the leaf first drifts backwards and a little upwards before it hunts.
    leaf->rb->velocity = {-2, Random::Float(0.5f, 1)};
    leaf->trackSpeed = 8;
    return leaf;
  }
};
COMPONENT(TwinShulk, Shulkflower);

/// Shoots puffs, and slaps back the foremost zombie with a tentacle.
class SuperSeaShroom : public Shooter {
 public:
  Ref<Node> hand;
  Ref<SortingGroup> handGroup;  // on the hand, so that it can reach over the zombie's row

  void Created() override {
    Shooter::Created();
    // Starts at rest with 3 seconds on the countdown; AttributeEvent ends the rest.
    theStatus = PlantStatus::Rest;
    attributeCountdown = 3;
  }
  void AttributeEvent() override { theStatus = PlantStatus::Defalut; }
  void PhysicsStep() override {
    Shooter::PhysicsStep();
    // targetZombie stays set from the grab's start until AnimGrab, which keeps a second grab from
    // starting in between.
    if (theStatus == PlantStatus::Defalut && attributeCountdown <= 0 && !targetZombie && IsAwake()) GrabUpdate();
  }
  void PlantShootUpdate() override {
    // Puffs wait for the same countdown as the grab.
    if (attributeCountdown <= 0) Shooter::PlantShootUpdate();
  }
  Ref<Bullet> AnimShoot() override { return Fire({.from = Muzzle(0), .type = BulletType::Puff, .sound = Sound::Puff}); }
  void AnimGrab() {
    // If the zombie is gone before the hand lands, the status stays as it is, so another grab can
    // follow without a rest.
    if (!targetZombie) return;
    const Ref<Zombie> zombie = targetZombie;
    zombie->KnockBack(1.5f, KnockBackReason::ByTangleKelp);
    zombie->TakeDamage(DmgType::NormalAll, SaturatingMultiply(attackDamage, 5));
    zombie->SetGrap(5);
    Lawnf::SetWaterSplat(zombie->Ground() - Vec2{0, 0.3f}, {0.5f, 0.5f}, zombie->theZombieRow);
    GameAPP::PlaySound(Sound::PlantWater2);
    targetZombie = nullptr;
    theStatus = PlantStatus::Rest;
  }

 private:
  void GrabUpdate() {
    // Pairs compare by their first part, and false sorts before true, so any zombie on foot comes
    // before a driver and x decides only among equals: a walker at x 5 is taken before a driver at
    // x 2.
    const auto rank = [](Ref<Zombie> z) { return std::pair(TypeMgr::IsDriverZombie(z->theZombieType), z->Ground().x); };
    const Hits hits = Physics::OverlapCircle(Ground() + Vec2{0, 1}, 3, zombieLayer);
    for (const Ref<Zombie> zombie : hits.Carrying<Zombie>()) {
      if (zombie->theZombieRow != thePlantRow || !SearchUniqueZombie(zombie)) continue;
      if (!targetZombie || rank(zombie) < rank(targetZombie)) targetZombie = zombie;
    }
    if (!targetZombie) return;
    anim->SetTrigger("attack");
    hand->SetPosition(targetZombie->Ground());
    if (handGroup) handGroup->sortingLayer = RowLayer(Row::Bullet, targetZombie->theZombieRow);
  }
};
COMPONENT(SuperSeaShroom, Shooter, FIELD(hand), FIELD(handGroup), EVENT(AnimGrab));

/// Burns every shot that touches it into sun, at the cost of its health.
class EndoFlame : public Plant {
 public:
  void PhysicsStep() override {
    Plant::PhysicsStep();
    if (!dying) FireBullets();
  }
  // Leaves its item behind whatever the reason for dying.
  void DieEvent(DieReason) override {
    Place("Items/Fertilize/Ferilize", {.parent = board->node, .at = Ground() + Vec2{0, 1}});
  }

 private:
  static constexpr int kCostOfAShot = 200;

  void FireBullets() {
    const Hits hits = Physics::OverlapCircle(Ground() + Vec2{0, 0.4f}, 0.75f, bulletLayer);
    for (const Ref<Bullet> bullet : hits.Carrying<Bullet>()) {
      // Checked for each shot, since several can touch in one step. At 300 health and the full
      // cost of 200 each, two shots give sun; a third is still swallowed but gives none.
      if (thePlantHealth > 0) {
        GameAPP::PlaySound(Random::Int(0, 1) ? Sound::Ignite : Sound::Ignite2);
        CreateItem::SetCoin(node->Position(), ItemType::NormalSun);
      }
      bullet->hit = true;
      TakeDamage(kCostOfAShot);
      UpdateHealthText();
      bullet->Die();
    }
  }
};
COMPONENT(EndoFlame, Plant);

/// Fires homing suns that grow with each ultimate kind on the lawn.
class EndoFlameGirl : public Shooter {
 public:
  RefList<Node> shoots;

  // Takes the first zombie in the board's own order that SearchUniqueZombie accepts, not the
  // nearest, and in any row.
  Ref<Zombie> SearchZombie() override {
    return board->zombieArray.FirstWhere([this](Ref<Zombie> zombie) { return SearchUniqueZombie(zombie); });
  }
  bool Shootable() override {
    if (!Shooter::Shootable()) return false;
    // Sounds whenever the answer is yes, so this is not a mere query: an extra call would be
    // heard.
    GameAPP::PlaySound(Sound::Points);
    return true;
  }
  Ref<Bullet> AnimShoot() override {
    // Each kind adds half the base damage: three kinds and an attackDamage of 20 give 50.
    const int damage = ToInt((1 + 0.5f * UltimateKinds()) * attackDamage);
    Ref<Bullet> sun;
    for (const auto point : shoots) {
      // `sun` is still null for the first point only, so one throw is heard however many suns fly.
      // The last sun is returned, or null if there are no points.
      sun = Fire({.from = point->Position(),
                  .type = BulletType::SmallSun,
                  .way = MoveWay::Convolute,
                  .damage = damage,
                  .sound = sun ? std::nullopt : std::optional(Sound::Throw)});
      sun->specitalType = BulletStatus::Endoflame_sun;
    }
    return sun;
  }

 private:
  int UltimateKinds() const {
    List<PlantType> kinds;
    for (const auto plant : board->plantArray) {
      const PlantType kind = plant->thePlantType;
      // Relies on the numeric order of PlantType: HypnoEmperor is in, PeaSunFlower is out. Two
      // plants of one kind count once.
      if (kind >= PlantType::HypnoEmperor && kind < PlantType::PeaSunFlower && !kinds.Contains(kind))
        kinds.push_back(kind);
    }
    return static_cast<int>(kinds.size());
  }
};
COMPONENT(EndoFlameGirl, Shooter, FIELD(shoots));

/// Shoots charming puffs, two or three at a time while metal charges it.
class UltimateHypno : public Shooter {
 public:
  Ref<Node> mag1, mag2;

  void Frame() override {
    Shooter::Frame();
    switch (theStatus) {
      case PlantStatus::Defalut: ShowCharge(false, false); break;
      case PlantStatus::UltimateHypno_Charge1: ShowCharge(true, false); break;
      case PlantStatus::UltimateHypno_Charge2: ShowCharge(true, true); break;
      default: break;
    }
    const bool buffed = Lawnf::TravelUltimate(UltimateBuff::Hypno_charged);
    // Forced in every frame, so with the buff the charge cannot run out. As the picture is set
    // above, it follows one frame later.
    if (buffed) theStatus = PlantStatus::UltimateHypno_Charge2;
    thePlantAttackInterval = buffed ? 1 : 2;
  }
  bool UseItem(BucketType, Ref<Bucket> bucket) override {
    if (bucket) Destroy(bucket->node);
    // Each item moves the charge up one level, at most to the second.
    theStatus = Charges() == 0 ? PlantStatus::UltimateHypno_Charge1 : PlantStatus::UltimateHypno_Charge2;
    // Added to the time left, so items used in a row add up. When it ends, AttributeEvent drops
    // the charge to none at once, not level by level.
    attributeCountdown += 30;
    return true;
  }
  void AttributeEvent() override { theStatus = PlantStatus::Defalut; }
  void PlantShootUpdate() override {
    static const Name kTriggers[] = {"shoot", "shoot2", "shoot3"};
    thePlantAttackCountDown -= Clock::Delta();
    if (thePlantAttackCountDown >= 0) return;
    // Restarts even when nothing can be shot at, so a zombie that arrives just afterwards waits
    // out the interval.
    thePlantAttackCountDown = thePlantAttackInterval * GameAPP::Error_Value();
    // Charges() is 0, 1 or 2 and picks the trigger directly, so kTriggers must keep that order.
    if (Shootable()) anim->SetTrigger(kTriggers[Charges()]);
  }
  Ref<Bullet> AnimShoot() override {
    return Fire({.from = Muzzle(),
                 .type = BulletType::Puff_love,
                 .damage = ToInt((1 + 0.05f * magnetCount) * attackDamage),
                 .sound = Sound::Puff});
  }

 private:
  int Charges() const {
    if (theStatus == PlantStatus::UltimateHypno_Charge2) return 2;
    return theStatus == PlantStatus::UltimateHypno_Charge1 ? 1 : 0;
  }
  void ShowCharge(bool first, bool second) {
    if (mag1) mag1->SetActive(first);
    if (mag2) mag2->SetActive(second);
    anim->SetBool("charge1", first);
    anim->SetBool("charge2", second);
  }
};
COMPONENT(UltimateHypno, Shooter, FIELD(mag1), FIELD(mag2));
