// The cards that a level chooses for the player.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "levels/init_board.h"
#include "side/garden_data.h"

namespace {

using enum PlantType;

template <class Level, class Card>
using CardsByLevel = std::pair<Level, List<Card>>;

// Cards placed in the bank before the player chooses. PreSelect runs once per entry in list order,
// so a kind listed five times is asked for five times.
const CardsByLevel<ChallengeLevel, PlantType> kChallengeChoices[] = {
    {ChallengeLevel::Travel16, {MixBomb, Peashooter, ThreePeater, IceShroom, Jalapeno}},
    {ChallengeLevel::UltimateRandom2,
     {Present, Present, Present, Present, Present, PresentZombie, PresentZombie, PresentZombie, PresentZombie,
      PresentZombie}},
};

const CardsByLevel<ExploreLevel, PlantType> kExploreChoices[] = {
    {ExploreLevel::BigGatling, {MixBomb, Peashooter, ThreePeater}},
    {ExploreLevel::BigPumpkin, {MixBomb, PlantType::Magnetshroom, CherryBomb, PlantType::Pumpkin}},
    {ExploreLevel::PotatoPuff, {SmallPuff, PotatoMine}},
    {ExploreLevel::ScaredyPotato, {ScaredyShroom, PotatoMine}},
    {ExploreLevel::GarlicFume, {Garlic, FumeShroom}},
    {ExploreLevel::CherryTorch, {CherryBomb, TorchWood}},
    {ExploreLevel::CaltropNut, {Caltrop, WallNut}},
    {ExploreLevel::BigSeashroom, {SeaShroom, Tanglekelp, MixBomb}},
};

const CardsByLevel<TravelAdvanture, PlantType> kTravelChoices[] = {
    {TravelAdvanture::DoomGatling, {GatlingPea, DoomShroom, DoomGatling}},
    {TravelAdvanture::SuperSunNut, {WallNut, SunNut, SuperSunNut}},
    {TravelAdvanture::SnowGatlingPuff, {GatlingPuff, IceShroom, SnowGatlingPuff}},
    {TravelAdvanture::HypnoEmperor, {HypnoShroom, HypnoShroom, HypnoEmperor}},
    {TravelAdvanture::SuperHypnoDoom, {HypnoDoom, DoomShroom, SuperHypnoDoom}},
    {TravelAdvanture::SuperThreePeater, {DarkThreePeater, Jalapeno, Jalapeno, SuperThreePeater}},
    {TravelAdvanture::ObsidianSpike, {IceSpikeRock, FireSpikeRock, ObsidianSpike}},
    {TravelAdvanture::CattailLour, {CattailPlant, Squalour, CattailLour}},
    {TravelAdvanture::IFVPumpkin, {MagnetPumpkin, PlantType::Magnetshroom, IFVPumpkin}},
    {TravelAdvanture::EmeraldUmbrella, {CabbageUmbrella, SuperUmbrella, EmeraldUmbrella}},
    {TravelAdvanture::GoldThreeTorch, {ThreeTorch, GoldMagnet, GoldThreeTorch}},
    {TravelAdvanture::SolarPot, {SilverPot, SunFlower}},
    {TravelAdvanture::LaserUmbrella, {LanternCactus, LanternUmbrella, LaserUmbrella}},
};

/// What is not given is the balance table's.
struct FixedCard {
  PlantType kind;
  // When empty, the card keeps the cost that it was created with.
  std::optional<int> price;
  // How many separate cards of this kind go into the bank.
  int count = 1;
  std::optional<float> fullCD;
  // Makes AddCard set the new card's CD to 0 instead of leaving it as created.
  bool uncharged = false;
};

// Entries without field names are read in the order kind, price, count, so reordering FixedCard's
// fields would change their meaning. ImitaterRandom2 yields 4 + 4 + 4 + 13 = 25 cards.
const CardsByLevel<ChallengeLevel, FixedCard> kFixedCards[] = {
    {ChallengeLevel::ImitaterRandom,
     {{.kind = Present, .fullCD = 7.5f}, {.kind = Imitater, .count = 13, .fullCD = 180}}},
    {ChallengeLevel::ImitaterRandom2,
     {{Present, 200, 4},
      {.kind = PresentZombie, .count = 4},
      {.kind = Wheat, .count = 4},
      {.kind = Imitater, .count = 13, .fullCD = 300}}},
    {ChallengeLevel::Single, {{Peashooter, 250}}},
    {ChallengeLevel::MatchThree,
     {{Cherryshooter, 600},
      {NutChomper, 300},
      {IceFumeShroom, 600},
      {CornMelon, 500},
      {LanternMagnet, 200},
      {SuperStar, 1000},
      {Refrash, 200},
      {Pit, 200}}},
    {ChallengeLevel::NewGarden,
     {{MagnetBlover, 100}, {LanternBlover, 100}, {IceDoom, 100}, {SunBomb, 100}, {ObsidianJalapeno, 100}}},
    {ChallengeLevel::UltimateRandom, {{Present, 200, 6}, {.kind = PresentZombie, .count = 7}, {Imitater}}},
    {ChallengeLevel::HappyRandom,
     {{Present, 500, 3},
      {.kind = PresentZombie, .count = 6, .uncharged = true},
      {.kind = Imitater, .uncharged = true}}},
    {ChallengeLevel::BilliardBall2,
     {{CherryJalapeno, 200},
      {IceDoom, 500},
      {BigWallNut, 300},
      {StarFruit, 200},
      {SuperStar, 400},
      {UltimateStar, 1000}}},
    {ChallengeLevel::BilliardBall3,
     {{CherryJalapeno, 200},
      {IceDoom, 500},
      {BigWallNut, 300},
      {StarFruit, 200},
      {SuperStar, 400},
      {UltimateStar, 800},
      {ObsidianWallNut, 1000}}},
};

// The type of the table's key selects which IsLevel check is made, and the first matching row
// wins. A level without a row gets an empty list, so the callers' loops simply add nothing.
template <class Level, class Card, size_t N>
List<Card> OfThisLevel(const CardsByLevel<Level, Card> (&table)[N]) {
  for (const auto& [level, cards] : table) {
    if (GameAPP::IsLevel(level)) return cards;
  }
  return {};
}

void Shade(Ref<CardUI> card, bool shown) {
  // The shade is found by its position among the card's children, so a change in their order must
  // be matched here.
  constexpr int kShade = 3;
  card->node->Child(kShade)->SetActive(shown);
}

}  // namespace

void InitBoard::DrawRandomPlants(int level) {
  constexpr int kCount = 7, kFirstPoolLevel = 19, kFirstRoofLevel = 37;
  // Levels below 19 are dry ground, 19 to 36 have water, and from 37 on it is the roof. Water
  // plants are thus left out at level 10 and at level 40, and caltrops at level 40 alone.
  const bool onRoof = level >= kFirstRoofLevel, hasWater = level >= kFirstPoolLevel && !onRoof;
  List<PlantType> kinds;
  // Candidates are the kinds numbered from 0 up to this count, so the basic cards have to hold the
  // lowest numbers without gaps.
  for (int number = 0; number < GameAPP::基础卡数量; ++number) {
    const auto kind = static_cast<PlantType>(number);
    if ((hasWater || !TypeMgr::IsWaterPlant(kind)) && !(onRoof && TypeMgr::IsCaltrop(kind))) kinds.push_back(kind);
  }
  Random::Shuffle(kinds);
  // Cutting a shuffled list gives seven different kinds. At least seven must pass the filter
  // above, or there is nothing to cut and the list is padded instead.
  kinds.resize(kCount);
  GameAPP::randomPlantInZhouMu = kinds;
}

void InitBoard::PreSelectCard() {
  List<PlantType> kinds;
  switch (GameAPP::theBoardType) {
    case LevelType::Advanture:
      // Forced cards begin with the second playthrough, and the switch in GameAPP turns them off
      // altogether.
      if (GameAPP::advantureZhouMu < 2 || GameAPP::disablePreSelectInAdv) break;
      // An existing draw is used again, so entering the level anew brings the same cards until
      // something replaces or empties the draw.
      if (GameAPP::randomPlantInZhouMu.empty()) DrawRandomPlants(GameAPP::theBoardLevel);
      kinds = GameAPP::randomPlantInZhouMu;
      break;
    case LevelType::Challenge: kinds = OfThisLevel(kChallengeChoices); break;
    case LevelType::Explore: kinds = OfThisLevel(kExploreChoices); break;
    case LevelType::TravelAdvanture: kinds = OfThisLevel(kTravelChoices); break;
    default: break;
  }
  for (const PlantType kind : kinds) PreSelect(kind);
}

// Prefers the chooser's own card, marking it selected as it moves to the bank, and falls back on a
// new one for kinds that the chooser does not offer. Either way the card ends up marked
// preSelected, and the caller gets it back.
Ref<CardUI> InitBoard::PreSelect(PlantType theSeedType) {
  const auto hud = InGameUIMgr::Instance;
  // On any page and in any slot, shown or not: a card first takes its price for this level when it is first shown,
  // which the bank then does.
  Ref<CardUI> card = hud->grid->GetAllInTree<CardUI>().FirstWhere([&](Ref<CardUI> offered) {
    // A card already due for destruction would vanish from the bank again, so it does not count as
    // offered.
    return !offered->IsDoomed() && !offered->isExtra && offered->thePlantType == theSeedType;
  });
  if (card) {
    card->isSelected = true;
    hud->AddCardToBank(card, true);
  } else {
    card = CreateCard(theSeedType, false);  // unshaded, like those taken from the chooser
  }
  card->preSelected = true;
  return card;
}

Ref<CardUI> InitBoard::CreateCard(PlantType theSeedType, bool shadow) {
  constexpr Vec2 kAboveTheView{5, 15};
  const auto card = Lawnf::CreateCard(theSeedType, kAboveTheView);
  InGameUIMgr::Instance->AddCardToBank(card);
  Shade(card, shadow);
  return card;
}

// PrepareLawn calls this when the level has a bank but no choice. Garden levels take their cards
// from the saved garden instead of the table.
void InitBoard::AddCard() {
  if (board->boardTag.isGarden) return AddGardenCards();
  for (const FixedCard& fixed : OfThisLevel(kFixedCards)) {
    for (int i = 0; i < fixed.count; ++i) {
      const auto card = CreateCard(fixed.kind, true);
      // Set after CreateCard, whose values serve as the default: Single's Peashooter costs 250,
      // while a Wheat card without a price keeps its own.
      card->theSeedCost = fixed.price.value_or(card->theSeedCost);
      card->fullCD = fixed.fullCD.value_or(card->fullCD);
      if (fixed.uncharged) card->CD = 0;
    }
  }
}

void InitBoard::AddGardenCards() {
  constexpr int kFightingRow = 3;
  // The plants that others stand on come first: lily pads on water, pots on a roof.
  if (OneOf(board->sceneType, SceneType::Pool, SceneType::NightPool)) CreateCard(LilyPad, true);
  if (board->sceneType == SceneType::Roof) CreateCard(Pot, true);
  if (const auto page = GardenData::GetGardenData(0)) {
    // A record of no kind that the game knows, from a damaged or a newer file, brings no card.
    for (const auto& record : page->plantData) {
      const PlantType kind = record.thePlantType;
      // One row of the garden's first page supplies the cards, one for each plant recorded there;
      // plants in other rows stay out of the battle.
      if (record.thePlantRow == kFightingRow && kind != Nothing && IsNamed(kind)) CreateCard(kind, true);
    }
  }
  // Cards from CreateCard are shaded already; this also covers any that reached the bank unshaded,
  // as those from PreSelect do.
  ShadeBank();
}

void InitBoard::ShadeBank() {
  for (const auto card : InGameUIMgr::Instance->cardOnBank) {
    // The bank's list can hold empty places, which are passed over.
    if (card) Shade(card, true);
  }
}
