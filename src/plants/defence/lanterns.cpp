// The plants that light the cells around them.

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/umbrellas.h"

namespace {

constexpr Vec2 kGlowHeight{0, 0.5f};

/// One level of light over a square of cells. It takes back exactly what it gave, and only once.
class CellLight {
 public:
  // Taking back the old light first lets a move be a plain call with the new cell.
  void ShineAt(int column, int row) {
    Off();
    cell_ = Cell{column, row};
    CreatePlant::AdjustLightLevel(column, row, 1, range_);
  }
  // The order matters: the old light must be taken back at the old range before the range grows,
  // or more would be removed than was given. An unlit instance only keeps the wider range for its
  // next cell.
  void Widen() {
    const auto cell = cell_;
    Off();
    ++range_;
    if (cell) ShineAt(cell->column, cell->row);
  }
  // Clearing the cell makes a second call do nothing. There is no destructor to do this, so an
  // owner must call it when it dies.
  void Off() {
    if (cell_) CreatePlant::AdjustLightLevel(cell_->column, cell_->row, -1, range_);
    cell_.reset();
  }

 private:
  std::optional<Cell> cell_;
  int range_ = 1;
};

Ref<Node> Kindle(const Plant& plant) {
  GameAPP::PlaySound(Sound::Plantern);
  return plant.Emit(Particle::LanternShine, kGlowHeight);
}

// Up to five percent either way: 6 seconds becomes 5.7 to 6.3.
float Jittered(float seconds) { return seconds * Random::Float(0.95f, 1.05f); }

}  // namespace

/// Lights the nine cells around it.
class Plantern : public Plant {
 public:
  Ref<Node> lanternLight;

  void OnCreate(int theColumn, int theRow) override { light_.ShineAt(theColumn, theRow); }
  void FirstFrame() override {
    Plant::FirstFrame();
    lanternLight = Kindle(*this);
  }
  void Frame() override {
    Plant::Frame();
    // The glow follows the plant every frame, while the light on the cells changes only when
    // OnMove reports a new cell.
    if (lanternLight) lanternLight->SetPosition(Ground() + kGlowHeight);
  }
  void OnMove(int, int, int newColumn, int newRow) override { light_.ShineAt(newColumn, newRow); }
  void DieEvent(DieReason reason) override {
    light_.Off();
    Destroy(lanternLight);
  }

 protected:
  CellLight light_;
};
COMPONENT(Plantern, Plant);

/// A floating lantern whose light reaches a cell further once it has grown.
class SeaLantern : public Plantern {
 public:
  bool isGrowen = false;

  void FirstFrame() override {
    Plantern::FirstFrame();
    attributeCountdown = 30;
  }
  void AttributeEvent() override {
    // Growing twice would widen the light by another cell and enlarge the glow again.
    if (!isGrowen) Grow();
  }
  void Grow() {
    isGrowen = true;
    anim->SetTrigger("grow");
    GameAPP::PlaySound(Sound::PlantGrow);
    light_.Widen();
    if (lanternLight) lanternLight->SetScale(lanternLight->Scale() * 1.5f);
  }
};
COMPONENT(SeaLantern, Plantern);

/// A lit umbrella with a shield of energy, which the light of its cell refills.
class LanternUmbrella : public CornUmbrella {
 public:
  int maxEnergy = 2000;  // the energy itself is `attributeCount`
  float recoverEnergyTimer = 1;
  Ref<Node> lanternLight;
  Ref<ParticleSystem> par;
  Ref<Text> energyText, energyTextShadow;

  void Created() override {
    CornUmbrella::Created();
    attributeCount = maxEnergy;
  }
  void OnCreate(int theColumn, int theRow) override { light_.ShineAt(theColumn, theRow); }
  void FirstFrame() override {
    CornUmbrella::FirstFrame();
    lanternLight = Kindle(*this);
    if (lanternLight) {
      lanternLight->SetScale(lanternLight->Scale() * 4);
      par = lanternLight->Get<ParticleSystem>();
    }
    // A cost of 0 spends nothing and does not flash, but brings the glow and the text into line
    // with the energy. It comes after the particle system is found, so that its colour is set too.
    AdjustEnergy(0);
  }
  void Frame() override {
    CornUmbrella::Frame();
    if (lanternLight) lanternLight->SetPosition(Ground() + kGlowHeight);
    recoverEnergyTimer -= Clock::Delta();
    if (recoverEnergyTimer > 0) return;
    // Restarted before the refill, so that the longer wait AdjustEnergy sets at zero energy is not
    // overwritten.
    recoverEnergyTimer = 1;
    // The refill grows with the light: at level 3 it is 75 a second, or 1500 with the buff.
    if (currentLightLevel > 0) AdjustEnergy(-(ShieldBuffed() ? 500 : 25) * currentLightLevel);
  }
  void OnMove(int, int, int newColumn, int newRow) override { light_.ShineAt(newColumn, newRow); }
  void DieEvent(DieReason reason) override {
    light_.Off();
    Destroy(lanternLight);
  }
  void BlockEffect(Ref<Zombie> zombie) override { Shove(zombie); }

  // This spends energy as well as computing, so call it once per hit. The absorbed part must be
  // read before the energy drops: 1000 energy absorbs 200, so a hit of 300 empties the shield and
  // 100 goes through.
  int GetDamage(int damage) override {
    constexpr int kEnergyPerPoint = 5;
    const int hit = CornUmbrella::GetDamage(damage), absorbed = attributeCount / kEnergyPerPoint;
    AdjustEnergy(SaturatingMultiply(hit, kEnergyPerPoint));
    return std::max(0, hit - absorbed);
  }

  /// A negative cost adds energy.
  void AdjustEnergy(int cost) {
    attributeCount = std::clamp(SaturatingAdd(attributeCount, -cost), 0, maxEnergy);
    // An empty shield waits 5 seconds for its next refill, and a further hit while it is empty
    // starts that wait again.
    if (attributeCount == 0) recoverEnergyTimer = 5;
    if (lanternLight) lanternLight->SetActive(attributeCount > 0);
    // The float factor comes first, so this is no integer division: half the energy gives an alpha
    // of 0.05.
    if (par) par->startColor = Colors::White.WithAlpha(0.1f * attributeCount / maxEnergy);
    if (cost > 0) FlashOnce();
    UpdateEnergyText();
  }

  void InitHealth() override {
    CornUmbrella::InitHealth();
    // Without a health text there is nothing to hang the energy text on; it stays null, and
    // UpdateEnergyText then does nothing.
    if (!healthText) return;
    energyText = GetHealth("energy", 100);
    energyText->color = {0, 1, 1, 1};
    energyTextShadow = GetHealth("energyShadow", 99);
    energyTextShadow->color = Colors::Black;
    energyTextShadow->node->SetParent(energyText->node);
    energyTextShadow->node->SetLocalPosition({0.01f, -0.01f});

    const auto group = energyText->node->Add<SortingGroup>();
    group->sortAtRoot = true;
    group->sortingLayer = energyText->sortingLayer;
    group->sortingOrder = baseLayer;
    energyText->node->Move({0, -0.5f});
    energyText->node->SetParent(healthText->node);
    UpdateEnergyText();
  }

  void UpdateEnergyText() {
    if (!energyText) return;
    energyText->SetText(fmt::format("{}/{}", attributeCount, maxEnergy));
    energyTextShadow->SetText(energyText->GetText());
  }

 protected:
  static bool ShieldBuffed() { return Lawnf::TravelAdvanced(AdvancedBuff::LaserUmbrella_shield); }

 private:
  CellLight light_;
};
COMPONENT(LanternUmbrella, CornUmbrella);

/// The zone in which a lantern umbrella's energy stops the zombies' straight shots.
class LanternUmbrellaEffect : public Component {
 public:
  Ref<LanternUmbrella> plant;

  void ContactStay(Ref<Collider> other) override {
    const auto shot = other->Get<Bullet>();
    // Thrown shots pass over the zone. The hit flag, set below, keeps a shot that stays in contact
    // from being charged twice.
    if (!shot || !shot->isZombieBullet || shot->hit || shot->dying || shot->theMovingWay == MoveWay::Throw) return;
    if (!plant || plant->dying || plant->isCrashed || plant->attributeCount <= 0) return;
    if (std::abs(shot->theBulletRow - plant->thePlantRow) > 1) return;
    shot->HitLand();
    shot->hit = true;
    // Here a point of damage costs one energy, not the five of GetDamage. Any energy above 0 stops
    // the whole shot: with 1 left, a shot of 300 is still stopped.
    plant->AdjustEnergy(shot->theBulletType == BulletType::SuperCherry ? 1000 : shot->theBulletDamage);
  }
};
COMPONENT(LanternUmbrellaEffect, Component, FIELD(plant));

/// Holds beams on zombies and on hurt neighbours. Two in a column join, and fire as one from a ball of light.
class LaserUmbrella : public LanternUmbrella {
 public:
  // A lone umbrella fills the first four zombie slots, a joined pair all six. The beams share this
  // order: 0 to 5 for zombies, 6 and 7 for patients.
  static constexpr int kLoneSlots = 4, kZombieSlots = 6, kPlantSlots = 2;

  Table<Ref<Zombie>, kZombieSlots> targetZombies;
  Table<Ref<Plant>, kPlantSlots> targetPlants;
  Template theLightPrefab, ballPrefab;
  Ref<Node> lightBall;
  bool main = false;  // it drives the pair
  float explodeTimer = 0, healTimer = 0;

  void Created() override {
    LanternUmbrella::Created();
    MakeBeams();
  }
  void FirstFrame() override {
    LanternUmbrella::FirstFrame();
    // Only the ceiling rises here. The energy stays at the 2000 set in Created and has to be
    // refilled to reach the new maximum.
    if (ShieldBuffed()) maxEnergy = 20000;
    // A second try, for the case that no board existed when Created ran; if the beams are already
    // made, it does nothing.
    MakeBeams();
  }
  void Frame() override {
    LanternUmbrella::Frame();
    if (dying || isCrashed || !GameAPP::InGame()) return;
    HealUpdate();
    // Both halves of a pair heal, but only the main one aims, shoots and explodes, or the pair
    // would fire twice.
    if (isConnected && !main) return;
    // Must run before the attack: it empties the slots of targets that no longer qualify, and
    // AttackZombie itself checks only for empty ones.
    UpdateLight();
    PlantShootUpdate();
    if (isConnected) ExplodeUpdate();
  }
  void PlantShootUpdate() override {
    thePlantAttackCountDown -= Clock::Delta();
    if (thePlantAttackCountDown >= 0) return;
    thePlantAttackCountDown = Jittered(thePlantAttackInterval);
    // Attacking before searching means that a newly found zombie shows its beam first and takes
    // damage at the next shot.
    AttackZombie();
    SearchZombieUpdate();
  }
  void DieEvent(DieReason reason) override {
    LanternUmbrella::DieEvent(reason);
    Destroy(lightBall);
    // The beams hang under the board, not under this plant, so they have to be destroyed one by
    // one.
    for (const Beam& beam : beams_) {
      if (beam.line) Destroy(beam.line->node);
    }
  }

  void Connected(Ref<Plant> partner) override {
    LanternUmbrella::Connected(partner);
    // Whichever half gets here first makes the ball for both; the other then finds it and does not
    // make a second.
    if (const auto other = partner.As<LaserUmbrella>(); other && !other->HasBall()) MakeBall(other);
    // Joined, its beams sweep out anew from where it stands.
    for (Beam& beam : beams_) {
      Hide(beam);
      // Hide has just set the end to the beam's source, so this has to come after it.
      beam.end = startPos;
    }
    anim->SetBool("connect", true);
  }
  void DisConnected() override {
    // Both halves point to the same ball. Clearing the reference sends Source back to the plant's
    // own muzzle.
    Destroy(std::exchange(lightBall, nullptr));
    main = false;
    LanternUmbrella::DisConnected();
    if (anim) anim->SetBool("connect", false);
  }

 private:
  struct Beam {
    Ref<LineRenderer> line;
    Ref<SortingGroup> group;
    Ref<ParticleSystem> strip;
    Ref<Node> spark;
    Vec2 end;
  };

  static bool RayBuffed() { return Lawnf::TravelAdvanced(AdvancedBuff::LaserUmbrella_ray); }
  static bool CheckPlant(Ref<Plant> plant) {
    return plant && !plant->dying && plant->thePlantHealth < plant->thePlantMaxHealth;
  }
  /// False when there is no room for it among the first `count` slots.
  template <class Slots, class Target>
  static bool Assign(Slots& slots, int count, Target target) {
    // A target that already holds a slot counts as placed, so the searches can offer it again
    // without using up a second one.
    if (std::ranges::find(slots, target) != slots.end()) return true;
    for (int slot = 0; slot < count; ++slot) {
      if (slots[slot]) continue;
      slots[slot] = target;
      return true;
    }
    return false;
  }

  void HealUpdate() {
    // The buff runs the timer at double speed, so a round comes every second instead of every two.
    healTimer -= Clock::Delta() * (ShieldBuffed() ? 2 : 1);
    if (healTimer >= 0) return;
    healTimer = 2;
    // The price is a tenth of the maximum for each patient, but it is checked once per round: with
    // 250 of 2000 energy, two patients are both healed and the energy stops at 0.
    if (const int cost = maxEnergy / 10; attributeCount > cost) {
      for (auto& patient : targetPlants) {
        if (!patient) continue;
        patient->Recover(std::min(patient->thePlantMaxHealth / 5, 2000));
        // A patient back at full health gives up its slot, which the search below can fill at
        // once.
        if (!CheckPlant(patient)) patient = nullptr;
        AdjustEnergy(cost);
      }
    }
    SearchPlant();
  }
  void SearchPlant() {
    for (const auto plant : Lawnf::Get3x3Plants(thePlantColumn, thePlantRow)) {
      if (CheckPlant(plant) && !Assign(targetPlants, kPlantSlots, plant)) return;
    }
  }

  // Alone, the light level is the reach in rows: level 0 covers its own row, level 1 one row to
  // either side. A joined pair reaches every row.
  bool CheckZombie(Ref<Zombie> zombie) const {
    return zombie && !zombie->isMindControlled && zombie->col && zombie->theHealth > 0 &&
           (isConnected || currentLightLevel >= std::abs(zombie->theZombieRow - thePlantRow));
  }
  bool CheckAir(Ref<Zombie> zombie) const { return CheckZombie(zombie) && zombie->theStatus == ZombieStatus::Flying; }
  bool CheckLand(Ref<Zombie> zombie) const {
    return CheckZombie(zombie) && !OneOf(zombie->theStatus, ZombieStatus::Boss, ZombieStatus::Miner_digging);
  }
  bool AddZombie(Ref<Zombie> zombie) { return Assign(targetZombies, isConnected ? kZombieSlots : kLoneSlots, zombie); }
  // Flyers are offered slots first, so ground zombies get what is left. Nothing is evicted: a slot
  // stays taken until its target dies or fails the check.
  void SearchZombieUpdate() {
    for (const auto zombie : board->zombieArray) {
      if (CheckAir(zombie) && !AddZombie(zombie)) break;
    }
    for (const auto zombie : board->zombieArray) {
      if (CheckLand(zombie) && !AddZombie(zombie)) break;
    }
  }

  void AttackZombie() {
    // The factors multiply: with an attack of 20, a buffed pair deals 120, and 360 to a flyer.
    const int damage = SaturatingMultiply(attackDamage, (isConnected ? 2 : 1) * (RayBuffed() ? 3 : 1));
    bool struck = false;
    for (auto& zombie : targetZombies) {
      if (!zombie) continue;
      struck = true;
      const bool flying = zombie->theStatus == ZombieStatus::Flying;
      zombie->TakeDamage(DmgType::Normal, SaturatingMultiply(damage, flying ? 3 : 1));
      if (zombie->theHealth <= 0) zombie = nullptr;
    }
    if (struck) GameAPP::PlayOneOf(Sound::Splat, Sound::Splat3);
  }

  void ExplodeUpdate() {
    explodeTimer -= Clock::Delta();
    if (explodeTimer >= 0) return;
    // Restarted before the slots are checked, so a pair with even one empty slot waits a whole
    // period for its next chance.
    explodeTimer = Jittered(RayBuffed() ? 2 : 6);
    if (!std::ranges::all_of(targetZombies, [](Ref<Zombie> zombie) { return bool(zombie); })) return;
    const auto zombie = targetZombies[Random::Int(0, kZombieSlots - 1)];
    Explode(zombie->Ground(), zombie->theZombieRow);
  }
  void Explode(Vec2 position, int row) {
    CreateParticle::SetParticle(Particle::LanternCloud, position, row);
    for (const auto zombie : Physics::InCircle<Zombie>(position, 2, zombieLayer)) {
      if (zombie->isMindControlled || std::abs(zombie->theZombieRow - row) > 1) continue;
      zombie->TakeDamage(DmgType::Explode, SaturatingMultiply(attackDamage, RayBuffed() ? 10 : 3));
    }
    ScreenShake::TriggerShake();
    GameAPP::PlaySound(Sound::CherryBomb);
  }

  void UpdateLight() {
    bool shooting = false;
    // All six slots are walked even when alone, so targets kept from a pairing hold their beams
    // until they fail the check.
    for (int slot = 0; slot < kZombieSlots; ++slot) {
      auto& zombie = targetZombies[slot];
      if (CheckZombie(zombie)) {
        Aim(beams_[slot], zombie->col->Center(), zombie->theZombieRow);
        shooting = true;
      } else {
        zombie = nullptr;
        Hide(beams_[slot]);
      }
    }
    for (int slot = 0; slot < kPlantSlots; ++slot) {
      auto& patient = targetPlants[slot];
      if (CheckPlant(patient)) {
        Aim(beams_[kZombieSlots + slot], patient->Ground(), patient->thePlantRow);
        shooting = true;
      } else {
        patient = nullptr;
        Hide(beams_[kZombieSlots + slot]);
      }
    }
    anim->SetBool("shooting", shooting);
  }

  bool HasBall() const { return lightBall && !lightBall->IsDoomed(); }
  Vec2 Source() const { return lightBall ? lightBall->Position() : shoot->Position(); }
  SortingLayer LayerWith(int row) const { return RowLayer(Row::Particle, std::max(row, thePlantRow)); }

  /// Its beams are made once, under the board, all hidden; it may be paired before its first frame.
  void MakeBeams() {
    // The first beam stands for them all, since they are made together.
    if (beams_[0].line || !Board::Instance) return;
    for (Beam& beam : beams_) {
      beam = MakeBeam(Board::Instance->node);
      beam.line->node->SetActive(false);
    }
    for (int slot = 0; slot < kPlantSlots; ++slot) beams_[kZombieSlots + slot].line->SetColor({0.5f, 1, 0.55f, 1});
  }
  // The prefab's child order matters: child 0 must carry the particle strip, and child 1 is the
  // spark.
  Beam MakeBeam(Ref<Node> parent) const {
    const Ref<Node> copy = theLightPrefab.Copy();
    copy->SetParent(parent);
    return {copy->Get<LineRenderer>(), copy->Get<SortingGroup>(), copy->Child(0)->Get<ParticleSystem>(),
            copy->Child(1)};
  }
  void Aim(Beam& beam, Vec2 target, int row) const {
    // The end closes part of the gap each frame: at 0.02 seconds it covers a fifth, so 1 of a gap
    // of 5. The cap at 1 keeps frames longer than 0.1 seconds from overshooting.
    beam.end += (target - beam.end) * std::min(10 * Clock::Delta(), 1.f);
    Show(beam, row);
  }
  void Show(const Beam& beam, int row) const {
    const Vec2 start = Source(), span = beam.end - start;
    beam.line->node->SetActive(true);
    beam.line->SetEnds(start, beam.end);
    beam.group->sortingLayer = LayerWith(row);
    beam.spark->SetPosition(beam.end);
    beam.strip->shapeSize = {span.Length(), 0.2f};
    // The strip is centred on the beam: from (0, 0) to (4, 3) it is 5 long and sits at (2, 1.5).
    beam.strip->node->SetPosition(start + span / 2);
    beam.strip->node->SetAngle(span.Angle());
  }
  void Hide(Beam& beam) const {
    // A beam can be hidden before it has been made, when there was no board yet.
    if (beam.line) beam.line->node->SetActive(false);
    beam.end = Source();
  }
  void MakeBall(Ref<LaserUmbrella> other) {
    // The ball must be assigned and placed before the feeds are shown, because Show starts each
    // beam at Source, which is now the ball.
    other->lightBall = lightBall = ballPrefab.Copy();
    lightBall->SetParent(board->node);
    lightBall->SetPosition((Ground() + other->Ground()) / 2 + Vec2{-0.4f, 1});
    lightBall->Get<SortingGroup>()->sortingLayer = LayerWith(other->thePlantRow);
    for (const Vec2 tip : {shoot->Position(), other->shoot->Position()}) {
      // The two feeds belong to the ball and are not kept in beams_, so they are drawn once and
      // not aimed again.
      Beam feed = MakeBeam(lightBall);
      feed.end = tip;
      Show(feed, other->thePlantRow);
    }
    main = true;
    other->main = false;
  }

  Table<Beam, kZombieSlots + kPlantSlots> beams_;
};
COMPONENT(LaserUmbrella, LanternUmbrella, FIELD(theLightPrefab), FIELD(ballPrefab));
