#include "engine/core/json_record.h"
#include "side/cars.h"

COMPONENT(Garage, Component);

namespace {

struct CarPositionData {
  CarPosType type{};
  float x = 0, y = 0;
};
JSON_RECORD(CarPositionData, type, x, y);

struct CarBodyData {
  CarBodyType type{};
  int level = 0;
  List<CarPositionData> positionData;
};
JSON_RECORD(CarBodyData, type, level, positionData);

struct CarWeaponData {
  CarWeaponType type{};
  int level = 0;
};
JSON_RECORD(CarWeaponData, type, level);

struct CarWheelData {
  CarWheelType type{};
  int level = 0;
};
JSON_RECORD(CarWheelData, type, level);

struct CarData {
  List<CarBodyData> cars;
  List<CarWeaponData> weapons;
  List<CarWheelData> wheels;
  int money = 0;
};
JSON_RECORD(CarData, cars, weapons, wheels, money);

/// How far from its body a mount in a file may lie, and how many of each sort a body has at most, as a new one does.
constexpr float kBodyReach = 4;
constexpr int kMostMountsOfASort = 2;

template <class Type>
bool IsKnown(Type type) {
  return type != Type::Nothing && IsNamed(type);
}

/// The place of a loaded part on its shelf, which is at that height and holds that many side by side.
Vec2 ShelfPlace(int index, float height, int across) {
  const float step = 15.f / static_cast<float>(across);
  const float layer = static_cast<float>(index / across % 4) * 0.15f;
  return {-7.5f + step * (static_cast<float>(index % across) + 0.5f) + layer, height - layer};
}

}  // namespace

std::string Garage::GetPath() { return Files::PathOf("CarData.json"); }

bool Garage::SaveGarageData() {
  CarData data{.money = sun};
  for (const auto body : cars) {
    auto& record = data.cars.emplace_back(CarBodyData{body->theBodyType, body->level});
    for (const auto* mounts : {&body->weaponPosition, &body->wheelPosition}) {
      for (const auto mount : *mounts) {
        const Vec2 place = mount->LocalPosition();
        record.positionData.push_back({mount->Get<CarPos>()->thePosType, place.x, place.y});
      }
    }
  }
  for (const auto weapon : weapons) data.weapons.push_back({weapon->theWeaponType, weapon->level});
  for (const auto wheel : wheels) data.wheels.push_back({wheel->theWheelType, wheel->level});
  if (!SaveRecord(GetPath(), data)) return false;
  holdsFile_ = true;
  return true;
}

bool Garage::GetGarageData() {
  // The file's parts are added to what is here, so the car being built stays. Once they have been brought in, or
  // written out from here, they are here already: bringing them again would give every part twice.
  if (holdsFile_) return false;
  const auto data = LoadRecord<CarData>(GetPath());
  if (!data) return false;
  holdsFile_ = true;

  CarManager& manager = *CarManager::Instance;
  const auto shelve = [this](Ref<CarObject> part, int level, Vec2 place) {
    part->level = level;
    part->node->SetPosition(place);
    Own(part);
  };
  for (const auto& [type, level, mounts] : data->cars) {
    if (!IsKnown(type)) continue;
    const auto body = manager.CreateCarBody(type);
    body->ClearMounts();
    for (const auto& [mountType, x, y] : mounts) {
      const auto& taken = mountType == CarPosType::WheelPos ? body->wheelPosition : body->weaponPosition;
      if (taken.Count() >= kMostMountsOfASort) continue;
      body->AddMount(mountType, {std::clamp(x, -kBodyReach, kBodyReach), std::clamp(y, -kBodyReach, kBodyReach)});
    }
    shelve(body, level, ShelfPlace(cars.size(), -0.9f, 4));
  }
  for (const auto& [type, level] : data->weapons) {
    if (IsKnown(type)) shelve(manager.CreateCarWeapon(type), level, ShelfPlace(weapons.size(), 1.7f, 12));
  }
  for (const auto& [type, level] : data->wheels) {
    if (IsKnown(type)) shelve(manager.CreateCarWheel(type), level, ShelfPlace(wheels.size(), 0.6f, 12));
  }
  sun = data->money;
  return true;
}

void Garage::Own(Ref<CarObject> carObject) {
  carObjects.Add(carObject);
  if (const auto body = carObject.As<CarBody>()) cars.Add(body);
  if (const auto weapon = carObject.As<CarWeapon>()) weapons.Add(weapon);
  if (const auto wheel = carObject.As<CarWheel>()) wheels.Add(wheel);
}

void Garage::SellObject(Ref<CarObject> carObject) {
  if (!carObjects.Contains(carObject)) return;
  sun = SaturatingAdd(sun, carObject->cost);
  // What is mounted on a body goes with it.
  for (const auto part : carObject->Is<CarBody>() ? carObject->car->Parts() : RefList<CarObject>{carObject})
    Scrap(part);
}

void Garage::Scrap(Ref<CarObject> carObject) {
  carObjects.Remove(carObject);
  cars.Remove(carObject.As<CarBody>());
  weapons.Remove(carObject.As<CarWeapon>());
  wheels.Remove(carObject.As<CarWheel>());
  Destroy(carObject->node);
}
