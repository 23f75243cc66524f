// The almanac: its index, the pages of plants and zombies, their windows and their buttons.

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/plant_data.h"
#include "app/ui_mgr.h"
#include "app/zombie_data.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "input/chooser.h"
#include "input/in_game_ui_mgr.h"
#include "levels/init_board.h"
#include "plants/core/create_plant.h"
#include "plants/core/mix_data.h"
#include "side/almanac_plant_ctrl.h"
#include "side/custom_block_mgr.h"

namespace {

constexpr int kFigureOrder = 500, kCardOrder = 30;
constexpr float kFigureScale = 1.25f;
constexpr float kDoubleCellShift = 0.6f;
// In canvas units; AlmanacMgr multiplies it by kWorldPerCanvas, which gives -0.55 in the world.
constexpr float kNoCostMargin = -55;
constexpr int kMostRecipes = 4;
constexpr float kLitCard = 1.5f;
constexpr int kZombiesOnAPage = 20, kZombieColumns = 5;
constexpr Vec2 kZombieCardStep{1.16f, 1.6f};

/// One entry of the almanac's texts.
struct Entry {
  std::string name, introduce, info, cost;
};

/// The texts of one of the two files, by kind. A file that does not parse gives none, and the windows keep their own.
std::map<int, Entry> ReadEntries(std::string_view path, const char* list, const char* kindKey) {
  std::map<int, Entry> entries;
  // The two extra arguments make a parse error come back as a discarded value instead of an
  // exception. The key is looked for before it is read, and contains is also false when the top
  // level is not an object.
  const auto json = nlohmann::json::parse(LoadText(path), nullptr, false);
  if (json.is_discarded() || !json.contains(list) || !json[list].is_array()) {
    Log::Error("{} does not hold the almanac's texts", path);
    return entries;
  }
  // A field that is missing or is not a string counts as empty, so it does not cost the entry its
  // other texts.
  const auto text = [](const nlohmann::json& item, const char* key) {
    return item.contains(key) && item[key].is_string() ? item[key].get<std::string>() : std::string{};
  };
  for (const auto& item : json[list]) {
    if (!item.is_object() || !item.contains(kindKey) || !item[kindKey].is_number_integer()) continue;
    // The first entry of a kind wins.
    entries.try_emplace(item[kindKey].get<int>(),
                        Entry{text(item, "name"), text(item, "introduce"), text(item, "info"), text(item, "cost")});
  }
  return entries;
}

const std::map<int, Entry>& PlantEntries() {
  // Read on the first call and kept for the rest of the run, so the pointers that PlantEntry hands
  // out stay valid.
  static const auto entries = ReadEntries("LawnStrings", "plants", "seedType");
  return entries;
}

const std::map<int, Entry>& ZombieEntries() {
  static const auto entries = ReadEntries("ZombieStrings", "zombies", "theZombieType");
  return entries;
}

const Entry* PlantEntry(PlantType kind) {
  const auto found = PlantEntries().find(static_cast<int>(kind));
  return found == PlantEntries().end() ? nullptr : &found->second;
}

std::string PlantName(PlantType kind) {
  // A kind without an entry and an entry with an empty name both fall back to the enumerator's
  // name, so recipes and headings have something to print.
  const Entry* entry = PlantEntry(kind);
  return entry && !entry->name.empty() ? entry->name : EnumName(kind);
}

// The range test has to come first, as it guards the index that follows. A slot in range may still
// be empty, and then the kind has no template.
bool HasTemplate(PlantType kind) { return GameAPP::plantPrefab.InRange(kind) && GameAPP::plantPrefab[kind]; }
bool HasTemplate(ZombieType kind) { return GameAPP::zombiePrefab.InRange(kind) && GameAPP::zombiePrefab[kind]; }

std::vector<PlantType> KindsWithTemplates() {
  std::vector<PlantType> kinds;
  for (int number = 0; number < kPlantTypeSlots; ++number) {
    if (HasTemplate(PlantType{number})) kinds.push_back(PlantType{number});
  }
  return kinds;
}

/// The fusions that the table knows, each pair once, whichever of the two stood on the cell.
struct Fusion {
  PlantType first, second, result;
};

std::vector<Fusion> AllFusions() {
  const std::vector<PlantType> kinds = KindsWithTemplates();
  std::vector<Fusion> fusions;
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Starting at i takes each pair once and includes a kind with itself: three kinds give 3 + 2 +
    // 1 = 6 pairs. The table is asked in both orders, and the reverse counts only when the first
    // finds nothing. The list is built anew on each call and the work grows with the square of the
    // kinds, so fetch it once and loop over the result.
    for (size_t j = i; j < kinds.size(); ++j) {
      auto result = MixData::data.Find(kinds[i], kinds[j]);
      if (!result) result = MixData::data.Find(kinds[j], kinds[i]);
      if (result && HasTemplate(*result)) fusions.push_back({kinds[i], kinds[j], *result});
    }
  }
  return fusions;
}

std::string Number(float value) { return fmt::format("{:g}", value); }

/// What the tables say of a plant.
std::string PlantFacts(PlantType kind) {
  // Each fact is a line of its own, and one that does not apply is left out, so the join at the
  // end leaves no blank lines. With damage 20 and an interval of 1.5 the first line gives both;
  // with an interval of 0 it gives the damage alone.
  std::vector<std::string> lines;
  if (const auto* row = PlantDataLoader::Find(kind)) {
    if (row->attackDamage > 0 && row->攻击间隔 > 0) {
      lines.push_back(fmt::format("伤害：{}，每{}秒一次", row->attackDamage, Number(row->攻击间隔)));
    } else if (row->attackDamage > 0) {
      lines.push_back(fmt::format("伤害：{}", row->attackDamage));
    }
    if (row->生产间隔 > 0) lines.push_back(fmt::format("产出：每{}秒一次", Number(row->生产间隔)));
    lines.push_back(fmt::format("生命：{}", row->最大生命值));
  }
  std::vector<std::string> recipes;
  for (const Fusion& fusion : AllFusions()) {
    // Later fusions are passed over once there are kMostRecipes, so a kind with six recipes lists
    // the first four in the order of AllFusions.
    if (fusion.result != kind || recipes.size() >= kMostRecipes) continue;
    recipes.push_back(fmt::format("{}＋{}", PlantName(fusion.first), PlantName(fusion.second)));
  }
  if (!recipes.empty()) lines.push_back(fmt::format("配方：{}", fmt::join(recipes, "，或")));
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string PlantCost(PlantType kind) {
  const auto* row = PlantDataLoader::Find(kind);
  if (!row || row->价格 <= 0) return {};
  return fmt::format("花费：{}阳光　　冷却：{}秒", row->价格, Number(row->冷却));
}

std::string ZombieFacts(ZombieType kind) {
  if (!HasTemplate(kind)) return {};
  const auto& data = ZombieData::Of(kind);
  std::vector<std::string> lines;
  lines.push_back(fmt::format("生命：{}", data.theMaxHealth));
  if (data.theFirstArmorMaxHealth > 0) lines.push_back(fmt::format("头戴防具：{}", data.theFirstArmorMaxHealth));
  if (data.theSecondArmorMaxHealth > 0) lines.push_back(fmt::format("手持防具：{}", data.theSecondArmorMaxHealth));
  if (data.theAttackDamage > 0) lines.push_back(fmt::format("啃咬伤害：{}", data.theAttackDamage));
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string Joined(std::string_view facts, std::string_view info, std::string_view introduce) {
  std::string text(facts);
  // A separator goes in only when something stands before it. Facts and an introduction without
  // info are parted by one blank line; an introduction alone starts at the top.
  if (!info.empty()) text += (text.empty() ? "" : "\n") + std::string(info);
  if (!introduce.empty()) text += (text.empty() ? "" : "\n\n") + std::string(introduce);
  return text;
}

/// Draws a display figure over the page, whatever layers its parts use.
void Lift(Ref<Node> figure, int order) {
  const auto group = figure->GetOrAdd<SortingGroup>();
  group->sortingLayer = SortingLayer("up1");
  group->sortingOrder = order;
}

/// The box that a figure's pictures fill in the world.
std::optional<Box> ExtentOf(Ref<Node> figure) {
  std::optional<Box> extent;
  for (const auto drawable : figure->GetAllInTree<Drawable>()) {
    if (!drawable->node->IsActive()) continue;
    const Box box = drawable->WorldBounds();
    // Joining an empty box would stretch the extent to wherever it lies, and if it were the only
    // one, its zero size would become a divisor in the fitting.
    if (box.Size().x <= 0 || box.Size().y <= 0) continue;
    extent = extent ? extent->Joined(box) : box;
  }
  return extent;
}

/// Scales and moves a figure so that it fills that box, standing on its bottom.
void FitInto(Ref<Node> figure, const Box& room) {
  const auto extent = ExtentOf(figure);
  if (!extent) return;
  const Vec2 size = extent->Size();
  // The smaller ratio keeps the proportions and fits both ways: a figure 4 by 3 in a room 2 by 3
  // gets min(0.5, 1) = 0.5 and ends 2 by 1.5. Unlike ShrinkInto, this may also enlarge.
  const float scale = std::min(room.Size().x / size.x, room.Size().y / size.y);
  figure->SetScale(figure->Scale() * scale);
  // Measured again because scaling also shifts the pictures when the node's own place is not their
  // middle or foot; the old box would put the figure off centre.
  const auto fitted = ExtentOf(figure);
  if (!fitted) return;
  figure->Move(Vec2{room.Center().x - fitted->Center().x, room.min.y - fitted->min.y});
}

/// Shrinks a figure that would not fit that box, keeping its feet where they were.
void ShrinkInto(Ref<Node> figure, const Box& room) {
  const auto extent = ExtentOf(figure);
  if (!extent) return;
  const Vec2 size = extent->Size();
  // The 1 in the list stops a small figure from growing. The room of StageAround is 5.2 by 2.75,
  // so a figure 2.6 by 5.5 gets min(1, 2, 0.5) = 0.5.
  const float scale = std::min({1.f, room.Size().x / size.x, room.Size().y / size.y});
  if (scale >= 1) return;
  const Vec2 feet{extent->Center().x, extent->min.y};
  figure->SetScale(figure->Scale() * scale);
  if (const auto shrunk = ExtentOf(figure)) figure->Move(feet - Vec2{shrunk->Center().x, shrunk->min.y});
}

/// Where a display figure may stand: the scene above the name, from a little below its feet.
Box StageAround(Vec2 feet) { return {feet + Vec2{-2.6f, -0.3f}, feet + Vec2{2.6f, 2.45f}}; }

// The kinds that each habitat's window shows; all others stand on the day lawn.
constexpr int kNight[] = {6,    7,    8,    9,    10,   11,   25,   900,  904,  908,  910,  917,  924,
                          928,  929,  930,  1018, 1019, 1021, 1022, 1023, 1024, 1025, 1026, 1031, 1035,
                          1036, 1037, 1038, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1065, 1070, 1071,
                          1072, 1090, 1100, 1152, 1154, 1157, 1158, 1159, 1160, 1170, 1171, 1183};
constexpr int kPool[] = {12, 15, 252, 1049, 1050, 1051, 1056, 1066, 1067, 1068, 1069, 1156, 1175};
constexpr int kNightPool[] = {19, 1076, 1077, 1078, 1083, 1086, 1101};

}  // namespace

/// Lays its children out in rows below its place, and scrolls them by the wheel or a drag over the clip that holds it.
class AlmanacList : public Component {
 public:
  int columns = 5;
  Vec2 spacing{1.1f, 1.45f};
  float room = 7;  // the height that the clip shows

  void FirstFrame() override { top = node->LocalPosition().y; }

  void Frame() override {
    // Rounds up, so a part-filled row counts: seven cards in five columns give (7 + 4) / 5 = 2
    // rows.
    const int rows = (node->ChildCount() + columns - 1) / std::max(columns, 1);
    // How far the list can rise: seven rows of 1.45 are 10.15 high, which leaves 3.15 beyond a
    // room of 7. Four rows fit, and the reach of 0 holds the list still.
    const float reach = std::max(0.f, static_cast<float>(rows) * spacing.y - room);
    const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    const auto clip = node->Parent()->Get<Clip>();
    const bool over = clip && clip->ClipBox().Contains(pointer);
    if (over) offset -= Input::Scroll() * spacing.y;
    // A drag has to begin over the clip but may go on outside it until the button is let go.
    if (Input::ButtonDown() && over) dragging = true, last = pointer.y;
    if (!Input::ButtonHeld()) dragging = false;
    // exchange hands back the old height while storing the new one, so the offset grows by this
    // frame's movement alone: from 2.0 to 2.5 the list rises by 0.5.
    if (dragging) offset += pointer.y - std::exchange(last, pointer.y);
    offset = std::clamp(offset, 0.f, reach);
    node->SetLocalPosition({node->LocalPosition().x, top + offset});
    // Laid out anew each frame, so cards added or removed later fall into place. Child 7 in five
    // columns goes to column 2, row 1, which is (2.2, -1.45).
    for (int i = 0; i < node->ChildCount(); ++i) {
      node->Child(i)->SetLocalPosition(
          {static_cast<float>(i % columns) * spacing.x, -static_cast<float>(i / columns) * spacing.y});
    }
  }

 private:
  float top = 0, offset = 0, last = 0;
  bool dragging = false;
};
COMPONENT(AlmanacList, Component, FIELD(columns), FIELD(spacing), FIELD(room));

/// A description window. A press turns the page of a long text.
class AlmanacWindow : public Component {
 public:
  // Set by the derived windows in Created, from their Info part, and so not among the registered
  // fields.
  Ref<Text> introduce;
  Ref<Text> pageLabel;  // "2/3", shown while there is more than one page
  int pageCount = 0;
  int currentPage = 1;

  void Frame() override {
    if (!introduce || !pageLabel) return;
    pageCount = introduce->PageCount();
    pageLabel->node->SetActive(pageCount > 1);
    pageLabel->SetText(fmt::format("{}/{} 点击翻页", introduce->page, pageCount));
  }

  void PointerPress() override {
    if (!introduce) return;
    // Counted here too, since Frame does not keep the number in a window without a page label. The
    // page then steps on and wraps: with three pages the order is 1, 2, 3, 1.
    pageCount = introduce->PageCount();
    if (pageCount <= 0) return;
    currentPage = currentPage >= pageCount ? 1 : currentPage + 1;
    introduce->page = currentPage;
  }

 protected:
  // Sizes and margins are given for a window on a canvas; these windows lie in the world.
  static constexpr float kWorldPerCanvas = 0.01f;
  static constexpr float kTextSize = 40 * kWorldPerCanvas;

  static Ref<Text> TextOf(Ref<Node> part) { return part ? part->Get<Text>() : Ref<Text>{}; }
  static void Say(Ref<Node> part, std::string_view text) {
    if (const auto label = TextOf(part)) label->SetText(text);
  }
};
COMPONENT(AlmanacWindow, Component, FIELD(pageLabel));

/// The window of a plant.
class AlmanacMgr : public AlmanacWindow {
 public:
  int theSeedType = 0;
  Ref<Node> plantName, info, cost;

  // Only the parts are looked up here. GetSeedType writes the kind after it has placed the window,
  // so the texts have to wait for FirstFrame.
  void Created() override {
    plantName = node->Find("Name");
    info = node->Find("Info");
    cost = node->Find("Cost");
    introduce = TextOf(info);
  }
  void FirstFrame() override {
    if (introduce) introduce->size = kTextSize;
    if (const auto price = TextOf(cost)) price->size = kTextSize;
    InitNameAndInfoFromJson();
  }

  void InitNameAndInfoFromJson() {
    const PlantType kind{theSeedType};
    const Entry* entry = PlantEntry(kind);
    if (!entry) return;
    Say(info, Joined(PlantFacts(kind), entry->info, entry->introduce));
    Say(plantName, entry->name);
    if (plantName && plantName->ChildCount() > 0) Say(plantName->Child(0), entry->name);
    // A cost written in the texts wins over the one worked out from the plant table. If both are
    // empty, the label is still set, which clears its authored text.
    const std::string price = entry->cost.empty() ? PlantCost(kind) : entry->cost;
    Say(cost, price);
    if (price.empty() && introduce) introduce->margins.bottom = kNoCostMargin * kWorldPerCanvas;
  }
};
COMPONENT(AlmanacMgr, AlmanacWindow, FIELD(theSeedType));

/// The window of a zombie.
class AlmanacMgrZombie : public AlmanacWindow {
 public:
  ZombieType theZombieType = ZombieType::NormalZombie;
  Ref<Node> zombieName, info;

  void Created() override {
    zombieName = node->Find("Name");
    info = node->Find("Info");
    introduce = TextOf(info);
  }
  void FirstFrame() override {
    if (introduce) introduce->size = kTextSize;
    InitNameAndInfoFromJson();
  }

  void InitNameAndInfoFromJson() {
    const auto found = ZombieEntries().find(static_cast<int>(theZombieType));
    // A kind without an entry keeps the window's own texts, yet still goes on to the choice of
    // ground below.
    if (found != ZombieEntries().end()) {
      const Entry& entry = found->second;
      Say(info, Joined(ZombieFacts(theZombieType), entry.info, entry.introduce));
      Say(zombieName, entry.name);
      if (zombieName && zombieName->ChildCount() > 0) Say(zombieName->Child(0), entry.name);
    }
    if (OneOf(theZombieType, ZombieType::SubmarineZombie, ZombieType::SuperSubmarine)) {
      if (const auto ground = node->Child(0)->Get<SpriteRenderer>()) {
        ground->sprite = Sprite::Load("UI/Almanac/Image/Almanac_GroundPool");
      }
    }
  }
};
COMPONENT(AlmanacMgrZombie, AlmanacWindow, FIELD(theZombieType));

/// Under the window of a zombie while a level is being edited: the kind on show joins the level's waves, or leaves
/// them. Keys Q and W do the same.
class SetCustomZombieBtn : public NormalBtn {
 public:
  bool isRemove = false;

  void Created() override { node->SetActive(static_cast<bool>(CustomData::Instance)); }
  void Frame() override {
    if (Input::KeyDown(isRemove ? Key::W : Key::Q)) Act();
  }
  void PointerClick() override {
    NormalBtn::PointerClick();
    Act();
  }

 private:
  void Act() const {
    const auto level = CustomData::Instance;
    // The kind is read from the window at each use, because GetZombieType fills it in only after
    // the window has been placed.
    const auto window = node->Parent()->Get<AlmanacMgrZombie>();
    if (!level || !window) return;
    isRemove ? level->RemoveAppearZombie(window->theZombieType) : level->AddAppearZombie(window->theZombieType);
  }
};
COMPONENT(SetCustomZombieBtn, NormalBtn, FIELD(isRemove));

// The plant page.

namespace {

/// A card of the lists, drawn over the leaf that it lies on.
Ref<AlmanacCard> CreateAlmanacCard(Ref<Node> list, PlantType kind) {
  const auto card = AlmanacCard::CreateAlmanacCard(list, kind);
  card->node->GetOrAdd<SortingGroup>()->sortingOrder = kCardOrder;
  return card;
}

}  // namespace

void AlmanacPlantCtrl::FirstFrame() {
  cardGroupPath = "UI/Almanac/MixGroups/Plant";
  basicCard = node->Child(0);
  if (!buildCards) return;
  const Ref<Node> list = basicCard->FindPath("List/Cards");
  for (const PlantType kind : KindsWithTemplates()) {
    const int number = static_cast<int>(kind);
    // A locked kind's card would hide itself and leave a gap in the grid.
    if (number < fromKind || number > toKind || !Lawnf::CheckIfPlantUnlock(kind)) continue;
    const auto card = CreateAlmanacCard(list, kind);
    card->isBasicCard = true;
  }
}

// Works in two parts. The first swaps the window and the figure; it is skipped for kinds 100 to
// 103, and it ends the call when the kind is already on show or isBasicCard is false. The second
// replaces the group of fusions. So a card that is not a basic one changes the window and leaves
// an open group as it is.
void AlmanacPlantCtrl::GetSeedType(PlantType theSeedType, bool isBasicCard) {
  const int number = static_cast<int>(theSeedType);
  if (number < 100 || number > 103) {
    if (plantSelected == number) return;
    plantSelected = number;
    Destroy(localShowPlant);
    Destroy(localCardBank);
    if (const auto empty = node->Find("Empty")) empty->SetActive(false);
    localCardBank = Place(GetPath(theSeedType), {.parent = node});
    localCardBank->name = "CardBank";
    // Written before the window's FirstFrame, which reads it to fill in the texts.
    if (const auto window = localCardBank->Get<AlmanacMgr>()) window->theSeedType = number;
    // The point v belongs to the page and is turned into a world point here. If no figure comes
    // back, the window stands without one.
    localShowPlant = CreatePlant::SetPlantInAlmamac(node->World().Point(v), theSeedType);
    if (localShowPlant) {
      localShowPlant->SetParent(node);
      localShowPlant->SetScale(localShowPlant->Scale() * kFigureScale);
      if (TypeMgr::DoubleBoxPlants(theSeedType)) localShowPlant->Move({-kDoubleCellShift, 0});
      Lift(localShowPlant, kFigureOrder);
      // Comes after the scaling and the shift, so that it measures the figure as it will stand.
      ShrinkInto(localShowPlant, StageAround(node->World().Point(v)));
    }
    if (!isBasicCard) return;
  }
  Destroy(localMixGroup);
  // Cleared at once, because the paths below may make no group and the last line tests this
  // reference.
  localMixGroup = {};
  // A template named for the kind, such as UI/Almanac/MixGroups/Plant100, is preferred over the
  // group built from the table.
  const Template own = Template::Find(fmt::format("{}{}", cardGroupPath, number));
  if (own) {
    localMixGroup = own.Copy({.parent = node});
  } else if (const auto group = Template::Find("UI/Almanac/MixGroup"); group && HasTemplate(theSeedType)) {
    // Every kind has a group: the fusions that the table makes of it.
    std::set<PlantType> results;
    // The set shows a result once even when several pairs lead to it, in rising order of kind.
    for (const Fusion& fusion : AllFusions()) {
      if (fusion.first == theSeedType || fusion.second == theSeedType) results.insert(fusion.result);
    }
    if (results.empty()) return;
    localMixGroup = group.Copy({.parent = node});
    localMixGroup->FindPath("Heading")->Get<Text>()->SetText(
        fmt::format("{}的融合：点开卡片看配方", PlantName(theSeedType)));
    for (const PlantType result : results) {
      if (Lawnf::CheckIfPlantUnlock(result)) CreateAlmanacCard(localMixGroup->FindPath("List/Cards"), result);
    }
  }
  if (localMixGroup) basicCard->SetActive(false);
}

void AlmanacPlantCtrl::ShowBasicCard() {
  basicCard->SetActive(true);
  Destroy(localMixGroup);
  localMixGroup = {};
  // Forgetting the selection lets the same plant be picked again; otherwise GetSeedType would
  // return at once and its fusions could not be reopened. The window and the figure stay.
  plantSelected = -1;
}

std::string AlmanacPlantCtrl::GetPath(PlantType theSeedType) {
  const int number = static_cast<int>(theSeedType);
  // The three lists have no number in common, so the order of the tests does not matter; a number
  // put in two of them would get the window of the list tested first.
  if (std::ranges::find(kNight, number) != std::end(kNight)) return "UI/Almanac/PlantPrefabs/AlmanacNight";
  if (std::ranges::find(kPool, number) != std::end(kPool)) return "UI/Almanac/PlantPrefabs/AlmanacPool";
  if (std::ranges::find(kNightPool, number) != std::end(kNightPool)) return "UI/Almanac/PlantPrefabs/AlmanacNightPool";
  return "UI/Almanac/PlantPrefabs/AlmanacDay";
}

COMPONENT(AlmanacPlantCtrl, Component, FIELD(buildCards), FIELD(fromKind), FIELD(toKind), FIELD(v));

// The zombie page.

/// Plays its idle for the display copy, a little quicker than on the lawn.
class ZombieInAlmanac : public Component {
 public:
  void FirstFrame() override {
    if (const auto anim = node->GetInTree<Animator>()) {
      anim->Play("idle");
      anim->SetFloat("Speed", 1.3f);
    }
  }
};
COMPONENT(ZombieInAlmanac, Component);

class AlmanacCardZombie;

/// Shows the zombie whose card was clicked, and its cards in groups of a page each.
class AlmanacZombieCtrl : public Component {
 public:
  static inline Ref<AlmanacZombieCtrl> Instance;

  int zombieSelected = -1;
  Ref<Node> localShowZombie, localCardBank;
  Vec2 v{5.55f, 0.4f};
  int currentShowGroup = 0;
  RefList<Node> groups;
  // The highest group index, not the count; BuildGroups sets it when the groups are made here.
  int maxPage = 2;
  Ref<Node> cardRoom;   // the groups are made below it, one for each page of cards
  Ref<Text> pageLabel;  // "1/3"

  void Created() override { Instance = this; }
  void FirstFrame() override {
    // The groups have to exist before ShowGroup can hide all but one of them.
    if (cardRoom) BuildGroups();
    ShowGroup();
  }

  void GetZombieType(ZombieType theZombieType) {
    if (zombieSelected == static_cast<int>(theZombieType)) return;
    zombieSelected = static_cast<int>(theZombieType);
    Destroy(localShowZombie);
    Destroy(localCardBank);
    if (const auto empty = node->Find("Empty")) empty->SetActive(false);
    localCardBank = Place("UI/Almanac/AlmanacZombieWindow", {.parent = node});
    localCardBank->name = "CardBank";
    if (const auto window = localCardBank->Get<AlmanacMgrZombie>()) window->theZombieType = theZombieType;
    localShowZombie = CreateZombie::SetZombieInAlmanac(node->World().Point(v), theZombieType);
    if (!localShowZombie) return;
    localShowZombie->SetParent(node);
    localShowZombie->Add<ZombieInAlmanac>();
    Lift(localShowZombie, kFigureOrder);
    ShrinkInto(localShowZombie, StageAround(node->World().Point(v)));
  }

  void NextPage() {
    // Stops at the end instead of wrapping. LastPage goes back by one page, not to the final one,
    // and stops at the first.
    if (currentShowGroup < maxPage) ++currentShowGroup;
    ShowGroup();
  }
  void LastPage() {
    if (currentShowGroup > 0) --currentShowGroup;
    ShowGroup();
  }

 private:
  void BuildGroups() {
    Ref<Node> group;
    int onPage = 0;
    for (int number = 0; number < kZombieTypeSlots; ++number) {
      const ZombieType kind{number};
      if (!HasTemplate(kind)) continue;
      // Kinds without a template take no place, so pages fill without gaps: 45 kinds make groups
      // of 20, 20 and 5, and maxPage becomes 2.
      if (!group || onPage == kZombiesOnAPage) {
        group = Node::Create("Group", cardRoom);
        groups.Add(group);
        onPage = 0;
      }
      const Vec2 place{static_cast<float>(onPage % kZombieColumns) * kZombieCardStep.x,
                       -static_cast<float>(onPage / kZombieColumns) * kZombieCardStep.y};
      const Ref<Node> card = Place("UI/Almanac/AlmanacZombieCard", {.parent = group});
      // Placed before FillCard, which fits the figure to a box measured in the world.
      card->SetLocalPosition(place);
      FillCard(card, kind);
      ++onPage;
    }
    maxPage = std::max(0, static_cast<int>(groups.size()) - 1);
  }

  static void FillCard(Ref<Node> card, ZombieType kind);

  void ShowGroup() {
    // The inner max keeps the upper bound at 0 when there are no groups, as clamp needs its bounds
    // in order. The label then reads "1/1".
    currentShowGroup = std::clamp(currentShowGroup, 0, std::max(0, static_cast<int>(groups.size()) - 1));
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
      if (groups[i]) groups[i]->SetActive(i == currentShowGroup);
    }
    if (pageLabel) pageLabel->SetText(fmt::format("{}/{}", currentShowGroup + 1, std::max(groups.size(), 1)));
  }
};

/// A zombie's card: it lights up under the pointer, shows the zombie, and in the level editor picks it for the waves.
class AlmanacCardZombie : public Component {
 public:
  ZombieType theZombieType = ZombieType::NormalZombie;
  // The card's own picture and that of its window child; both turn red while the kind is among the
  // level's waves.
  Ref<SpriteRenderer> r, _r;

  void Created() override {
    r = node->Get<SpriteRenderer>();
    if (const auto window = node->Find("Almanac_ZombieWindow")) _r = window->Get<SpriteRenderer>();
  }

  void PointerEnter() override {
    SetBrightness(kLitCard);
    CursorChange::SetClickCursor();
  }
  void PointerLeave() override {
    SetBrightness(1);
    CursorChange::SetDefaultCursor();
  }
  void PointerPress() override {
    GameAPP::PlaySound(Sound::Tap);
    if (AlmanacZombieCtrl::Instance) AlmanacZombieCtrl::Instance->GetZombieType(theZombieType);
    SetBrightness(1);
    // Without a level in editing the press only shows the zombie; with one it also toggles the
    // kind in or out of the waves.
    if (const auto level = CustomData::Instance) {
      level->appearedZombie.contains(theZombieType) ? level->RemoveAppearZombie(theZombieType)
                                                    : level->AddAppearZombie(theZombieType);
    }
  }

  void PhysicsStep() override {
    const auto level = CustomData::Instance;
    if (!level) return;
    // Read afresh at each step, so that changes made by SetCustomZombieBtn also show on the card.
    const bool picked = level->appearedZombie.contains(theZombieType);
    for (const auto sprite : {r, _r}) {
      if (sprite) sprite->color = picked ? Color{1, 0, 0, 1} : Colors::White;
    }
  }

 private:
  /// The figure is the card's last child.
  void SetBrightness(float brightness) {
    // FillCard adds the figure to a card that already has its other parts, which makes it the
    // last; a child added after it would be lit in its stead.
    if (node->ChildCount() == 0) return;
    for (const auto drawable : node->Child(node->ChildCount() - 1)->GetAllInTree<Drawable>()) {
      drawable->material.brightness = brightness;
    }
  }
};
COMPONENT(AlmanacCardZombie, Component, FIELD(theZombieType));

void AlmanacZombieCtrl::FillCard(Ref<Node> card, ZombieType kind) {
  card->Get<AlmanacCardZombie>()->theZombieType = kind;
  const Ref<Node> figure = CreateZombie::CreateZombiePreview(kind, Colors::White, card, card->Position());
  if (!figure) return;
  const Ref<Node> room = card->Find("Room");
  const Box box = room ? room->Get<SpriteRenderer>()->WorldBounds() : Box{card->Position(), card->Position()};
  FitInto(figure, box);
  figure->GetOrAdd<SortingGroup>()->sortingOrder = kFigureOrder - 1;
}

COMPONENT(AlmanacZombieCtrl, Component, FIELD(v), FIELD(groups), FIELD(maxPage), FIELD(cardRoom), FIELD(pageLabel),
          EVENT(NextPage), EVENT(LastPage));

/// Turns the pages of the zombie cards, or shows one group among its siblings, or one child of `turnPage`.
class AlmanacPageBtn : public NormalBtn {
 public:
  int btnType = 0;  // 0 next, 1 previous
  Ref<AlmanacZombieCtrl> almanacZombieCtrl;
  Ref<Node> groupToOpen, turnPage;

  void PointerClick() override {
    NormalBtn::PointerClick();
    // The first of the three targets that is set decides: the controller, then groupToOpen, then
    // turnPage.
    if (almanacZombieCtrl) return btnType == 0 ? almanacZombieCtrl->NextPage() : almanacZombieCtrl->LastPage();
    if (groupToOpen) {
      // This hides the button itself too, as it is one of its parent's children. The group comes
      // on last because it may be among them.
      for (const auto sibling : node->Parent()->Children()) sibling->SetActive(false);
      return groupToOpen->SetActive(true);
    }
    if (!turnPage || turnPage->ChildCount() < 2) return;
    const int last = turnPage->ChildCount() - 1;
    if (btnType == 0) {
      // Turns from the first child that is on to the next. The return matters: without it the loop
      // would meet the child just shown and run on to the last. On the last page nothing changes.
      for (int i = 0; i < last; ++i) {
        if (!turnPage->Child(i)->IsActiveSelf()) continue;
        turnPage->Child(i)->SetActive(false);
        return turnPage->Child(i + 1)->SetActive(true);
      }
    } else if (btnType == 1) {
      for (int i = last; i > 0; --i) {
        if (!turnPage->Child(i)->IsActiveSelf()) continue;
        turnPage->Child(i)->SetActive(false);
        return turnPage->Child(i - 1)->SetActive(true);
      }
    }
  }
};
COMPONENT(AlmanacPageBtn, NormalBtn, FIELD(btnType), FIELD(almanacZombieCtrl), FIELD(groupToOpen), FIELD(turnPage));

// The buttons that lead between the almanac's screens.

/// Opens a page and leaves the index.
class LookPlant : public NormalBtn {
 public:
  int page = 1;  // 1 the plants, 2 the fusions

  void PointerEnter() override {
    NormalBtn::PointerEnter();
    if (node->ChildCount() > 0) node->Child(0)->SetActive(true);
  }
  void PointerLeave() override {
    NormalBtn::PointerLeave();
    if (node->ChildCount() > 0) node->Child(0)->SetActive(false);
  }
  void PointerPress() override {
    GameAPP::PlaySound(Sound::Tap);
    // Nudged from originPosition rather than from the current place, so repeated presses do not
    // add up.
    node->SetPosition(originPosition + Vec2{0.02f, -0.02f});
  }
  void PointerClick() override {
    NormalBtn::PointerClick();
    page == 2 ? UIMgr::LookPlant2() : UIMgr::LookPlant();
    // The parent is the index screen, which holds this button too; it goes once the next page has
    // been asked for.
    Destroy(node->Parent());
  }
};
COMPONENT(LookPlant, NormalBtn, FIELD(page));

class LookZombie : public NormalBtn {
 public:
  void PointerClick() override {
    NormalBtn::PointerClick();
    UIMgr::LookZombie();
    Destroy(node->Parent());
  }
};
COMPONENT(LookZombie, NormalBtn);

/// Leaves a page for the index or another page, when a press on it ends anywhere.
class BackToAlmanac : public NormalBtn {
 public:
  int type = 0;  // 0 the index, 1 the second plant page, 2 the plant page

  // Does nothing because PointerRelease does the work and calls the base click itself; otherwise a
  // press that ends on the button could run the base click twice.
  void PointerClick() override {}
  void PointerRelease() override {
    NormalBtn::PointerClick();
    Destroy(node->Parent());
    // The type is read after the page was given to Destroy, so this relies on the button
    // outlasting the handler.
    switch (type) {
      case 1: return UIMgr::LookPlant2();
      case 2: return UIMgr::LookPlant();
      default: return UIMgr::EnterAlmanac(false, false);
    }
  }
};
COMPONENT(BackToAlmanac, NormalBtn, FIELD(type));

/// Closes the almanac, going back to the battle it was opened from or to the title screen; or closes only the fusions.
class Close : public NormalBtn {
 public:
  bool CloseGroup = false;

  void PointerClick() override {}
  void PointerRelease() override {
    NormalBtn::PointerClick();
    if (CloseGroup) {
      if (const auto page = node->GetInParents<AlmanacPlantCtrl>()) page->ShowBasicCard();
      return;
    }
    Destroy(node->Parent());
    // Both canvases come back before either way out, the title screen or the battle.
    GameAPP::canvas->SetActive(true);
    GameAPP::canvasUp->SetActive(true);
    if (!Board::Instance || !GameAPP::board) return UIMgr::EnterMainMenu();
    const auto camera = Camera::Main();
    camera->node->SetPosition(GameAPP::CameraLastPoint);
    camera->size = InitBoard::ViewSize(*Board::Instance);
    camera->leastAspect = kBattleAspect;
    // Restored before the mini map is considered, since that test reads the status.
    GameAPP::theGameStatus = GameAPP::gameAppLastStatus;
    const BoardTag& tag = Board::Instance->boardTag;
    // The almanac hid the mini map; it comes back only if the player had it shown.
    const bool miniMapShown = InGameUIMgr::Instance && InGameUIMgr::Instance->MiniMap->IsActiveSelf();
    if (GameAPP::miniCamera && miniMapShown && OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Pause)) {
      GameAPP::miniCamera->node->SetActive(true);
    }
    // Has to follow the general settings above, because it replaces both the size and the position
    // for this kind of board.
    if (tag.isMidMap) {
      camera->size = kMidMapCamera;
      camera->node->SetPosition(tag.isMidMap2 ? Vec2{4, -2} : Vec2{-2, -2});
    }
  }

 private:
  static constexpr float kBattleAspect = 16.0f / 9;  // as a battle starts
  static constexpr float kMidMapCamera = 8;
};
COMPONENT(Close, NormalBtn, FIELD(CloseGroup));
