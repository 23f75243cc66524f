// What a click does, and planting by card.

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/physics/physics.h"
#include "input/bucket.h"
#include "input/card_ui.h"
#include "input/grid_item.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "modes/ize_card.h"
#include "modes/scary_pot_manager.h"
#include "plants/attack/doom_fume.h"
#include "plants/attack/hamburger.h"
#include "plants/attack/shooter.h"
#include "plants/attack/sniper_pea.h"
#include "plants/core/create_plant.h"
#include "plants/defence/cob_cannon.h"
#include "plants/defence/super_nuts.h"
#include "side/garden_plant.h"
#include "zombies/special/bungi_zombie.h"

namespace {

/// Gives `act` the first `T` among the hits, and says whether there was one.
template <class T>
bool OnFirst(const Hits& hits, auto act) {
  // Doomed hits are skipped, so a component on its way out cannot swallow the click meant for a
  // live one under the same point.
  const auto found = hits.Carrying<T>().FirstWhere([](Ref<T> one) { return !one->IsDoomed(); });
  if (found) act(found);
  return static_cast<bool>(found);
}

// A false answer lets LeftClickWithNothing go on to the buttons and plants under the pointer. The
// age test therefore protects the vases and does not use up the click.
bool BreakVase(const Hits& hits) {
  // The click that opened the level must not break one.
  if (Board::Instance->time <= 2 * Clock::Delta()) return false;
  const auto vase = hits.Carrying<GridItem>().FirstWhere([](Ref<GridItem> item) { return item->IsVase(); });
  if (vase) vase->Hitted();
  return static_cast<bool>(vase);
}

}  // namespace

// A held item that is already doomed counts as an empty hand. Its leftover references are cleared
// first, without destroying anything, so that the click starts from a clean state.
void Mouse::LeftEvent() {
  if (theItemOnMouse && !theItemOnMouse->IsDoomed()) return LeftClickWithSomeThing();
  ClearItemOnMouse(false);
  LeftClickWithNothing();
}

// Whatever is held goes back first. The vase is placed by a second click, and then only if the
// level is a vase duel and the board currently allows it.
void Mouse::RightEvent() {
  if (theItemOnMouse) return PutDownItem();
  if (!board->boardTag.pvpScaryPot || !board->rightPutPot) return;
  GridItem::SetGridItem(theMouseColumn, theMouseRow, GridItemType::ScaryPot)->theZombieType =
      ScaryPotManager::GetRandomZombieType();
}

// The chain stops at the first group that finds something, so its order is the priority among
// things that overlap. OnFirst reports a find whatever the action then does: a card that is too
// dear buzzes and still uses the click.
void Mouse::LeftClickWithNothing() {
  const Hits hits = Physics::OverlapPoint(Point());
  if (OnFirst<BankTool>(hits, [](auto tool) { tool->TryTake(); }) ||
      OnFirst<Bucket>(hits, [](auto item) { item->Pick(); }) ||
      OnFirst<GardenPrize>(hits, [](auto prize) { prize->Active(); }) ||
      OnFirst<IZECard>(hits, [&](auto card) { ClickOnIZECard(card); }) ||
      OnFirst<CardUI>(hits, [&](auto card) { ClickOnCard(card); }) || BreakVase(hits)) {
    return;
  }
  // These hits are taken in the order the physics query gave them. A button that cannot be paid
  // for is passed over, and a plant that returns false leaves the click to the next hit.
  for (const auto hit : hits) {
    if (const auto button = hit->Get<ItemBtn>(); button && ItemBtn::IsAffordable()) {
      theItemOnMouse = button->Clicked();
      return;
    }
    if (const auto plant = hit->Get<Plant>(); plant && ClickOnPlant(plant)) return;
  }
}

// Returns true when the plant has used the click. The nut and the fume are tested by class and by
// exact kind, so another kind that shares the class goes on to the later branches. A cannon that
// is not ready does the same.
bool Mouse::ClickOnPlant(Ref<Plant> plant) {
  const BoardTag& mode = board->boardTag;
  const auto cannon = plant.As<CobCannon>();
  if (const auto nut = plant.As<SuperSunNut>(); nut && plant->thePlantType == PlantType::SuperSunNut) {
    nut->SummonAndRecover();
  } else if (const auto fume = plant.As<DoomFume>(); fume && plant->thePlantType == PlantType::DoomFume) {
    fume->Shoot();
  } else if (cannon && cannon->avaliable) {
    AimCannon(cannon);
  } else if (GameAPP::shootingWithoutGlove && (mode.isShooting || mode.isSingle)) {
    TryToPickPlant();
  } else {
    // Taking control of an attacker does not use up the click. The caller keeps looking, so with
    // two attackers under the pointer the later one ends up controlled.
    if (mode.isHappyRandom && plant->Is<Attacker>()) {
      board->controledPlant = plant;
      plant->flashCountDown = 2;
    }
    return false;
  }
  return true;
}

// The held item decides the action: a preview first, then the tool component on the node. The
// cannon's mark is known by the name that AimCannon gives it, so the two strings must stay equal.
void Mouse::LeftClickWithSomeThing() {
  if (HoldsPreview()) return DropPreview();
  if (theItemOnMouse->Get<ShovelMgr>()) return TryToRemovePlant();
  if (theItemOnMouse->Get<GloveMgr>()) return TryToPickPlant();
  if (theItemOnMouse->Get<HammerMgr>()) return TryHammerZombie();
  if (theItemOnMouse->name == Name("cannon")) return FireCannon();
  if (const auto item = theItemOnMouse->Get<Bucket>()) {
    // Left of the lawn the click is ignored and the item stays in hand, which lets the player try
    // again.
    if (mouseX <= -6) return;
    item->Use();
    ClearItemOnMouse(false);
  } else if (mouseItemType == MouseItemType::Bean) {
    ReinforcePlant();
  }
}

// A click on a card of the bank cancels. Dropped cards are left out of that test because they can
// lie over cells, where the player may want to plant. Feeding a lifted plant to the one under the
// pointer is tried before any planting.
void Mouse::DropPreview() {
  for (const auto hit : Physics::OverlapPoint(Point())) {
    if (const auto card = hit->Get<CardUI>(); card && !card->Is<DroppedCard>()) return PutDownItem();
    if (const auto plant = hit->Get<Plant>(); plant && thePlantOnGlove && FeedGlovePlant(plant)) return;
  }
  if (thePlantOnGlove || theGardenPlantOnGlove) return TryToSetPlantByGlove();
  if (mouseItemType == MouseItemType::Plant_preview) return TryToSetPlantByCard();
  TryToSetZombieByCard();
}

// Returns false, with the lifted plant still held, when the eater does not take it. A GatlingPea
// given to a SniperPea yields a SniperPea card above the eater, while a hamburger decides through
// AddStage.
bool Mouse::FeedGlovePlant(Ref<Plant> eater) {
  const PlantType kind = thePlantOnGlove->thePlantType;
  if (eater->Is<SniperPea>() && kind == PlantType::GatlingPea) {
    Lawnf::SetDroppedCard(eater->Ground() + Vec2{0, 0.5f}, PlantType::SniperPea);
    GameAPP::PlaySound(Sound::Prize);
  } else if (const auto burger = eater.As<Hamburger>(); !burger || !burger->AddStage(kind)) {
    return false;
  }
  // The lifted plant must die before the pointer is cleared, because clearing lets go of
  // thePlantOnGlove.
  thePlantOnGlove->Die();
  ClearItemOnMouse(true);
  return true;
}

// The cost is checked here but paid in SpendCard, so putting the card back needs no refund. Sun
// equal to the cost is enough.
void Mouse::ClickOnCard(Ref<CardUI> card) {
  if (board->theSun < card->theSeedCost) return GameAPP::PlaySound(Sound::Buzzer);
  // The level's own rule comes before the availability test, so it can also answer for a card that
  // is not available, though not for one the sun does not cover.
  if (ClickCard(card)) return;
  if (!card->isAvailable) return GameAPP::PlaySound(Sound::Buzzer);
  if (!card->PickUp()) return;
  mouseItemType = MouseItemType::Plant_preview;
  theCardOnMouse = card;
  thePlantTypeOnMouse = card->thePlantType;
  CreatePlantOnMouse(card->thePlantType);
  GameAPP::PlaySound(Sound::SeedLift);
}

// Unlike a plant card, this one is checked for sun alone. The sun is spent when the zombie has
// been placed.
void Mouse::ClickOnIZECard(Ref<IZECard> card) {
  if (board->theSun < card->theSeedCost) return GameAPP::PlaySound(Sound::Buzzer);
  card->PickUp();
  mouseItemType = MouseItemType::Zombie_preview;
  theIZECardOnMouse = card;
  theZombieTypeOnMouse = card->theZombieType;
  CreateZombieOnMouse(card->theZombieType);
  GameAPP::PlaySound(Sound::SeedLift);
}

// The edge itself counts as above the lawn. On true the held item has been let go, so callers must
// return at once.
bool Mouse::CancelledAboveLawn() {
  if (mouseY >= kBankEdge) PutDownItem();
  return mouseY >= kBankEdge;
}

void Mouse::TryToSetPlantByCard() {
  const auto card = theCardOnMouse;
  // The card can be gone while its ghost still follows the pointer. The ghost is then destroyed
  // and no sun is spent.
  if (!card) return ClearItemOnMouse(true);
  if (CancelledAboveLawn()) return;
  if (board->boardTag.isMirror && theMouseRow >= kFirstMirroredRow) return InGameText::Show("只能在上半地图放植物", 5);

  const PlantType kind = thePlantTypeOnMouse;
  Ref<Plant> plant = ActOnPlantInCell(kind);
  if (!plant) plant = CreatePlant::SetPlant(theMouseColumn, theMouseRow, kind);
  // When the cell takes neither action nor plant, the card stays in hand, unpaid, for another try.
  if (!plant) return;
  // One payment covers the copies as well. A card that does not belong to the bank plants just the
  // one.
  if (card->onCardBank) PlantCopies(kind);
  SpendCard(card, plant);
  ClearItemOnMouse(true);
}

// An empty result means that the cell holds nothing for this card to act on, and the caller plants
// it as usual.
Ref<Plant> Mouse::ActOnPlantInCell(PlantType kind) {
  if (kind == PlantType::WallNut) return TrySubmarinePlant();
  if (kind == PlantType::Pumpkin) return TryRepairPlant();
  if (OneOf(kind, PlantType::Cactus, PlantType::Melonpult, PlantType::WinterMelon)) return TryHamburgerPlant(kind);
  return {};
}

// A WallNut used on a SuperMachineNut sets off its summoning and heals it. Returning the nut makes
// the caller charge for the card as if it had been planted.
Ref<Plant> Mouse::TrySubmarinePlant() {
  const auto nut =
      Lawnf::GetCertainPlant(theMouseColumn, theMouseRow, PlantType::SuperMachineNut).As<SuperMachineNut>();
  if (!nut) return {};
  nut->Summon();
  nut->Recover(nut->thePlantMaxHealth);
  return nut;
}

// The search itself does the feeding: AddStage runs inside the test, and the first hamburger that
// accepts ends it. One card therefore adds one stage at most.
Ref<Plant> Mouse::TryHamburgerPlant(PlantType thePlantType) {
  return Lawnf::Get1x1Plants(theMouseColumn, theMouseRow).FirstWhere([&](Ref<Plant> plant) {
    const auto burger = plant.As<Hamburger>();
    return burger && burger->AddStage(thePlantType);
  });
}

// With a maximum of 4000 the limit is 8000 / 3 = 2666: a pumpkin at 2665 is healed, one at 2666 is
// left alone and the card is planted normally. The product is formed in 64 bits because doubling a
// large maximum could overflow an int.
Ref<Plant> Mouse::TryRepairPlant() {
  const auto worn = Lawnf::Get1x1Plants(theMouseColumn, theMouseRow).FirstWhere([](Ref<Plant> plant) {
    // The threshold is two thirds of the maximum, rounded down.
    return TypeMgr::IsPumpkin(plant->thePlantType) &&
           plant->thePlantHealth < static_cast<int>(int64_t{2} * plant->thePlantMaxHealth / 3);
  });
  if (worn) worn->Recover(worn->thePlantMaxHealth);
  return worn;
}

void Mouse::PlantCopies(PlantType kind) {
  if (board->boardTag.isColumn || Lawnf::TravelAdvanced(AdvancedBuff::PlantColumn)) {
    for (int row = 0; row < board->rowNum; ++row) {
      if (row != theMouseRow) CreatePlant::SetPlant(theMouseColumn, row, kind);
    }
  }
  // Rows are mirrored about the middle: of six rows, 0 pairs with 5 and 2 with 3. The result is
  // ignored, so a copy that does not fit is simply left out.
  if (board->boardTag.isMirror) CreatePlant::SetPlant(theMouseColumn, board->rowNum - 1 - theMouseRow, kind);
}

void Mouse::SpendCard(Ref<CardUI> card, Ref<Plant> plant) {
  board->UseSun(card->theSeedCost);
  // The cooldown counts up towards fullCD, so this kind has 7.5 left to wait: with a fullCD of 30
  // it starts at 22.5. The plant's kind is tested, not the card's, so a fusion result counts too.
  card->CD = plant->thePlantType == PlantType::SuperCherryShooter ? card->fullCD - 7.5f : 0;
  // A level of -1 marks a card that passes no level on to its plant.
  if (card->thePlantLevel == -1) {
    ++card->usedTimes;
    return card->PutDown();
  }
  plant->Upgrade(card->thePlantLevel, true);
  if (!board->boardTag.isHappyRandom) return card->PutDown();
  // The slot is emptied before the card's node goes and the next card is drawn, so the bank does
  // not keep a reference to a destroyed card.
  InGameUIMgr::Instance->cardOnBank[card->theNumberInCardSort] = nullptr;
  Destroy(card->node);
  board->GetHappyRandomCard();
}

void Mouse::TryToSetZombieByCard() {
  // What the glove lifted may have died in the meantime.
  if (!theZombieOnGlove && !theIZECardOnMouse) return ClearItemOnMouse(true);
  if (CancelledAboveLawn()) return;
  if (theZombieOnGlove) return DropZombie();

  const bool dropsIn = theZombieTypeOnMouse == ZombieType::BungiZombie;
  // A click in column 2 places an ordinary zombie in column 5, at x = 5 * 1.35 - 4.8 = 1.95. A
  // bungee keeps the clicked column.
  const int column = dropsIn ? theMouseColumn : std::max(theMouseColumn, kFirstZombieColumn);
  const auto zombie = CreateZombie::SetZombie(theMouseRow, theZombieTypeOnMouse, GetBoxXFromColumn(column));
  if (!zombie) return;
  if (board->IsWaterRow(theMouseRow)) {
    GameAPP::PlaySound(Sound::ZombieSplash);
  } else {
    GameAPP::PlayOneOf(Sound::Plant, Sound::Plant2);
  }
  if (const auto bungee = zombie.As<BungiZombie>()) bungee->targetColumn = theMouseColumn;
  // The card is known to exist here: a lifted zombie has already returned through DropZombie, and
  // the first test turned away an empty hand.
  board->UseSun(theIZECardOnMouse->theSeedCost);
  theIZECardOnMouse->PutDown();
  ClearItemOnMouse(true);
}

void Mouse::DiscardItem() {
  // The cards are put down before the pointer is cleared, since clearing drops the references to
  // them.
  if (theCardOnMouse) theCardOnMouse->PutDown();
  if (theIZECardOnMouse) theIZECardOnMouse->PutDown();
  ClearItemOnMouse(true);
}

void Mouse::PutDownItem() {
  if (!theItemOnMouse) return;
  if (theCardOnMouse) theCardOnMouse->PutDown();
  if (theIZECardOnMouse) theIZECardOnMouse->PutDown();
  // Bank tools and buckets outlive being held and are put back through their own PutDown. Anything
  // else, such as a ghost or the cannon's mark, exists just for the pointer and is destroyed. That
  // is why the clearing below must not destroy again.
  if (const auto tool = theItemOnMouse->Get<BankTool>()) {
    tool->PutDown();
  } else if (const auto item = theItemOnMouse->Get<Bucket>()) {
    item->PutDown();
  } else {
    Destroy(theItemOnMouse);
  }
  ClearItemOnMouse(false);
  GameAPP::PlaySound(Sound::Tap);
}
