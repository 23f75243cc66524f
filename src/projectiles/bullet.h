#pragma once

#include "app/game_strategy.h"
#include "app/prelude.h"
#include "board/create_particle.h"
#include "plants/core/plant_type.h"
#include "projectiles/bullet_type.h"
#include "zombies/core/zombie_enums.h"

class Shooter;

/// The base of every bullet kind. `CreateBullet::SetBullet` adds a fresh one to a pooled node; whoever fires it sets
/// its fields between `Created` and `FirstFrame`. The next shot finds the node upright, with its collider on, and
/// inherits whatever else was changed.
class Bullet : public Component {
 public:
  // Out of line, so that each kind's source need not compile them again.
  Bullet();
  ~Bullet() override;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;
  void ContactEnter(Ref<Collider> other) override;
  void ContactStay(Ref<Collider> other) override;
  StepHints Hints() const override;

  // What each frame reads comes first, so that it shares the first two lines with what the scene reads of a component.
  Ref<Node> shadow;
  Ref<Body> rb;
  MoveWay theMovingWay = MoveWay::MoveRight;
  float theExistTime = 0;
  float shadowY = 0.7f;  // how far below it the shadow hangs
  int theBulletRow = 0;
  Ref<Collider> col;
  Ref<SortingGroup> sortingGroup;

  // What it is.
  BulletType theBulletType = BulletType::Pea;
  BulletStatus specitalType = BulletStatus::Default;
  SpecialBulletType specialBulletType = SpecialBulletType::Nothing;
  int theBulletDamage = GameStrategy::OnePeaDamage;
  bool isZombieBullet = false;
  bool melonSputter = false;
  Ref<Plant> parentPlant;
  int zombieBlockType = 0;        // which of the three blocks
  int puffColor = 0;              // which of the seven colours of spore
  Sprite sprite;                  // that colour's picture
  std::optional<Particle> splat;  // what it bursts into; comes with its type
  bool dying = false;
  int listPlace = -1;  // its slot in the board's list of bullets

  /// Gives the node back to its pool. A second call does nothing.
  virtual void Die();

  Vec2 Position() const { return node->Position(); }
  /// An effect on its row, placed from where it is.
  Ref<Node> Emit(Particle particle, Vec2 offset = {}) const {
    return CreateParticle::SetParticle(particle, Position() + offset, theBulletRow);
  }

  // What plants have done to it on the way.
  FireLevel fireLevel = FireLevel::None;
  bool isHot = false, isFromThreeTorch = false;
  Ref<Plant> torchWood;  // the last torch, so that each acts once
  Ref<Node> fireParticle;
  Ref<SpriteRenderer> killedSpirte;  // its own picture, hidden under the flame
  bool umbrellaed = false, goldMagneted = false, goldThreeTorch = false;

  // Flight, with its law and time above.
  float normalSpeed = 6, trackSpeed = 5;
  float Vx = 0, Vy = 0;          // when thrown
  float detaVx = 0, detaVy = 0;  // what they lose each second
  Vec2 cannonPos;                // where a shell comes down
  float height = 0.3f;           // above the roof's slope
  bool isLand = false;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  virtual void TrackUpdate();
  /// Ends it once it has left the board.
  virtual void MoveDieUpdate(Vec2 p);
  void ShadowTransformUpdate();
  void PostionUpdate();
  void RollingUpdate();
  void ThrowBulletUpdate();
  void CannonBulletUpdate();
  void ConvoluteUpdate();
  void HitLandUpdate();

  // Targets.
  Ref<Zombie> targetZombie;
  Ref<Plant> targetPlant;
  float vision = 0;  // it seeks nothing to the right of this x
  LayerMask zombieLayer, zomplantLayer;

  virtual Ref<Zombie> GetNearestZombie();
  virtual bool NearestZombieCondition(Ref<Zombie> zombie);
  Ref<Zombie> GetNearestFlyingZombie();

  // Hits.
  bool hit = false;  // it ignores further contacts
  int hitTimes = 0, penetrationTimes = 0;

  /// The hit itself: what most kinds override.
  virtual void HitZombie(Ref<Zombie> zombie);
  /// A zombie's shot has reached a plant.
  virtual void HitPlant(Ref<Plant> plant) {}
  /// It reaches the ground, or is stopped in the air.
  virtual void HitLand();
  /// The sound of a hit, by the zombie's armour.
  virtual void PlaySound(Ref<Zombie> zombie);
  /// Whether a touch is a hit; if so, makes it.
  virtual void CheckZombie(Ref<Zombie> zombie);
  /// The same for a homing shot.
  virtual void TrackZombie(Ref<Zombie> zombie);
  /// Whether, moving as it does, it reaches a zombie in that state.
  bool HitZombieCondition(ZombieStatus status) const;
  /// The hit of a lit pea, with its splash. Ends the bullet.
  void FireZombie(Ref<Zombie> zombie, bool warm = true);
  /// What each of `count` zombies takes when `total` splashes over them: at most a third of a direct hit.
  int SplashShare(int total, int count) const;

 protected:
  /// The usual hit: the damage, the splat, the sound of the armour, and the end of the bullet.
  void Strike(Ref<Zombie> zombie, DmgType type, int damage);
  /// The usual hit on a plant, without the search for its pumpkin.
  void StrikePlant(Ref<Plant> plant);
  void EmitSplat() const;
  /// The same, drawn with that row.
  void EmitSplatIn(int row) const;
  static void PlaySplatSound();
  /// A backward shot reaches a zombie from behind its shield.
  DmgType FromBehindOr(DmgType type) const;
  /// The enemies within `radius` of it and at most `rows` from its row.
  RefList<Zombie> EnemiesNear(float radius, int rows) const;
  /// Counts a magnetic hit on an airship. True when that brought it down, and the bullet has ended.
  bool DownAirship(Ref<Zombie> zombie);
  /// Whether a homing shot may go on chasing it, and strike it.
  static bool CanHomeOn(Ref<Zombie> zombie);
  /// Whose shot it is, and so what it can touch.
  void SetSide(bool zombieSide);
  /// Rolls a picture along its way.
  void Spin(Ref<Node> picture, float degreesPerSecond) const;

 private:
  void PlantLaw();
  void ZombieLaw();
  void DiagonalLaw();
  void SplitShell();
  void TurnAtLeftEdge();
  void FireOtherZombie(Ref<Zombie> zombie, bool warm);
  static bool AllowSputter(Ref<Zombie> zombie);
  void CheckPlant(Ref<Plant> plant);
  void Rebound(Ref<Plant> plant);
  void HitPlantInDream(Ref<Shooter> shooter);
  static bool AllowUp(PlantType plantType);
  static bool AllowDown(PlantType plantType);
  static void Rotate(Ref<Node> object, float angle);
};
