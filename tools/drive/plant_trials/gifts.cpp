#include "app/level_ids.h"
#include "board/lawnf.h"
#include "drive/plant_trials.h"

namespace {

void Opens(Plot& plot) {
  plot.Await("it opens", [&] { return !plot.plant; });
  Require(!Driver::Plants().empty() || !Driver::Zombies().empty(), "it held nothing");
}

void Imitates(Plot& plot) {
  plot.Await("it turns into another plant", [&] { return !plot.plant; });
}

void JoinsThree(Plot& plot) {
  plot.plant->Die(DieReason::ByShovel);
  plot.driver.EmptyLevel(LevelType::Explore, static_cast<int>(ExploreLevel::BigChomper));
  for (const auto plant : Driver::Plants()) plant->Die();
  for (const int column : {2, 3, 4}) plot.driver.Place(PlantType::Chomper, column, Plot::kRow);
  plot.driver.Place(PlantType::MixBomb, 3, Plot::kRow);
  plot.Await("three chompers become one", [] { return Lawnf::GetPlantCount(PlantType::BigChomper) == 1; });
}

const PlantChecks kChecks = {
    {{PlantType::Present, PlantType::PresentZombie}, Opens},
    {{PlantType::Imitater}, Imitates},
    {{PlantType::MixBomb}, JoinsThree},
};

}  // namespace
