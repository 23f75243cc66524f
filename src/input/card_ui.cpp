/*
 * Takes a seed card from its creation to its use. Created reads the balance numbers and the
 * picture, FirstFrame lets the level's rules remove the card or change its price, and Frame then
 * counts the cooldown and keeps the shown price up to date. During selection a press moves the
 * card into or out of the bank, through IZEMgr on an isIZ board and through InGameUIMgr elsewhere.
 */
#include "input/card_ui.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "modes/ize_mgr.h"
#include "side/custom_block_mgr.h"
#include "side/custom_plant_manager.h"

namespace {

constexpr float kPictureBox = 400, kPictureScale = 0.18f;
constexpr int kExtraPuffCost = 25, kDaySurcharge = 75;
constexpr float kFastImitaterCooldown = 50;

Sprite PictureOf(PlantType kind) {
  if (kind == PlantType::Pit) return Sprite::Find("Image/crater/crater");
  if (kind == PlantType::Refrash) return Sprite::Find("Image/arrow");
  const auto& previews = GameAPP::prePlantPrefab;
  return previews.InRange(kind) && previews[kind] ? previews[kind].Picture() : Sprite();
}

}  // namespace

void CardUI::Created() {
  thePlantType = static_cast<PlantType>(theSeedType);
  theZombieType = static_cast<ZombieType>(theSeedType);
  text = node->Child(kPrice)->Get<Text>();
  if (fromSystem) return;

  TakeBalance();
  ChangeCardSprite();
  if (const Ref<Node> back = isExtra || !node->Parent() ? nullptr : node->Parent()->Find("PacketBg")) {
    ShowPlant(back->Child(kPicture)->Get<Image>(), thePlantType);
    textBg = back->Child(kPrice)->Get<Text>();
    textBg->SetText(std::to_string(theSeedCost));
  }
  if (Board::Instance && Board::Instance->isIZ) fullCD = theSeedCost = 0;
}

void CardUI::TakeBalance() {
  if (TypeMgr::IsCustomPlant(thePlantType)) {
    CustomPlantManager::SetCustomCard(this);
  } else if (const auto* row = PlantDataLoader::Find(thePlantType)) {
    theSeedCost = row->价格;
    fullCD = row->冷却;
  }
  // A CD other than zero marks a card that starts ready, so it follows the new cooldown: 7.5
  // becomes 30 if the table says 30. A CD of zero stays, and the card has to charge first.
  if (CD != 0) CD = fullCD;
  if (!isExtra) return;
  const bool puff = OneOf(thePlantType, PlantType::SmallPuff, PlantType::SeaShroom);
  // This replaces the balance price, so an extra SmallPuff costs 25 whatever the table says, while
  // another kind at 100 goes to 200.
  theSeedCost = puff ? kExtraPuffCost : SaturatingMultiply(theSeedCost, 2);
}

void CardUI::FirstFrame() {
  slider = node->Child(kCooldown)->Get<Slider>();
  if (fromSystem || !Board::Instance) return;
  // The level's own prices are set in these two calls, so the day surcharge below is added on top
  // of them.
  if (!ApplyKindRules() || !LevelLim()) return Die();

  const BoardTag& tag = Board::Instance->boardTag;
  // The surcharge comes after the doubling in TakeBalance and so has to be doubled here: by day an
  // extra SmallPuff at 25 comes to 175, unless the level has fixed another price.
  if (!tag.isNight && !tag.isShooting && SleepsByDay(thePlantType)) theSeedCost += kDaySurcharge * (isExtra ? 2 : 1);
  if (tag.isExchange && isExtra) {
    if (thisUI) thisUI->cards.Remove(this);
    Die();
  }
}

bool CardUI::SleepsByDay(PlantType kind) {
  using enum PlantType;
  return OneOf(kind, SmallPuff, FumeShroom, HypnoShroom, ScaredyShroom, IceShroom, DoomShroom, SeaShroom, Magnetshroom);
}

void CardUI::Frame() {
  if (disabled) {
    isAvailable = false;
    return ShowShade(true);
  }
  if (const Ref<Board> board = Board::Instance) {
    if (GameAPP::InGame()) CDUpdate();
    // This follows CDUpdate so that its answer wins: the card counts as available whatever the sun
    // or the cooldown says.
    if (board->freeCD) {
      CD = fullCD;
      isAvailable = true;
    }
    if (thePlantType == PlantType::Imitater && GameAPP::InGame() && Lawnf::TravelAdvanced(AdvancedBuff::FastImitater)) {
      fullCD = kFastImitaterCooldown;
    }
  }
  ShowCost();
}

void CardUI::CDUpdate() {
  const Ref<Board> board = Board::Instance;
  if (CD < fullCD) {
    CD += Clock::Delta() * (Lawnf::TravelAdvanced(AdvancedBuff::FastCards) ? 2 : 1);
  } else {
    // Counting can overshoot, say from 7.45 to 7.55 with a fullCD of 7.5. The exact comparison
    // below then fails for one frame, until the value is cut back here.
    CD = fullCD;
  }
  if (board->boardTag.isIndestructible && !board->allowSummonZombie && board->enermyCount == 0) CD = fullCD;

  isAvailable = CD == fullCD && board->theSun >= theSeedCost && !isPickUp;
  ShowShade(!isAvailable);
  // The bar shows the share still to wait: a CD of 3 out of 7.5 gives 0.6. A fullCD of zero would
  // divide by zero, so it shows an empty bar.
  if (slider) slider->SetValue(fullCD > 0 ? 1 - CD / fullCD : 0);
}

void CardUI::PointerEnter() {
  if (!Mouse::Instance || !Mouse::Instance->theItemOnMouse) CursorChange::SetClickCursor();
}

void CardUI::PointerLeave() { CursorChange::SetDefaultCursor(); }

void CardUI::PointerPress() {
  CursorChange::SetDefaultCursor();
  // The editor's ban is tried first and so works in every game status. It destroys the card, so
  // nothing further may be done with it.
  if (BanInEditor() || GameAPP::theGameStatus != GameStatus::Selecting) return;
  if (preSelected) return GameAPP::PlaySound(Sound::Buzzer);

  const Ref<InGameUIMgr> hud = InGameUIMgr::Instance;
  const bool zombieSide = Board::Instance && Board::Instance->isIZ;
  // A card that the level dealt has no slot in the chooser to go back to.
  if (!zombieSide && !parent) return GameAPP::PlaySound(Sound::Buzzer);

  GameAPP::PlaySound(Sound::Tap);
  // The flag is turned before the banks are told, and ToggleInZombieBank reads the new value to
  // choose between adding and removing.
  isSelected = !isSelected;
  if (zombieSide) {
    ToggleInZombieBank();
  } else if (isSelected) {
    hud->AddCardToBank(this);
  } else {
    hud->RemoveCardFromBank(this);
  }
}

bool CardUI::BanInEditor() {
  if (!Board::Instance || !Board::Instance->boardTag.isEditor) return false;
  if (CustomData::Instance) CustomData::Instance->AddDiabledPlant(thePlantType);
  Die();
  return true;
}

void CardUI::ToggleInZombieBank() {
  if (!IZEMgr::Instance) return;
  if (isSelected) {
    // A full bank refuses the card, which then stays in the library unselected.
    isSelected = IZEMgr::Instance->AddCardToBank(this);
  } else {
    IZEMgr::Instance->RemoveCardFromBank(this);
  }
}

bool CardUI::PickUp() {
  ShowShade(true);
  // While this is set, CDUpdate finds the card unavailable and keeps the shade up, even when it is
  // charged and there is sun enough.
  isPickUp = true;
  return true;
}

void CardUI::PutDown() {
  ShowShade(false);
  isPickUp = false;
}

void CardUI::Die() { Destroy(node); }

void CardUI::SetLevel(int index) {
  thePlantLevel = index;
  if (sprites.InRange(index)) node->Get<Image>()->sprite = sprites[index];
}

void CardUI::ChangeCardSprite() { ShowPlant(node->Child(kPicture)->Get<Image>(), thePlantType); }

void CardUI::ShowPlant(Ref<Image> picture, PlantType kind) {
  picture->sprite = PictureOf(kind);
  const Vec2 size = picture->sprite ? picture->sprite.NativeSize() : Vec2{};
  const float longer = std::max(size.x, size.y);
  // The longer side becomes 400 and the other keeps its proportion: a picture of 200 by 100 is
  // sized 400 by 200, and the node's scale then shows it at 72 by 36. Without a picture both sides
  // are zero, which must not be divided by.
  picture->GetRect()->SetSize(longer > 0 ? size * (kPictureBox / longer) : Vec2{});
  picture->node->SetScale(kPictureScale);
}

void CardUI::ShowCost() {
  // The remembered price starts empty, so the first call always writes the text. Later calls do so
  // only after a change.
  if (!text || shownCost_ == theSeedCost) return;
  shownCost_ = theSeedCost;
  text->SetText(std::to_string(theSeedCost));
}

void CardUI::ShowShade(bool shown) { node->Child(kShade)->SetActive(shown); }

COMPONENT(CardUI, Component, FIELD(theSeedType), FIELD(theSeedCost), FIELD(thisUI), FIELD(parent), FIELD(CD),
          FIELD(fullCD), FIELD(fromSystem), FIELD(isExtra), FIELD(isZombie), FIELD(sprites));
