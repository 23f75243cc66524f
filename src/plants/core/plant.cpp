// A plant's steps, its looks and its production.

#include "engine/ui/text.h"
#include "plants/core/plant_kit.h"

namespace {

// FlashOnce starts the countdown here, where FlashUpdate's 1 + 15 * 0.2 gives 4, the brightest
// look.
constexpr float kHitFlashSeconds = 0.2f;
constexpr float kBrightest = 4;
constexpr float kWheatSeconds = 31;
constexpr float kPadHeight = 0.1f;
constexpr int kBrilliantLight = 10;
constexpr Color kWheatWash{1, 0.82f, 0.3f, 0.4f};

/// The kinds that cold cannot hold still.
bool ResistsDisabling(const Plant& plant) {
  return plant.plantTag.icePlant || plant.plantTag.firePlant ||
         OneOf(plant.thePlantType, PlantType::BigSunNut, PlantType::BigWallNut, PlantType::CherryJalapeno);
}

// Thirds of the maximum, bounds included: of 300, health up to 100 is red, up to 200 yellow and
// from 201 green. The product is widened because a maximum raised by Upgrade can be near the top
// of int.
Color HealthColor(int health, int most) {
  if (health <= most / 3) return Colors::Red;
  return health <= int64_t{2} * most / 3 ? Colors::Yellow : Colors::Green;
}

}  // namespace

COMPONENT(Plant, Component, FIELD(mouseCollider), FIELD(shoot), FIELD(isLily), FIELD(isShort), FIELD(keepShooting),
          FIELD(melonSputter), FIELD(invincible), FIELD(freeMoving), FIELD(alwaysLightUp), FIELD(p),
          EVENT(AnimSuperShoot), EVENT(Die));

Plant::Plant() = default;
Plant::~Plant() = default;

// Runs before the plant has its kind, cell or board, so nothing here may depend on them; the view
// limit comes from Board::Instance instead.
void Plant::Created() {
  shadow = node->Find("Shadow");
  if (!shadow) Log::Error("Failed to find shadow.{}", node->name.Text());
  // A muzzle that the template has already named is kept.
  if (!shoot) shoot = node->Find("Shoot");
  anim = node->Get<Animator>();
  theOriginSpeed = Random::Float(0.9f, 1.1f);
  rb = node->Get<Body>();
  // Adds plants to whatever the body already ignores, so plants don't push one another.
  if (rb) rb->excludedLayers = rb->excludedLayers | plantLayer;
  spriteRenderers = node->GetAllInTree<SpriteRenderer>("Shadow");
  if (Board::Instance) vision = Board::Instance->plantMaxVisionX;
}

void Plant::FirstFrame() {
  board->StatisticsPlant(thePlantType);
  UpdateHealthText();
  ReplaceSprite();
  FirstMeet();
}

void Plant::Frame() {
  if (GameAPP::InGame()) PlantUpdate();
}

void Plant::PhysicsStep() {
  if (GameAPP::InGame()) FlashUpdate();
}

void Plant::Destroyed() {
  // Some end without dying, as a nut does that rolls off the lawn, and would leave a hole in their chain.
  if (board && !board->IsDoomed()) {
    RemoveFromList();
    // A dying plant is left out, so its cell's count of pots or lily pads is not lowered here.
    if (!dying) CountInCell(-1);
  }
  zombieList.clear();
  spriteRenderers.clear();
}

// Control goes on after Die, so the later steps still run in that frame on a dying plant.
void Plant::PlantUpdate() {
  if (thePlantHealth <= 0) Die();
  anim->SetFloat("Speed", thePlantSpeed);
  if (freeMoving && board->IsWater(thePlantColumn, thePlantRow)) BobOnWater();
  if (board->boardTag.isMatchThree || board->controledPlant == this) PositionUpdate();

  currentLightLevel = board->boxInfos[thePlantColumn][thePlantRow].currentLightLevel;
  if (currentLightLevel >= kBrilliantLight) AchievementManager::UnlockAchievement(Achievement::Plantern);

  // An animator speed of 0 is how TryBeDisable holds a plant still. It stops the wheat and
  // attribute clocks, while the timers and disappearTime below run on.
  if (anim->speed != 0) {
    if (isFromWheat && board->enermyCount > 0) WheatUpdate();
    if (CountDown(attributeCountdown)) AttributeEvent();
  }
  for (float& timer : timers) CountDown(timer);
  if (CountDown(disappearTime)) {
    Emit(Particle::RandomCloud, {0, 0.5f});
    Die();
  }
}

// The height is worked out from startPos each time, not from the last position, so the bobbing
// can't drift. Lily pads and puffs ride at the water's own height, others 0.1 above it.
void Plant::BobOnWater() {
  const float lift = isLily || CreatePlant::IsPuff(thePlantType) ? 0 : kPadHeight;
  node->SetPosition(startPos + Vec2{0, board->boxInfos[thePlantColumn][thePlantRow].waterBoxY + lift});
}

void Plant::WheatUpdate() {
  wheatTime += Clock::Delta();
  if (wheatTime <= kWheatSeconds || dying) return;
  // The board, cell and shadow are still read after this call, so Die must leave the object usable
  // until the method returns.
  Die(DieReason::ByWheat);
  Emit(Particle::RandomCloud, {0, 0.5f});
  const Ref<Plant> successor = board->SetEvePlants(thePlantColumn, thePlantRow, true);
  if (!successor) return;
  // Hands the wheat state on: the successor's own wheatTime starts from 0, and it changes in turn
  // after 31 seconds.
  successor->isFromWheat = true;
  if (GameAPP::wheatColor) successor->SetWheat();
}

bool Plant::IsAwake() const { return GameAPP::InGame() && anim->speed != 0; }

// Holds are counted, and only the first one greys the sprites and stops the animator. With holds
// of 3 and 5 seconds begun together, the first release leaves the count at 1 and the plant wakes
// at 5. A timer of 0 lasts until someone calls TryBeActive.
void Plant::TryBeDisable(float timer) {
  if (ResistsDisabling(*this)) return;
  if (disableCount++ == 0) {
    for (const auto sprite : spriteRenderers) sprite->color = Colors::Gray;
    anim->speed = 0;
  }
  if (timer != 0) After(timer, [this] { TryBeActive(); });
}

void Plant::TryBeActive() {
  // A release with no hold is ignored, so the count can't go below zero.
  if (disableCount == 0 || --disableCount > 0) return;
  for (const auto sprite : spriteRenderers) sprite->color = Colors::White;
  // Both countdowns start over in full, so a woken plant doesn't attack or produce at once.
  thePlantAttackCountDown = thePlantAttackInterval;
  thePlantProduceCountDown = thePlantProduceInterval;
  anim->speed = 1;
}

bool Plant::ProductionDue() {
  thePlantProduceCountDown -= Clock::Delta();
  if (thePlantProduceCountDown >= 0) return false;
  // An interval of 25 gives a next wait between 23 and 27 seconds.
  thePlantProduceCountDown = thePlantProduceInterval + Random::Int(-2, 2);
  return true;
}

// The glow and the delay run side by side; produce is called while SunBright is still going.
void Plant::GlowThen(std::function<void()> produce) {
  Start(SunBright());
  After(0.5f, std::move(produce));
}

void Plant::Drop(ItemType item, int count) const {
  for (int i = 0; i < count; ++i) CreateItem::SetCoin(thePlantColumn, thePlantRow, item);
}

void Plant::Yield(ItemType item, int count) const {
  GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2, 0.3f);
  Drop(item, count);
}

// Climbs from 1 to 4 and back in steps of 0.1, one per physics step, so about thirty steps each
// way.
Sequence Plant::SunBright() {
  constexpr float kStep = 0.1f;
  for (float glow = 1; glow < kBrightest; glow += kStep) {
    SetBrightness(glow);
    co_await NextPhysicsStep();
  }
  for (float glow = kBrightest; glow > 1; glow -= kStep) {
    SetBrightness(glow);
    co_await NextPhysicsStep();
  }
}

void Plant::FlashOnce() {
  if (!alwaysLightUp) lightCountDown = kHitFlashSeconds;
}

// The skill pulse comes first; a hit flash waits, its countdown untouched, until the pulse has
// ended.
void Plant::FlashUpdate() {
  if (flashCountDown > 0) {
    // The pulse is read at the time reached, even when that has just passed zero.
    const float t = flashCountDown - Clock::Delta();
    // The cosine repeats every half second, so a countdown of 2 gives four pulses. At cos = 1 the
    // result is 50 * 0.02 = 1, and at cos = -1 it is 200 * 0.02 = 4.
    SetBrightness((125 - ToInt(75 * std::cos(4 * kPi * t))) * 0.02f);
    flashCountDown = std::max(t, 0.f);
  } else if (lightCountDown > 0) {
    // Above 0.2 seconds the light rises, below it fades: 0.3 gives 1, 0.2 gives 4, 0.1 gives 2.5.
    SetBrightness(lightCountDown > kHitFlashSeconds ? 10 - 30 * lightCountDown : 1 + 15 * lightCountDown);
    if (CountDown(lightCountDown)) SetBrightness(1);
  }
}

// The field keeps the value as given; only what the sprites show is held to 1 to 4.
void Plant::SetBrightness(float b) {
  brightness = b;
  for (const auto sprite : spriteRenderers) sprite->material.brightness = std::clamp(b, 1.f, kBrightest);
}

void Plant::SetGray() {
  isGray = true;
  // Replaces the whole material, so the current brightness has to be passed along and an earlier
  // wheat wash is lost.
  for (const auto sprite : spriteRenderers) sprite->material = {.brightness = brightness, .gray = 1};
}

void Plant::SetWheat() {
  isGray = true;
  for (const auto sprite : spriteRenderers) sprite->material.wash = kWheatWash;
}

void Plant::SetColor(Ref<Node> obj, Color color) {
  if (obj->name == "Shadow") return;
  for (const auto sprite : obj->GetAllInTree<SpriteRenderer>("Shadow")) sprite->color = color;
}

// Flyers, lily pads and pots get no label, which is why UpdateHealthText has to allow for a null
// one.
void Plant::InitHealth() {
  if (plantTag.flyingPlant || isLily || plantTag.potPlant) return;
  healthText = GetHealth("health", 100);
  healthTextShadow = GetHealth("healthShadow", 99);
  // As a child of the main text, the black copy moves, shows and hides with it.
  healthTextShadow->node->SetParent(healthText->node);
  healthTextShadow->node->SetLocalPosition({0.01f, -0.01f});
  healthTextShadow->color = Colors::Black;

  // The group sorts both layers as one at the plant's own order; their 100 and 99 then only keep
  // the text in front of its shadow.
  const auto group = healthText->node->Add<SortingGroup>();
  group->sortAtRoot = true;
  group->sortingLayer = healthText->sortingLayer;
  group->sortingOrder = baseLayer;
  healthText->node->SetActive(board->showPlantHealth);
}

Ref<Text> Plant::GetHealth(Name name, int order) {
  const Ref<Text> label = Node::Create(name, node)->Add<Text>();
  label->SetText(fmt::format("{}/{}", thePlantHealth, thePlantMaxHealth));
  label->color = Colors::Green;
  label->outline = Colors::Black;
  label->size = 0.25f;
  label->sortingLayer = SortingLayer("up1");
  label->sortingOrder = order;
  // A pumpkin's label sits lower, clear of the label of the plant it surrounds.
  label->node->SetPosition(Ground() + Vec2{0, plantTag.pumpkinPlant ? 0.2f : 1});
  return label;
}

void Plant::UpdateHealthText() {
  if (!healthText) return;
  healthText->SetText(fmt::format("{}/{}", thePlantHealth, thePlantMaxHealth));
  healthText->color = HealthColor(thePlantHealth, thePlantMaxHealth);
  if (healthTextShadow) healthTextShadow->SetText(healthText->GetText());
}
