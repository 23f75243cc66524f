// The robot boss and the hooks on the states of its clips.

#include "zombies/special/zombie_boss.h"

#include "engine/animation/state_hook.h"
#include "engine/render/camera.h"
#include "input/card_ui.h"
#include "input/convey_belt.h"
#include "input/in_game_text.h"
#include "input/tools.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/bungi_zombie.h"
#include "zombies/special/obstacle.h"

namespace {

using Z = ZombieType;

// The most that one hit can take off. Ash obeys it too, since Charred goes through TakeDamage.
constexpr int kMostDamage = 5000;
constexpr float kSummonInterval = 4, kBallInterval = 10, kFirstBall = 3;
constexpr int kStompColumn = 6;
// Bounds on summonCount: summons 0 to 4 are normal zombies and 5 to 7 are cones. As spawnCount
// starts at 8, the first round is exactly these.
constexpr int kNormalSummons = 5, kConeSummons = 8;
constexpr int kLowestKind = 0, kHighestKind = 98;
constexpr float kBungeeX = 9.9f;
constexpr int kVanRows = 2, kVanColumns = 3;
constexpr int kReachRows = 5;  // its summon and attack clips reach no further down
constexpr float kEyeFade = 0.75f;
constexpr float kAwardShare = 0.2f;  // the award keeps this far inside the view on every side

// What it may summon once the plain first round is out, by phase.
constexpr ZombieType kFirstPool[] = {Z::NormalZombie,     Z::ConeZombie,     Z::BucketZombie,   Z::DancePolZombie,
                                     Z::DancePolZombie2,  Z::FootballZombie, Z::VantrelZombie,  Z::ElitePaperZombie,
                                     Z::DriverZombie,     Z::SuperDriver,    Z::DrownZombie,    Z::DollDiamond,
                                     Z::DollGold,         Z::DollSilver,     Z::JackboxZombie,  Z::SuperJackboxZombie,
                                     Z::CatapultZombie,   Z::PogoZombie,     Z::LadderZombie,   Z::SuperPogoZombie,
                                     Z::Gargantuar,       Z::RedGargantuar,  Z::IronGargantuar, Z::IronRedGargantuar,
                                     Z::MachineNutZombie, Z::SnowGunZombie};
constexpr ZombieType kSecondPool[] = {
    Z::NormalZombie,       Z::ConeZombie,      Z::PolevaulterZombie, Z::BucketZombie,   Z::PaperZombie,
    Z::DancePolZombie,     Z::DancePolZombie2, Z::DoorZombie,        Z::FootballZombie, Z::ElitePaperZombie,
    Z::DrownZombie,        Z::DollDiamond,     Z::DollGold,          Z::DollSilver,     Z::JackboxZombie,
    Z::SuperJackboxZombie, Z::CatapultZombie,  Z::PogoZombie,        Z::LadderZombie,   Z::Gargantuar,
    Z::IronGargantuar,     Z::SnowGunZombie};

// Air and water kinds are refused before a pool is looked at, so listing one there has no effect.
// The second pool needs a board with boss2 set; with no board the first one applies.
bool AllowUniqueZombie(ZombieType kind) {
  if (TypeMgr::IsAirZombie(kind) || TypeMgr::WaterZombie(kind)) return false;
  const auto pool = [](const auto& kinds, ZombieType k) { return std::ranges::find(kinds, k) != std::end(kinds); };
  return Board::Instance && Board::Instance->boss2 ? pool(kSecondPool, kind) : pool(kFirstPool, kind);
}

/// The rows its hand and head reach on this lawn.
int ReachRows(const Board& board) { return std::clamp(board.rowNum, 1, kReachRows); }

/// Whether the plant may be trodden on: it is there, and not in the air.
bool Treadable(Ref<Plant> plant) {
  // A plant that is already crushed or dying is passed over, so it is neither crushed twice nor
  // able to draw another stomp.
  return plant && !plant->dying && !plant->IsDoomed() && !plant->isCrashed && !plant->plantTag.flyingPlant;
}

/// From the last to the first, as a walk that kills must go.
template <class T>
RefList<T> Reversed(const RefList<T>& items) {
  // A list of its own, so that the walk does not depend on the source while kills take items out
  // of it.
  RefList<T> reversed;
  for (auto slot = items.Slots().rbegin(); slot != items.Slots().rend(); ++slot) reversed.Add(*slot);
  return reversed;
}

// One sound for the whole blow, however many plants it crushed.
void PlayCrunchIf(bool crushed) {
  if (crushed) GameAPP::PlaySound(Random::Between(Sound::Chomp, Sound::Chomp2));
}

// Does nothing when the part is unset or has too few children, so a model may lack some of the
// pieces.
void Show(Ref<Node> part, int child, bool shown) {
  if (part && part->ChildCount() > child) part->Child(child)->SetActive(shown);
}

// Switches the renderer and not the node: the damage pieces are children of that node and would
// vanish with it.
void OwnPicture(Ref<Node> part, bool shown) {
  if (!part) return;
  if (const auto picture = part->Get<SpriteRenderer>()) picture->SetEnabled(shown);
}

}  // namespace

// With the status at Boss, Exposed is false, so the robot takes no damage and has no collider
// until HeadDown.
void ZombieBoss::Created() {
  Zombie::Created();
  bossStatus = BossStatus::enter;
  theStatus = ZombieStatus::Boss;
  SetCollider(false);
}

// A dying robot cannot get its collider back: asking for it then switches it off.
void ZombieBoss::SetCollider(bool on) {
  if (col && !col->IsDoomed()) col->SetEnabled(on && !IsDying());
}

void ZombieBoss::Frame() {
  Zombie::Frame();
  if (GameAPP::InGame() && !IsDying()) BossUpdate();
}

// Acts only in idle and head_idle; in the other states the robot waits for a state hook to move it
// on. One round is idle with its summons and stomps, head_enter, head_idle with a single ball,
// head_leave, then idle again, which opens with the bungees or the van.
void ZombieBoss::BossUpdate() {
  if (bossStatus == BossStatus::idle) {
    if (spawnCount <= 0) {
      anim->SetTrigger("head_enter");
      // Leaves idle at once, or the next frame would fire the trigger again.
      bossStatus = BossStatus::head_enter;
      ball = false;
      GameAPP::PlaySound(Sound::HydraulicShort);
    } else {
      SpawnUpdate();
    }
  }
  // The ball's countdown stands still while the robot is frozen. The ball flag allows one throw
  // for each time the head comes down.
  if (bossStatus == BossStatus::head_idle && freezeSpeed > 0 && !ball) HeadUpdate();
}

void ZombieBoss::SpawnUpdate() {
  if (!CountDown(summonTime)) return;
  summonTime = kSummonInterval;
  // A plant in column 6 or beyond turns the summon into a stomp. A stomp leaves spawnCount alone,
  // so it brings the head down no sooner.
  const auto inReach = board->plantArray.FirstWhere(
      [](Ref<Plant> plant) { return Treadable(plant) && plant->thePlantColumn >= kStompColumn; });
  if (inReach) return FootCrash(inReach->thePlantRow);
  targetRow = Random::Int(0, ReachRows(*board) - 1);
  // The clips count from 1: row 0 plays spawn1. The zombie itself comes later, when the clip
  // reaches AnimSpawn, which reads targetRow.
  anim->SetTrigger(Name::Of(fmt::format("spawn{}", targetRow + 1)));
  bossStatus = BossStatus::spawn;
  GameAPP::PlaySound(Sound::HydraulicShort);
}

void ZombieBoss::FootCrash(int row) {
  // Only stomp1 to stomp4 are asked for. Row 4 therefore plays stomp4, but targetRow stays 4 and
  // AnimCrash still hits rows 3 to 5.
  anim->SetTrigger(Name::Of(fmt::format("stomp{}", std::clamp(row + 1, 1, 4))));
  targetRow = row;
  bossStatus = BossStatus::foot;
}

// The foot lands on the row that FootCrash chose and on its neighbours, from column 6 on. Like the
// other clip events that strike or summon, it does nothing once the robot is dying.
void ZombieBoss::AnimCrash() {
  if (IsDying()) return;
  bool crushed = false;
  for (const auto plant : Reversed(board->plantArray)) {
    if (!Treadable(plant) || std::abs(plant->thePlantRow - targetRow) > 1 || plant->thePlantColumn < kStompColumn)
      continue;
    plant->Crashed(0, Sound::Splat, this);
    crushed = true;
  }
  PlayCrunchIf(crushed);
  ScreenShake::TriggerShake(0.15f);
  GameAPP::PlaySound(Sound::GargantuarThump);
}

void ZombieBoss::AnimFootSound() {
  ScreenShake::TriggerShake(0.02f);
  GameAPP::PlaySound(Sound::GargantuarThump);
}

void ZombieBoss::AnimSpawn() {
  if (IsDying()) return;
  const float x = spawnPosition ? spawnPosition->Position().x : Ground().x;
  // The kind is picked before the count goes up, so the very first summon sees 0.
  CreateZombie::SetZombie(targetRow, GetZombieType(), x);
  // Stops at the largest value; a count that wrapped to a negative one would bring the normal
  // zombies back.
  summonCount = SaturatingAdd(summonCount, 1);
  // Counted here and not at the trigger, so only a summon that was carried out brings the head
  // closer.
  --spawnCount;
}

ZombieType ZombieBoss::GetZombieType() const {
  if (summonCount < kNormalSummons) return Z::NormalZombie;
  if (summonCount < kConeSummons) return Z::ConeZombie;
  List<ZombieType> kinds;
  // Tries each number from 0 to 98 and keeps those that have a name, a prefab and a place in the
  // current pool. With nothing left, a normal zombie comes.
  for (int number = kLowestKind; number <= kHighestKind; ++number) {
    const ZombieType kind{number};
    if (!IsNamed(kind) || !GameAPP::zombiePrefab.InRange(kind) || !GameAPP::zombiePrefab[kind]) continue;
    if (AllowUniqueZombie(kind)) kinds.push_back(kind);
  }
  return kinds.empty() ? Z::NormalZombie : Random::Pick(kinds);
}

// Picks the row and the kind of ball and starts the clip. The ball itself appears in AnimPutBall,
// which relies on targetRow and ballType staying as they are set here.
void ZombieBoss::HeadUpdate() {
  if (!CountDown(ballCountDown)) return;
  targetRow = Random::Int(0, ReachRows(*board) - 1);
  anim->SetTrigger(Name::Of(fmt::format("attack{}", targetRow + 1)));
  if (animDriver) animDriver->SetTrigger("drive");
  ball = true;
  GameAPP::PlaySound(Sound::HydraulicShort);
  ballCountDown = kBallInterval;

  ballType = Random::Int(0, 1);
  if (const auto belt = ConveyBeltMgr::Instance) {
    const auto onBelt = [&](PlantType kind) {
      return static_cast<bool>(belt->droppedCards.FirstWhere(
          [kind](Ref<DroppedCard> card) { return !card->IsDoomed() && card->thePlantType == kind; }));
    };
    const bool pepper = onBelt(PlantType::Jalapeno), ice = onBelt(PlantType::IceShroom);
    // Exactly one of the two cards on the belt settles the kind: a Jalapeno alone gives the ice
    // ball, an IceShroom alone the fire ball. With both or neither, the random pick stands.
    if (pepper != ice) ballType = pepper ? 1 : 0;
  }
  if (eye) Show(eye->node, ballType, true);
}

void ZombieBoss::AnimPutBall() {
  if (IsDying()) return;
  GameAPP::PlaySound(Sound::BossBoulderAttack);
  const bool ice = ballType == 1;
  const Vec2 p = ballPosition ? ballPosition->Position() : Ground();
  CreateParticle::SetParticle(ice ? Particle::SummonIceBall : Particle::SummonFireBall, p + Vec2{-0.5f, 0.1f},
                              targetRow);
  const Template made = GameAPP::itemPrefab[ice ? ItemType::IceBall : ItemType::FireBall];
  if (!made) return;
  // The ball starts one unit left of the hand, at the height of the ground in its row there.
  const float x = p.x - 1;
  const Ref<Node> copy = made.Copy({.parent = board->node, .at = Vec2{x, Mouse::GetLandY(x, targetRow)}});
  const auto rolling = copy->Get<ZombieBall>();
  if (!rolling) return;
  rolling->boss = true;
  rolling->theBallRow = targetRow;
  rolling->StartBigger();
  const auto group = copy->GetOrAdd<SortingGroup>();
  if (sortingGroup) {
    group->sortingLayer = sortingGroup->sortingLayer;
    // One step above the robot in the same layer, so the ball is drawn in front of it.
    group->sortingOrder = sortingGroup->sortingOrder + 1;
  }
}

void ZombieBoss::Skill() {
  if (IsDying()) return;
  // At exactly half its health it already sends the van.
  if (theHealth > theMaxHealth / 2) {
    anim->SetTrigger("bungi");
    bossStatus = BossStatus::bungi;
    return;
  }
  anim->SetTrigger("rv");
  bossStatus = BossStatus::rv;
  // The van covers two rows, so its top row stops one short of the last: with 5 rows it is 0 to 3.
  // A lawn of one row gives 0.
  targetRow = Random::Int(0, std::max(ReachRows(*board) - kVanRows, 0));
  targetColumn = Random::Int(0, 2);
  RvPositionUpdate();
}

void ZombieBoss::RvPositionUpdate() {
  if (!animRV) return;
  const Ref<Node> van = animRV->node;
  const Ref<Node> vanShadow = van->Find("Shadow");
  if (!vanShadow) return;
  const Vec2 spot{Mouse::GetBoxXFromColumn(targetColumn), Mouse::GetBoxYFromRow(targetRow)};
  // Moves the van by the distance from its shadow to the cell, so the shadow lands on the cell
  // wherever the van's own origin lies. If the shadow is at x 5 and the cell at x 2, the van moves
  // by -3.
  van->Move(spot - vanShadow->Position());
}

void ZombieBoss::AnimBungi() {
  if (IsDying()) return;
  for (const int column : {1, 2, 3}) SetBungi(column);
}

void ZombieBoss::SetBungi(int theColumn) {
  const auto bungee = CreateZombie::SetZombie(0, Z::BungiZombie, kBungeeX).As<::BungiZombie>();
  if (!bungee) return;
  // The bungee gets its target column here; the row and x it was created with are the same for all
  // three.
  bungee->boss = this;
  bungee->targetColumn = theColumn;
}

void ZombieBoss::AnimRv() {
  if (IsDying()) return;
  bool crushed = false;
  for (const auto plant : Reversed(board->plantArray)) {
    if (!Treadable(plant)) continue;
    const int row = plant->thePlantRow, column = plant->thePlantColumn;
    // The upper bounds are exclusive: with targetRow 3 and targetColumn 2, the van crushes rows 3
    // and 4 in columns 2 to 4.
    if (row < targetRow || row >= targetRow + kVanRows || column < targetColumn || column >= targetColumn + kVanColumns)
      continue;
    plant->Crashed(0, Sound::Splat);
    crushed = true;
  }
  PlayCrunchIf(crushed);
  GameAPP::PlaySound(Sound::RvThrow);
}

void ZombieBoss::TakeDamage(DmgType theDamageType, int theDamage, bool fix) {
  takeDamageTimes = 0;
  // With the head up the hit is dropped whole, before the cap and before Zombie sees it.
  if (!Exposed() || IsDying()) return;
  Zombie::TakeDamage(theDamageType, std::min(theDamage, kMostDamage), fix);
}

void ZombieBoss::Charred(int damage, bool fix) { TakeDamage(DmgType::Shieldless, damage, fix); }

void ZombieBoss::SetCold(float time) {
  if (Exposed()) Zombie::SetCold(time);
}

void ZombieBoss::SetFreeze(float time) {
  if (Exposed()) Zombie::SetFreeze(time);
}

int ZombieBoss::Stage() const {
  // With 9000 at full health the bounds are 3000 and 6000: 6001 is still stage 0, 6000 is stage 1
  // and 2999 is stage 2.
  const int third = theMaxHealth / 3, twoThirds = 2 * theMaxHealth / 3;
  if (theHealth < third) return 2;
  return theHealth > third && theHealth <= twoThirds ? 1 : 0;
}

// Sets both pieces each time, so it can be repeated on every hit and the battered piece goes as
// the wrecked one comes. Meant for stages 1 and 2, since it hides the whole picture in any case.
void ZombieBoss::ShowStagePiece(Ref<Node> part, int stage) {
  OwnPicture(part, false);
  Show(part, 0, stage == 1);
  Show(part, 1, stage == 2);
}

// Does not call Zombie::BodyTakeDamage: the robot shows its damage by swapping pieces.
void ZombieBoss::BodyTakeDamage(int theDamage) {
  theHealth -= theDamage;
  const int stage = Stage();
  if (stage == 0) return;
  for (const auto part : {head, thumb, jaw, hand}) ShowStagePiece(part, stage);
  if (stage == 1) {
    OwnPicture(foot_inner, false);
    Show(foot_inner, 0, true);
    return;
  }
  OwnPicture(foot_outter, false);
  Show(foot_outter, 0, true);
  Show(head, 2, true);
  Show(head, 3, true);
}

void ZombieBoss::RemoveDeBuff() {
  freezeLevel = 0;
  isJalaed = false;
  theFreezeCountDown = 0;
  theSlowCountDown = 0;
  freezeSpeed = 1;
  coldSpeed = 1;
  SetColor(ZombieColor::Default);
}

void ZombieBoss::MachineSound2() { GameAPP::PlaySound(Sound::Hydraulic); }

// Whatever the reason, it dies the normal way, so being mown or removed does not skip its death.
void ZombieBoss::Die(ZombieDeath) {
  isDoom = false;
  Zombie::Die(ZombieDeath::Normal);
}

void ZombieBoss::DieEvent(ZombieDeath) {
  for (const auto rolling : board->zombieBalls) {
    if (OneOf(rolling->obstacleType, ObstacleType::FireBall, ObstacleType::IceBall)) rolling->Die();
  }
  RemoveDeBuff();
  GameAPP::PlaySound(Sound::GargantuarDeath);
  board->theWave = board->theMaxWave;
  // DieAnimOver takes this one back, so the two must stay paired.
  ++board->enermyCount;  // until the wreck has settled
  // The second pass takes what the deaths of the first let out.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto zombie : Reversed(board->zombieArray)) {
      if (zombie == this || zombie->IsDoomed() || OneOf(zombie->theZombieType, Z::ZombieBoss, Z::ZombieBoss2)) continue;
      zombie->Die(ZombieDeath::Mown);
    }
  }
  // The fade runs on over the next frames, while the death clip plays.
  Start(ColoredEye(Colors::Black));
  SetCollider(false);
}

Sequence ZombieBoss::ColoredEye(Color color) {
  if (!eye) co_return;
  const Color from = eye->color;
  for (float elapsed = 0; elapsed < kEyeFade; elapsed += Clock::Delta()) {
    // Checked again after each wait, as the eye may have gone in the meantime.
    if (!eye) co_return;
    eye->color = Lerp(from, color, Clamp01(elapsed / kEyeFade));
    co_await NextFrame();
  }
  // The last step of the loop falls short of the full time, so the exact colour is set here.
  if (eye) eye->color = color;
}

void ZombieBoss::DieExplode() {
  GameAPP::PlaySound(Sound::Explosion);
  CreateParticle::SetParticle(Particle::BossExplosion, {Random::Float(4, 9), Random::Float(-1, 5)}, 0, false);
  ScreenShake::TriggerShake(0.05f);
}

void ZombieBoss::DriverDie() {
  if (animDriver) animDriver->SetTrigger("Die");
}

void ZombieBoss::DieAnimOver() {
  // Only a dying robot that is not yet doomed passes, so a repeated event neither lowers the count
  // twice nor drops a second award.
  if (!IsDying() || IsDoomed()) return;
  board->enermyCount = std::max(board->enermyCount - 1, 0);
  TryDropAward();
  // The wreck stays where it fell; the machine is gone.
  Destroy(this);
}

void ZombieBoss::DropAward() {
  // The first robot on a boss board leaves a fake trophy, and the board is marked as not over.
  const bool fake = theZombieType == Z::ZombieBoss && board->boardTag.isBoss;
  if (fake) board->over = false;
  const Ref<Node> award = Place(fake ? "Board/Award/FakeTrophyPrefab" : "Board/Award/TrophyPrefab",
                                {.parent = board->node, .at = node->Position() + Vec2{0, 1}});
  if (!award) return;
  const Box view = Camera::Main()->ViewBox();
  const Vec2 low = view.min + view.Size() * kAwardShare, high = view.max - view.Size() * kAwardShare;
  const Vec2 at = award->Position();
  // Keeps the award in the middle three fifths of the view: if the view runs from x 0 to 10, an
  // award at 9 moves to 8.
  award->SetPosition({std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y)});
}

// --- What the hooks do ---

void ZombieBoss::EnterIdle() {
  summonTime = kSummonInterval;
  if (IsDying()) return;
  // Must come before the skill, which writes bungi or rv over it. In the other order the robot
  // would go on summoning during that clip.
  bossStatus = BossStatus::idle;
  // The head is back up: now the bungees or the van, whose status then holds while their clip plays.
  if (std::exchange(skillDue_, false)) Skill();
}

// From here hits, cold and freezing reach the robot, until BeginHeadLeave. The first countdown to
// the ball starts now.
void ZombieBoss::HeadDown() {
  if (IsDying()) return;
  ballCountDown = kFirstBall;
  ChangeStatus(ZombieStatus::Default);
  bossStatus = BossStatus::head_idle;
  SetCollider(true);
}

void ZombieBoss::AttackOver() {
  if (IsDying()) return;
  // The number of summons in the next idle phase, 4 to 7. It has to be above 0 again before idle
  // returns, or the head would come straight back down.
  spawnCount = Random::Int(4, 7);
  anim->SetTrigger("head_leave");
  Show(eyes, 0, false);
  Show(eyes, 1, false);
}

void ZombieBoss::BeginHeadLeave() {
  if (IsDying()) return;
  ChangeStatus(ZombieStatus::Boss);
  bossStatus = BossStatus::head_leave;
  SetCollider(false);
  // The freeze ends with the exposed phase. A freezeSpeed left at 0 would be carried along while
  // the head is up.
  theFreezeCountDown = 0;
  freezeSpeed = 1;
  freezeLevel = 0;
}

void ZombieBoss::EndHeadLeave() {
  if (IsDying()) return;
  bossStatus = BossStatus::idle;
  // Only a note for EnterIdle, which clears it as it starts the skill, so each head phase leads to
  // one skill.
  skillDue_ = true;
}

void ZombieBoss::ShowRv(bool shown) {
  if (animRV) animRV->node->SetActive(shown);
}

COMPONENT(ZombieBoss, Zombie, FIELD(animDriver), FIELD(animRV), FIELD(ballPosition), FIELD(spawnPosition), FIELD(eye),
          FIELD(head), FIELD(thumb), FIELD(jaw), FIELD(hand), FIELD(foot_inner), FIELD(foot_outter), FIELD(eyes),
          EVENT(AnimSpawn), EVENT(AnimCrash), EVENT(AnimFootSound), EVENT(AnimPutBall), EVENT(AnimBungi), EVENT(AnimRv),
          EVENT(MachineSound2), EVENT(RemoveDeBuff), EVENT(DieExplode), EVENT(DriverDie), EVENT(DieAnimOver));

/// The second robot: it gives back the hammer and the glove as it breaks, and knocks the cards off the belt.
class ZombieBoss2 : public ZombieBoss {
 public:
  // Here the head's child 0 is the whole head, 1 the battered and 2 the wrecked one, and
  // foot_inner too keeps its whole piece as child 0. In ZombieBoss child 0 is already the battered
  // piece.
  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const int stage = Stage();
    if (stage == 0) return;
    Show(head, 0, false);
    Show(head, 1, stage == 1);
    Show(head, 2, stage == 2);
    for (const auto part : {thumb, jaw, hand}) ShowStagePiece(part, stage);
    if (stage == 1) {
      Show(foot_inner, 0, false);
      Show(foot_inner, 1, true);
      Unlock(HammerMgr::Instance, "锤子已解锁");
      return;
    }
    OwnPicture(foot_outter, false);
    Show(foot_outter, 0, true);
    Show(head, 3, true);
    Show(head, 4, true);
    // Given again without a message, in case the health fell past stage 1 in one hit and the
    // hammer was never unlocked.
    if (HammerMgr::Instance) HammerMgr::Instance->node->SetActive(true);
    Unlock(GloveMgr::Instance, "手套已解锁");
  }

  void AnimRv() override {
    ZombieBoss::AnimRv();
    // Needed although ZombieBoss::AnimRv checks too: its return ends only its own part, and the
    // cards would still fall.
    if (IsDying()) return;
    const auto belt = ConveyBeltMgr::Instance;
    if (!belt) return;
    for (const auto card : Reversed(RefList(belt->droppedCards))) {
      if (!card->IsDoomed()) card->Fall();
    }
  }

 private:
  template <class Tool>
  static void Unlock(Ref<Tool> tool, std::string_view message) {
    if (!tool) return;
    // The message shows only while the tool is still off. This runs on every hit at that stage and
    // would otherwise repeat it.
    if (!tool->node->IsActiveSelf()) InGameText::Show(message, 3);
    tool->node->SetActive(true);
  }
};
COMPONENT(ZombieBoss2, ZombieBoss);

// --- The hooks on its states ---

namespace {

// Empty when the animator's node has no robot, which is why each hook tests it before use.
Ref<ZombieBoss> RobotOf(Animator& animator) { return animator.node->Get<ZombieBoss>(); }

// Runs on each return to idle, after a summon or stomp as well as after the head has left.
class Boss_idle : public StateHook {
 public:
  void Enter(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->EnterIdle();
  }
};
STATE_HOOK(Boss_idle);

// Acts on the exit, so the robot can be hurt only when the head has finished coming down.
class Boss_headEnter : public StateHook {
 public:
  void Exit(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->HeadDown();
  }
};
STATE_HOOK(Boss_headEnter);

// The throw has ended: the glow goes out and the head is sent back up.
class Boss_headAttackOver : public StateHook {
 public:
  void Exit(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->AttackOver();
  }
};
STATE_HOOK(Boss_headAttackOver);

// The robot is closed to hits as the head starts to rise, but the skill falls due only when it is
// up.
class Boss_headLeave : public StateHook {
 public:
  void Enter(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->BeginHeadLeave();
  }
  void Exit(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->EndHeadLeave();
  }
};
STATE_HOOK(Boss_headLeave);

// The van is visible just while this state lasts. Skill has moved it to its landing place when it
// fired the trigger.
class Boss_rv : public StateHook {
 public:
  void Enter(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->ShowRv(true);
  }
  void Exit(Animator& animator) override {
    if (const auto robot = RobotOf(animator)) robot->ShowRv(false);
  }
};
STATE_HOOK(Boss_rv);

}  // namespace
