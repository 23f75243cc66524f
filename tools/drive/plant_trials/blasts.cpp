/*
 * Drives blasting, mine-laying, charming and swallowing plants through a short scene and demands
 * the visible result. A check gets a Plot with the plant already in place, adds zombies, then lets
 * the game run until a condition holds. The static table at the end pairs kinds with checks, and a
 * kind may stand in several rows: SunMine must kill once armed and must also produce.
 */
#include "drive/plant_trials.h"
#include "projectiles/bullet.h"

namespace {

using P = PlantType;

// The empty test comes first, since the fields can be read only while the zombie exists.
bool IsDown(Ref<Zombie> zombie) { return !zombie || zombie->IsDying() || zombie->beforeDying; }

/// A zombie there is killed, and the plant is used up.
PlantCheck Kills(float ahead, int rowsBelow = 0) {
  // The closure runs long after this call has returned, so it copies both numbers.
  return [=](Plot& plot) {
    const auto zombie = plot.Walker(ahead, ZombieType::ConeZombie, rowsBelow);
    plot.Await(
        "its blast kills", [&] { return IsDown(zombie) && !plot.plant; }, 45);
  };
}

void KillsOnceArmed(Plot& plot) {
  // The mine gets 18 seconds to arm before a zombie is set near it; placed earlier, the zombie
  // could reach it unarmed.
  plot.driver.RunFor(18);
  Kills(1.5f)(plot);
}

void GoesOffWhenCrushed(Plot& plot) {
  const auto zombie = plot.Dummy(1);
  // The crush comes 0.05 seconds into the wait below, which leaves about 0.25 seconds for the harm
  // to show.
  plot.plant->After(0.05f, [&] { plot.plant->Crashed(); });
  plot.AwaitHurt(zombie, 0.3);
}

void Freezes(Plot& plot) {
  const auto zombie = plot.Walker(6, ZombieType::BucketZombie, 2);
  plot.Await("the lawn freezes", [&] { return !zombie || zombie->freezeSpeed == 0; });
}

void LeavesMines(Plot& plot) {
  // The mines are looked for after the shovel has removed the plant, so it does not count towards
  // the seven.
  plot.plant->Die(DieReason::ByShovel);
  plot.driver.RunFor(0.1);
  Require(Driver::Plants().Count() >= 7, "it leaves too few mines");
}

void EatsOneMealAtATime(Plot& plot) {
  const auto first = plot.Walker(1.2f);
  plot.Await("it swallows", [&] { return !first; });
  // The second zombie comes only after 45 seconds, time for the first meal to be digested.
  plot.driver.RunFor(45);
  const auto second = plot.Walker(0.9f);
  plot.Await("it is hungry again", [&] { return IsDown(second); });
}

void Charms(Plot& plot) {
  plot.Walker(1);
  // Any charmed zombie on the lawn will do, not just the walker placed here.
  plot.Await("a zombie is charmed", [] {
    return !Driver::Zombies().Where([](Ref<Zombie> zombie) { return zombie->isMindControlled; }).empty();
  });
}

const PlantChecks kChecks = {
    {{P::CherryBomb, P::SunBomb}, Kills(1, 1)},
    {{P::Jalapeno, P::ObsidianJalapeno}, Kills(6)},
    {{P::DoomShroom, P::IceDoom}, Kills(3, 2)},
    {{P::CherryBomb, P::SunBomb, P::Jalapeno, P::DoomShroom, P::IceDoom, P::IceShroom}, GoesOffWhenCrushed},
    {{P::IceShroom, P::ObsidianJalapeno}, Freezes},
    {{P::CherryJalapeno}, Checks::Hurts(4)},
    {{P::Squash, P::PuffDoom, P::CherryMine, P::JalaMine}, Kills(1)},
    {{P::PotatoMine, P::SunMine}, KillsOnceArmed},
    {{P::PeaMine}, Checks::Shoots(BulletType::Potato)},
    {{P::SunMine}, Checks::Produces},
    {{P::CherryMine, P::JalaMine}, LeavesMines},
    {{P::HypnoDoom, P::SuperHypnoDoom}, Charms},
    {{P::Chomper, P::BigChomper, P::CherryChomper, P::DoomChomper, P::NutChomper, P::PeaChomper, P::PotatoChomper,
      P::SunChomper},
     EatsOneMealAtATime},
};

}  // namespace
