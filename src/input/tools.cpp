/*
 * Lets the pointer take tools out of their interface slots and put them back, and hands out coffee
 * beans from a button. `Mouse::Instance->theItemOnMouse` is the shared state: a tool counts as
 * held while that names its node, and a key press takes something new only while it is empty.
 * `TryTake` leads to `PickUp`, which turns off the collider and moves the tool to the upper
 * canvas; `PutDown` undoes both. Charged tools run `Charge` before the base `Frame`, so a key
 * press sees this frame's readiness.
 */
#include "input/tools.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "input/money.h"
#include "input/mouse.h"
#include "zombies/core/zombie.h"

namespace {

bool HandIsFree() { return GameAPP::InGame() && Mouse::Instance && !Mouse::Instance->theItemOnMouse; }

void Highlight(Ref<Node> control, bool lit) {
  for (const auto image : control->GetAllInTree<Image>()) image->material.brightness = lit ? 1.3f : 1;
}

}  // namespace

void BankTool::Created() { defaultParent = node->Parent(); }

void BankTool::FirstFrame() { m = Mouse::Instance; }

void BankTool::Frame() {
  if (!m) m = Mouse::Instance;
  // The pointer can be emptied from outside, as between two rounds.
  if (isPickUp && !IsWorking() && !(m && m->theItemOnMouse == node)) PutDown();
  if (Input::KeyDown(key_) && HandIsFree()) TryTake();
}

void BankTool::PointerEnter() { Highlight(node, avaliable && HandIsFree()); }

void BankTool::PointerLeave() { Highlight(node, false); }

void BankTool::TryTake() {
  if (isPickUp || !avaliable) return;
  Mouse::Instance->theItemOnMouse = node;
  PickUp();
  GameAPP::PlaySound(sound_);
}

void BankTool::PickUp() {
  isPickUp = true;
  node->Get<Collider>()->SetEnabled(false);
  node->SetParent(GameAPP::canvasUp);
  Highlight(node, false);
}

void BankTool::PutDown() {
  isPickUp = false;
  // Without a slot to go back to, the tool is destroyed instead of staying on the upper canvas.
  if (!defaultParent) return Destroy(node);
  node->Get<Collider>()->SetEnabled(true);
  node->SetParent(defaultParent, Keep::Local);
  node->SetScale(1);
  node->SetLocalDepth(0);
  SetAnchoredPosition(node, {});
}

void ChargedTool::Charge(float rate) {
  if (CD < fullCD) CD = std::min(CD + rate * Clock::Delta(), fullCD);
  avaliable = CD >= fullCD;
  // With 3 of 10 seconds charged, the cover fills 0.7 of the image. Testing `fullCD <= 0` first
  // keeps the division from meeting a zero.
  if (r) r->fill = avaliable || fullCD <= 0 ? 0 : 1 - CD / fullCD;
}

void GloveMgr::Created() {
  ChargedTool::Created();
  Instance = this;
}

void GloveMgr::Frame() {
  // The charge is filled before `Charge` runs, which then marks the glove ready in the same frame.
  if (Board::Instance && Board::Instance->isIZ) CD = fullCD;
  Charge(Lawnf::TravelAdvanced(AdvancedBuff::FastGlove) ? 2 : 1);
  ChargedTool::Frame();
  if (Input::KeyDown(Key::V)) SwitchStatus();
}

void GloveMgr::SwitchStatus() {
  const auto board = Board::Instance;
  if (!zombieGlove || !plantGlove || (board && (board->boardTag.isShooting || board->boardTag.isSingle))) return;
  isZombie = !isZombie;
  node->GetInTree<Image>()->sprite = isZombie ? zombieGlove : plantGlove;
}

void HammerMgr::Created() {
  ChargedTool::Created();
  Instance = this;
  anim = node->Get<Animator>();
}

void HammerMgr::Frame() {
  if (Board::Instance && Board::Instance->freeCD) CD = fullCD;
  Charge(Lawnf::TravelAdvanced(AdvancedBuff::FastHammer) ? 10 : 1);
  ChargedTool::Frame();
}

void HammerMgr::CrushZombie() {
  // While this is set, `Frame` leaves the hammer out even if the pointer has been emptied, so the
  // clip can reach `AnimCrush`.
  swinging_ = true;
  anim->SetTrigger("crush");
  GameAPP::PlaySound(Sound::Swing);
}

void HammerMgr::AnimCrush() {
  bool hit = false;
  for (const auto zombie : Physics::InCircle<Zombie>(node->Position(), 0.5f, LayerMaskMgr::enemies)) {
    if (zombie->IsDying()) continue;
    zombie->TakeDamage(DmgType::Shieldless, GameAPP::最大伤害);
    hit = true;
  }
  if (hit) {
    // Only a swing that hits a zombie not already dying spends the charge; a miss keeps it.
    CD = 0;
    GameAPP::PlaySound(Sound::Bonk);
    Place("Items/HammerBurst", {.parent = GameAPP::board, .at = node->Position()});
  }
  swinging_ = false;
  PutDown();
}

void ItemBtn::Frame() {
  if (Input::KeyDown(Key::E) && HandIsFree() && IsAffordable()) Mouse::Instance->theItemOnMouse = Clicked();
}

void ItemBtn::PointerEnter() { Highlight(node, HandIsFree()); }

void ItemBtn::PointerLeave() { Highlight(node, false); }

bool ItemBtn::IsAffordable() { return Board::Instance && Board::Instance->theMoney >= Money::kBeanPrice; }

Ref<Node> ItemBtn::Clicked() {
  if (!Money::Instance) return {};
  const auto bean = GameAPP::itemPrefab[ItemType::Bean].Copy({.parent = Board::Instance->node, .at = node->Position()});
  bean->name = "bean";
  Mouse::Instance->mouseItemType = MouseItemType::Bean;
  return bean;
}

COMPONENT(ShovelMgr, Component);
COMPONENT(GloveMgr, Component, FIELD(r), FIELD(plantGlove), FIELD(zombieGlove));
COMPONENT(HammerMgr, Component, FIELD(r), EVENT(AnimCrush));
COMPONENT(ItemBtn, Component);
