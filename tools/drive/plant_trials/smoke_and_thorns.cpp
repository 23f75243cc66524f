/*
 * Tries out the fume, scaredy, cactus and star plants by setting dummies near the plant under
 * test, then waiting for a wound, a chill or a certain bullet. A check is a function on the plot,
 * which holds that plant and the driver that runs the game. The table pairs lists of kinds with
 * checks, and a kind may stand in several rows: UltimateFume must both hurt and chill.
 */
#include "drive/plant_trials.h"
#include "plants/core/create_plant.h"
#include "projectiles/bullet.h"

namespace {

using P = PlantType;
using B = BulletType;

void HurtsTheNextRow(Plot& plot) { plot.AwaitHurt(plot.Dummy(0.5f, ZombieType::BucketZombie, 1)); }

void Chills(Plot& plot) {
  const auto zombie = plot.Dummy(1.2f, ZombieType::NormalZombie);
  // Either sign is enough, so a plant that stops the zombie outright passes as well as one that
  // slows it by degrees.
  plot.Await("frost builds up", [&] { return zombie->freezeLevel > 0 || zombie->freezeSpeed == 0; });
}

void BlastsOnAClick(Plot& plot) {
  const auto zombie = plot.Dummy(6);
  plot.driver.RunFor(0.2);
  plot.driver.ClickAt(plot.plant->Ground() + Vec2{0, 0.5f});
  plot.AwaitHurt(zombie, 2);
}

void Cowers(Plot& plot) {
  plot.Dummy(4);
  plot.Dummy(1.3f);
  plot.driver.RunFor(1.5);
  for (int frame = 0; frame < 240; ++frame) {
    plot.driver.RunFrames(1);
    // Looked at after every single frame, so a shot that lives only briefly is still caught. Any
    // bullet on the board counts, whoever fired it.
    Require(Driver::Bullets().empty(), "it fires while it cowers");
  }
}

PlantCheck Stars(BulletType type, int light = 0, bool flyer = false) {
  return [=](Plot& plot) {
    // The light is set before the dummy comes, as it decides the bullet: LanternStar must fire
    // plain stars at 0 and its own at 1.
    CreatePlant::AdjustLightLevel(Plot::kColumn, Plot::kRow, light, 0);
    const auto zombie = plot.Dummy(-2, flyer ? ZombieType::BalloonZombie : ZombieType::BucketZombie);
    const auto isStar = [type](Ref<Bullet> bullet) { return bullet->theBulletType == type; };
    // Exactly five of the type must be in the air at once; stars of another type are not counted.
    plot.Await("five stars fly", [&] { return Driver::Bullets().Where(isStar).Count() == 5; });
    if (!flyer) plot.AwaitHurt(zombie);
  };
}

const PlantChecks kChecks = {
    {{P::FumeShroom, P::IronFume, P::GarlicFume, P::HelmetFume, P::HypnoFume, P::MagnetFume, P::ScaredFume,
      P::UltimateFume},
     Checks::Hurts(5)},
    {{P::IceFumeShroom, P::IceGloom, P::UltimateGloom, P::UltimateFume, P::IceScaredyShroom}, Chills},
    {{P::SuperFume}, Checks::Shoots(B::IceDoom)},
    {{P::DoomFume}, BlastsOnAClick},
    {{P::GloomShroom, P::FireGloom, P::IceGloom, P::UltimateGloom}, HurtsTheNextRow},
    {{P::ScaredyShroom, P::SeaCactus}, Checks::Shoots(B::Puff, 3)},
    {{P::ScaredyShroom, P::ScaredyHypno, P::ScaredyDoom}, Cowers},
    {{P::ScaredyHypno}, Checks::Shoots(B::Puff_randomColor, 3)},
    {{P::ScaredyDoom}, Checks::Shoots(B::Puff_dark, 3)},
    {{P::GatlingDoomScaredy}, Checks::Shoots(B::Doom, 3)},
    {{P::ScaredyPotato}, Checks::Shoots(B::Puff_potato, 3)},
    {{P::IceScaredyShroom}, Checks::Shoots(B::Puff_snow, 3)},
    {{P::Cactus, P::CattailPlant}, Checks::Shoots(B::Cactus)},
    {{P::MagnetCactus}, Checks::Shoots(B::MagnetCactus)},
    {{P::LanternCactus}, Checks::Shoots(B::LanternCactus)},
    {{P::DoomCactus}, Checks::Shoots(B::Cactus_doom)},
    {{P::UltimateCactus}, Checks::Shoots(B::UltimateCactus)},
    {{P::CattailGirl}, Checks::Shoots(B::MagicTrack, -2)},
    {{P::FireCattail}, Checks::Shoots(B::FireTrack, -2)},
    {{P::IceCattail}, Checks::Shoots(B::IceTrack, -2)},
    {{P::CattailLour}, Checks::Shoots(B::CactusBullet_lour)},
    {{P::StarFruit, P::StarPuff, P::LanternStar, P::SuperStar}, Stars(B::Star)},
    {{P::SeaStarfruit}, Stars(B::SeaStar)},
    {{P::IronStar}, Stars(B::IronStar)},
    {{P::JackboxStar}, Stars(B::JackboxStar)},
    {{P::MagnetStar}, Stars(B::MagnetStar)},
    {{P::PickaxeStar}, Stars(B::PickaxeStar)},
    {{P::SwordStar}, Stars(B::SwordBullet)},
    {{P::UltimateStar}, Stars(B::UltimateStar)},
    {{P::CacstusStar}, Stars(B::CactusStar, 0, true)},
    {{P::LanternStar}, Stars(B::LanternStar, 1)},
    {{P::SuperStar}, Stars(B::SuperStar, 1)},
};

}  // namespace
