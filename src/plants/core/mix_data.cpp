/*
 * Stores fusion results in a table indexed by standing kind, then placed kind, and derives from it
 * the reverse lookup used for splitting. `InitMixData` clears the table, lets the recipe methods
 * fill it, then builds the reverse lookup and the random-mode table from what is there.
 */
#include "plants/core/mix_data.h"

#include "engine/core/random.h"

namespace {

size_t Slot(PlantType type) { return static_cast<size_t>(type); }
bool HasSlot(PlantType type) { return Slot(type) < kPlantTypeSlots; }

}  // namespace

std::optional<PlantType> MixTable::Find(PlantType first, PlantType second) const {
  if (!HasSlot(first)) return std::nullopt;
  const auto& row = rows_[Slot(first)];
  // The size check also covers rows that were never allocated. Zero means no entry.
  if (Slot(second) >= row.size() || row[Slot(second)] == 0) return std::nullopt;
  return static_cast<PlantType>(row[Slot(second)]);
}

void MixTable::Set(PlantType first, PlantType second, PlantType result) {
  auto& row = rows_.at(Slot(first));
  // Adds zeros on first use and keeps existing entries later.
  row.resize(kPlantTypeSlots);
  row.at(Slot(second)) = static_cast<int16_t>(result);
}

void MixData::InitMixData(const HasTemplate& hasTemplate) {
  data = {};
  InitTravel();
  SpecialPlant();
  FogPlant();
  RoofPlant();
  PuffMix();
  FirstMix();
  InitDisMixData(hasTemplate);
  // These turn a plant into its other form and back, so they must not count as anyone's parents.
  SubInit();
}

void MixData::InitDisMixData(const HasTemplate& hasTemplate) {
  randomData = {};
  disMixDatas = {};
  auto kinds = engine::EnumValues<PlantType>();
  std::erase_if(kinds, [&](PlantType type) { return !HasSlot(type) || !hasTemplate(type); });
  for (PlantType first : kinds) {
    for (PlantType second : kinds) {
      const auto result = data.Find(first, second);
      if (!result) continue;
      randomData.Set(first, second, *result);
      auto& parents = disMixDatas[Slot(*result)];
      // The first pair found is kept, so the order of `kinds` decides between several recipes.
      if (!parents) parents = DisMixData{first, second};
    }
  }
}

std::optional<MixData::DisMixData> MixData::ParentsOf(PlantType result) {
  return HasSlot(result) ? disMixDatas[Slot(result)] : std::nullopt;
}

PlantType MixData::GetRandomNumberInNumbers(const std::vector<PlantType>& numbers) {
  return numbers.empty() ? PlantType::Nothing : engine::Random::Pick(numbers);
}
