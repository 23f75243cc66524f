/*
 * Drives a loose card from its appearance until it is used up, traded for sun or expired. Frame
 * tests the states in order of weight: knocked off, spent, riding the belt, then in flight or
 * lying. Flight and ageing share existTime, which Age advances while the card is not picked up,
 * and isLand stops the motion. Fall restarts that clock and leaves a card that can no longer be
 * picked up.
 */
#include <numbers>

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/create_particle.h"
#include "board/type_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "input/convey_belt.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"

namespace {

constexpr float kFlightTime = 0.6f, kFlashAge = 10, kLifetime = 15, kKnockedOffLifetime = 5;
constexpr float kRainSpeed = 1;
constexpr int kPuffUses = 3;
constexpr int kSunWorth = 25, kDayMushroomSuns = 3;

}  // namespace

void DroppedCard::Created() {
  onCardBank = false;
  minY = Random::Float(-4, 4);
  CD = fullCD = 10;
  theSeedCost = 0;
  image1 = node->Get<Image>();
  image2 = node->Child(kPicture)->Get<Image>();
  if (node->ChildCount() > kPrice) text = node->Child(kPrice)->Get<Text>();
  velocity = {Random::Float(-2, 2), Random::Float(2, 3)};
}

void DroppedCard::FirstFrame() { ChangeCardSprite(); }

void DroppedCard::Frame() {
  if (fallByBoss) {
    existTime += Clock::Delta();
    if (existTime > kKnockedOffLifetime) Die();
    return Tumble();
  }
  // Tested before the belt's early return, so a spent belt card goes too. A puff card goes after
  // its third use.
  if (usedTimes >= (TypeMgr::IsPuff(thePlantType) ? kPuffUses : 1)) return Die();
  if (movingWay == CardMove::OnBelt || !Board::Instance) return;

  ShowCost();
  if (!isLand && movingWay == CardMove::Thrown) PositionUpdate();
  if (!isLand && movingWay == CardMove::Falling) PositionUpdate2();
  if (!isPickUp) Age();
}

void DroppedCard::Tumble() {
  velocity.y -= gravity * Clock::Delta();
  node->Move(velocity * Clock::Delta());
}

void DroppedCard::PositionUpdate() {
  Tumble();
  const float floor = Board::Instance->boardMinY + 0.5f, wall = Board::Instance->boardMaxX - 2;
  if (node->Position().y < floor) {
    node->SetY(floor);
    isLand = true;
  }
  if (node->Position().x > wall) {
    node->SetX(wall);
    velocity.x = -1;
  }
  // A throw that has not met the floor stops in mid-air after 0.6 seconds.
  if (existTime > kFlightTime) isLand = true;
}

void DroppedCard::PositionUpdate2() {
  node->Move({0, -kRainSpeed * Clock::Delta()});
  if (node->Position().y < minY) isLand = true;
}

void DroppedCard::Age() {
  existTime += Clock::Delta();
  // The clock has already moved, since a throw needs it to end, but in the tutorial the card
  // neither blinks nor expires.
  if (Board::Instance->boardTag.isTutor) return;
  if (existTime > kLifetime) return Die();
  if (existTime > kFlashAge) flashing = true;
  if (!flashing) return;

  flashTime += Clock::Delta();
  // One blink a second: flashTime 0 gives 0.5 + 2 * 0.25 = 1 and flashTime 0.5 gives 0.5, so the
  // blinking starts from full light without a jump.
  const float light = 0.5f + (std::cos(2 * std::numbers::pi_v<float> * flashTime) + 1) * 0.25f;
  image1->color = image2->color = {light, light, light, 1};
}

void DroppedCard::PointerPress() {
  CursorChange::SetDefaultCursor();
  if (BanInEditor() || GameAPP::theGameStatus != GameStatus::Selecting) return;
  GameAPP::PlaySound(Sound::Tap);
  isSelected = !isSelected;
  if (Board::Instance && Board::Instance->isIZ) ToggleInZombieBank();
}

bool DroppedCard::PickUp() {
  // A knocked-off card must not pay out sun, and a traded one is already dying, so neither reaches
  // the base class.
  if (fallByBoss || TradeForSun()) return false;
  isLand = true;
  return CardUI::PickUp();
}

bool DroppedCard::TradeForSun() {
  const BoardTag& tag = Board::Instance->boardTag;
  const auto* row = PlantDataLoader::Find(thePlantType);
  if (!tag.isExchange || thePlantType > PlantType::Melonpult || !row) return false;

  // A mushroom priced 75 gives 75 / 25 + 3 = 6 suns by day and 3 at night.
  const int suns = row->价格 / kSunWorth + (!tag.isNight && SleepsByDay(thePlantType) ? kDayMushroomSuns : 0);
  for (int i = 0; i < suns; ++i) CreateItem::SetCoin(node->Position(), ItemType::NormalSun);
  GameAPP::PlaySound(Sound::Prize);
  CreateParticle::SetParticle(Particle::PrizeSplat, node->Position(), 0, false);
  if (InGameUIMgr::Instance && InGameUIMgr::Instance->UnlockCard(thePlantType)) {
    InGameText::Show("你为你的卡库新增了一种卡牌", 5);
  }
  Die();
  return true;
}

void DroppedCard::Fall() {
  // Restarted so that the 5 seconds count from the fall. The sideways speed is kept, so the card
  // drifts as it drops.
  existTime = 0;
  velocity.y = 0;
  fallByBoss = true;
  if (const Ref<ConveyBeltMgr> belt = ConveyBeltMgr::Instance) {
    belt->droppedCards.Vacate(this);
    // Out of the belt's window, which would cut it off as it falls.
    node->SetParent(belt->node);
  }
}

COMPONENT(DroppedCard, CardUI);
