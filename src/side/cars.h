#pragma once

#include "app/prelude.h"
#include "projectiles/bullet_type.h"

namespace engine {
class Hinge;
}

// The garage's file stores these values.
NAMED_ENUM(CarBodyType, Nothing = -1, C1 = 0, C2 = 1, C3 = 2, C4 = 3);
NAMED_ENUM(CarWheelType, Nothing = -1, CabbageWheel = 0, WoodWheel = 1, MelonWheel = 2);
NAMED_ENUM(CarWeaponType, Nothing = -1, SuperCherryShooter = 0);
NAMED_ENUM(CarPosType, WeaponPos = 0, WheelPos = 1);

NAMED_ENUM(CardObjectType, Body = 0, Wheel = 1, Weapon = 2);
NAMED_ENUM(CarBulletType, SuperCherryBomb = 0);
NAMED_ENUM(CarGameStatus, Fighting = 0, Waiting = 1);

class Car;
class CarBullet;
class CarManager;

/// A part of a car.
class CarObject : public Component {
 public:
  CardObjectType theObjectType = CardObjectType::Body;
  Ref<Car> car;   // none while it is loose
  Ref<Node> pos;  // its mount
  Ref<Body> rb;
  int cost = 0;  // what it sells for
  int level = 0;
  int theHealth = 0, theDamage = 0;

  void Created() override;
};

/// Where a wheel or a weapon can be mounted.
class CarPos : public Component {
 public:
  CarPosType thePosType = CarPosType::WheelPos;
  Ref<Car> car;
  Ref<CarObject> carObject;
};

class CarBody : public CarObject {
 public:
  CarBodyType theBodyType = CarBodyType::C1;
  RefList<Node> weaponPosition, wheelPosition;

  /// Makes it a car, with two places for wheels and one or two for weapons.
  void Created() override;
  void AddMount(CarPosType type, Vec2 place);
  void ClearMounts();
};

class CarWheel : public CarObject {
 public:
  CarWheelType theWheelType = CarWheelType::CabbageWheel;
  int theSpeed = 150;
  Ref<Hinge> joint;
  Vec2 offset;  // of its first child, which stays upright

  void Created() override;
  void Frame() override;
  void CollisionStay(Ref<Collider> other) override;
};

class CarWeapon : public CarObject {
 public:
  CarWeaponType theWeaponType = CarWeaponType::SuperCherryShooter;
  BulletType bulletType = BulletType::SuperCherry;
  Template bullet, particle;
  Ref<Node> shoot;
  float attackCountDown = 0, attackInterval = 1.5f;

  void OnUpdate() { ShootUpdate(); }
  virtual void AnimShoot();

 private:
  void ShootUpdate();
};

/// A body with what is mounted on it.
class Car : public Component {
 public:
  int theHealth = 0, theMaxHealth = 0;
  bool oppose = false;  // it comes from the right
  bool startTrigger = false;
  Ref<CarManager> manager;
  Ref<CarBody> carBody;
  RefList<CarWeapon> weapons;
  RefList<CarWheel> wheels;

  void Created() override;
  void Frame() override;
  void CollisionStay(Ref<Collider> other) override;

  void AddObject(Ref<CarObject> theObject, Ref<CarPos> pos);
  /// The body first.
  RefList<CarObject> Parts() const;
  void StartBattle();
  void BattleOver();

 private:
  void Drive(float direction);
  void SetRolling(bool rolling);
};

/// The workshop: it makes parts, carries them on the pointer and holds the duels.
class CarManager : public Component {
 public:
  static inline Ref<CarManager> Instance;

  CarGameStatus theGameStatus = CarGameStatus::Fighting;
  Table<Template, 16> carBodyPrefab, carWheelPrefab;
  Ref<CarObject> objectFollowMouse;
  int currentBulletCount = 0;
  Ref<Car> champion, challenger;  // the player's and the other, during a duel

  void Created() override;
  void Frame() override;
  void LoadResources();

  Ref<CarBody> CreateCarBody(CarBodyType type);
  Ref<CarWheel> CreateCarWheel(CarWheelType type);
  Ref<CarWeapon> CreateCarWeapon(CarWeaponType type);
  Ref<CarBullet> SetBullet(Vec2 position, Template bullet, int theBulletDamage, Ref<Car> car);

  /// Sends the player's newest whole car against a random one.
  void StartDuel();

 private:
  void Press(Vec2 point);
  Ref<Car> BuildChallenger();
  Sequence Duel();
};

/// The parts that the player owns, and their file.
class Garage : public Component {
 public:
  static inline Ref<Garage> Instance;

  RefList<CarObject> carObjects;  // all that can be sold
  RefList<CarBody> cars;
  RefList<CarWeapon> weapons;
  RefList<CarWheel> wheels;
  int sun = 0;

  void Created() override { Instance = this; }
  void FirstFrame() override { GetGarageData(); }

  static std::string GetPath();
  bool SaveGarageData();
  /// Adds the file's parts, all loose, to what is owned. False, changing nothing, without a file to read or when the
  /// file's parts are here already (brought in, or saved from here, before).
  bool GetGarageData();
  bool HoldsFile() const { return holdsFile_; }
  void Own(Ref<CarObject> carObject);
  /// A body is sold with all that is mounted on it.
  void SellObject(Ref<CarObject> carObject);

 private:
  void Scrap(Ref<CarObject> carObject);

  bool holdsFile_ = false;
};

/// The workshop's interface.
class CarUI : public Component {
 public:
  static inline Ref<CarUI> Instance;

  RefList<Node> pages;
  Ref<Text> message, sun;
  Ref<Slider> championHealth, challengerHealth;

  void Created() override { Instance = this; }
  void Frame() override;
  static void Say(std::string_view text);
};
