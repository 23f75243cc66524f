/*
 * Tests shooters mainly by counting: a volley check waits for the first bullet of a type, gives
 * the others time to leave, and compares the number in flight. Other checks cover short sight, a
 * delayed kill, feeding and charming. A kind can be in several rows, as SplitPea is: three peas
 * per volley, and harm to a zombie two units behind it.
 */
#include "drive/plant_trials.h"
#include "plants/attack/hamburger.h"
#include "projectiles/bullet.h"

namespace {

using P = PlantType;
using B = BulletType;

/// One attack is that many bullets of that type, and they hurt.
PlantCheck Volley(BulletType type, int count) {
  return [=](Plot& plot) {
    // The target stands six units off so that the first shots are still flying when the volley is
    // counted.
    const auto zombie = plot.Dummy(6);
    const auto isShot = [type](Ref<Bullet> bullet) { return bullet->theBulletType == type; };
    plot.Await("it fires", [&] { return !Driver::Bullets().Where(isShot).empty(); });
    // After the first shot, 0.4 seconds let the others leave. GatlingPea must then show exactly
    // four peas; a shot that had landed, or one from a next volley, would upset the count.
    plot.driver.RunFor(0.4);
    Require(Driver::Bullets().Where(isShot).Count() == count, "its volley has the wrong number of shots");
    plot.AwaitHurt(zombie);
  };
}

void SeesOnlyNear(Plot& plot) {
  plot.Dummy(5);
  // RunUntil tells whether a bullet appeared within four seconds, and here it must not. The same
  // kinds must shoot at a zombie two units ahead, so their sight has to end between two and five.
  Require(!plot.driver.RunUntil([] { return !Driver::Bullets().empty(); }, 4), "it sees too far");
}

void SixthHitKills(Plot& plot) {
  const auto zombie = plot.Dummy(4, ZombieType::BucketZombie, 2);
  plot.AwaitHurt(zombie);
  // The first hit starts the clock: the zombie must live 13 seconds more and be down within the 4
  // after that. Five further hits in 13 to 17 seconds means one about every 2.6 to 3.4 seconds.
  plot.driver.RunFor(13);
  Require(zombie && !zombie->beforeDying && !zombie->IsDying(), "an early hit killed");
  plot.Await(
      "the sixth hit kills", [&] { return !zombie || zombie->beforeDying || zombie->IsDying(); }, 4);
}

void EatsInOrder(Plot& plot) {
  const auto burger = plot.plant->node->Get<Hamburger>();
  Require(!burger->AddStage(P::Melonpult), "it takes the melon first");
  // The stages must be fed in this order. The melon was refused as first food and is taken once
  // the cactus is in; after the third stage a further one is refused and health must be 4000.
  for (const P food : {P::Cactus, P::Melonpult, P::WinterMelon}) Require(burger->AddStage(food), "it refuses its food");
  Require(!burger->AddStage(P::WinterMelon) && burger->thePlantHealth == 4000, "it is not full");
  plot.AwaitHurt(plot.Dummy());
}

void Charms(Plot& plot) {
  const auto zombie = plot.Walker(1);
  // The walker starts one unit away and has to reach the plant and bite it, which the default 20
  // seconds allow for.
  plot.Await("its eater is charmed", [&] { return zombie->isMindControlled; });
}

const PlantChecks kChecks = {
    {{P::Peashooter}, Volley(B::Pea, 1)},
    {{P::DoubleShooer}, Volley(B::Pea, 2)},
    {{P::SplitPea, P::ThreePeater, P::DarkThreePeater, P::AshThreePeater}, Volley(B::Pea, 3)},
    {{P::GatlingPea}, Volley(B::Pea, 4)},
    {{P::SnowPeaShooter}, Volley(B::SnowPea, 1)},
    {{P::DoubleSnow}, Volley(B::SnowPea, 2)},
    {{P::SnowSplit}, Volley(B::SnowPea, 3)},
    {{P::SnowGatling}, Volley(B::SnowPea, 4)},
    {{P::Cherryshooter}, Volley(B::Cherry, 1)},
    {{P::DoubleCherry}, Volley(B::Cherry, 2)},
    {{P::CherrySplit}, Volley(B::Cherry, 3)},
    {{P::CherryGatling}, Volley(B::Cherry, 4)},
    {{P::SuperCherryShooter}, Volley(B::SuperCherry, 1)},
    {{P::UltimateGatling}, Volley(B::SuperCherry, 4)},
    {{P::DoomGatling}, Volley(B::Doom, 4)},
    {{P::IronPea}, Volley(B::IronPea, 1)},
    {{P::SuperHypno}, Checks::Shoots(B::Puff_love)},
    {{P::PeaNut}, Volley(B::Peanut, 1)},
    {{P::PeaPuff}, Volley(B::PuffPea, 1)},
    {{P::DoublePuff}, Volley(B::PuffPea, 2)},
    {{P::SplitPuff}, Volley(B::PuffPea, 3)},
    {{P::GatlingPuff}, Volley(B::PuffPea, 4)},
    {{P::IcePuff}, Volley(B::IceSpark_small, 1)},
    {{P::SnowGatlingPuff}, Volley(B::IceSpark_small, 4)},
    {{P::SunGatlingPuff}, Volley(B::SunSpark, 4)},
    {{P::IronPuff}, Volley(B::PuffPea_iron, 1)},
    {{P::ThreeSquash}, Volley(B::Squash, 3)},
    {{P::SuperThreePeater}, Volley(B::Super_fire_pea, 3)},
    {{P::SmallPuff, P::SeaShroom}, Checks::Shoots(B::Puff)},
    {{P::PotatoPuff}, Checks::Shoots(B::Puff_potato)},
    {{P::SmallPuff, P::SeaShroom, P::PotatoPuff}, SeesOnlyNear},
    {{P::SplitPea, P::SplitPuff}, Checks::Hurts(-2)},
    {{P::HypnoPuff}, Charms},
    {{P::SniperPea, P::FireSniper}, SixthHitKills},
    {{P::BigGatling, P::SuperGatling}, Checks::Shoots(B::Pea, 4)},
    {{P::UltimateBigGatling}, Checks::Shoots(B::ProjectileSteelPea, 4)},
    {{P::SuperSnowGatling}, Checks::Shoots(B::SnowPea)},
    {{P::Hamburger}, EatsInOrder},
    {{P::PeaSunFlower}, Checks::Shoots(B::SmallSun)},
    {{P::SunFlower, P::PeaSunFlower, P::TwinFlower, P::Hamburger}, Checks::Produces},
};

}  // namespace
