// The custom plant: its numbers, their score, and the file that keeps them.

#include "side/custom_plant_manager.h"

#include <cmath>

#include "app/start.h"
#include "app/ui_mgr.h"
#include "engine/core/json_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "input/card_ui.h"
#include "plants/core/plant.h"

// Gives kinds of plant numbers chosen by the player, which replace those of a plant and of its
// card. One shared list, read from the file when first needed, answers the lookups by kind. The
// screen turns its text fields into a score on each frame, and its button saves the plant only if
// that score is within the limit.
JSON_RECORD(CustomPlant, thePlantType, theAttackDamage, theAttackInterval, theSun, theCD, theHealth);
JSON_RECORD(SavedCustomPlantData, customPlants);

namespace {

constexpr const char* kFileName = "CustomPlantData.json";

// A negative number would slip under the score: a price below nothing, or a plant that heals its foes.
bool InField(int value) { return value >= 0; }

/// A file may have been written by hand: a plant that no field could have made is left out.
bool IsSound(const CustomPlant& plant) {
  // Turns away NaN and infinity as well as 0, while damage, price and health may be 0.
  const auto seconds = [](float value) { return std::isfinite(value) && value > 0; };
  return InField(plant.theAttackDamage) && InField(plant.theSun) && InField(plant.theHealth) &&
         seconds(plant.theAttackInterval) && seconds(plant.theCD);
}

List<CustomPlant>& Plants() {
  // Loads on the first lookup and again after ForgetPlants, so a lookup does not need the screen
  // to have been created.
  if (!CustomPlantManager::plants) CustomPlantManager::InitPlants();
  return *CustomPlantManager::plants;
}

/// A new profile reads its own file.
void ForgetPlants() { CustomPlantManager::plants.reset(); }
RESET_ON_START(ForgetPlants);

// Points into the shared list, so the result must not be kept past InitPlants, SaveData or a
// reset. If a file names a kind twice, the first entry wins.
const CustomPlant* EntryOf(PlantType kind) {
  const auto& plants = Plants();
  const auto found = std::ranges::find(plants, kind, &CustomPlant::thePlantType);
  return found == plants.end() ? nullptr : &*found;
}

}  // namespace

std::string CustomPlantManager::GetPath() { return Files::PathOf(kFileName); }

std::optional<SavedCustomPlantData> CustomPlantManager::GetData() {
  // One that does not parse is kept beside it as NAME.bad.
  auto data = LoadRecord<SavedCustomPlantData>(GetPath());
  if (data) std::erase_if(data->customPlants, [](const CustomPlant& plant) { return !IsSound(plant); });
  return data;
}

void CustomPlantManager::InitPlants() {
  const auto data = GetData();
  // Without a file the list is empty but present, so Plants does not go back to the disk on each
  // lookup.
  plants = data ? data->customPlants : List<CustomPlant>{};
}

bool CustomPlantManager::SaveData(const CustomPlant& plant) {
  // Starts from what the file holds now, not from the list in memory. Older entries of the same
  // kind are then removed, so the new one is the only one of its kind.
  InitPlants();
  auto& list = *plants;
  std::erase_if(list, [&](const CustomPlant& old) { return old.thePlantType == plant.thePlantType; });
  list.push_back(plant);
  // The list in memory keeps the new plant even when the write fails; the result speaks of the
  // file alone.
  return SaveRecord(GetPath(), SavedCustomPlantData{list});
}

bool CustomPlantManager::SetCustomPlant(Ref<Plant> plant) {
  const CustomPlant* entry = plant ? EntryOf(plant->thePlantType) : nullptr;
  if (!entry) return false;
  plant->attackDamage = entry->theAttackDamage;
  // Both are set, so that the plant starts at full health. Price and cooldown belong to the card
  // and are set by SetCustomCard.
  plant->thePlantHealth = plant->thePlantMaxHealth = entry->theHealth;
  plant->thePlantAttackInterval = entry->theAttackInterval;
  return true;
}

bool CustomPlantManager::SetCustomCard(Ref<CardUI> card) {
  const CustomPlant* entry = card ? EntryOf(card->thePlantType) : nullptr;
  if (!entry) return false;
  card->theSeedCost = entry->theSun;
  card->fullCD = entry->theCD;
  return true;
}

std::optional<CustomPlant> CustomPlantManager::GetPlantData(PlantType thePlantType) {
  const CustomPlant* entry = EntryOf(thePlantType);
  return entry ? std::optional(*entry) : std::nullopt;
}

// Interval and cooldown come in hundredths of a second. Damage 20, interval 150, health 300,
// cooldown 750 and sun 100 give p = 13.33 and price = 1; the cooldown and health terms are both 0,
// so the score is 1 + 5 x 13.33 = 67.67, cut to 67.
int CustomPlantManager::AbilityOf(int damage, int interval, int health, int cooldown, int sun) {
  if (!InField(damage) || !InField(interval) || !InField(health) || !InField(cooldown) || !InField(sun)) return 0;
  constexpr int kWorst = 999;
  const float t = static_cast<float>(interval) / 100;
  const float c = static_cast<float>(cooldown) / 100;
  // All three are divisors, so a zero gets the highest score instead of a division.
  if (t == 0 || c == 0 || sun == 0) return kWorst;
  float p = static_cast<float>(damage) / t;
  // Slow attackers are rated lower, by at most 30 percent. Damage 120 every 6 seconds gives p =
  // 20, less min(2, 6), so 18.
  if (t > 3) p -= std::min(t / 3, 0.3f * p);
  const float price = 100.f / static_cast<float>(sun);
  // Health counts in whole steps of 300, because the division is between integers: 299 gives -5,
  // 300 gives 0 and 600 gives 5.
  const float a = price + (7.5f / c * 30 - 30) + (static_cast<float>(health / 300) * 5 - 5) + price * 5 * p;
  // Held before it becomes whole, so that no conversion can overflow.
  return static_cast<int>(std::clamp(a, 0.f, static_cast<float>(kWorst)));
}

void CustomPlantManager::Created() {
  Instance = this;
  InitPlants();
}

std::optional<CustomPlant> CustomPlantManager::FromFields() const {
  const auto read = [](Ref<TextField> field) { return field ? field->WholeNumber() : std::nullopt; };
  const auto damage = read(attackDamage), interval = read(attackInterval), health = read(theHealthText);
  const auto cooldown = read(theCD), sun = read(theSun);
  // One field that is empty or no whole number refuses the whole plant.
  if (!damage || !interval || !health || !cooldown || !sun) return std::nullopt;
  for (const int value : {*damage, *interval, *health, *cooldown, *sun}) {
    if (!InField(value)) return std::nullopt;
  }
  // The fields hold hundredths, so 150 becomes 1.5 seconds. The kind comes from the screen, not
  // from a field.
  return CustomPlant{.thePlantType = thePlantType,
                     .theAttackDamage = *damage,
                     .theAttackInterval = static_cast<float>(*interval) / 100,
                     .theSun = *sun,
                     .theCD = static_cast<float>(*cooldown) / 100,
                     .theHealth = *health};
}

int CustomPlantManager::CalculateAbility() const {
  const auto read = [](Ref<TextField> field) { return field ? field->WholeNumber() : std::nullopt; };
  const auto damage = read(attackDamage), interval = read(attackInterval), health = read(theHealthText);
  const auto cooldown = read(theCD), sun = read(theSun);
  // An unreadable field scores 0, which by itself does not stop a save; FromFields refuses such a
  // plant afterwards.
  if (!damage || !interval || !health || !cooldown || !sun) return 0;
  return AbilityOf(*damage, *interval, *health, *cooldown, *sun);
}

void CustomPlantManager::Frame() {
  if (abilityText) abilityText->SetText(fmt::format("当前能力值：{}/{}", CalculateAbility(), maxAbility));
}

COMPONENT(CustomPlantManager, Component, FIELD(abilityText), FIELD(attackDamage), FIELD(attackInterval),
          FIELD(theHealthText), FIELD(theCD), FIELD(theSun));

void CustomMenuBtn::Frame() {
  if (timer <= 0) return;
  timer -= Clock::Delta();
  // Hides the message once, on the frame in which the time runs out.
  if (timer <= 0 && node->ChildCount() > 1) node->Child(1)->SetActive(false);
}

void CustomMenuBtn::PointerClick() {
  UIBtn::PointerClick();
  const Ref<CustomPlantManager> screen = CustomPlantManager::Instance;
  if (theBtnNum != 0 || !screen) return;
  if (screen->CalculateAbility() > screen->maxAbility) return;
  const auto plant = screen->FromFields();
  // Saves before looking for the label, so a button without one still stores the plant.
  const bool saved = plant && CustomPlantManager::SaveData(*plant);
  // The label is the child after the button's own lettering.
  if (node->ChildCount() < 2) return;
  const Ref<Node> message = node->Child(1);
  message->SetActive(true);
  if (const auto text = message->GetInTree<Text>()) text->SetText(saved ? "保存成功！" : "保存失败！请检查植物参数！");
  // Seconds until Frame hides the message; another click starts them again.
  timer = 3;
}

COMPONENT(CustomMenuBtn, UIBtn, FIELD(theBtnNum));

/// Back to the options, from which the screen was opened.
class CustomMenuBack : public UIBtn {
 public:
  void PointerClick() override {
    UIBtn::PointerClick();
    UIMgr::EnterOptionMenu();
  }
};
COMPONENT(CustomMenuBack, UIBtn);

/// Lights a text field of the custom screens while the pointer is over it or it has the keyboard.
class CustomFieldLook : public Component {
 public:
  Sprite litSprite;

  void Created() override {
    image = node->Get<Image>();
    field = node->Get<TextField>();
    // Remembered now, because Frame overwrites the image's sprite and the resting picture could
    // not be found again.
    if (image) restSprite = image->sprite;
  }
  void Frame() override {
    if (image) image->sprite = hovered || (field && field->HasFocus()) ? litSprite : restSprite;
  }
  void PointerEnter() override { hovered = true; }
  void PointerLeave() override { hovered = false; }

 private:
  Ref<Image> image;
  Ref<TextField> field;
  Sprite restSprite;
  bool hovered = false;
};
COMPONENT(CustomFieldLook, Component, FIELD(litSprite));
