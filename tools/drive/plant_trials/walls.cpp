/*
 * Tries out nuts, pumpkins, garlics and spikes, mostly by sending a zombie at the plant and
 * watching what becomes of either. Some checks hurry things along by changing the plant directly,
 * as BurstsWhenEaten does with its damage and CallsAlly with its countdown. The table at the end
 * ties kinds to checks, and a kind in two rows has to pass both: Caltrop must hurt what stands
 * close by and also a vehicle that drives at it.
 */
#include "drive/plant_trials.h"

namespace {

void Shields(Plot& plot) {
  const auto inside = plot.driver.Place(PlantType::SunFlower, Plot::kColumn, Plot::kRow);
  plot.Walker(plot.kind == PlantType::BigPumpkin ? 2.8f : 1.4f);
  // Over 100 health must be lost, so a pumpkin with 4000 has to fall below 3900. By then the plant
  // inside must not have lost a single point.
  plot.Await("it is bitten", [&] { return plot.plant->thePlantHealth < plot.plant->thePlantMaxHealth - 100; });
  Require(inside && inside->thePlantHealth == inside->thePlantMaxHealth, "the plant inside is bitten");
}

void Diverts(Plot& plot) {
  const auto zombie = plot.Walker(1.2f);
  plot.Await("the biter leaves its row", [&] { return zombie->theZombieRow != Plot::kRow; });
}

void BurstsWhenEaten(Plot& plot) {
  const auto zombie = plot.Dummy(0.8f);
  // One blow worth its full health stands in for the chewing, so the check need not wait for a
  // zombie to eat through it.
  plot.plant->TakeDamage(plot.plant->thePlantMaxHealth);
  plot.AwaitHurt(zombie);
}

void Rolls(Plot& plot) {
  plot.AwaitHurt(plot.Dummy(3));
  // Leaving the board is awaited only after the hit, so a nut that vanishes without touching the
  // dummy does not pass.
  plot.Await("it rolls off the lawn", [&] { return !plot.plant; });
}

void CallsAlly(Plot& plot) {
  // Cuts the countdown short, so that the ally is due almost at once.
  plot.plant->attributeCountdown = 0.1f;
  plot.Await("a charmed zombie comes", [] {
    return static_cast<bool>(Driver::Zombies().FirstWhere([](Ref<Zombie> z) { return z->isMindControlled; }));
  });
}

void DragsIron(Plot& plot) {
  const auto zombie = plot.Walker(1.4f);
  plot.AwaitHurt(zombie);
}

/// An ice vehicle that drives onto it is hurt.
void PiercesVehicles(Plot& plot) { plot.AwaitHurt(plot.Walker(2, ZombieType::DriverZombie)); }

void Sows(Plot& plot) {
  const auto isBlover = [](Ref<Plant> plant) {
    // Either kind will do, so both pumpkins in this check's row can share it.
    return OneOf(plant->thePlantType, PlantType::Blower, PlantType::CactusBlover);
  };
  plot.Await(
      "it plants a blover", [&] { return static_cast<bool>(Driver::Plants().FirstWhere(isBlover)); }, 35);
}

const PlantChecks kChecks = [] {
  using Kind = PlantType;
  // The table is built in a function that is called on the spot, which keeps the short name `Kind`
  // local to it.
  return PlantChecks{
      {{Kind::WallNut, Kind::TallNut, Kind::TallNutFootball, Kind::TallIceNut, Kind::TallFireNut, Kind::IceNut,
        Kind::IronNut, Kind::PuffNut, Kind::CaltropNut, Kind::MachineNut, Kind::SuperMachineNut, Kind::SuperSunNut,
        Kind::ObsidianWallNut, Kind::UltimateTallNut, Kind::UltimatePotatoNut},
       Checks::Blocks},
      {{Kind::SunNut}, Checks::Produces},
      {{Kind::HypnoNut}, CallsAlly},
      {{Kind::CherryNut, Kind::PotatoNut, Kind::PotatoPumpkin}, BurstsWhenEaten},
      {{Kind::BigWallNut, Kind::BigSunNut}, Rolls},
      {{Kind::Garlic, Kind::SilverGarlic, Kind::GoldGarlic}, Diverts},
      {{Kind::Caltrop, Kind::IceCaltrop, Kind::JalaSpike, Kind::SquashSpike, Kind::SpikeRock, Kind::IceSpikeRock,
        Kind::FireSpikeRock, Kind::ObsidianSpike},
       Checks::Hurts(0.2f)},
      {{Kind::Caltrop, Kind::IceCaltrop, Kind::SpikeRock, Kind::IceSpikeRock, Kind::FireSpikeRock, Kind::ObsidianSpike},
       PiercesVehicles},
      {{Kind::ThreeSpike}, Checks::Shoots(BulletType::ThreeSpike)},
      {{Kind::Pumpkin, Kind::LanternPumpkin, Kind::CactusPumpkin, Kind::StarPumpkin, Kind::CherryPumpkin,
        Kind::IFVPumpkin, Kind::BigPumpkin},
       Shields},
      {{Kind::MagnetPumpkin, Kind::IronPumpkin, Kind::JackboxPumpkin, Kind::PickaxePumpkin}, DragsIron},
      {{Kind::BlowerPumpkin, Kind::SuperPumpkin}, Sows},
      {{Kind::UltimatePumpkin, Kind::CherryUltimatePumpkin}, Checks::Hurts(4)},
  };
}();

}  // namespace
