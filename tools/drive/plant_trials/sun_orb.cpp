#include "drive/plant_trials.h"
#include "plants/attack/solar.h"

namespace {

/// Its super skill calls the sun orb into the sky, which burns a zombie that none of its shells could reach.
void CallsTheSunOrb(Plot& plot) {
  const auto zombie = plot.Dummy(-2, ZombieType::BucketZombie, 2);
  Require(plot.plant->SuperSkill(), "it refuses its super skill");
  plot.Await(
      "the sun orb comes", [] { return static_cast<bool>(Solar::Current()); }, 3);
  plot.AwaitHurt(zombie, 4);
}

const PlantChecks kChecks = {{{PlantType::SolarCabbage}, CallsTheSunOrb}};

}  // namespace
