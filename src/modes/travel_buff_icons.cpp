// The icons of travel buffs, and the pause menu's panel of them.

#include "modes/travel_buff_icons.h"

#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "modes/travel_mgr.h"
#include "modes/travel_start.h"
#include "side/custom_block_mgr.h"

namespace {

using enum PlantType;

constexpr float kBright = 1.5f;
constexpr Color kPicked{0, 1, 0};
constexpr int kPicture = 0, kPrice = 1, kSeal = 2;

// The order follows the TravelUnlock numbers, so an unlock's number indexes its picture directly.
// An ultimate buff uses half its number: 8 and 9 both give entry 4, UltimateStar.
constexpr Table<PlantType, kTravelUnlockCount> kUnlockPictures{
    {UltimateChomper, UltimateGatling, UltimateFume, UltimateTorch, UltimateStar, UltimateGloom, UltimateMelon,
     UltimateCannon, UltimateTallNut, UltimateHypno, UltimateBigGatling, SolarCabbage, UltimatePumpkin}};

// Neighbouring numbers share a picture where two buffs concern one plant. Numbers that belong to
// no single plant, such as 8 (RicherSun), give Nothing, which PictureOf turns into the trophy.
PlantType AdvancedPicture(int number) {
  switch (number) {
    case 0:
    case 1: return HypnoEmperor;
    case 2:
    case 3: return DoomGatling;
    case 4:
    case 5: return SuperSunNut;
    case 6:
    case 7: return ObsidianSpike;
    case 15:
    case 31: return SuperThreePeater;
    case 17:
    case 18: return SnowGatlingPuff;
    case 19: return SuperStar;
    case 20: return Plantern;
    case 21:
    case 22: return SolarPot;
    case 23:
    case 24: return EmeraldUmbrella;
    case 34:
    case 35: return CattailLour;
    case 36: return CherryBomb;
    case 37: return DoomShroom;
    case 38:
    case 39: return SuperHypnoDoom;
    case 41:
    case 42: return GoldThreeTorch;
    case 46:
    case 47: return LaserUmbrella;
    default: return Nothing;
  }
}

PlantType PictureKind(BuffType type, int number) {
  switch (type) {
    case BuffType::UnlockPlant: return kUnlockPictures.InRange(number) ? kUnlockPictures[number] : Nothing;
    case BuffType::AdvancedBuff: return AdvancedPicture(number);
    case BuffType::UltimateBuff:
      // The sign is tested before the division because -1 / 2 is 0 in C++, so a negative number
      // would otherwise pass as the first plant.
      return number >= 0 && number / 2 < kTravelUnlockCount ? kUnlockPictures[number / 2] : Nothing;
    default: return Nothing;
  }
}

/// The seal in an icon's corner tells its kind at a glance.
std::string_view SealOf(BuffType type) {
  switch (type) {
    case BuffType::UnlockPlant: return "解";
    case BuffType::AdvancedBuff: return "进";
    case BuffType::UltimateBuff: return "极";
    case BuffType::Debuff: return "劫";
    default: return "弱";
  }
}

// Nothing, a kind outside the table and a kind without a preview all end at the trophy, so callers
// need not check the kind first.
Sprite PictureOf(PlantType kind) {
  const auto& previews = GameAPP::prePlantPrefab;
  if (kind != Nothing && previews.InRange(kind) && previews[kind]) return previews[kind].Picture();
  return GameAPP::spritePrefab[SpriteId::Trophy];
}

/// Where a buff of that kind is switched on, when the number is one.
bool* FlagOf(TravelMgr& run, BuffType type, int number) {
  // The pointer leads into the run's own table, so a write through it changes the run. Unlocks and
  // weak ultimates have no flag here and give null, which callers take as "cannot be switched".
  switch (type) {
    case BuffType::AdvancedBuff: return run.advancedUpgrades.InRange(number) ? &run.advancedUpgrades[number] : nullptr;
    case BuffType::UltimateBuff: return run.ultimateUpgrades.InRange(number) ? &run.ultimateUpgrades[number] : nullptr;
    case BuffType::Debuff: return run.debuff.InRange(number) ? &run.debuff[number] : nullptr;
    default: return nullptr;
  }
}

List<int>* EditorListOf(CustomData& editor, BuffType type) {
  switch (type) {
    case BuffType::AdvancedBuff: return &editor.advBuffs;
    case BuffType::UltimateBuff: return &editor.ultiBuffs;
    case BuffType::Debuff: return &editor.debuffs;
    default: return nullptr;
  }
}

bool SandboxOpen() { return Board::Instance && Board::Instance->isEveStarted; }

// Switching a buff on goes through the run's own methods instead of setting the flag here, the
// same calls that a choice in the menu after a round makes.
void Grant(TravelMgr& run, BuffType type, int number) {
  switch (type) {
    case BuffType::AdvancedBuff: return run.UpgradeAdvancedPlantData(AdvancedBuff{number});
    case BuffType::UltimateBuff: return run.UpgradeUltimatePlantData(UltimateBuff{number});
    case BuffType::Debuff: return run.DebuffData(Debuff{number});
    default: return;
  }
}

}  // namespace

void TravelBuff::Created() {
  if (!image) image = node->Get<Image>();
}

// AddIcon fills in the type, number and plant after it has copied the icon, and the picture and
// colour depend on them. That is why this work waits for the first frame while Created only finds
// the image.
void TravelBuff::FirstFrame() {
  ChangeSprite();
  node->GetOrAdd<Rect>()->SetSize(PointerBox(max));
  UpdateColor();
}

void TravelBuff::ChangeSprite() {
  PlantType kind = PictureKind(theBuffType, theBuffNumber);
  // An explicit plant wins over the one derived from the number. Weak ultimates rely on this:
  // their mark has no picture in PictureKind, and their number is just 0.
  if (thePlantType != Nothing) kind = thePlantType;
  const Ref<Image> picture = node->Child(kPicture)->Get<Image>();
  picture->sprite = PictureOf(kind);
  const Vec2 size = picture->sprite ? picture->sprite.NativeSize() : Vec2{};
  const float longer = std::max(size.x, size.y);
  // The longer side becomes max and the other keeps the proportion: with max 150, a 300 by 200
  // sprite is shown at 150 by 100. A missing or empty sprite gets size zero, which avoids a
  // division by zero.
  picture->GetRect()->SetSize(longer > 0 ? size * (max / longer) : Vec2{});
  if (node->ChildCount() > kSeal) {
    if (const auto seal = node->Child(kSeal)->GetInTree<Text>()) seal->SetText(SealOf(theBuffType));
  }
}

// The editor takes precedence over the sandbox, as in PointerClick. On other screens, and for
// kinds that have no list or flag, the colour is left as it was.
void TravelBuff::UpdateColor() {
  if (!image) return;
  if (const Ref<CustomData> editor = CustomData::Instance) {
    if (const List<int>* chosen = EditorListOf(*editor, theBuffType)) SetPicked(chosen->Contains(theBuffNumber));
  } else if (SandboxOpen() && TravelMgr::Instance) {
    const bool* flag = FlagOf(*TravelMgr::Instance, theBuffType, theBuffNumber);
    if (flag) SetPicked(*flag);
  }
}

void TravelBuff::SetPicked(bool picked) {
  if (image) image->color = picked ? kPicked : Colors::White;
}

void TravelBuff::ShowCost() {
  if (node->ChildCount() <= kPrice) return;
  if (const auto label = node->Child(kPrice)->Get<Text>()) label->SetText(fmt::format("￥{}", cost));
}

void TravelBuff::PointerEnter() {
  // The highlight uses the material's brightness and not the colour, so hovering never wipes out
  // the green that SetPicked gives.
  if (image) image->material.brightness = kBright;
  CursorChange::SetClickCursor();
}

void TravelBuff::PointerLeave() {
  if (image) image->material.brightness = 1;
  CursorChange::SetDefaultCursor();
}

// The text panel is served first, whichever screen is open. Then one screen takes the click, in
// the order editor, sandbox, start of a run, shop; an earlier one that is present keeps it from
// the rest.
void TravelBuff::PointerClick() {
  GameAPP::PlaySoundNotPause(Sound::Tap);
  if (const auto panel = TravelBuffMgr::Instance) panel->ShowText(theBuffType, theBuffNumber);

  if (const Ref<CustomData> editor = CustomData::Instance) {
    List<int>* chosen = EditorListOf(*editor, theBuffType);
    if (!chosen) return;
    // Remove doubles as the test: if the number was in the list it is now gone and the buff is
    // off, otherwise it is added. Clicking buff 12 twice therefore leaves the list without it.
    const bool picked = !chosen->Remove(theBuffNumber);
    if (picked) chosen->push_back(theBuffNumber);
    return SetPicked(picked);
  }
  if (SandboxOpen()) {
    const Ref<TravelMgr> run = TravelMgr::Instance;
    bool* flag = run ? FlagOf(*run, theBuffType, theBuffNumber) : nullptr;
    if (!flag) return;
    if (*flag) {
      *flag = false;
    } else {
      Grant(*run, theBuffType, theBuffNumber);
    }
    // The flag is read again after the change, so the colour shows what the run really holds.
    return SetPicked(*flag);
  }
  if (const auto start = TravelStart::Instance) {
    start->Pick(*this);
    return;
  }
  if (const auto store = TravelStore::Instance) store->SelectBuff(this);
}

// The base shape is 40 by 56 at a max of 150 and scales linearly, so a max of 75 gives 20 by 28.
Vec2 TravelBuff::PointerBox(float max) { return Vec2{40, 56} * (max / 150); }

COMPONENT(TravelBuff, Component, FIELD(theBuffType), FIELD(theBuffNumber), FIELD(thePlantType), FIELD(max), FIELD(cost),
          FIELD(image));

// The icons come first because adding them creates the pages; TurnPage then shows the first page,
// hides the others and writes the count.
void TravelBuffMgr::Created() {
  Instance = this;
  SetBuffIcon();
  TurnPage(0);
}

void TravelBuffMgr::SetBuffIcon() {
  const Ref<TravelMgr> run = TravelMgr::Instance;
  if (!run) return;
  // Weak ultimates are listed whether or not the sandbox is open. Their number is a filler, as the
  // plant alone identifies them.
  for (const PlantType plant : run->weakUltimates) AddIcon(TravelMgr::kWeakUltimate, 0, plant);
  // The sandbox has an icon for every buff, for the player to switch.
  const bool all = SandboxOpen();
  for (int i = 0; i < kTravelUnlockCount; ++i) {
    // In the sandbox locked plants are listed too, but FlagOf has no flag for an unlock, so
    // clicking one there shows its text and switches nothing.
    if (run->unlockPlant[i] || all) AddIcon(BuffType::UnlockPlant, i);
  }
  for (int i = 0; i < kAdvancedBuffCount; ++i) {
    if (run->advancedUpgrades[i] || all) AddIcon(BuffType::AdvancedBuff, i);
  }
  for (int i = 0; i < kUltimateBuffCount; ++i) {
    if (run->ultimateUpgrades[i] || all) AddIcon(BuffType::UltimateBuff, i);
  }
  for (int i = 0; i < kDebuffCount; ++i) {
    if (run->debuff[i] || all) AddIcon(BuffType::Debuff, i);
  }
}

void TravelBuffMgr::AddIcon(BuffType type, int number, PlantType plant) {
  // The running count before the increment is the icon's index, and it alone decides the page.
  // Icons therefore fill the pages in the order in which SetBuffIcon adds them.
  const Ref<Node> copy = icon.Copy({.parent = GetTransform(buffCount++)});
  const Ref<TravelBuff> buff = copy->Get<TravelBuff>();
  buff->theBuffType = type;
  buff->theBuffNumber = number;
  buff->thePlantType = plant;
}

Ref<Node> TravelBuffMgr::GetTransform(int index) {
  // Pages are made on demand: index 23 still belongs to page 0, while index 24 needs page 1 and
  // has it copied from the template.
  const int page = index / kIconsPerPage;
  while (grids.size() <= page) grids.Add(grid.Copy({.parent = pages}));
  return grids[page];
}

void TravelBuffMgr::TurnPage(int page) {
  // A panel with no icons has no page at all, and shows itself empty.
  currentPage = page < grids.size() ? page : 0;
  // Exactly the current page is active. With three pages, asking for page 3 has already wrapped to
  // 0 above, which is how NextPage goes round.
  for (int i = 0; i < grids.size(); ++i) grids[i]->SetActive(i == currentPage);
  if (pageLabel) pageLabel->SetText(fmt::format("{} / {}", currentPage + 1, std::max(grids.size(), 1)));
}

void TravelBuffMgr::NextPage() { TurnPage(currentPage + 1); }

void TravelBuffMgr::ShowText(BuffType buffType, int buffNumber) {
  // Weak ultimates share one fixed text, since their number 0 says nothing about which plant was
  // clicked.
  const std::string_view shown =
      buffType == TravelMgr::kWeakUltimate ? "弱究可用" : TravelMgr::GetText(buffType, buffNumber);
  for (const auto label : {text, text2}) {
    if (label) label->SetText(shown);
  }
}

COMPONENT(TravelBuffMgr, Component, FIELD(text), FIELD(text2), FIELD(pageLabel), FIELD(grid), FIELD(icon),
          FIELD(pages));
