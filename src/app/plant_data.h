#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plants/core/plant_type.h"

/// The plant balance table, read from the "plant_data" asset. docs/balance.md explains its numbers.
class PlantDataLoader {
 public:
  struct PlantData_ {
    PlantType 植物类型;
    float 攻击间隔;  // seconds between attacks
    float 生产间隔;  // seconds between products
    int attackDamage;
    int 最大生命值;  // health
    float 冷却;      // card cooldown, seconds
    int 价格;        // card price, sun
  };

  /// Replaces the table with the rows of `text`: a header line, then the seven fields above on each line, separated
  /// by commas. Further fields are notes. Returns the malformed lines, which are skipped, for the caller to report.
  static std::vector<std::string> LoadPlantData(std::string_view text);

  /// Null when the kind has no row.
  static const PlantData_* Find(PlantType type);
  /// For a kind that must have a row; throws `std::out_of_range` when it has none.
  static const PlantData_& Of(PlantType type);

 private:
  static inline std::array<std::optional<PlantData_>, kPlantTypeSlots> plantData;
};
