// The slots and pages around the seed cards, and the cards of other screens.

#include "input/chooser.h"

#include <fmt/format.h>

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/plant_data.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "input/card_ui.h"
#include "side/almanac_plant_ctrl.h"

/// A slot of the chooser. It shows empty until the player owns its kind.
class Card : public Component {
 public:
  // A single unlocked card anywhere below is enough to leave the slot as it is. Otherwise the
  // children are hidden, while the slot itself stays active.
  void FirstFrame() override {
    for (const auto card : node->GetAllInTree<CardUI>()) {
      if (Lawnf::CheckIfPlantUnlock(card->thePlantType)) return;
    }
    for (const auto child : node->Children()) child->SetActive(false);
  }
};
COMPONENT(Card, Component);

/// The slot that lends a gift box on the levels that are played with little else.
class PresentCard : public Component {
 public:
  void FirstFrame() override {
    // On such a board the slot keeps whatever state it already has, and the level is not asked.
    if (Board::Instance && Board::Instance->boardTag.isSuperRandom) return;
    using enum ChallengeLevel;
    // The type has to be checked along with the number, since a level of another type can carry
    // the same number as one of these.
    node->SetActive(GameAPP::theBoardType == LevelType::Challenge &&
                    OneOf(static_cast<ChallengeLevel>(GameAPP::theBoardLevel), FlagRandomPlant, FlagRandomAll,
                          SuperPresent, UltimatePresent, RandomTower, OppositeRandom));
  }
};
COMPONENT(PresentCard, Component);

// Not in the first-frame step: the slots and cards of every page must have theirs before any page is hidden.
void CardPage::Frame() {
  // The exchange returns the old value, so the page is opened here on the first frame only. Later
  // changes come through TurnTo.
  if (!std::exchange(opened_, true)) OpenPage();
}

void CardPage::TurnTo(int page) {
  // With four pages, 5 becomes 4 and 0 becomes 1. The lower bound is applied last, so a node
  // without children gives page 1, not 0.
  currentPage = std::max(1, std::min(page, node->ChildCount()));
  OpenPage();
}

void CardPage::OpenPage() {
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(i == currentPage - 1);
  if (label) label->SetText(fmt::format("{} / {}", currentPage, node->ChildCount()));
}

COMPONENT(CardPage, Component, FIELD(label));

/// A plant's picture on the start screen of a travel run.
class TravelStartCard : public Component {
 public:
  PlantType thePlantType = PlantType::Peashooter;

  void FirstFrame() override { Init(); }
  // The picture has to be the first child. This is registered as an event too, so it can be run
  // again after thePlantType has changed.
  void Init() { CardUI::ShowPlant(node->Child(0)->Get<Image>(), thePlantType); }
};
COMPONENT(TravelStartCard, Component, FIELD(thePlantType), EVENT(Init));

namespace {

constexpr float kListBottom = -4.4f, kListTop = 3.65f;
constexpr float kHighlight = 1.5f;
constexpr float kPivotReach = 0.8f;

}  // namespace

Ref<AlmanacCard> AlmanacCard::CreateAlmanacCard(Ref<Node> parent, PlantType thePlantType) {
  const auto card = Template::Load("UI/Almanac/AlmanacPlantCard").Copy({.parent = parent})->Get<AlmanacCard>();
  card->theSeedType = thePlantType;
  const auto& previews = GameAPP::prePlantPrefab;
  // A kind without a preview keeps the template's picture, and one without a balance row keeps the
  // template's price text.
  if (previews.InRange(thePlantType) && previews[thePlantType]) card->SetTheSprite(previews[thePlantType].Picture());
  if (const auto* row = PlantDataLoader::Find(thePlantType)) card->textMesh->SetText(std::to_string(row->价格));
  return card;
}

void AlmanacCard::SetTheSprite(Sprite sprite) { SetSprite(sprite, back->WorldBounds()); }

void AlmanacCard::SetSprite(Sprite sprite, const Box& box) {
  thePlantSprite->sprite = sprite;
  if (!sprite) return;
  const Box bounds = sprite.Bounds();
  const Vec2 size = bounds.Size();
  // Both sides are divided by below, so a flat or empty picture stops here with its old scale and
  // place.
  if (size.x <= 0 || size.y <= 0) return;
  // The pivot as a fraction of the picture: bounds that start at (-1, -2) and measure 4 by 4 give
  // (0.25, 0.5). Set against the middle and scaled by 0.8, that moves the picture by (-0.2, 0)
  // from the box's centre.
  const Vec2 pivot{-bounds.min.x / size.x, -bounds.min.y / size.y};
  // The smaller ratio lets the whole picture fit without distortion: 4 by 1 in a box of 2 by 2 is
  // scaled by 0.5.
  thePlantSprite->node->SetScale(std::min(box.Size().x / size.x, box.Size().y / size.y));
  thePlantSprite->node->SetPosition(box.Center() + (pivot - Vec2{0.5f, 0.5f}) * kPivotReach);
}

void AlmanacCard::FirstFrame() {
  if (!Lawnf::CheckIfPlantUnlock(theSeedType)) node->SetActive(false);
}

void AlmanacCard::Frame() {
  if (!textMesh) return;
  const float y = textMesh->node->Position().y;
  // The text is switched by its own height in the world, each frame, because that height changes
  // when the list is moved.
  textMesh->SetEnabled(y >= kListBottom && y <= kListTop);
}

void AlmanacCard::PointerEnter() {
  SetBrightness(kHighlight);
  CursorChange::SetClickCursor();
}

void AlmanacCard::PointerLeave() {
  SetBrightness(1);
  CursorChange::SetDefaultCursor();
}

void AlmanacCard::PointerPress() {
  GameAPP::PlaySound(Sound::Tap);
  if (const auto page = node->GetInParents<AlmanacPlantCtrl>()) page->GetSeedType(theSeedType, isBasicCard);
  // Takes back the highlight and the cursor at once, without waiting for the pointer to move away.
  if (isBasicCard) PointerLeave();
}

void AlmanacCard::SetBrightness(float brightness) {
  // The part that lights up has to be the last child and carry a SpriteRenderer, so a child added
  // after it would break this.
  node->Child(node->ChildCount() - 1)->Get<SpriteRenderer>()->material.brightness = brightness;
}

COMPONENT(AlmanacCard, Component, FIELD(theSeedType), FIELD(isBasicCard), FIELD(thePlantSprite), FIELD(back),
          FIELD(textMesh));
