#pragma once

#include "app/layers.h"
#include "app/prelude.h"
#include "board/create_particle.h"
#include "input/input_enums.h"
#include "plants/core/plant_enums.h"
#include "plants/core/plant_type.h"
#include "projectiles/bullet_type.h"

/// One bullet, for `Plant::Fire`. Name only what differs from a plain pea.
struct Shot {
  Vec2 from;
  BulletType type = BulletType::Pea;
  MoveWay way = MoveWay::MoveRight;
  std::optional<int> row;     // in place of the plant's
  std::optional<int> damage;  // in place of its `attackDamage`
  /// `Throw` stands for either of its two variants, and `std::nullopt` for silence.
  std::optional<Sound> sound = Sound::Throw;
};

/// The base of every plant kind. `CreatePlant::SetPlant` makes one, and gives it its kind, cell, board and numbers
/// after `Created` and before `OnCreate`.
class Plant : public Component {
 public:
  // Out of line, so that each kind's source need not compile them again.
  Plant();
  ~Plant() override;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;

  // Hooks for kinds.
  virtual void InitPlant() {}
  /// Placement has finished setting it up.
  virtual void OnCreate(int theColumn, int theRow) {}
  /// At the end of its first frame: the place for a discovery's achievement.
  virtual void FirstMeet() {}
  /// `attributeCountdown` has run out.
  virtual void AttributeEvent() {}
  virtual void ProducerUpdate() {}
  /// Shows the look that suits its health.
  virtual void ReplaceSprite() {}
  virtual void OnMove(int originalColumn, int originalRow, int newColumn, int newRow) {}
  virtual void UpgradeEvent(int theCurrentLevel) {}
  virtual void AnimSuperShoot() {}
  /// It dies or is crushed.
  virtual void DieEvent(DieReason reason) {}

  // Kind and place.
  PlantType thePlantType = PlantType::Peashooter;
  PlantType theLilyType = PlantType::Nothing;  // the kind that a lily pad has taken after
  PlantType firstParent = PlantType::Nothing, secondParent = PlantType::Nothing;
  PlantTag plantTag;
  bool isLily = false, isShort = false;
  Ref<Board> board;
  int thePlantColumn = 0, thePlantRow = 0;
  int puffPlace = 0;  // which of the three places of its cell a small shroom has
  Vec2 startPos;
  bool freeMoving = true;  // it bobs with the water
  int currentLightLevel = 0;
  Ref<Plant> pre, next;  // the chain of its kind

  /// Where it stands: the point that effects and distances are measured from.
  Vec2 Ground() const { return shadow->Position(); }
  /// The plants of its cell, itself among them. Copy the list before killing or placing any.
  const RefList<Plant>& CellPlants() const;
  bool CellHolds(PlantType type) const;
  /// It leaves its cell free for another plant: a pot, lily pad, pumpkin or flyer.
  bool SharesCell() const { return isLily || plantTag.potPlant || plantTag.pumpkinPlant || plantTag.flyingPlant; }
  /// The ladder on its cell.
  Ref<GridItem> GetLadder() const;
  /// The pumpkin around it; a pumpkin finds itself.
  Ref<Plant> GetPumpkin() const;
  /// `Nothing` when it stands in no pot.
  PlantType PotType() const;
  bool WithGoldPot() const;
  /// Its neighbours of the same kind.
  Ref<Plant> SameUpper() const;
  Ref<Plant> SameLower() const;
  Ref<Plant> SameLeft() const;
  Ref<Plant> SameRight() const;

  // Parts.
  Ref<Node> shadow;
  Ref<Node> shoot;  // the muzzle: its child "Shoot", unless the template names another
  Ref<Animator> anim;
  Ref<Body> rb;
  Ref<Collider> mouseCollider;
  RefList<SpriteRenderer> spriteRenderers;  // all but the shadow's
  Ref<Text> healthText, healthTextShadow;
  Ref<Node> levelIcon;
  int baseLayer = 0;  // its sorting order

  // Time.
  float thePlantSpeed = 1, theOriginSpeed = 1;  // of its animation
  float attributeCountdown = 0;
  float thePlantProduceInterval = 0, thePlantProduceCountDown = 0;
  float disappearTime = 0;  // it vanishes when this runs out
  bool isFromWheat = false;
  float wheatTime = 0;
  Table<float, 3> timers;  // by `PlantTimer`
  int disableCount = 0;    // how many things hold it still

  /// Each frame of a running battle.
  virtual void PlantUpdate();
  /// The battle runs and nothing holds it still.
  bool IsAwake() const;
  /// Holds it still; with a `timer`, for that many seconds.
  void TryBeDisable(float timer = 0);
  void TryBeActive();

  // Health.
  int thePlantHealth = 300, thePlantMaxHealth = 300;
  bool invincible = false;  // to bites
  bool dieMeansLose = false;
  bool dying = false, isCrashed = false;

  virtual void TakeDamage(int damage, DamageType damageType = DamageType::Default);
  /// What a hit really costs it.
  virtual int GetDamage(int damage);
  /// True when another plant took the hit.
  virtual bool Instead(int theDamage);
  virtual void Recover(int health);
  /// Holds its health to the maximum.
  virtual void LimHealth();
  virtual void Die(DieReason reason = DieReason::Default);
  /// Flattened by a giant, a vehicle or the boss.
  virtual void Crashed(int level = 0, std::optional<Sound> soundID = {}, Ref<Zombie> zombie = {});

  // Attack.
  int attackDamage = 20;
  Table<float, 3> attackAdder;  // by `PlantDamageAdder`
  float thePlantAttackInterval = 0, thePlantAttackCountDown = 0;
  float vision = 0;  // it sees nothing to the right of this x
  bool keepShooting = false, melonSputter = false;
  LayerMask zombieLayer = LayerMaskMgr::enemies, plantLayer = LayerMaskMgr::plants;
  LayerMask bulletLayer = LayerMaskMgr::bullets, potLayer = plantLayer | zombieLayer;

  /// Runs the attack timer, and starts a shot when there is something to shoot.
  virtual void PlantShootUpdate();
  virtual bool Shootable();
  virtual Ref<Zombie> SearchZombie();
  virtual Ref<Zombie> SearchBoss();
  /// Whether this kind can aim at the zombie in its present state.
  virtual bool SearchUniqueZombie(Ref<Zombie> zombie);
  /// The zombie is in view, to its right and nearer than `reach`, in whatever row.
  bool IsAhead(Ref<Zombie> zombie, float reach = INFINITY) const;
  /// The first zombie in view that passes the test and that this kind can aim at.
  Ref<Zombie> FindTarget(const std::function<bool(Ref<Zombie>)>& test);
  /// Whether an attack along the ground reaches it.
  static bool AttackLandZombie(Ref<Zombie> zombie);
  bool SearchGoldMagnet();
  void AdjustDamage(PlantDamageAdder index, float value, PlantType thePlantType);
  /// What a coffee bean sets off. True when it did.
  virtual bool SuperSkill();
  /// How every paid skill begins: a flash, full health and the prize sound. False, doing nothing, while it cools.
  bool BeginSuperSkill();

  /// Where its shots start: `dx` to the right of `shoot`.
  Vec2 Muzzle(float dx = 0.1f) const { return shoot->Position() + Vec2{dx, 0}; }
  Ref<Bullet> Fire(const Shot& shot) const;

  // Production.
  /// Runs the production timer. True when it has run out; it then starts again, give or take two seconds.
  bool ProductionDue();
  /// Glows, and calls `produce` near the height of the glow.
  void GlowThen(std::function<void()> produce);
  /// Drops suns, or other items, on its cell.
  void Drop(ItemType item = ItemType::NormalSun, int count = 1) const;
  /// The same with a producer's soft pop.
  void Yield(ItemType item = ItemType::NormalSun, int count = 1) const;
  /// The glow of a producer.
  Sequence SunBright();

  // Upgrades and links.
  int theLevel = 0;     // 0 to 3
  int magnetCount = 0;  // the size of its magnet network
  bool isConnected = false;
  Ref<Plant> connectPlant;

  bool Upgrade(int targetLevel, bool free = false);
  /// True when it took the item.
  virtual bool UseItem(BucketType type, Ref<Bucket> bucket);
  virtual void UpdateMagnetCount(int count);
  virtual void Connected(Ref<Plant> plant);
  virtual void DisConnected();

  // For kinds to use as they like. The stage and the count are saved with a survival board.
  PlantStatus theStatus = PlantStatus::Defalut;
  int thePlantStage = 0, attributeCount = 0;
  int p = 4;  // odds: one in `p`
  Ref<Plant> targetPlant;
  Ref<Zombie> targetZombie;
  RefList<Zombie> zombieList;

  // Looks.
  float brightness = 1;      // 1 to 4
  float lightCountDown = 0;  // the flash of a hit
  float flashCountDown = 0;  // the pulse of a super skill
  bool isFlashing = false, alwaysLightUp = false, isGray = false;

  /// An effect on its row, placed from its ground point.
  Ref<Node> Emit(Particle particle, Vec2 offset = {}) const {
    return CreateParticle::SetParticle(particle, Ground() + offset, thePlantRow);
  }
  void FlashOnce();
  virtual void FlashUpdate();
  virtual void SetBrightness(float b);
  void SetGray();
  void SetWheat();
  /// Tints a branch, leaving out shadows.
  static void SetColor(Ref<Node> obj, Color color);
  /// Makes the health label.
  virtual void InitHealth();
  virtual void UpdateHealthText();

  // Moving, when it is steered or in match-three.
  Cell targetBox;
  float moveTime = 0, exchangeSpeed = 8, fallSpeed = 0;
  bool falling = false, waitingDestory = false;

  void PositionUpdate();
  void MoveBox(int theColumn, int theRow);
  void AdjustPositionY(float y);
  void AdjustY(float y);

 protected:
  /// Takes it out of the board's lists. A second call does nothing.
  void RemoveFromList();
  /// One layer of a health label.
  Ref<Text> GetHealth(Name name, int order);

 private:
  friend class CreatePlant;

  void WheatUpdate();
  void BobOnWater();
  Ref<Plant> SameAt(int column, int row) const;

  void Chain();
  void Unchain();
  /// Adds to its cell's count of pots or of lily pads, if it is one.
  void CountInCell(int change);
  bool ShieldedFromJackbox() const;
  void Flatten(std::optional<Sound> soundID);
  void LeaveGlove();
  void LeaveRemains(DieReason reason);
  void GiveSunInIZ();

  void Settle();
  bool Near(Vec2 goal) const;
  void ClearInMatchThree();
  void MoveRestPlantsInMatchThree();
  void SupplyPlantsInMatchThree();

  bool chained_ = false;
};
