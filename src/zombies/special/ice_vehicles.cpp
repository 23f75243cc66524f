// The ice vehicles: bamboo-and-brass machines that run over the plants of their row.

#include "engine/particles/particle_system.h"
#include "modes/travel_buffs.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/dancers.h"

namespace {

constexpr float kSlowest = 0.2f;     // an ice resurfacer never slows below this
constexpr float kSlowing = 0.05f;    // a second
constexpr float kOffIce = 0.2f;      // a super ice vehicle's crawl
constexpr float kRoofSlope = 0.22f;  // of the vertical speed to the horizontal one
constexpr float kIceLasts = 30;      // after it was last laid
constexpr float kTowerIceX = 33;     // on a tower map the ice always reaches this far
constexpr float kWreckTime = 2;
constexpr int kSmokeOrder = 40;
constexpr float kBangVolume = 0.5f;
constexpr Vec2 kBangHeight = {0, 0.6f};
constexpr int kHardestHit = 5000;

}  // namespace

/// Lays an ice road behind it as it goes, and slows down as it does.
class DriverZombie : public Zombie {
 public:
  float startSpeed = 0.8f;
  float currentSpeed = 0.8f;
  // Parts.
  Ref<Node> body, hull;  // the two pictures that show the damage
  Ref<Node> smoke;       // when it is badly damaged
  RefList<Node> trims;   // further pieces that change their look
  Ref<Node> icePoint;    // where it lays the ice
  Ref<Node> checkPoint;  // what must be on the ice

  void FirstFrame() override {
    Zombie::FirstFrame();
    if (!GameAPP::InGame()) return;
    GameAPP::PlaySound(Sound::IceMachine, 1);
    currentSpeed = startSpeed;
  }

  void PositionUpdate() override {
    if (beforeDying) return Drive(0);
    if (towards == Towards::Left) CreateIceRoad();
    Drive(Forward() * currentSpeed);
    if (currentSpeed > kSlowest) currentSpeed = std::max(currentSpeed - kSlowing * Clock::Delta(), kSlowest);
  }

  void Die(ZombieDeath reason = ZombieDeath::Normal) override {
    Zombie::Die(reason == ZombieDeath::Mown ? reason : ZombieDeath::Removed);
  }

  void DieEvent(ZombieDeath reason) override { Bang(Particle::MachineExplode); }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    const float third = theMaxHealth / 3.f;
    if (theHealth >= third && theHealth < 2 * third) {
      SetPicture(body, SpriteId::DriverPart1Damage1);
      SetPicture(hull, SpriteId::DriverPart2Damage1);
    }
    if (theHealth < third) {
      anim->SetTrigger("shake");
      SetPicture(body, SpriteId::DriverPart1Damage2);
      SetPicture(hull, SpriteId::DriverPart2Damage2);
      Smoke();
    }
    if (theHealth <= 0) Die(ZombieDeath::Removed);
  }

  void ContactStay(Ref<Collider> other) override { CrashEntity(other); }
  void SetFreeze(float time) override {}
  void SetCold(float time) override {}

  void KillByCaltrop() override {
    Wreck([this] {
      SetPicture(body, SpriteId::DriverPart1Damage2);
      SetPicture(hull, SpriteId::DriverPart2Damage2);
    });
  }

  /// The end of a wreck.
  void DieAndExplode() { Die(ZombieDeath::Removed); }

 protected:
  /// Sets its speed along the row; while its ground point is left of the roof's ridge it also climbs or descends.
  void Drive(float vx) {
    if (!rb) return;
    const float x = Ground().x;
    const bool onSlope = board->boardTag.isRoof && x < GameAPP::屋顶X坐标;
    rb->velocity = {vx, onSlope ? vx * kRoofSlope : 0};
  }

  bool OnIce() const {
    const float x = checkPoint ? checkPoint->Position().x : Ground().x;
    return x >= board->iceRoadX[theZombieRow];
  }

  void Bang(Particle effect) const {
    GameAPP::PlaySound(Sound::Explosion, kBangVolume);
    Emit(effect, kBangHeight);
  }

  void Smoke() {
    if (!smoke) return;
    smoke->SetActive(true);
    for (const auto puff : smoke->GetAllInTree<ParticleSystem>()) {
      puff->sortingLayer = RowLayer(Row::Zombie, theZombieRow);
      puff->sortingOrder = kSmokeOrder;
    }
  }

  /// Spikes have stopped it: it shakes where it stands, and is gone a little later.
  void Wreck(const std::function<void()>& look) {
    if (beforeDying || IsDying()) return;
    anim->SetTrigger("shake");
    anim->SetTrigger("GoDie");
    look();
    Smoke();
    if (col) col->SetEnabled(false);
    if (rb) rb->velocity = {};
    beforeDying = true;
    After(kWreckTime, [this] { DieAndExplode(); });
  }

  void ShowSpent(SpriteId picture) {
    for (const auto trim : trims) SetPicture(trim, picture);
  }

 private:
  void CreateIceRoad() {
    const bool tower = board->boardTag.isTowerDefence;
    float x = tower || !icePoint ? (tower ? kTowerIceX : Ground().x) : icePoint->Position().x;
    if (board->boardTag.isRoof) x = std::max(x, GameAPP::屋顶X坐标);
    float& road = board->iceRoadX[theZombieRow];
    if (road > x) road = x;
    board->iceRoadFadeTime[theZombieRow] = kIceLasts;
  }
};
COMPONENT(DriverZombie, Zombie, FIELD(startSpeed), FIELD(body), FIELD(hull), FIELD(smoke), FIELD(trims),
          FIELD(icePoint), FIELD(checkPoint), EVENT(DieAndExplode));

/// Lays no ice of its own, and is fast only on an ice road. The first spikes only wound it.
class SuperDriverZombie : public DriverZombie {
 public:
  void PositionUpdate() override {
    if (beforeDying) return Drive(0);
    Drive(Forward() * (OnIce() ? currentSpeed : kOffIce));
  }

  void DieEvent(ZombieDeath reason) override { Bang(Particle::MachineExplodeRed); }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    if (theHealth <= 0) return Die(ZombieDeath::Removed);
    const float third = theMaxHealth / 3.f;
    if (theHealth >= third && theHealth < 2 * third) return WornLook();
    if (theHealth < third) {
      anim->SetTrigger("shake");
      SpentLook();
      Smoke();
    }
  }

  void KillByCaltrop() override {
    const int half = theMaxHealth / 2;
    if (theHealth > half) return TakeDamage(DmgType::Normal, half);
    Wreck([this] { SpentLook(); });
  }

 protected:
  virtual void WornLook() {
    SetPicture(body, SpriteId::SuperDriverBodyDamage1);
    SetPicture(hull, SpriteId::SuperDriverLowerDamage1);
  }
  virtual void SpentLook() {
    SetPicture(body, SpriteId::SuperDriverBodyDamage2);
    SetPicture(hull, SpriteId::SuperDriverLowerDamage2);
    ShowSpent(SpriteId::SuperDriverBelowDamage);
  }
};
COMPONENT(SuperDriverZombie, DriverZombie);

/// Carries a dancer's stage. Wrecked, it lets out two more vehicles and the dancer.
class VantrelDriver : public SuperDriverZombie {
 public:
  bool setDancer = false;  // the sandbox dancer has stepped off

  void PositionUpdate() override {
    constexpr float kOffIceSpeed = 0.5f, kBalancedSpeed = 0.1f, kHurried = 5;
    if (beforeDying) return Drive(0);
    const bool hurried = Lawnf::TravelDebuff(Debuff::VantrelDriver_faster);
    float speed = currentSpeed;
    if (!OnIce() || hurried) speed = (Lawnf::EveBalaced() ? kBalancedSpeed : kOffIceSpeed) * (hurried ? kHurried : 1);
    Drive(Forward() * speed);
  }

  void BodyTakeDamage(int theDamage) override {
    const float third = theMaxHealth / 3.f;
    if (theHealth - theDamage < third && theHealth - theDamage > 0 && Lawnf::EveBalaced() && !isMindControlled &&
        !std::exchange(setDancer, true)) {
      constexpr float kStepOff = 3;
      CreateZombie::SetZombie(theZombieRow, ZombieType::DancePolZombie2, Ground().x - kStepOff);
      Emit(Particle::RandomCloud, {-5, 1});
    }
    SuperDriverZombie::BodyTakeDamage(theDamage);
  }

  void DieEvent(ZombieDeath reason) override {
    SuperDriverZombie::DieEvent(reason);
    if (isMindControlled || Lawnf::EveBalaced()) return;
    const float x = Ground().x;
    CreateZombie::SetZombie(theZombieRow, ZombieType::DriverZombie, x - 1);
    CreateZombie::SetZombie(theZombieRow, ZombieType::SuperDriver, x + 1);
    CreateZombie::SetZombie(theZombieRow, ZombieType::VantrelZombie, x);
    if (Lawnf::TravelDebuff(Debuff::VantrelDriver_always)) {
      CreateZombie::SetZombie(theZombieRow, ZombieType::QuickVantrelZombie, x);
    }
  }

 protected:
  void WornLook() override {
    body->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/InTravel/VantrelDriver/damage1");
    hull->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/InTravel/VantrelDriver/Zombie_zamboni_2_damage1");
  }
  void SpentLook() override {
    body->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/InTravel/VantrelDriver/damage2");
    hull->Get<SpriteRenderer>()->sprite = Sprite::Load("Zombies/InTravel/VantrelDriver/Zombie_zamboni_2_damage2");
    ShowSpent(SpriteId::SuperDriverBelowDamage);
  }
};
COMPONENT(VantrelDriver, SuperDriverZombie);

/// The great stage on runners, with its dancer on top. It keeps the cold off all that walk near it.
class UltimateVantrelDriver : public VantrelDriver {
 public:
  Ref<Animator> vantrel;   // the dancer on top
  RefList<Node> fittings;  // what falls away as it breaks up; the first goes at two thirds

  void FirstFrame() override {
    VantrelDriver::FirstFrame();
    if (GameAPP::InGame()) GameAPP::PlaySound(Sound::Dancer, kBangVolume);
  }

  void Frame() override {
    VantrelDriver::Frame();
    if (vantrel) vantrel->SetFloat("Speed", theSpeed);
  }

  void DieEvent(ZombieDeath reason) override {
    Bang(Particle::MachineExplodeRed);
    if (isMindControlled) return;
    const float x = Ground().x;
    CreateZombie::SetZombie(theZombieRow, ZombieType::VantrelDriver, x - 1);
    CreateZombie::SetZombie(theZombieRow, ZombieType::VantrelDriver, x + 1);
    CreateZombie::SetZombie(theZombieRow, ZombieType::QuickVantrelZombie, x);
  }

  int GetDamage(int theDamage, bool fix) override { return Zombie::GetDamage(std::min(theDamage, kHardestHit), fix); }

  void BodyTakeDamage(int theDamage) override {
    theHealth -= theDamage;
    if (theHealth <= 0) return Die(ZombieDeath::Removed);
    const int whole = theMaxHealth;
    if (theHealth > whole / 3 && theHealth <= 2 * whole / 3) {
      for (const auto part : changeSprites) ShowStage(part, 1);
      if (!fittings.empty()) fittings[0]->SetActive(false);
    } else if (theHealth < whole / 3.f) {
      for (const auto part : changeSprites) ShowStage(part, 2);
      for (const auto part : fittings) part->SetActive(false);
    }
  }

  void Charred(int damage = GameStrategy::AshDamage, bool fix = false) override {
    TakeDamage(DmgType::Explode, damage, fix);
  }
  void SetMindControl(int controlLevel = 0) override {}
  void KnockBack(float x, KnockBackReason reason = KnockBackReason::ByUmbrella) override {}
  void KillByCaltrop() override { TakeDamage(DmgType::Normal, theMaxHealth / 2); }

  // An almanac figure's dancer turns, and calls nobody.
  void PrepareFigure() override {
    VantrelDriver::PrepareFigure();
    if (isPreview) return;  // a preview keeps every part of its template
    for (const auto rider : node->GetAllInTree<UltimateVantrelTurn>()) {
      rider->active = false;
      rider->zombie = nullptr;
      if (rider->anim) rider->anim->SetFloat("Speed", 1);
    }
  }
};
COMPONENT(UltimateVantrelDriver, VantrelDriver, FIELD(vantrel), FIELD(fittings));
