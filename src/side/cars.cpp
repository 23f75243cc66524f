// The parts of a car, and how a car drives and shoots.

#include "side/cars.h"

#include "app/game_app.h"
#include "app/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"

// Makes the parts of a car behave as one vehicle that drives, turns at the walls and shoots. A
// body creates its Car and its mounts when it is made; AddObject then hangs wheels and weapons on
// them and ties each wheel to the body by its hinge. StartBattle frees the parts for physics and
// starts the motors, and BattleOver freezes them again. Weapons count down to an animation that
// fires the bullet, and a bullet that hits any part takes health from the whole car.
NAMED_ENUM(CarPosition, left = 0, right = 1);

/// An end of the arena, at which cars turn back.
class CarWall : public Component {
 public:
  CarPosition position = CarPosition::left;

  /// A narrow window hides the shed's posts, so the ends of the arena move in to its edges.
  void Frame() override {
    const float post = std::abs(node->Position().x), edge = Camera::Main()->ViewBox().max.x - 0.5f;
    // Remembered once, because the node itself is moved below. A post at 8 goes to 7 when the edge
    // is at 7, and back to 8 when the window widens; measured afresh, it would stay at 7.
    if (!home_) home_ = post;
    const float x = std::min(*home_, edge);
    node->SetPosition({position == CarPosition::left ? -x : x, node->Position().y});
  }

 private:
  std::optional<float> home_;
};

class CarBullet : public Component {
 public:
  Ref<CarManager> manager;
  Ref<Car> car;  // that fired it
  CarBulletType theBulletType = CarBulletType::SuperCherryBomb;
  int theBulletDamage = 0;
  bool hit = false, oppose = false;
  Template particle;
  float moveSpeed = 5, existTime = 0;

  void Frame() override {
    PositionUpdate();
    existTime += Clock::Delta();
    if (existTime > 10) Die();
  }
  // A challenger's weapon is mirrored only in its picture, so its bullets have to fly backwards
  // along their own right.
  virtual void PositionUpdate() { node->Move(node->Right() * (oppose ? -moveSpeed : moveSpeed) * Clock::Delta()); }

  void ContactEnter(Ref<Collider> other) override {
    const auto part = other->Get<CarObject>();
    // Loose parts and the shooter's own car let the bullet through. The hit flag keeps one bullet
    // from counting twice if it touches two parts at once.
    if (hit || !part || !part->car || part->car == car) return;
    hit = true;
    part->car->theHealth = SaturatingSubtract(part->car->theHealth, theBulletDamage);
    particle.Copy({.parent = manager->node, .at = node->Position()});
    Die();
  }

 private:
  void Die() {
    // Pairs with the increment in SetBullet; a hit and old age both end here, so the count stays
    // true.
    --manager->currentBulletCount;
    Destroy(node);
  }
};

COMPONENT(CarWall, Component, FIELD(position));
// No fields to load: SetBullet adds this component to a plain copy and fills it in code.
COMPONENT(CarBullet, Component);
COMPONENT(CarObject, Component, FIELD(theObjectType), FIELD(cost), FIELD(theHealth), FIELD(theDamage));
COMPONENT(CarPos, Component, FIELD(thePosType));
COMPONENT(CarBody, CarObject);
COMPONENT(CarWheel, CarObject);
COMPONENT(CarWeapon, CarObject, FIELD(bullet), FIELD(particle), FIELD(shoot), FIELD(attackInterval), EVENT(AnimShoot));
COMPONENT(Car, Component);

void CarObject::Created() { rb = node->Get<Body>(); }

void CarBody::Created() {
  CarObject::Created();
  // Must come before the mounts, since AddMount hands this car to each of them.
  car = node->Add<Car>();
  for (int count = Random::Int(1, 2); count > 0; --count) {
    AddMount(CarPosType::WeaponPos, {Random::Float(-3, 3), Random::Float(0, 1)});
  }
  AddMount(CarPosType::WheelPos, {-3, -1});
  AddMount(CarPosType::WheelPos, {3, -1});
}

void CarBody::AddMount(CarPosType type, Vec2 place) {
  const bool wheel = type == CarPosType::WheelPos;
  const auto mount = Place(wheel ? "_Cars/WheelPos" : "_Cars/WeaponPos", {.parent = node});
  mount->SetLocalPosition(place);
  mount->Get<CarPos>()->car = car;
  (wheel ? wheelPosition : weaponPosition).Add(mount);
}

// The car's own lists of wheels and weapons are not touched, so this belongs before anything is
// mounted.
void CarBody::ClearMounts() {
  for (auto* mounts : {&weaponPosition, &wheelPosition}) {
    for (const auto mount : std::exchange(*mounts, {})) Destroy(mount);
  }
}

void CarWheel::Created() {
  CarObject::Created();
  joint = node->Get<Hinge>();
  // Measured before the wheel has rolled; Frame uses it to hold the child in place while the wheel
  // turns beneath it.
  offset = node->Child(0)->Position() - node->Position();
}

void CarWheel::Frame() {
  node->Child(0)->SetAngle(0);
  node->Child(0)->SetPosition(node->Position() + offset);
}

void CarWheel::CollisionStay(Ref<Collider> other) {
  // A wheel touches the wall through its own collider, so it passes the contact on for the car to
  // turn back.
  if (car) car->CollisionStay(other);
}

void CarWeapon::ShootUpdate() {
  attackCountDown -= Clock::Delta();
  // The countdown starts at 0, so the first shot is due on the first update of a duel, then every
  // attackInterval.
  if (attackCountDown >= 0) return;
  attackCountDown = attackInterval;
  node->Get<Animator>()->SetTrigger("shoot");
}

// Called by the animation that ShootUpdate triggers, not from code here, so the bullet leaves in
// time with the picture.
void CarWeapon::AnimShoot() {
  if (!car) return;
  const auto shot = CarManager::Instance->SetBullet(shoot->Position(), bullet, theDamage, car);
  shot->node->SetAngle(node->Angle());
  shot->particle = particle;
  shot->oppose = car->oppose;
}

// The caller still has to set particle and oppose, as AnimShoot does.
Ref<CarBullet> CarManager::SetBullet(Vec2 position, Template bullet, int theBulletDamage, Ref<Car> car) {
  const auto shot = bullet.Copy({.parent = node, .at = position})->Add<CarBullet>();
  shot->manager = this;
  shot->theBulletDamage = theBulletDamage;
  shot->car = car;
  shot->node->Add<SortingGroup>()->sortingLayer = RowLayer(Row::Bullet, 1);
  ++currentBulletCount;
  return shot;
}

void Car::Created() {
  manager = CarManager::Instance;
  carBody = node->Get<CarBody>();
}

void Car::Frame() {
  // The cars that wait in the workshop hold their fire.
  if (manager->theGameStatus == CarGameStatus::Fighting && carBody->rb->type == BodyType::Dynamic) {
    for (const auto weapon : weapons) weapon->OnUpdate();
  }
  // Reads and clears the request in one step, so the battle starts once.
  if (std::exchange(startTrigger, false)) StartBattle();
}

void Car::CollisionStay(Ref<Collider> other) {
  // Away from the wall: the left one sends the car right with 1, whichever side it started from.
  if (const auto wall = other->Get<CarWall>()) Drive(wall->position == CarPosition::left ? 1 : -1);
}

void Car::AddObject(Ref<CarObject> theObject, Ref<CarPos> pos) {
  // A taken mount changes nothing, and the part stays on the pointer.
  if (pos->carObject) return;
  theObject->car = this;
  pos->carObject = theObject;
  if (const auto weapon = theObject.As<CarWeapon>()) weapons.Add(weapon);
  if (const auto wheel = theObject.As<CarWheel>()) {
    wheels.Add(wheel);
    // The hinge joins the wheel to the body; without it the motor would have no car to carry.
    wheel->joint->connectedBody = carBody->rb;
  }
  theObject->node->SetPosition(pos->node->Position());
  theObject->node->SetParent(pos->node);
  theObject->pos = pos->node;
  manager->objectFollowMouse = nullptr;
}

RefList<CarObject> Car::Parts() const {
  RefList<CarObject> parts{carBody};
  for (const auto wheel : wheels) parts.Add(wheel);
  for (const auto weapon : weapons) parts.Add(weapon);
  return parts;
}

void Car::StartBattle() {
  SetRolling(true);
  Drive(oppose ? -1 : 1);
}

void Car::BattleOver() {
  SetRolling(false);
  Drive(0);
}

void Car::Drive(float direction) {
  // At the default speed of 150, directions 1, -1 and 0 give motor speeds of 150, -150 and 0.
  for (const auto wheel : wheels) wheel->joint->motorSpeed = direction * static_cast<float>(wheel->theSpeed);
}

void Car::SetRolling(bool rolling) {
  for (const auto wheel : wheels) wheel->joint->useMotor = rolling;
  for (const auto part : Parts()) {
    if (!part->rb) continue;
    part->rb->type = rolling ? BodyType::Dynamic : BodyType::Static;
    // Clears leftover motion, so that a car neither starts with a jolt nor keeps the speed of its
    // last battle.
    part->rb->velocity = {};
    part->rb->angularVelocity = 0;
    // What lies about the workshop must not get in a duel's way.
    part->node->Get<Collider>()->SetTrigger(!rolling);
  }
}
