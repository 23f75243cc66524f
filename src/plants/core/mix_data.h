#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "plants/core/plant_type.h"

/// What each pair of kinds fuses into.
class MixTable {
 public:
  /// The result of placing `second` on a cell that holds `first`. Any numbers may be asked.
  std::optional<PlantType> Find(PlantType first, PlantType second) const;
  /// `Peashooter` is never a result: it clears the entry.
  void Set(PlantType first, PlantType second, PlantType result);

 private:
  // A row is allocated by its first entry, since few numbers are kinds.
  std::array<std::vector<int16_t>, kPlantTypeSlots> rows_;
};

/// The two-plant fusion recipes.
class MixData {
 public:
  struct DisMixData {
    PlantType theFirstParent;   // stood on the cell
    PlantType theSecondParent;  // was placed on it
  };
  using HasTemplate = std::function<bool(PlantType)>;

  static inline MixTable data;
  /// The recipes of the random-recipe mode, whose board overwrites them.
  static inline MixTable randomData;

  /// Builds every table afresh. Only kinds that have a template count as parents or enter `randomData`.
  static void InitMixData(const HasTemplate& hasTemplate);
  /// What a fusion splits into: the parents in its recipe with the lowest numbers.
  static std::optional<DisMixData> ParentsOf(PlantType result);
  /// One of the kinds, or `Nothing` if there are none.
  static PlantType GetRandomNumberInNumbers(const std::vector<PlantType>& numbers);
  /// Places the defenders of a play-as-zombie level on the current board.
  static void SetPlants(int level);

 private:
  static void InitTravel();
  static void SpecialPlant();
  static void FogPlant();
  static void RoofPlant();
  static void PuffMix();
  static void FirstMix();
  static void InitDisMixData(const HasTemplate& hasTemplate);
  static void SubInit();

  static inline std::array<std::optional<DisMixData>, kPlantTypeSlots> disMixDatas;
};
