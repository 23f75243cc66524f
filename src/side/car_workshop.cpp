// The car game's screen: its cards, its pointer, its duels and its buttons.

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "side/cars.h"

namespace {

// Lets the player build cars from parts and send one into a duel. A pressed card makes a part and
// puts it on the pointer; the next press over a free, fitting mount hangs it on a car, and the
// Fight button picks a finished car, builds a rival and starts the duel as a sequence that runs
// over many frames. The manager's champion doubles as the lock: while it is set, presses in the
// workshop and the buttons for fighting, saving, loading and selling are refused. The interface
// reads the manager's state each frame, so the duel never has to report health to it.
constexpr Vec2 kStartLine{5.5f, -2.6f};
constexpr float kLongestDuel = 60;

// All three Create methods come through here, so OnClicked can count on finding a SortingGroup.
// Parts are made under the manager's node and go when it is destroyed.
template <class Part>
Ref<Part> Make(Template source, Ref<Node> parent, CardObjectType type) {
  const auto part = source.Copy({.parent = parent})->template Get<Part>();
  part->node->template GetOrAdd<SortingGroup>();
  part->theObjectType = type;
  return part;
}

// Serves before a duel and after it. Maximum health is summed anew from the parts, whose own
// health a bullet leaves alone, so a car starts whole each time.
void LineUp(Car& car) {
  car.node->SetAngle(0);
  // Within a narrow window too.
  const float x = std::min(kStartLine.x, Camera::Main()->ViewBox().max.x - 1.8f);
  // With the view's right edge at 6.5, x is 4.7 instead of 5.5. The champion stands at -x and the
  // challenger at x.
  car.node->SetPosition({car.oppose ? x : -x, kStartLine.y});
  car.theMaxHealth = 0;
  for (const auto part : car.Parts()) car.theMaxHealth += part->theHealth;
  // Wheels drift from their mounts while physics moves them; a zero local position puts them back.
  for (const auto wheel : car.wheels) wheel->node->SetLocalPosition({});
  car.theHealth = car.theMaxHealth;
}

float HealthShare(Ref<Car> car) {
  // The divisor is at least 1, so a car not yet lined up, with no maximum, does not divide by
  // zero.
  return car ? static_cast<float>(car->theHealth) / static_cast<float>(std::max(car->theMaxHealth, 1)) : 0;
}

}  // namespace

/// Gives a new part when it is pressed.
class CarObjectCard : public Component {
 public:
  // Decides which one of the three types below is read; the other two are ignored.
  CardObjectType theObjectType = CardObjectType::Body;
  CarBodyType bodyType = CarBodyType::Nothing;
  CarWheelType wheelType = CarWheelType::Nothing;
  CarWeaponType weaponType = CarWeaponType::Nothing;
  int cost = 0;

  Ref<CarObject> GetCarObject() const {
    CarManager& manager = *CarManager::Instance;
    if (theObjectType == CardObjectType::Body) return manager.CreateCarBody(bodyType);
    if (theObjectType == CardObjectType::Wheel) return manager.CreateCarWheel(wheelType);
    return manager.CreateCarWeapon(weaponType);
  }

  /// Swells under the pointer, and gives a little when pressed.
  void Frame() override {
    const bool hovered = Physics::AtPoint<CarObjectCard>(Pointer::WorldPosition()).Contains(this) &&
                         !Pointer::ControlUnder() && !Pointer::IsBlocked();
    // Unscaled time keeps the card lively when the game's clock is slowed or stopped.
    pressed_ = std::max(pressed_ - Clock::UnscaledDelta(), 0.f);
    const float target = pressed_ > 0 ? 0.94f : hovered ? 1.07f : 1;
    // Closes a share of the gap each frame: at 60 frames a second, 12/60 or a fifth of it.
    node->SetScale(Lerp(node->Scale().x, target, 12 * Clock::UnscaledDelta()));
  }

  void OnClicked() {
    pressed_ = 0.12f;
    const auto part = GetCarObject();
    const auto group = part->node->Get<SortingGroup>();
    group->sortingLayer = SortingLayer("UI");
    group->sortingOrder = 31000;
    part->node->SetPosition(Pointer::WorldPosition());
    // From now on CarManager's Frame moves the part, until it is mounted, dropped or sold.
    CarManager::Instance->objectFollowMouse = part;
    Garage::Instance->Own(part);
  }

 private:
  float pressed_ = 0;
};
COMPONENT(CarObjectCard, Component, FIELD(theObjectType), FIELD(bodyType), FIELD(wheelType), FIELD(weaponType),
          FIELD(cost));

void CarManager::Created() {
  Instance = this;
  // The shed is painted for the height of the view; a battle before may have asked for its width instead.
  Camera::Main()->leastAspect = 0;
  LoadResources();
}

// Paths are built from the enumerators' names, so C1 loads _Cars/CarBody/C1 and renaming one means
// renaming its template. Nothing is -1 and would index before the table.
void CarManager::LoadResources() {
  for (const auto type : EnumValues<CarBodyType>()) {
    if (type != CarBodyType::Nothing) carBodyPrefab[type] = Template::Load("_Cars/CarBody/" + EnumName(type));
  }
  for (const auto type : EnumValues<CarWheelType>()) {
    if (type != CarWheelType::Nothing) carWheelPrefab[type] = Template::Load("_Cars/Wheel/" + EnumName(type));
  }
}

Ref<CarBody> CarManager::CreateCarBody(CarBodyType type) {
  const auto body = Make<CarBody>(carBodyPrefab[type], node, CardObjectType::Body);
  body->theBodyType = type;
  return body;
}

Ref<CarWheel> CarManager::CreateCarWheel(CarWheelType type) {
  const auto wheel = Make<CarWheel>(carWheelPrefab[type], node, CardObjectType::Wheel);
  wheel->theWheelType = type;
  return wheel;
}

Ref<CarWeapon> CarManager::CreateCarWeapon(CarWeaponType type) {
  return Make<CarWeapon>(Template::Load("_Cars/Weapon/SuperCherryShooter/SuperCherryShooter"), node,
                         CardObjectType::Weapon);
}

void CarManager::Frame() {
  const Vec2 pointer = Pointer::WorldPosition();
  if (Input::ButtonDown() && !champion && !Pointer::ControlUnder() && !Pointer::IsBlocked()) Press(pointer);
  if (objectFollowMouse) objectFollowMouse->node->SetPosition(pointer);
  // Comes after the move, so the part is left lying where the pointer is now.
  if (Input::ButtonDown(MouseButton::Right)) objectFollowMouse = nullptr;
}

// With a part in hand a press can only mount it; it never picks up another. This matters because
// the held part lies under the pointer too and would be found again.
void CarManager::Press(Vec2 point) {
  const Hits hits = Physics::OverlapPoint(point);
  if (const auto held = objectFollowMouse) {
    const auto fits = [&](Ref<CarPos> pos) {
      return !pos->carObject &&
             (pos->thePosType == CarPosType::WheelPos ? held->Is<CarWheel>() : held->Is<CarWeapon>());
    };
    // A held body is neither wheel nor weapon, so it fits no mount, its own included. AddObject
    // empties the pointer.
    if (const auto pos = hits.Carrying<CarPos>().FirstWhere(fits)) pos->car->AddObject(held, pos);
  } else if (const auto card = hits.Carrying<CarObjectCard>().First()) {
    card->OnClicked();
  } else if (const auto part = hits.Carrying<CarObject>().First()) {
    // A mounted part brings its whole car along.
    objectFollowMouse = part->car ? Ref<CarObject>(part->car->carBody) : part;
  }
}

void CarManager::StartDuel() {
  for (const auto body : Garage::Instance->cars) {
    // The loop does not stop at a match, so the last fitting car in the list wins.
    if (body->car->wheels.Count() >= 2 && !body->car->weapons.empty()) champion = body->car;
  }
  if (!champion) return CarUI::Say("先造一辆车：车身要装上两个轮子和至少一门炮");
  challenger = BuildChallenger();
  Start(Duel());
}

// The rival is never given to the Garage, so it is not among the player's parts. Every mount is
// filled, which gives it two wheels and one or two weapons.
Ref<Car> CarManager::BuildChallenger() {
  const auto body = CreateCarBody(Random::Between(CarBodyType::C1, CarBodyType::C4));
  const auto wheelType = Random::Between(CarWheelType::CabbageWheel, CarWheelType::MelonWheel);
  body->car->oppose = true;
  for (const auto mount : body->wheelPosition) body->car->AddObject(CreateCarWheel(wheelType), mount->Get<CarPos>());
  for (const auto mount : body->weaponPosition) {
    body->car->AddObject(CreateCarWeapon(CarWeaponType::SuperCherryShooter), mount->Get<CarPos>());
  }
  for (const auto part : body->car->Parts()) {
    // Only the picture is turned. Bullets fly left because of oppose, not because of this.
    if (!part->Is<CarWheel>()) part->node->Find("look")->SetLocallyMirrored(true);
  }
  return body->car;
}

Sequence CarManager::Duel() {
  for (const auto car : {champion, challenger}) {
    LineUp(*car);
    // Only a request: the car's own next Frame sees it and starts the motors.
    car->startTrigger = true;
  }
  theGameStatus = CarGameStatus::Fighting;
  CarUI::Say("开战！");
  // Two cars that have overturned or lost each other are judged by their health.
  for (float left = kLongestDuel; left > 0 && champion->theHealth > 0 && challenger->theHealth > 0;) {
    co_await NextFrame();
    left -= Clock::Delta();
  }

  // Stops the weapons, which fire only while the status is Fighting.
  theGameStatus = CarGameStatus::Waiting;
  champion->BattleOver();
  challenger->BattleOver();
  // Shares, not points: 450 of 1500 beats 200 of 1000. A tie goes to the player.
  const bool won = HealthShare(champion) >= HealthShare(challenger);
  CarUI::Say(won ? "赢了！对手的车散架啦" : "输了……换些结实的零件再来");
  GameAPP::PlaySound(won ? Sound::Prize : Sound::Explosion);
  co_await Wait(2);
  Destroy(challenger->node);
  LineUp(*champion);
  // Opens the workshop again; until here, through the two seconds of the result too, presses and
  // most buttons stay locked.
  champion = nullptr;
}
COMPONENT(CarManager, Component, FIELD(theGameStatus));

void CarUI::Frame() {
  const auto manager = CarManager::Instance;
  if (!manager) return;
  sun->SetText(std::to_string(Garage::Instance->sun));
  for (const auto& [bar, car] :
       {std::pair{championHealth, manager->champion}, {challengerHealth, manager->challenger}}) {
    bar->node->SetActive(static_cast<bool>(car));
    bar->SetValue(HealthShare(car));
  }
}

void CarUI::Say(std::string_view text) {
  if (Instance) Instance->message->SetText(text);
}
COMPONENT(CarUI, Component, FIELD(pages), FIELD(message), FIELD(sun), FIELD(championHealth), FIELD(challengerHealth));

NAMED_ENUM(CarButtonType, Page = 0, Leave = 1, Fight = 2, Save = 3, Load = 4, Sell = 5);

class CarUIBtn : public UIBtn {
 public:
  CarButtonType theButtonType = CarButtonType::Page;
  Ref<Node> pageToOpen;

  void PointerClick() override {
    UIBtn::PointerClick();
    // Leaving and turning pages are tested before the champion, so both work during a duel.
    if (theButtonType == CarButtonType::Leave) {
      Destroy(CarManager::Instance->node);
      UIMgr::EnterMainMenu();
    } else if (theButtonType == CarButtonType::Page) {
      for (const auto page : CarUI::Instance->pages) page->SetActive(page == pageToOpen);
    } else if (CarManager::Instance->champion) {
      CarUI::Say("等这一场打完再说");
    } else {
      Work(*CarManager::Instance, *Garage::Instance);
    }
  }

 private:
  void Work(CarManager& manager, Garage& garage) const {
    switch (theButtonType) {
      case CarButtonType::Fight: return manager.StartDuel();
      case CarButtonType::Save: return CarUI::Say(garage.SaveGarageData() ? "零件已存入车库" : "保存失败");
      case CarButtonType::Load:
        // Asked first because GetGarageData returns false both for a missing file and for parts
        // already here, and the two need different words.
        if (garage.HoldsFile()) return CarUI::Say("车库里的零件都已经在这里了");
        return CarUI::Say(garage.GetGarageData() ? "已取出车库里的零件" : "车库还是空的");
      default: break;
    }
    // Selling is the one kind left here. The words are chosen before the next line empties the
    // pointer.
    CarUI::Say(manager.objectFollowMouse ? "成交！" : "先拿起一个零件，再点“出售”");
    garage.SellObject(std::exchange(manager.objectFollowMouse, nullptr));
  }
};
COMPONENT(CarUIBtn, UIBtn, FIELD(theButtonType), FIELD(pageToOpen));
