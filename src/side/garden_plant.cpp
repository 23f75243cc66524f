// A garden plant's growth and care, the tools that give it, the prize pot and the garden's coins.

#include "side/garden_plant.h"

#include "app/game_app.h"
#include "app/save_info.h"
#include "board/board.h"
#include "board/create_item.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "input/in_game_text.h"
#include "input/mouse.h"
#include "side/garden_ui.h"

namespace {

// Runs the cycle of care in the garden. Once the wall clock passes a plant's nextTime, the plant
// becomes ready and shows a bubble; a tool used on it starts an animation, whose event calls the
// plant back. The plant then checks that the tool is the one it needs, sets its next need and
// time, drops a coin and saves the page. Coins count as money only when they reach the counter,
// and a prize pot writes its plant straight into a page file.
constexpr float kGrey = 0.5f;
constexpr int kFullWater = 100, kFullLove = 100;
constexpr float kInfoSeconds = 5;
constexpr float kInfoSide = 1.95f, kInfoHeight = 0.85f;
// Half the range leaves room to add a coin to a full purse before the sum is cut back to the cap,
// so the addition cannot overflow.
constexpr int64_t kMoneyCap = std::numeric_limits<int64_t>::max() / 2;

/// The share of full size that each growth stage shows.
std::optional<float> SizeOf(int stage) {
  if (stage < 0 || stage > 2) return std::nullopt;
  return static_cast<float>(stage + 1) / 3;
}

int64_t Now() { return Clock::WallSeconds(); }

// None while no garden screen is open; Coin then drops nothing.
Ref<Node> CareParent() {
  const auto screen = GardenUI::Instance;
  return screen && screen->gardenObject ? screen->gardenObject : Ref<Node>{};
}

void SaveShownPage() { GardenData::SaveGardenData(GardenUI::Instance); }

}  // namespace

// The plant.

void GardenPlant::Created() {
  shadow = node->Find("Shadow");
  spriteRenderers = node->GetAllInTree<SpriteRenderer>();
  // The panel is found by its place, as the first child with the text as its own first child, so
  // the order of the prefab's children matters.
  info = node->ChildCount() > 0 ? node->Child(0) : Ref<Node>{};
  infoText = info && info->ChildCount() > 0 ? info->Child(0)->Get<Text>() : Ref<Text>{};
  // Without its panel a plant can still ask, but no tool will ever answer it.
  if (!info || !infoText) needTool = GardenToolType::Default;
}

// The file may hold any number, so each value is brought into its range: a growth stage of 7
// becomes 2, a negative time becomes 0 and is due at once.
void GardenPlant::TakeState(const GardenPlantData& data) {
  growStage = std::clamp(data.growStage, 0, 2);
  waterLevel = std::clamp(data.waterLevel, 0, kFullWater);
  love = std::clamp(data.love, 0, kFullLove);
  nextTime = std::max<int64_t>(data.nextTime, 0);
  // A need that no care tool answers would keep the plant waiting for ever.
  const bool cared = OneOf(data.needTool, GardenToolType::Water, GardenToolType::Fertilze, GardenToolType::BugSpray,
                           GardenToolType::Phonograph);
  // A Default set by Created stays, since a plant without its panel is to ask for no care tool.
  if (needTool != GardenToolType::Default) needTool = cared ? data.needTool : GardenToolType::Water;
  page = data.page;
}

void GardenPlant::FirstFrame() {
  if (plantObject && plantPos) {
    // Stage 0 shows a third of the full size and stage 1 two thirds. Stage 2 is full size and
    // needs no change.
    if (const auto size = SizeOf(growStage); size && growStage < 2) {
      const Vec2 anchor = plantPos->Position();
      plantObject->SetScale(plantScale * *size);
      // Scaling shifts plantPos, so the plant is moved back by the difference: if the point went
      // from height 1 to 1.4, the plant goes down by 0.4 and its foot stays put.
      plantObject->Move(anchor - plantPos->Position());
    }
  }
  // Looked up now, before CheckClock can hang a bubble under the same node and so change which
  // child is the last.
  if (node->ChildCount() > 0) anim = node->Child(node->ChildCount() - 1)->Get<Animator>();
  sortingGroup = node->Get<SortingGroup>();
  if (love > kFullLove - 1) ShowGlow();
}

void GardenPlant::Frame() {
  // Counted before the return below, so the rest after a fight also runs out in the store and
  // during a battle.
  CountDown(battleTimer);
  const auto screen = GardenUI::Instance;
  if ((screen && screen->inStore) || Board::Instance) return;
  if (!preview) {
    timeUpdater -= Clock::Delta();
    if (timeUpdater < 0) {
      timeUpdater = 1;
      // A ready plant is not checked again until Cared clears the flag, which keeps it from
      // getting a new bubble every second.
      if (!ready) {
        CheckClock();
        if (info && info->IsActiveSelf()) FillInfo();
      }
    }
  }
  if (CountDown(infoShowTime) && info) info->SetActive(false);
}

void GardenPlant::PhysicsStep() {
  if (preview) return;
  const bool resting = (Mouse::Instance && Mouse::Instance->theGardenPlantOnGlove == Ref(this)) || battleTimer > 0;
  const float shade = resting ? kGrey : 1;
  SetColor(shade, shade, shade, 1);
}

// Makes the plant ask for care once its time has passed. Wall-clock time is compared, so the wait
// also runs while the game is closed. A plant on the wheelbarrow does not ask.
void GardenPlant::CheckClock() {
  currentTime = Now();
  if (currentTime <= nextTime || !GardenUI::Instance || onWheelBarrow) return;
  // Set before the bubble is made, so the plant can be cared for even if there is no prefab to
  // show.
  ready = true;
  ItemType bubble = ItemType::BubbleWater;
  if (needTool == GardenToolType::Fertilze) bubble = ItemType::BubbleFertilizer;
  if (needTool == GardenToolType::BugSpray) bubble = ItemType::BubbleBugSpray;
  if (needTool == GardenToolType::Phonograph) bubble = ItemType::BubblePhonograph;
  const Vec2 ground = shadow ? shadow->Position() : node->Position();
  if (const Template made = GameAPP::itemPrefab[bubble]) {
    Bubble = made.Copy({.parent = node, .at = ground + Vec2{0.7f, 1.2f}});
  }
}

void GardenPlant::Watered(GardenToolType tool) {
  // Cared clears ready, so when two animations run for the same need, the second to finish changes
  // nothing and pays no coin.
  if (tool != needTool || !ready) return;
  waterLevel += Random::Int(30, 44);
  nextTime = Now() + Random::Int(20, 29);
  // From dry this takes three or four waterings, for example 40, then 75, then 105, which is cut
  // to 100. At exactly 100 the plant still asks for water. A grown plant gets one of the two last
  // needs instead of fertilizer.
  if (waterLevel > kFullWater) {
    waterLevel = kFullWater;
    needTool = GardenToolType::Fertilze;
    if (growStage >= 2) needTool = Random::OneIn(2) ? GardenToolType::Phonograph : GardenToolType::BugSpray;
  }
  Coin(ItemType::SilverCoin);
  Cared();
  SaveShownPage();
}

void GardenPlant::Fertized(GardenToolType tool) {
  if (tool != needTool || !ready) return;
  // Raised before Grow starts, since Grow takes its target size from the stage.
  growStage = std::min(growStage + 1, 2);
  nextTime = Now() + Random::Int(900, 1799);
  Start(Grow());
  needTool = GardenToolType::Water;
  waterLevel = 0;
  Cared();
  Coin(ItemType::DiamondCoin);
  SaveShownPage();
}

// The care of a grown plant, shared by the bug spray and the phonograph. Either one adds love and
// sends the plant back to water from dry, so the cycle goes on even when love is full.
void GardenPlant::Develop(GardenToolType tool) {
  if (tool != needTool || !ready) return;
  nextTime = Now() + Random::Int(1800, 3599);
  GameAPP::PlaySound(Sound::Prize, 0.5f);
  love += Random::Int(25, 35);
  if (love > kFullLove) {
    love = kFullLove;
    ShowGlow();
  }
  waterLevel = 0;
  needTool = GardenToolType::Water;
  Cared();
  SaveShownPage();
  Coin(ItemType::GoldCoin);
}

// Ends the request. Callers set the new need, time and water first, because an open panel is
// filled from them here.
void GardenPlant::Cared() {
  Destroy(Bubble);
  Bubble = {};
  ready = false;
  if (info && info->IsActiveSelf()) FillInfo();
}

void GardenPlant::ShowGlow() {
  if (const auto glow = node->Find("Glow")) glow->SetActive(true);
}

void GardenPlant::Coin(ItemType coin) {
  const Ref<Node> parent = CareParent();
  if (!parent) return;
  const Vec2 ground = shadow ? shadow->Position() : node->Position();
  // The coin hangs under the garden and not under the plant, so it stays when the plant is
  // removed.
  CreateItem::SetMoney(ground + Vec2{0, 1}, coin, parent);
}

Sequence GardenPlant::Grow() {
  const auto size = SizeOf(growStage);
  if (!size || !plantObject || !plantPos) co_return;
  // Starts from the present size and not from the former stage's, so there is no jump if the plant
  // was at another size.
  const Vec2 from = plantObject->Scale(), to = plantScale * *size;
  GameAPP::PlaySound(Sound::PlantGrow, 0.5f);
  const Vec2 anchorWorld = plantPos->Position();
  for (float elapsed = 0; elapsed < 1; elapsed += Clock::Delta()) {
    // The plant may have been destroyed during the wait for the next frame, so both parts are
    // tested again before each use.
    if (!plantObject || !plantPos) co_return;
    plantObject->SetScale(from + (to - from) * std::clamp(elapsed, 0.f, 1.f));
    plantObject->Move(anchorWorld - plantPos->Position());
    co_await NextFrame();
  }
  if (!plantObject || !plantPos) co_return;
  // The loop's last step falls short of a full second, so the exact size is set here.
  plantObject->SetScale(to);
  plantObject->Move(anchorWorld - plantPos->Position());
}

void GardenPlant::EnableInfo() {
  if (!info) return;
  // Beside the plant, towards the middle of the garden, where the tool bar cannot cover it.
  const Vec2 ground = shadow ? shadow->Position() : node->Position();
  info->SetLocalPosition({ground.x > 2 ? -kInfoSide : kInfoSide, kInfoHeight});
  info->SetActive(true);
  FillInfo();
  // Each use of the magnifier starts the five seconds anew.
  infoShowTime = kInfoSeconds;
}

void GardenPlant::FillInfo() {
  if (!infoText) return;
  // Held at zero once the time has passed. With 125 seconds left the panel shows 2 minutes and 5
  // seconds.
  const int64_t left = std::max<int64_t>(nextTime - Now(), 0);
  infoText->SetText(fmt::format("下一阶段：{}分{}秒\r\n当前水分：{}/100\r\n当前成长阶段：{}/2\r\n成长值：{}/100",
                                left / 60, left % 60, waterLevel, growStage, love));
}

void GardenPlant::SetBrightness(float b) {
  if (b == brightness) return;
  // The value asked for is kept, not the one shown: 6 is stored as 6 while the sprites get 4, and
  // asking for 6 again returns early.
  brightness = b;
  for (const auto sprite : spriteRenderers) {
    if (sprite) sprite->material.brightness = std::clamp(b, 1.f, 4.f);
  }
}

void GardenPlant::SetColor(float r, float g, float b, float a) {
  const Color color{r, g, b, a};
  for (const auto sprite : spriteRenderers) {
    if (sprite) sprite->color = color;
  }
}

// Leaves both lists before the node is destroyed. It writes no file, so the page's file names the
// plant until the next save.
void GardenPlant::Die() {
  if (const auto screen = GardenUI::Instance) screen->gardenPlants.Remove(this);
  if (const auto board = Board::Instance) board->gardenPlants.Remove(this);
  Destroy(node);
}

Vec2 GardenPlant::SlotPosition(int column, int row) {
  const auto screen = GardenUI::Instance;
  if (!screen) return {};
  const auto box =
      screen->gardenBoxes.FirstWhere([&](Ref<GardenBox> slot) { return slot->column == column && slot->row == row; });
  // An unknown slot and a missing screen both give the origin, which a caller cannot tell from a
  // real place there.
  return box ? box->node->Position() : Vec2{};
}

COMPONENT(GardenPlant, Component, FIELD(thePlantType), FIELD(growStage), FIELD(love));

// The tools.

void GardenTool::Created() {
  collider = node->Get<Collider>();
  // Remembered because PickUp moves the tool to another parent and PutDown has to bring it back.
  parent = node->Parent();
}

void GardenTool::FirstFrame() { gardenManager = GardenUI::Instance; }

void GardenTool::Frame() {
  if (plantOnWheel) {
    // The link is dropped as soon as the plant has left the barrow or is being destroyed, so the
    // tool never moves a plant that is gone.
    if (plantOnWheel->onWheelBarrow && !plantOnWheel->IsDoomed()) {
      plantOnWheel->node->SetPosition(node->Position() + Vec2{0.2f, 0.2f});
    } else {
      plantOnWheel = {};
    }
  }
  const auto screen = gardenManager;
  if (!screen || screen->toolOnMouse || screen->inStore || screen->plantOnGlove) return;
  const int number = static_cast<int>(type);
  if (number < 1 || number > 8) return;
  // The tool's number is its key: 1 picks up the water, 8 the magnifier. Taking toolOnMouse at
  // once stops a second tool whose key is pressed in the same frame.
  if (Input::KeyDown(static_cast<Key>(static_cast<int>(Key::Digit0) + number))) {
    PickUp();
    screen->toolOnMouse = this;
  }
}

void GardenTool::PointerEnter() { node->SetScale(1.15f); }

void GardenTool::PointerLeave() { node->SetScale(1); }

// Changes only the tool itself; the caller has to set the screen's toolOnMouse, as Frame does.
void GardenTool::PickUp() {
  node->SetParent(GameAPP::canvasUp);
  if (collider) collider->SetEnabled(false);
  GameAPP::PlaySound(Sound::Tap, 1);
  if (type == GardenToolType::Water && node->ChildCount() > 0) node->Child(0)->SetActive(true);
}

void GardenTool::PutDown() {
  // The parent comes first, since the zero position set below is measured from it.
  if (parent) node->SetParent(parent);
  node->SetScale(1);
  if (const auto rect = node->Get<Rect>()) {
    rect->SetAnchoredPosition({});
  } else {
    node->SetLocalPosition({});
  }
  if (collider) collider->SetEnabled(true);
  GameAPP::PlaySound(Sound::Tap2, 1);
  if (type == GardenToolType::Water && node->ChildCount() > 0) node->Child(0)->SetActive(false);
}

void GardenTool::Load(Ref<GardenPlant> plant) {
  const auto screen = GardenUI::Instance;
  if (!plant || !screen) return;
  plant->onWheelBarrow = true;
  screen->plantOnWheel = plant;
  plantOnWheel = plant;
  plant->node->SetScale(plant->node->Scale() * 0.5f);
  plant->SetColor(kGrey, kGrey, kGrey, 1);
  if (plant->anim) plant->anim->SetFloat("Speed", 0);
  if (plant->sortingGroup) {
    plant->sortingGroup->sortingLayer = SortingLayer("up1");
    plant->sortingGroup->sortingOrder = 30000;
  }
  // Removed before the save, so that the page's file no longer names the plant. In the other order
  // the slot would still be filled at the next load.
  screen->gardenPlants.Remove(plant);
  SaveShownPage();
}

void GardenTool::Use(Ref<GardenPlant> plant, Vec2 position) {
  const auto screen = GardenUI::Instance;
  if (!plant || !screen) return;
  const Vec2 ground = plant->shadow ? plant->shadow->Position() : plant->node->Position();
  node->SetPosition(ground + Vec2{0, 1.5f});
  // Only starts the animation and tells it which plant to serve. The plant changes later, when the
  // animation's event reaches Give, and that is also where a wrong tool is turned away.
  const auto care = [&](ItemType item, Vec2 at) {
    const Template made = GameAPP::itemPrefab[item];
    if (!made || !screen->gardenObject) return;
    made.Copy({.parent = screen->gardenObject, .at = at})->GetOrAdd<AnimTool>()->plant = plant;
  };
  switch (type) {
    case GardenToolType::Water: return care(ItemType::WateringCan, position);
    case GardenToolType::Fertilze:
      GameAPP::PlaySound(Sound::Fertilizer, 0.5f);
      return care(ItemType::Fertilizer, ground + Vec2{0, 1.5f});
    case GardenToolType::BugSpray:
      GameAPP::PlaySound(Sound::BugSpray, 0.5f);
      return care(ItemType::BugSpray, ground + Vec2{0, 1.5f});
    case GardenToolType::Phonograph:
      GameAPP::PlaySound(Sound::Phonograph, 0.5f);
      return care(ItemType::Phonograph, ground + Vec2{0.7f, 0.2f});
    case GardenToolType::Glove: return screen->LiftOnGlove(plant);
    case GardenToolType::MoneySign: {
      const auto dialog = Template::Load("Garden/SellConfirm").Copy({.parent = GameAPP::canvasUp});
      // The button is found as the dialog's second child, and the plant is handed to it; nothing
      // is sold here.
      if (const auto confirm = dialog->Child(1)->Get<ConfrimBtn>()) confirm->plant = plant;
      return;
    }
    case GardenToolType::WheelBarrow: {
      if (screen->plantOnWheel) return;
      // In the garden the plant is loaded at once. In the store the dialog gets both the plant and
      // this tool, and loading waits for it.
      if (!screen->inStore) return Load(plant);
      const auto dialog = Template::Load("Garden/BuyConfirm").Copy({.parent = GameAPP::canvasUp});
      if (const auto confirm = dialog->Child(1)->Get<ConfrimBtn>()) {
        confirm->plant = plant;
        confirm->gardenTool = this;
      }
      return;
    }
    case GardenToolType::Magnifier: return plant->EnableInfo();
    case GardenToolType::Default: return;
  }
}

COMPONENT(GardenTool, Component, FIELD(type));

// The care animations.

namespace {

void Give(AnimTool& tool, void (GardenPlant::*care)(GardenToolType), GardenToolType kind) {
  // The plant may have gone while the animation played. The animation's node is destroyed either
  // way.
  if (tool.plant && !tool.plant->IsDoomed()) ((*tool.plant).*care)(kind);
  Destroy(tool.node);
}

}  // namespace

void AnimTool::Water() { Give(*this, &GardenPlant::Watered, GardenToolType::Water); }
void AnimTool::Fertilze() { Give(*this, &GardenPlant::Fertized, GardenToolType::Fertilze); }
void AnimTool::BugSpray() { Give(*this, &GardenPlant::Develop, GardenToolType::BugSpray); }
void AnimTool::Phonograph() { Give(*this, &GardenPlant::Develop, GardenToolType::Phonograph); }
void AnimTool::PlayWaterSound() { GameAPP::PlaySound(Sound::Watering, 0.5f); }

COMPONENT(AnimTool, Component, EVENT(Water), EVENT(Fertilze), EVENT(BugSpray), EVENT(Phonograph),
          EVENT(PlayWaterSound));

// The prize pot.

void GardenPrize::Created() { GameAPP::PlaySound(Sound::Chime, 0.5f); }

void GardenPrize::Frame() {
  existTime += Clock::Delta();
  if (existTime > 15) Destroy(node);
}

void GardenPrize::Active() {
  if (clicked_) return;
  // Set first, so that another click during the three seconds before the pot goes cannot add a
  // second plant.
  clicked_ = true;
  if (node->ChildCount() > 1) {
    node->Child(0)->SetActive(false);
    node->Child(1)->SetActive(true);
  }
  GameAPP::PlaySound(Sound::Prize, 0.5f);
  Destroy(node->Get<Collider>());
  if (GardenData::AddNewPlantOutOfGarden()) {
    InGameText::Show("你为你的花园找到了一株植物", 7);
    // Holds the node and not this component, which may be gone by the time the delay ends.
    After(3, [self = Ref(node)] { Destroy(self); });
  } else {
    InGameText::Show("花园放不下更多的植物了", 7);
    Destroy(node);
  }
  const Ref<Node> under = Board::Instance ? Board::Instance->node : node->Parent();
  if (const Template splat = GameAPP::particlePrefab[Particle::PrizeSplat]; splat && under) {
    splat.Copy({.parent = under, .at = node->Position()});
  }
}

COMPONENT(GardenPrize, Component);

// The coins.

void MoneyInGarden::Created() {
  x = Random::Float(-2, 2);
  y = Random::Float(2, 3);
}

void MoneyInGarden::FirstFrame() {
  GameAPP::PlaySound(theCoinType == ItemType::DiamondCoin ? Sound::Chime : Sound::MoneyFalls, 0.5f);
  startY = node->Position().y;
}

void MoneyInGarden::Frame() {
  const auto counter = GardenMoney::Instance;
  // Without a counter the coin goes and pays nothing.
  if (!counter) return Destroy(node);
  const float dt = Clock::Delta();
  if (timer < 1 && node->Position().y > startY - 1) {
    node->Move(Vec2{x, y} * dt);
    // The upward speed starts at 2 to 3 and loses 15 a second, so the coin rises for a fifth of a
    // second at most and then falls.
    y -= 15 * dt;
    timer += dt;
    return;
  }
  const Vec2 target = counter->pos ? counter->pos->Position() : counter->node->Position();
  const Vec2 here = node->Position();
  const float d = (target - here).Length();
  if (d > 0.1f * std::max(1.f, dt)) {
    // Held at 1 so that a long frame puts the coin on the target and not beyond it.
    const float t = std::clamp(moveSpeed * dt, 0.f, 1.f);
    if (d < 1) {
      alpha = std::max(alpha - dt, 0.f);
      for (const auto sprite : node->GetAllInTree<SpriteRenderer>()) sprite->color.a = alpha;
      node->SetScale(node->Scale() * (1 - t));
    }
    node->SetPosition(here + (target - here) * t);
    return;
  }
  Destroy(node);
  // Silver, and any sort not named below, is worth 10.
  int64_t worth = 10;
  if (theCoinType == ItemType::GoldCoin) worth = 50;
  if (theCoinType == ItemType::DiamondCoin) worth = 1000;
  GameAPP::theMoneyCount = std::min(GameAPP::theMoneyCount + worth, kMoneyCap);
  if (SaveInfo::Instance) SaveInfo::Instance->SavePlayerData();
}

COMPONENT(MoneyInGarden, Component);
