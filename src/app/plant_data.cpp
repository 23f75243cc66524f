/*
 * Parses the balance text into one optional row per plant kind and answers lookups from that
 * table. LoadPlantData cuts lines, ParseRow cuts and checks their fields, and Find and Of read the
 * shared result, so loading has to come first.
 */
#include "app/plant_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

/// Removes and returns the text up to the first of the separators.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view piece = text.substr(0, text.find_first_of(separators));
  // The extra 1 drops the separator; without one, the minimum stops at the end of the text.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

template <class Number>
bool TakeField(std::string_view& line, Number& number) {
  std::string_view field = TakeUntil(line, ",");
  while (field.starts_with(' ')) field.remove_prefix(1);
  while (field.ends_with(' ')) field.remove_suffix(1);
  const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
  // The whole field must be used, so 1.5 fails for an int, and isfinite turns away inf and nan.
  return error == std::errc{} && end == field.end() && std::isfinite(number);
}

std::optional<PlantDataLoader::PlantData_> ParseRow(std::string_view line) {
  PlantDataLoader::PlantData_ row{};
  int kind = 0;
  const bool parsed = TakeField(line, kind) && TakeField(line, row.攻击间隔) && TakeField(line, row.生产间隔) &&
                      TakeField(line, row.attackDamage) && TakeField(line, row.最大生命值) &&
                      TakeField(line, row.冷却) && TakeField(line, row.价格);
  // The range is checked before the cast, as the kind becomes an index into the table.
  if (!parsed || kind < 0 || kind >= kPlantTypeSlots) return std::nullopt;
  row.植物类型 = static_cast<PlantType>(kind);
  return row;
}

}  // namespace

std::vector<std::string> PlantDataLoader::LoadPlantData(std::string_view text) {
  plantData.fill(std::nullopt);
  std::vector<std::string> malformed;
  bool headerSeen = false;
  while (!text.empty()) {
    const std::string_view line = TakeUntil(text, "\r\n");
    // A line ending in \r\n leaves an empty piece between the two characters.
    if (line.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
    } else if (const auto row = ParseRow(line)) {
      // If a kind appears twice, its later row wins.
      plantData[static_cast<size_t>(row->植物类型)] = row;
    } else {
      malformed.emplace_back(line);
    }
  }
  return malformed;
}

const PlantDataLoader::PlantData_* PlantDataLoader::Find(PlantType type) {
  const auto slot = static_cast<size_t>(type);
  return slot < plantData.size() && plantData[slot] ? &*plantData[slot] : nullptr;
}

const PlantDataLoader::PlantData_& PlantDataLoader::Of(PlantType type) {
  if (const PlantData_* row = Find(type)) return *row;
  throw std::out_of_range("plant_data has no row for " + engine::EnumName(type));
}
