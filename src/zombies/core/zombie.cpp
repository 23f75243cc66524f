// A zombie's life cycle, its kind's chain, its flash and its health label.

#include "engine/ui/text.h"
#include "input/mower.h"
#include "zombies/core/zombie_kit.h"

namespace {

constexpr float kDecayPerSecond = 0.1f;  // of its full health, once it is headless
constexpr float kFlashPeak = 0.2f;       // the time left when a flash is brightest
constexpr int kLabelOrder = 100;

bool HasGrandLabel(ZombieType kind) {
  return kind == ZombieType::UltimateGargantuar || kind >= ZombieType::UltimateFootballDrown;
}

/// A hidden label is not kept up to date, so it is written when it comes on.
class HealthLabel : public Component {
 public:
  void SwitchedOn() override {
    if (const auto zombie = node->GetInParents<Zombie>()) zombie->UpdateHealthText();
  }
};

}  // namespace

Zombie::Zombie() = default;
Zombie::~Zombie() = default;

void Zombie::Created() {
  anim = node->Get<Animator>();
  rb = node->Get<Body>();
  col = node->Get<Collider>();
  if (rb) rb->excludedLayers = zombieLayer;
  if (headGarlic) headOriginalSprite = headGarlic->sprite;
  shadow = node->Find("Shadow");
  if (Board::Instance) {
    deadLeft = Board::Instance->zombieMinX;
    deadRight = Board::Instance->zombieMaxX;
  }
  if (GameAPP::theGameStatus == GameStatus::Almanac) return;

  spriteRenderers = node->GetAllInTree<SpriteRenderer>("Shadow");
  const auto head = spriteRenderers.FirstWhere([](Ref<SpriteRenderer> part) {
    return part->node->tag == "ZombieHead" && part->node->name.Text().find("ead") != std::string_view::npos;
  });
  if (head) butterHead = head->node;
}

void Zombie::FirstFrame() {
  if (!board->isIZ && GameAPP::difficulty >= 4) theOriginSpeed += GameAPP::difficulty == 4 ? 0.1f : 0.2f;
  UpdateHealthText();
  if (GameAPP::theGameStatus != GameStatus::InInterlude && !IsDying()) JoinChain();
}

void Zombie::Frame() {
  if (!GameAPP::InGame()) return;
  MoveUpdate();
  PoisonUpdate();
  if (CountDown(attributeCountDown)) AttributeEvent();
  if (theHealth < 1) Die();
  if (beforeDying) theHealth -= kDecayPerSecond * theMaxHealth * Clock::Delta();
  existTime += Clock::Delta();
  lastTakeDamageDuring += Clock::Delta();
}

// Each frame reads most of it, stands it on its shadow and moves it by its figure's stride, which marks its parts
// moved and tells its collider: that reads its node's lists of children and components and what they hold.
engine::Component::StepHints Zombie::Hints() const {
  const Node* shade = shadow.Pointer();
  const Animator* figure = anim.Pointer();
  return {.lines = 7,
          .at = {shadow.Handle(), anim.Handle(), shade, shade ? shade->PoseLine() : nullptr, figure,
                 figure ? figure->MotionLine() : nullptr, node->RawChildren().data(), node->Components().data()}};
}

void Zombie::PhysicsStep() {
  if (flashTime > 0) FlashUpdate();
  const auto from = std::exchange(lastStepBounds_, col && col->IsOn() ? std::optional(col->Bounds()) : std::nullopt);
  if (!GameAPP::InGame()) return;
  if (from && lastStepBounds_) Mower::Sweep(this, *from, *lastStepBounds_);
  const float x = Ground().x;
  if (x > deadRight || x < deadLeft) Die(ZombieDeath::Removed);
}

void Zombie::Destroyed() { LeaveChain(); }

void Zombie::PrepareFigure() {}

Ref<Zombie> Zombie::ChainHead(ZombieType kind) const {
  return board->zombieHead.FirstWhere([kind](Ref<Zombie> head) { return head->theZombieType == kind; });
}

void Zombie::JoinChain() {
  chained_ = true;
  pre = ChainHead(theZombieType);
  if (!pre) return board->zombieHead.Add(this);
  next = pre->next;
  if (next) next->pre = this;
  pre->next = this;
}

// Its own links stay, so that a walk along the chain can go on from a zombie that it has just killed.
void Zombie::LeaveChain() {
  if (!std::exchange(chained_, false) || !board) return;
  if (next) next->pre = pre;
  if (pre) {
    pre->next = next;
    return;
  }
  board->zombieHead.Remove(this);
  if (next) board->zombieHead.Add(next);
}

void Zombie::FlashUpdate() {
  const float brightness = flashTime > kFlashPeak ? 10 - 30 * flashTime : 1 + 15 * flashTime;
  SetBrightness(CountDown(flashTime) ? 1 : brightness);
}

void Zombie::SetBrightness(float b) {
  for (const auto part : spriteRenderers) part->material.brightness = std::clamp(b, 1.f, 4.f);
}

Ref<Text> Zombie::MakeLabel(Name name, Ref<Node> parent, int order, Color color) const {
  const bool grand = HasGrandLabel(theZombieType);
  const Ref<Node> label = Node::Create(name, parent);
  const auto group = label->Add<SortingGroup>();
  group->sortingLayer = SortingLayer("up1");
  group->sortingOrder = grand ? order + 2 : order;
  group->sortAtRoot = true;
  const auto text = label->Add<Text>();
  text->size = grand ? 0.4f : 0.25f;
  text->color = color;
  return text;
}

void Zombie::InitHealth() {
  healthText = MakeLabel("health", node, kLabelOrder, HasGrandLabel(theZombieType) ? Colors::Magenta : Colors::Cyan);
  const Ref<Node> label = healthText->node;
  label->SetPosition(Ground() + Vec2{0, 1});
  label->SetScale(1 / node->Scale().y);
  label->SetMirrored(false);
  healthTextShadow = MakeLabel("healthShadow", label, kLabelOrder - 1, Colors::Black);
  healthTextShadow->node->SetLocalPosition({0.01f, -0.01f});
  label->SetActive(board->showZombieHealth);
  label->Add<HealthLabel>();
}

void Zombie::UpdateHealthText() {
  if (!healthText) return;
  if (theHealth <= 0) return DestroyLabels();
  if (!healthText->node->IsActiveSelf()) return;

  std::string text = fmt::format("HP：{}/{}\n", ToInt(theHealth), theMaxHealth);
  if (theFirstArmor) text += fmt::format("一类：{}/{}", theFirstArmorHealth, theFirstArmorMaxHealth);
  if (theFirstArmor && theSecondArmor) text += '\n';
  if (theSecondArmor) text += fmt::format("二类：{}/{}", theSecondArmorHealth, theSecondArmorMaxHealth);
  healthText->SetText(text);
  if (healthTextShadow) healthTextShadow->SetText(text);
}

void Zombie::DestroyLabels() {
  if (healthText) Destroy(healthText->node);
}

COMPONENT(Zombie, Component, FIELD(theFirstArmor), FIELD(theFirstArmorType), FIELD(theSecondArmor),
          FIELD(theSecondArmorType), FIELD(theUniqueItems), FIELD(theUniqueItemType), FIELD(shoot),
          FIELD(changeSprites), FIELD(headGarlic), FIELD(jawGarlic), EVENT(PlayEatSound), EVENT(PlayFallSound),
          EVENT(DestoryZombie));
COMPONENT(ArmorZombie, Zombie);

/// A zombie with nothing of its own.
class BasicZombie : public Zombie {};
COMPONENT(BasicZombie, Zombie);
