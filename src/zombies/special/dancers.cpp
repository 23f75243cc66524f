// The dancers, and the one that rides the great ice vehicle.

#include "zombies/special/dancers.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "modes/ize_brains.h"
#include "modes/travel_buffs.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kMoonWalkTime = 3;
constexpr float kSummonVolume = 0.5f;
constexpr float kMostSummonX = 1.5f;  // a balanced match calls nobody nearer the house
constexpr int kTurnsPerCall = 9;
constexpr float kCallSpacing = 2, kPartnerOffset = 0.5f;

// A dying partner counts as gone, so its place can be filled before its body is removed.
bool IsGone(Ref<Zombie> zombie) { return !zombie || zombie->IsDoomed() || zombie->IsDying(); }

}  // namespace

void ZombieVantrel::Created() {
  Zombie::Created();
  AchievementManager::UnlockAchievement(Achievement::VantrelZombie);
}

// Facing is settled by the factory after creation, so it turns round here.
void ZombieVantrel::FirstFrame() {
  Zombie::FirstFrame();
  if (!isMoonWalkFinish) LookBack(true);
}

void ZombieVantrel::Frame() {
  Zombie::Frame();
  if (!GameAPP::InGame()) return;
  moonWalkTime += Clock::Delta();
  if (moonWalkTime > kMoonWalkTime && !isMoonWalkFinish) StopMoonWalk();
}

void ZombieVantrel::PhysicsStep() {
  Zombie::PhysicsStep();
  for (int place = 0; place < kPlaces; ++place) {
    // Place 0 is in the row above and place 3 in the row below, so neither is expected at the edge
    // of the board: in row 0 the other three are enough. One gap settles the matter, hence the
    // early return.
    const bool applies = place == 0 ? theZombieRow != 0 : place == 3 ? theZombieRow != board->rowNum - 1 : true;
    if (applies && IsEmpty(place)) return anim->SetBool("loseDancer", true);
  }
}

void ZombieVantrel::ChangeArmSpirte(Ref<Node> arm) { SetPicture(arm, SpriteId::VantrelArmStump); }

void ZombieVantrel::ContactStay(Ref<Collider> other) {
  if (IsDying()) {
    theAttackTarget = nullptr;
    isAttacking = false;
    anim->SetBool("isAttacking", false);
    return;
  }
  // While it has a target, contacts with anything else are ignored. A plant or zombie is let go
  // once it is in a different row.
  if (theAttackTarget) {
    if (theAttackTarget != other->node) return;
    const auto plant = other->Get<Plant>();
    const auto zombie = other->Get<Zombie>();
    if ((plant && plant->thePlantRow != theZombieRow) || (zombie && zombie->theZombieRow != theZombieRow)) {
      CancelAttack();
    }
    return;
  }
  bool candidate = false;
  if (const auto plant = other->Get<Plant>()) {
    candidate = !isMindControlled && plant->thePlantRow == theZombieRow && !TypeMgr::IsCaltrop(plant->thePlantType) &&
                !plant->GetLadder() && !plant->dying;
  } else if (const auto zombie = other->Get<Zombie>()) {
    candidate = zombie->theZombieRow == theZombieRow && zombie->isMindControlled != isMindControlled;
  } else if (const auto brain = other->Get<IZEBrains>()) {
    candidate = !isMindControlled && brain->theRow == theZombieRow;
  }
  if (!candidate) return;
  // If it cannot attack yet, meeting something to attack cuts the moon walk short instead, unless
  // the debuff lets it go on.
  if (isAbledToAttack) {
    theAttackTarget = other->node;
    isAttacking = true;
    anim->SetBool("isAttacking", true);
  } else if (!isMoonWalkFinish && !Lawnf::TravelDebuff(Debuff::QuickVantrel_unstoppable)) {
    StopMoonWalk();
  }
}

void ZombieVantrel::SetMindControl(int controlLevel) {
  const bool was = isMindControlled;
  Zombie::SetMindControl(controlLevel);
  if (was || !isMindControlled) return;
  // Forgets the partners without removing them. Their places then count as empty, so PhysicsStep
  // raises loseDancer again.
  dancer.Fill(nullptr);
  if (!isMoonWalkFinish) LookBack(true);
}

ZombieType ZombieVantrel::GetZombieType() const { return ZombieType::DancePolZombie; }

void ZombieVantrel::StopMoonWalk() {
  anim->SetTrigger("summon");
  isMoonWalkFinish = true;
}

void ZombieVantrel::AnimSummon() {
  if (Lawnf::EveBalaced() && Ground().x < kMostSummonX) return;
  GameAPP::PlaySound(Sound::Dancer, kSummonVolume);
  if (theStatus != ZombieStatus::Default || beforeDying) return;
  // Cleared before the calls; PhysicsStep raises it again if it still finds a gap.
  anim->SetBool("loseDancer", false);
  for (int place = 0; place < kPlaces; ++place) {
    if (!HasPlace(place) || !IsEmpty(place)) continue;
    const Vec2 at = PlaceOf(place);
    const int row = theZombieRow + (place == 0 ? -1 : place == 3 ? 1 : 0);
    // From row 2 at x 6, the four are called to 6 in row 1, to 7 and 4.5 in row 2, and to 6 in row
    // 3. Only x and the row are passed on, so at.y goes unused.
    dancer[place] = Summon(GetZombieType(), row, at.x);
    if (dancer[place]) dancer[place]->Emit(Particle::RandomCloud, {0, 0.7f});
  }
}

// Rules out water and the rows beyond the board, so AnimSummon never asks for a row that does not
// exist.
bool ZombieVantrel::HasPlace(int place) const {
  if (place == 0) return theZombieRow > 0 && !board->IsWaterRow(theZombieRow - 1);
  if (place == 3) return theZombieRow < board->rowNum - 1 && !board->IsWaterRow(theZombieRow + 1);
  return true;
}

bool ZombieVantrel::IsEmpty(int place) const { return IsGone(dancer[place]); }

Vec2 ZombieVantrel::PlaceOf(int place) const {
  constexpr float kAhead = 1, kBehind = 1.5f;
  const float x = Ground().x;
  return {place == 1 ? x + kAhead : place == 2 ? x - kBehind : x, Ground().y};
}

void ZombieVantrel::LookBack(bool back) {
  // Mirroring can shift the ground point, so it is noted first and restored by AdjustPosition at
  // the end.
  const Vec2 ground = Ground();
  // With towards at Left, back = true mirrors the figure; otherwise it leaves it unmirrored. The
  // health text is never mirrored, so it stays readable.
  node->SetMirrored(back == (towards == Towards::Left));
  if (healthText) healthText->node->SetMirrored(false);
  AdjustPosition(ground);
}

COMPONENT(ZombieVantrel, Zombie, EVENT(PointOver), EVENT(AnimSummon), EVENT(LookForward), EVENT(AdjustAttackPosition));

/// Slides in on its trail far faster than it walks, and shrugs off almost every hit while it does.
class QuickVantrelZombie : public ZombieVantrel {
 public:
  Ref<ParticleSystem> particle;  // the trail

  void FirstFrame() override {
    ZombieVantrel::FirstFrame();
    if (particle) particle->node->SetActive(true);
  }

  void PositionUpdate() override {
    constexpr float kSlide = 10;
    Zombie::PositionUpdate();
    if (isMoonWalkFinish) return;
    // Charmed or not, it slides the way it came on.
    node->Move({-kSlide * theSpeed * Clock::Delta(), 0});
    // A slide that meets nothing ends here, unless the time limit in ZombieVantrel::Frame has
    // ended it first.
    if (Ground().x < 0) StopMoonWalk();
  }

  void Die(ZombieDeath reason = ZombieDeath::Normal) override {
    StopTrail();
    ZombieVantrel::Die(reason);
  }

  int GetDamage(int theDamage, bool fix) override {
    constexpr int kShrugged = 10;
    // During the slide a hit of 1800 counts as 180 and one below 10 as 0. Hits with fix set come
    // through whole.
    if (!isMoonWalkFinish && !fix && theDamage > 0) theDamage /= kShrugged;
    return ZombieVantrel::GetDamage(theDamage, fix);
  }

  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }

  ZombieType GetZombieType() const override {
    return Lawnf::TravelDebuff(Debuff::QuickVantrel_poleDancers) ? ZombieType::SuperDancePolZombie
                                                                 : ZombieType::DancePolZombie;
  }

  void StopMoonWalk() override {
    ZombieVantrel::StopMoonWalk();
    if (rb) rb->velocity = {};
    StopTrail();
  }

 private:
  void StopTrail() {
    if (particle) particle->SetEmitting(false);
  }
};
COMPONENT(QuickVantrelZombie, ZombieVantrel, FIELD(particle));

void UltimateVantrelTurn::Turn() {
  node->SetLocallyMirrored(!node->IsLocallyMirrored());
  // Once inactive it still flips at each turn, but it lets the zombie go and stops counting.
  if (!active) {
    zombie = nullptr;
    return;
  }
  if (IsGone(zombie)) return;
  // The count is kept in the zombie's statusLevel, not in this component. Starting from 0, the
  // call comes on turns 9, 18 and so on.
  if (++zombie->statusLevel % kTurnsPerCall == 0 && anim) anim->SetTrigger("point");
}

void UltimateVantrelTurn::AnimSummon() {
  // Checked again, because the zombie can die or be charmed between the trigger and this event.
  if (IsGone(zombie) || zombie->isMindControlled || !GameAPP::InGame()) return;
  const float x = zombie->Ground().x;
  const int row = zombie->theZombieRow;
  const Board& board = *zombie->board;
  // From row 2 at x 5 this calls at 5 in rows 1 and 3, and at 7 and 3 in row 2. Each call brings
  // up to two zombies, so at most eight arrive.
  if (row > 0) CallAt(x, row - 1);
  if (row < board.rowNum - 1) CallAt(x, row + 1);
  CallAt(x + kCallSpacing, row);
  CallAt(x - kCallSpacing, row);
}

void UltimateVantrelTurn::CallAt(float x, int row) {
  if (Board::Instance->IsWaterRow(row)) return;
  // The cloud belongs to this zombie alone; its partner is called even if this one could not be
  // made.
  if (const auto quick = CreateZombie::SetZombie(row, ZombieType::QuickVantrelZombie, x)) {
    CreateParticle::SetParticle(Particle::RandomCloud, quick->Ground() + Vec2{0, 0.5f}, row);
  }
  CreateZombie::SetZombie(row, ZombieType::SuperDancePolZombie, x + kPartnerOffset);
}

COMPONENT(UltimateVantrelTurn, Component, FIELD(zombie), FIELD(anim), FIELD(active), EVENT(Turn), EVENT(AnimSummon));
