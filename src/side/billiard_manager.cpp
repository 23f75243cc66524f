// The billiards challenges: the balls on the lawn, the cue and the table that holds them.

#include "side/billiard_manager.h"

#include "app/layers.h"
#include "board/create_particle.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/pointer.h"
#include "input/in_game_text.h"
#include "plants/attack/bomb_cherry.h"
#include "zombies/core/zombie_kit.h"

// Runs a billiard shot from charge to impact. The manager waits until no ball is moving, shows the
// cue and hands it each frame's input. Holding the button charges the cue; letting go swings it in
// and gives the white ball a velocity, after which the cue stays hidden until the table is quiet
// again. Physics then carries the balls, and a moving one turns its speed into damage and an
// effect on the zombies it touches. The body's velocity is the shared state: the strike writes it,
// and damage, bounce and rest are worked out from it.
COMPONENT(BilliardBall, Component, FIELD(theBallType));
COMPONENT(BilliardRod, Component, FIELD(line));
COMPONENT(BilliardManager, Component, FIELD(prefabs), FIELD(whiteBall), FIELD(billiardRod), FIELD(billiardBalls));

namespace {

/// Below this a ball stops at once.
constexpr float kCreep = 0.2f;
constexpr float kSpin = 57.29578f;  // degrees a second for each unit a second
constexpr int kLeastDamage = 40;

float Speed(Vec2 velocity) { return velocity.Length(); }

}  // namespace

void BilliardBall::Created() {
  rb = node->Get<Body>();
  shadow = node->Find("Shadow");
  r = node->Child(0)->Get<Drawable>();
}

// The length is squared, so the limit is a speed of 0.00001. Frame sets anything under kCreep to
// exact zero, which is how a slowing ball comes to pass this test.
bool BilliardBall::IsResting() const { return rb->velocity.SquaredLength() < 1e-10f; }

void BilliardBall::Frame() {
  // Kept from before the next physics step, so that CollisionEnter still knows the approach after
  // the impact has changed the body.
  v = rb->velocity;
  if (Speed(v) < kCreep) rb->velocity = {};
  const float speed = Speed(rb->velocity);
  rb->angularVelocity = rb->velocity.x >= 0 ? -speed * kSpin : speed * kSpin;
  const Vec2 place = node->Position();
  shadow->SetPosition({place.x, place.y - 0.5f});
  // The shadow hangs under a spinning node; without this it would turn with the ball.
  shadow->SetAngle(0);
  r->sortingLayer = RowLayer(Row::Plant, Mouse::GetRowFromY(place.x, place.y - 0.5f));
}

void BilliardBall::CollisionEnter(Ref<Collider> other) {
  if (IsResting()) return;
  // Where the table's physics left a component at rest, the ball bounces back along it.
  if (rb->velocity.x == 0) rb->velocity = {-v.x, v.y};
  // With v at {3, -2} and the body left at {3, 0}, the ball goes off at {3, 2}.
  if (rb->velocity.y == 0) rb->velocity = {v.x, -v.y};
}

void BilliardBall::Hit(Vec2 rodPositon, float force) {
  GameAPP::PlaySound(Sound::Bowling);
  const Vec2 away = node->Position() - rodPositon;
  const Vec2 direction = away.Length() > 1e-5f ? away.Normalized() : Vec2{};
  const bool midTable = Board::Instance && Board::Instance->boardTag.isMidMap;
  rb->velocity = direction * force * (midTable ? 90.f : 60.f);
  // A collision may come before the next Frame, and must not bounce the ball by its old velocity.
  v = rb->velocity;
}

int BilliardBall::Damage() const {
  // The cap is applied while the value is still a float, because converting one too large for an
  // int is undefined. Speed 10 gives 400; speed 0.5 gives 20, raised to 40.
  return std::max(static_cast<int>(std::min(Speed(rb->velocity) * 40, 1e9f)), kLeastDamage);
}

void BilliardBall::ContactEnter(Ref<Collider> other) {
  // Without this test the least damage of 40 would also strike a zombie that walks into a still
  // ball.
  if (IsResting()) return;
  const auto zombie = other->node->Get<Zombie>();
  if (zombie) HitZombie(zombie);
}

void BilliardBall::HitZombie(Ref<Zombie> zombie) {
  using enum BilliardBallType;
  const int damage = Damage();
  const Vec2 feet = zombie->Ground();
  const int row = zombie->theZombieRow;
  switch (theBallType) {
    case Cherry: {
      zombie->TakeDamage(DmgType::NormalAll, damage);
      const auto cloud = CreateParticle::SetParticle(Particle::BombCloudSmall, feet, row);
      if (const auto blast = cloud ? cloud->GetInTree<BombCherry>() : nullptr) {
        blast->explodeDamage = damage;
        blast->bombType = BombType::Shot;
        blast->bombRow = row;
      }
      GameAPP::PlaySound(Sound::CherryBomb, 0.2f);
      break;
    }
    case Ice:
      zombie->TakeDamage(DmgType::IceAll, damage);
      zombie->SetFreeze(4);
      break;
    // 400 becomes 1200. From about 716 million the triple no longer fits an int, so it stops at
    // the limit instead of wrapping.
    case Iron: zombie->TakeDamage(DmgType::NormalAll, SaturatingMultiply(damage, 3)); break;
    case Hypno: {
      const ZombieType kind = zombie->theZombieType;
      // Only an enemy is copied: the copy appears under the ball, which would copy it again, and so without end.
      const bool enemy = !zombie->isMindControlled;
      zombie->TakeDamage(DmgType::NormalAll, damage);
      if (const auto copy = enemy ? CreateZombie::SetZombieWithMindControl(row, kind, feet.x) : nullptr) {
        Lawnf::SetZombieHealth(copy, 0.3f);
      }
      break;
    }
    case Sun:
      zombie->TakeDamage(DmgType::NormalAll, damage);
      // Damage 499 gives LittleSun, 500 to 1499 SmallSun, and 1500 or more NormalSun; the steps
      // lie at speeds 12.5 and 37.5.
      CreateItem::SetCoin(node->Position(), damage < 500    ? ItemType::LittleSun
                                            : damage < 1500 ? ItemType::SmallSun
                                                            : ItemType::NormalSun);
      break;
    case Normal: zombie->TakeDamage(DmgType::NormalAll, damage); break;
  }
  // The knock's own splash, in the colours of the ball; a cherry's blast is its splash.
  constexpr Particle kSplash[] = {Particle::NutSplat,     Particle::CherrySplat, Particle::SnowPeaSplat,
                                  Particle::IronPeaSplat, Particle::PuffSplat,   Particle::StarSplat};
  // The table is indexed by the enum's number, so its order must follow BilliardBallType and a new
  // kind needs an entry.
  if (theBallType != Cherry) CreateParticle::SetParticle(kSplash[static_cast<int>(theBallType)], node->Position(), row);
  GameAPP::PlayOneOf(Sound::BowlingImpact, Sound::BowlingImpact2);
  ScreenShake::TriggerShake(0.02f);
}

void BilliardRod::Created() { sprites = node->Child(0); }

bool BilliardRod::Upgrade() {
  if (level != 0) return false;
  const Template heavy = GameAPP::prePlantPrefab[PlantType::ObsidianWallNut];
  const auto tip = sprites->Child(0)->Get<SpriteRenderer>();
  if (heavy && tip) {
    // The copy only lends its sprite, and is destroyed once that is read.
    const auto preview = heavy.Copy({.parent = node});
    if (const auto picture = preview->GetInTree<SpriteRenderer>()) {
      tip->sprite = picture->sprite;
      // A nut as large as the ball, set on the end of the cue.
      const Box extent = picture->sprite.Bounds();
      const float scale = 0.75f / std::max(extent.Size().x, 0.1f);
      tip->node->SetScale(scale);
      // Taking off the scaled centre puts the middle of the picture at -0.36 wherever its pivot
      // lies. A sprite 1.5 wide gets scale 0.5.
      tip->node->SetLocalPosition(Vec2{-0.36f, 0} - extent.Center() * scale);
    }
    Destroy(preview);
  }
  level = 1;
  if (const auto line = InGameText::GetIngameText()) line->EnableText("球杆力度大幅增加", 5);
  return true;
}

void BilliardRod::OnUpdate() {
  // A press on a button of the screen is not a charge, and a release missed while the game was paused still counts.
  if (Input::ButtonDown() && !Pointer::ControlUnder()) clicking = true;
  if (Input::ButtonUp() || !Input::ButtonHeld()) clicking = false;
  if (Mouse::Instance && Mouse::Instance->theItemOnMouse) clicking = false;
  // The button is followed above even while the cue is hidden, so a press still held when the cue
  // returns starts charging then.
  if (!sprites->IsActiveSelf()) return;
  PositionUpdate();
  ForceUpdate();
}

void BilliardRod::PositionUpdate() {
  const Vec2 pointer = Pointer::WorldPosition();
  const Vec2 ball = BilliardManager::Instance->whiteBall->node->Position();
  const Vec2 towards = pointer - ball;
  const Vec2 d = towards.Length() > 1e-5f ? towards.Normalized() : Vec2{};
  node->SetAngle(d.Angle());
  // From 0.7 at rest to 1.5 at full charge; half a charge gives 1.1. The cue lies across the ball
  // from the pointer, so a push away from it sends the ball towards the pointer.
  const float pullBack = 0.7f + 0.8f * std::clamp(force, 0.f, 1.f);
  node->SetPosition(ball - d * pullBack);
  if (!line) return;
  line->points = {ball, pointer};
  line->SetWidth(0.3f);
}

void BilliardRod::ForceUpdate() {
  if (clicking) {
    forcing = true;
    timer += Clock::Delta();
    // Rises and falls over two seconds: 0.5 s gives 0.5, 1 s gives 1, 1.5 s gives 0.5 again.
    force = 1 - std::abs(std::fmod(timer, 2.f) - 1);
    return;
  }
  if (!forcing) return;
  // A tap shorter than a tenth of a second calls the shot off.
  if (timer < 0.1f) {
    currentForce = timer = force = 0;
    forcing = false;
    return;
  }
  // Caught once, on the first frame after the release. From here force only draws the swing, and
  // at 20 a second a full charge lands after 0.05 s.
  if (currentForce == 0) currentForce = force;
  force = std::max(force - 20 * Clock::Delta(), 0.f);
  if (force <= 0) HitBall();
}

void BilliardRod::HitBall() {
  // At level 1 a full charge strikes with 1.5, which Hit turns into speed 90, or 135 on a middle
  // map.
  BilliardManager::Instance->whiteBall->Hit(node->Position(), currentForce * (1 + 0.5f * static_cast<float>(level)));
  forcing = false;
  currentForce = timer = force = 0;
  sprites->SetActive(false);
}

void BilliardManager::FirstFrame() { billiardRod->sprites->SetActive(false); }

void BilliardManager::Frame() {
  if (!shown || GameAPP::theGameStatus != GameStatus::InGame) return;
  if (AllResting() && !billiardRod->sprites->IsActiveSelf()) {
    billiardRod->sprites->SetActive(true);
    billiardRod->PositionUpdate();
  }
  billiardRod->OnUpdate();
}

bool BilliardManager::AllResting() const {
  for (const auto ball : billiardBalls) {
    // The body is found in Created; a ball that has none yet does not hold up the cue.
    if (ball->rb && !ball->IsResting()) return false;
  }
  return true;
}

void BilliardManager::ShowBalls() {
  shown = true;
  for (const auto ball : billiardBalls) ball->node->SetActive(true);
}

Ref<BilliardBall> BilliardManager::SetBall(int theColumn, int theRow, BilliardBallType theBallType) {
  if (!Instance) return {};
  BilliardManager& table = *Instance;
  const float x = Mouse::GetBoxXFromColumn(theColumn);
  // Half a unit above the land, the same half that Frame takes off to find the shadow's place and
  // the row.
  const Vec2 place{x, Mouse::GetLandY(x, theRow) + 0.5f};
  const auto ball = table.prefabs[theBallType].Copy({.parent = table.node, .at = place});
  // A ball set before ShowBalls waits hidden with the rest; a later one appears at once.
  ball->SetActive(table.shown);
  const auto component = ball->Get<BilliardBall>();
  component->theBallType = theBallType;
  table.billiardBalls.Add(component);
  return component;
}
