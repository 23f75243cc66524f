/*
 * Tests lobbers, producers and a few plants with odd attacks. Most rows use the shared checks with
 * a target four units ahead; the local ones cover paid skills, stored charges and burning of
 * shots, which need the plant itself to be called or fired at.
 */
#include "drive/plant_trials.h"

namespace {

using P = PlantType;
using B = BulletType;

void PaidShotReachesAnotherRow(Plot& plot) {
  // The target stands one row below, so a shot that keeps to the plant's own row does not count.
  const auto zombie = plot.Dummy(4, ZombieType::BucketZombie, 1);
  Require(plot.plant->SuperSkill(), "it refuses its super skill");
  plot.AwaitHurt(zombie);
}

void PaysOutCharges(Plot& plot) {
  // The charge must be above zero before the skill is used, or the zero afterwards would prove
  // nothing.
  plot.Await("it charges", [&] { return plot.plant->attributeCount > 0; });
  plot.plant->SuperSkill();
  Require(plot.plant->attributeCount == 0, "it keeps its charge");
}

void BurnsShots(Plot& plot) {
  // The plant itself fires the pea, from two units to its left, so that it flies into the plant.
  plot.plant->Fire({.from = plot.plant->Ground() + Vec2{-2, 0.5f}});
  // Burning shows as lost health. After that no bullet of any type may be left on the lawn.
  plot.Await("it burns the pea", [&] { return plot.plant->thePlantHealth < plot.plant->thePlantMaxHealth; });
  Require(Driver::Bullets().empty(), "the pea flies on");
}

const PlantChecks kChecks = {
    {{P::Cabbagepult}, Checks::Shoots(B::Cabbage, 4)},
    {{P::Melonpult}, Checks::Shoots(B::MelonBullet, 4)},
    {{P::WinterMelon}, Checks::Shoots(B::WinterMelonBullet, 4)},
    {{P::Cornpult}, Checks::Shoots(B::Kernal, 4)},
    {{P::GarlicCabbage, P::SunCabbage, P::CabbageMelon, P::SolarCabbage, P::GarlicCorn, P::CornCabbage, P::CornMelon,
      P::FireMelon, P::GarlicMelon, P::SilverMelon, P::GoldMelon, P::SuperMelon, P::UltimateMelon, P::SilverCabbage,
      P::SilverCorn},
     Checks::Hurts(4)},
    {{P::GoldCabbage, P::GoldCorn}, PaidShotReachesAnotherRow},
    {{P::SunShroom, P::SeaSunShroom, P::SilverSunflower, P::SunMagnet, P::Marigold, P::TwinMarigold}, Checks::Produces},
    {{P::GoldSunflower}, PaysOutCharges},
    {{P::ElectricOnion, P::BigSeaShroom}, Checks::Hurts(2)},
    {{P::Shulkflower}, Checks::Hurts(0.8f)},
    {{P::Twinshulk}, Checks::Shoots(B::Shulk_leaf, 4)},
    {{P::EndoFlame}, BurnsShots},
    {{P::EndoFlameGirl}, Checks::Shoots(B::SmallSun, 4)},
    {{P::UltimateHypno}, Checks::Shoots(B::Puff_love, 4)},
};

}  // namespace
