#pragma once

#include "app/game_strategy.h"
#include "app/layers.h"
#include "app/prelude.h"
#include "board/create_particle.h"
#include "plants/core/plant_type.h"
#include "projectiles/bullet_type.h"
#include "zombies/core/zombie_enums.h"
#include "zombies/core/zombie_type.h"

class IZEBrains;

/// A bullet for `Zombie::Fire`.
struct ZombieShot {
  Vec2 from;
  BulletType type = BulletType::Pea;
  int damage = GameStrategy::OnePeaDamage;
  std::optional<MoveWay> way;  // straight ahead unless given
  bool withSound = true;
};

/// The base of every zombie kind. `CreateZombie` makes one, and gives it its kind, row, board and numbers after
/// `Created` and before `FirstFrame`.
class Zombie : public Component {
 public:
  // Sorting orders within the zombie.
  static constexpr int iceLayer = 38, kelpLayer = 39, butterLayer = 40;

  // Out of line, so that each kind's source need not compile them again.
  Zombie();
  ~Zombie() override;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;
  /// Chooses what to bite.
  void ContactStay(Ref<Collider> other) override;
  void ContactExit(Ref<Collider> other) override;
  StepHints Hints() const override;

  // Hooks for kinds.
  /// `attributeCountDown` has run out.
  virtual void AttributeEvent() {}
  /// The armour has survived a hit.
  virtual void FirstArmorBroken() {}
  virtual void SecondArmorBroken() {}
  /// The armour is gone.
  virtual void FirstArmorFall() {}
  virtual void SecondArmorFall() {}
  /// The piece that a magnet pulls off.
  virtual Ref<Node> DropArmor() { return {}; }
  virtual void LoseHeadEvent() {}
  /// It has driven onto spikes.
  virtual void KillByCaltrop() {}
  virtual void DieEvent(ZombieDeath reason) {}
  /// This copy is to be a preview (`isPreview`) or an almanac figure, and is about to lose its behaviour.
  virtual void PrepareFigure();

  // Kind, place and side.
  ZombieType theZombieType = ZombieType::NormalZombie;
  ZombieStatus theStatus = ZombieStatus::Default;
  Ref<Board> board;
  int theZombieRow = 0;
  Towards towards = Towards::Left;
  bool isMindControlled = false;
  bool isPreview = false, inWater = false;
  float existTime = 0;
  float deadLeft = 0, deadRight = 0;  // it is removed outside these
  Ref<Zombie> pre, next;              // the chain of its kind
  Table<bool, 7> controlledLevel;     // the colours of spore that have marked it

  /// Where it stands: the point that effects and distances are measured from.
  Vec2 Ground() const { return shadow->Position(); }
  /// The top centre of its collider.
  Vec2 ColliderPosition() const;
  bool IsDying() const { return theStatus == ZombieStatus::Dying; }
  /// A dying zombie stays dying.
  void ChangeStatus(ZombieStatus targetStatus) {
    if (!IsDying()) theStatus = targetStatus;
  }
  /// -1 while it faces the house, else 1.
  float Forward() const { return towards == Towards::Left ? -1 : 1; }
  /// Turns it on the spot.
  void Face(Towards side);
  /// The one that heads the chain of that kind on its board, or none.
  Ref<Zombie> ChainHead(ZombieType kind) const;
  /// A new zombie of its own side, or none.
  Ref<Zombie> Summon(ZombieType kind, int row, float x) const;
  /// Charms it. Some kinds resist level 0.
  virtual void SetMindControl(int controlLevel = 0);
  /// Puts it on the charmed zombies' collision layer.
  void SetLayerMask();

  // Parts.
  Ref<Node> shadow;
  Ref<Node> shoot;  // the muzzle
  Ref<Animator> anim;
  Ref<Body> rb;
  Ref<Collider> col;
  Ref<SortingGroup> sortingGroup;
  RefList<SpriteRenderer> spriteRenderers;  // all but the shadow's
  RefList<Node> changeSprites;              // what some elites swap when hurt
  Ref<Text> healthText, healthTextShadow;
  LayerMask plantLayer = LayerMaskMgr::plants, zombieLayer = LayerMaskMgr::enemies;

  // Moving. `theSpeed` is the product of the seven factors after it.
  float theSpeed = 1;
  float theOriginSpeed = 1, uniqueSpeed = 1;
  float freezeSpeed = 1, coldSpeed = 1, grapSpeed = 1, butterSpeed = 1, garlicSpeed = 1;
  bool isBlowed = false;  // the wind carries it
  float ladderTime = 0;
  Cell lastLadder{-1, -1};
  bool isChangingRow = false;
  int theTargetRow = -1;
  SequenceHandle changeRow;

  virtual void MoveUpdate();
  /// Walks by its animation and follows the ground.
  virtual void PositionUpdate();
  virtual void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella);
  Vec2 Velocity() const;
  /// The height at which it would stand on that row.
  float FootingY(int row) const;
  /// Moves it so that its ground point is there.
  void AdjustPosition(Vec2 position);
  /// Row by row, standing still.
  void ChangeRowNotMove(int theTargetRow, float duringTime);
  /// In one slide, walking on.
  void ChangeRowAndMove(int theTargetRow, float time);
  /// Abandons a row change where it is, as a portal needs.
  void StopRowChange();
  void MoveSpawnedZombieToTargetRow(Ref<Zombie> zombie, int theTargetRow);
  /// A neighbouring row of the same ground: either, or always the same one.
  int GetAvaliableRow(int row);
  int GetCertainRow(int row);

  // Biting.
  int theAttackDamage = 50;
  Ref<Node> theAttackTarget;  // a plant, a zombie or a brain
  bool isAttacking = false;

  /// One bite: the event of the eating clip.
  virtual void PlayEatSound();
  virtual void CancelAttack();
  /// True when it climbs the plant's ladder rather than bite.
  virtual bool GetLadder(Ref<Plant> plant);
  /// What a bite does to a plant.
  virtual void AttackEffect(Ref<Plant> plant);
  /// Runs over what it has touched. True when there was something to crush.
  virtual bool CrashEntity(Ref<Collider> collision, bool inWater = false);
  void AttackPlant(Ref<Plant> plant);
  void AttackZombie(Ref<Zombie> zombie);
  void AttackBrain(Ref<IZEBrains> brain);
  /// What a plant does to its biter. True ends the bite.
  bool EatEffect(Ref<Plant> plant);
  void BeSmall();

  // Health and armour. The first armour is worn, the second held.
  float theHealth = 270;
  int theMaxHealth = 270;
  Ref<Node> theFirstArmor, theSecondArmor;
  FirstArmorType theFirstArmorType = FirstArmorType::Nothing;
  SecondArmorType theSecondArmorType = SecondArmorType::Nothing;
  int theFirstArmorHealth = 0, theFirstArmorMaxHealth = 0;
  int theSecondArmorHealth = 0, theSecondArmorMaxHealth = 0;
  int theFirstArmorBroken = 0, theSecondArmorBroken = 0;  // the stage of wear shown
  RefList<Node> theUniqueItems;
  UniqueItemType theUniqueItemType = UniqueItemType::Nothing;
  bool loseHand = false;
  bool beforeDying = false;  // its head is off
  int takeDamageTimes = 0;
  float lastTakeDamageDuring = 0;

  /// `fix` damage ignores what difficulty and size would take off.
  virtual void TakeDamage(DmgType theDamageType, int theDamage, bool fix = false);
  /// A fire blast, which may leave ashes.
  virtual void Charred(int damage = GameStrategy::AshDamage, bool fix = false);
  /// True when another zombie took the hit.
  virtual bool Instead(int damage);
  /// What a hit really costs it.
  virtual int GetDamage(int theDamage, bool fix);
  /// These return what the armour lets through.
  virtual int FirstArmorTakeDamage(int theDamage);
  virtual int SecondArmorTakeDamage(int theDamage);
  virtual void BodyTakeDamage(int theDamage);
  /// Shows the stump.
  virtual void ChangeArmSpirte(Ref<Node> arm);
  /// Lets a lost arm or head fall.
  virtual void AnimLoseActive(Ref<Node> obj);
  /// Turns it to ashes.
  void SetCarred();
  /// Whether it can show ashes.
  bool ExistAnim();

  // What kinds with gear share.
  /// These swap the armour's picture as it passes two thirds and one third of its health, and never back.
  void WearFirstArmor(SpriteId worn, SpriteId spent, Thirds thirds = Thirds::Below);
  void WearSecondArmor(SpriteId worn, SpriteId spent);
  /// 0 whole, 1 worn, 2 spent.
  static int WearStage(int health, int maxHealth, Thirds thirds = Thirds::Below);
  /// Stage 0 shows the part's own picture; 1 and 2 show its first or second child instead.
  static void ShowStage(Ref<Node> part, int stage);
  static void SetPicture(Ref<Node> part, SpriteId picture);
  /// The rule for a helmet that stays on show when it is spent. Returns what it lets through.
  int WearDownFirstArmor(int theDamage);
  /// These forget the armour, its type and its health. Its node is left to the caller.
  void ClearFirstArmor();
  void ClearSecondArmor();
  /// Throws off the falling piece of that name, if it has one; with `lands`, onto its row's floor.
  void ThrowOff(Name piece, bool lands = true);
  /// Leaves a pickup where it stands.
  Ref<Node> LeaveItem(ItemType item) const;

  // What kinds that shoot share.
  /// It is alive, has its head and is not between rows.
  bool CanShoot() const { return !IsDying() && !beforeDying && !isChangingRow; }
  /// Along its row, and for its own side.
  Ref<Bullet> Fire(const ZombieShot& shot) const;

  // Death and drops.
  std::optional<ZombieDeath> dieReason;
  AwardLevel awardLevel = AwardLevel::None;
  bool isDoom = false;  // it explodes when it dies
  bool doomWithPit = true;
  bool droppedSun = false;

  virtual void Die(ZombieDeath reason = ZombieDeath::Normal);
  /// The two events of a death clip: the fall, and the fading away.
  virtual void PlayFallSound();
  virtual void DestoryZombie();
  virtual void DropAward();
  /// The mode's drops, then the check for a win.
  void DropItem();
  /// True when it ended the level or round.
  bool TryDropAward();
  void DropGardenPlant();

  // Cold.
  float theFreezeCountDown = 0;
  float theSlowCountDown = 0;  // of the chill and of the kelp's grip
  int freezeLevel = 0, freezeMaxLevel = 100;
  int grapTimes = 0;
  Ref<Node> iceTrap, grap;

  virtual void SetCold(float time);
  virtual void SetFreeze(float time);
  virtual void Unfrezzing();
  /// A full meter freezes it.
  void AddfreezeLevel(int level);
  void SetGrap(float time);
  void Warm(WarmType warmType = WarmType::Full);
  void RestoreSpeed();

  // Butter.
  float theButterCountDown = 0;
  Ref<Node> butter, butterHead;

  virtual void Buttered(float time = 4, bool sprite = true);
  virtual void UnButtered();
  /// Whether butter can stop it now.
  bool CheckButtered();

  // Poison and garlic.
  float thePoisonCountDown = 0;
  int poisonLevel = 0;
  float poisonDamageTime = 1, poisonDamageMaxTime = 1;
  bool eatGarlic = false;
  Ref<SpriteRenderer> headGarlic, jawGarlic;
  Sprite headOriginalSprite;

  virtual void SetPoison(float time);
  virtual void AddPoisonLevel();
  void PoisonUpdate();
  void UnPoisoned();
  /// Stops it, and sends it out of its row after `time`.
  virtual void EatGarlic(Ref<Plant> plant, float time = 1, bool withSound = true);
  virtual void Garliced(bool playSound = false, bool certainRow = false);
  Sequence DeLayGarliced(float during, bool playSound, bool certainRow);
  void RecoverGarliced();

  // Burning.
  bool isJalaed = false;

  virtual void SetJalaed();
  void JalaedExplode(bool jala = true, int damage = 100);

  // For kinds to use as they like.
  float attributeCountDown = 0;
  int statusLevel = 0;
  float vx = 0, vy = 0, dy = 10;  // of a jump

  // Looks.
  float flashTime = 0;

  /// An effect on its row, placed from its ground point.
  Ref<Node> Emit(Particle particle, Vec2 offset = {}) const {
    return CreateParticle::SetParticle(particle, Ground() + offset, theZombieRow);
  }
  void SetColor(ZombieColor colorType);
  void SetBrightness(float b);
  void SetRowLayer(int theRow);
  /// Lets its water mask cover all of it.
  void SetMaskLayer();
  /// Makes the health label.
  void InitHealth();
  void UpdateHealthText();

 private:
  void JoinChain();
  void LeaveChain();
  void FlashUpdate();
  Ref<Text> MakeLabel(Name name, Ref<Node> parent, int order, Color color) const;
  void DestroyLabels();

  void EffectUpdate();
  /// This frame's step of its walk.
  float Stride() const;
  Sequence StepToRow(int target);
  Sequence SlideToRow(int target, float time);
  /// `either` says which way to go when both neighbours would do.
  template <class Choice>
  int NeighbourRow(int row, Choice either) const;

  void ChooseTarget(Ref<Collider> other);
  bool IsInReach(Ref<Plant> plant) const;
  void SetAttacking(bool attacking);
  bool CrashPlant(Ref<Plant> plant, bool inWater);
  bool BiteHypno(Ref<Plant> plant);
  void BiteIceHypno(Ref<Plant> plant);
  Ref<Node> FindJaw(Ref<Node> root);

  void RouteDamage(DmgType type, int damage);
  float DamageFactors(float damage, bool fix) const;
  void LoseArm();
  void LoseHead();
  void ReleasePiece(Ref<Node> piece, bool lands);

  bool NearIceVehicle(int rowRange) const;
  void StartPoison(float time);
  void EndEffects();
  Sequence FadeOut();
  void DropFreeCard(PlantType kind) const;
  void DropWheat();
  void DropCard();
  void DropKilledAward();
  void TowerDropSun();
  void ShootingDropSun();

  bool chained_ = false;
  /// Where its collider was at the last physics step.
  std::optional<Box> lastStepBounds_;
};

/// The base of the kinds that wear or hold armour.
class ArmorZombie : public Zombie {};
