// The torches, the water plants, the pots and the summoners.

#include "drive/plant_trials.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/pot.h"

namespace {

// The shot starts one unit to the left of the plant and a little above its ground point, so it has
// to cross the plant on its way. It only creates the bullet; no game time passes until the caller
// runs the driver.
Ref<Bullet> ShootThrough(Plot& plot, BulletType type) {
  return CreateBullet::SetBullet(plot.plant->Ground() + Vec2{-1, 0.6f}, Plot::kRow, type);
}

/// One shot of type `in` leaves it as one of type `out` with that damage.
void Turns(Plot& plot, BulletType in, BulletType out, int damage) {
  ShootThrough(plot, in);
  plot.Await("the shot is changed", [&] {
    // Searches all bullets instead of following the one that was made, so it holds whether the
    // plant alters the shot or puts a new one in its place. Where a pea stays a pea, the damage
    // and the `torchWood` link are what prove the change.
    return bool(Driver::Bullets().FirstWhere([&](Ref<Bullet> shot) {
      return shot->torchWood == plot.plant && shot->theBulletType == out && shot->theBulletDamage == damage;
    }));
  });
}

PlantCheck MakesOfPea(BulletType out, int damage) {
  return [=](Plot& plot) { Turns(plot, BulletType::Pea, out, damage); };
}

/// It lets that many shots through, and calls up `kind` only with the next.
PlantCheck Summons(PlantType kind, int shots, BulletType type = BulletType::Pea) {
  return [=](Plot& plot) {
    const auto called = [&] {
      // The plant under test is left out, or a FireCaltrop that should call up another FireCaltrop
      // would count itself.
      return bool(Driver::Plants().FirstWhere(
          [&](Ref<Plant> other) { return other != plot.plant && other->thePlantType == kind; }));
    };
    // No game time passes between these shots, so they all set out together from the same spot.
    for (int shot = 0; shot < shots; ++shot) ShootThrough(plot, type);
    // This second also gives the first shots time to go through. With `shots` at 100, nothing may
    // have come by its end, and the 101st shot must bring the plant.
    Require(!plot.driver.RunUntil(called, 1), "it summons too early");
    ShootThrough(plot, type);
    plot.Await("it summons", called);
  };
}

void HeatsEverything(Plot& plot) {
  Turns(plot, BulletType::Pea, BulletType::Pea, 80);
  const auto iron = ShootThrough(plot, BulletType::IronPea), sun = ShootThrough(plot, BulletType::SmallSun);
  // Read before the game runs on, while the sun is still unheated. The wait then asks for four
  // times this number, so a sun that starts at 20 must reach 80, while the iron pea is held to a
  // fixed 320.
  const int sunDamage = sun->theBulletDamage;
  plot.Await("iron and sun are heated",
             [&] { return iron && sun && iron->theBulletDamage == 320 && sun->theBulletDamage == 4 * sunDamage; });
}

void HeatsAndScorches(Plot& plot) {
  HeatsEverything(plot);
  // The dummy comes only after the heating is proved, so no shot is spent on it before its damage
  // has been read.
  plot.AwaitHurt(plot.Dummy(1.5f));
}

void HeatsAndDoubles(Plot& plot) {
  HeatsEverything(plot);
  const auto pea = ShootThrough(plot, BulletType::Super_fire_pea);
  // The starting damage is taken at once, so the check asks for a doubling and not for a fixed
  // number.
  const int damage = pea->theBulletDamage;
  plot.Await("the fire pea is doubled", [&] { return pea && pea->theBulletDamage == 2 * damage; });
}

void BurnsAndSpreads(Plot& plot) {
  // Summons only builds a check, which is run here at once on the same plot. A hundred puff peas
  // must bring nothing, and the next one a new FireCaltrop.
  Summons(PlantType::FireCaltrop, 100, BulletType::PuffPea)(plot);
  plot.AwaitHurt(plot.Dummy(0.1f));
}

void Drowns(Plot& plot) {
  const auto first = plot.Dummy(0.8f), second = plot.Dummy(0.9f);
  // The plant must be gone together with at least one of the two zombies; the line below then
  // makes sure that the other is still there, so exactly one was taken.
  plot.Await("it goes under with a zombie", [&] { return !plot.plant && !(first && second); });
  Require(first || second, "it took both");
}

void DrownsAndBurns(Plot& plot) {
  const auto held = plot.Dummy(0.8f), far = plot.Dummy(5);
  // The burn on the distant zombie is awaited first, then the loss of the near one. Whether the
  // plant itself is used up is not asked.
  plot.AwaitHurt(far);
  plot.Await("the held zombie drowns", [&] { return !held; });
}

void DrownsThree(Plot& plot) {
  for (int turn = 0; turn < 3; ++turn) {
    // Checked at the start of each turn, so a plant that is used up after one or two zombies fails
    // here. A new zombie is set down only when the one before it is gone.
    Require(bool(plot.plant), "it is spent too soon");
    const auto zombie = plot.Dummy(0.8f);
    plot.Await("a zombie drowns", [&] { return !zombie; });
  }
  plot.Await("it is spent", [&] { return !plot.plant; });
}

void Regrows(Plot& plot) {
  plot.driver.Place(PlantType::TorchWood, Plot::kColumn, Plot::kRow);
  plot.driver.RunFor(0.2);
  const int health = plot.plant->thePlantHealth;
  plot.plant->TakeDamage(100);
  Require(plot.plant->thePlantHealth == health, "it is hurt under its rider");
  // The torch is the one plant here that is not a lily, so this removes the rider and leaves the
  // pad.
  Driver::Plants().FirstWhere([](Ref<Plant> plant) { return !plant->isLily; })->Die();
  // Time for the dead torch to leave the list, since the wait below only counts plants: two means
  // the pad and a new rider.
  plot.driver.RunFor(1);
  plot.Await(
      "the torch grows again", [] { return Driver::Plants().Count() == 2; }, 95);
}

void Carries(Plot& plot) {
  plot.driver.Place(PlantType::TorchWood, Plot::kColumn, Plot::kRow);
  plot.Await("it carries the torch", [&] { return plot.plant.As<Pot>()->carry; });
}

bool HasAlly() {
  // Looks over the whole board, so Charms passes on any charmed zombie and not just on the walker
  // that it set down.
  return bool(Driver::Zombies().FirstWhere([](Ref<Zombie> zombie) { return zombie->isMindControlled; }));
}

void Charms(Plot& plot) {
  plot.Walker(1);
  plot.Await("it is spent on an ally", [&] { return !plot.plant && HasAlly(); });
}

void Reigns(Plot& plot) {
  const auto biter = plot.Walker(1);
  plot.Await("the biter is charmed", [&] { return biter->isMindControlled; });
  // The call is told by the animation state alone; the retainer itself is not looked for.
  plot.Await(
      "it calls a retainer", [&] { return plot.plant->anim->IsIn("summon"); }, 35);
}

void CallsLeader(Plot& plot) {
  plot.Await("it goes off", [&] { return !plot.plant && Driver::TheBoard().goldHypnoAward; });
}

void Freezes(Plot& plot) {
  const auto zombie = plot.Walker(1);
  plot.Await("the zombie is frozen", [&] { return !plot.plant && zombie->theFreezeCountDown > 0; });
}

void Ripens(Plot& plot) {
  plot.Dummy(5);
  plot.Await(
      "it ripens", [&] { return !plot.plant; }, 35);
}

void SharesItsCell(Plot& plot) {
  plot.driver.Place(PlantType::Peashooter, Plot::kColumn, Plot::kRow);
  // Counted straight after the placing: the plant under test and the Peashooter must both stand,
  // so neither refused nor replaced the other.
  Require(Driver::Plants().Count() == 2, "it does not hover");
}

const PlantChecks kChecks = {
    {{PlantType::TorchWood, PlantType::CherryTorch}, MakesOfPea(BulletType::Pea, 40)},
    {{PlantType::SquashTorch}, MakesOfPea(BulletType::Pea, 40)},
    {{PlantType::JalaTorch}, MakesOfPea(BulletType::Pea, 60)},
    {{PlantType::ThreeTorch}, MakesOfPea(BulletType::Pea, 30)},
    {{PlantType::IceTorch}, MakesOfPea(BulletType::SnowPea, 20)},
    {{PlantType::GoldThreeTorch}, MakesOfPea(BulletType::ProjectileGold, 40)},
    {{PlantType::SuperTorch}, HeatsAndScorches},
    {{PlantType::UltimateTorch}, HeatsAndDoubles},
    {{PlantType::TorchSpike, PlantType::FireCaltrop}, BurnsAndSpreads},
    {{PlantType::Tanglekelp, PlantType::Firekelp}, Drowns},
    {{PlantType::Jalakelp}, DrownsAndBurns},
    {{PlantType::Squashkelp}, DrownsThree},
    {{PlantType::KelpTorch}, Summons(PlantType::Firekelp, 100)},
    {{PlantType::Threekelp}, Checks::Shoots(BulletType::Tangkelp, 3)},
    {{PlantType::SuperKelp}, Checks::Shoots(BulletType::SquashKelp, 3)},
    {{PlantType::LilyPad}, Regrows},
    {{PlantType::Pot, PlantType::GarlicPot}, Carries},
    {{PlantType::SilverPot, PlantType::GoldPot, PlantType::SunPot, PlantType::SolarPot}, Checks::Produces},
    {{PlantType::HypnoShroom, PlantType::IceHypno}, Charms},
    {{PlantType::HypnoEmperor, PlantType::HypnoQueen}, Reigns},
    {{PlantType::GoldHypnoDoom}, CallsLeader},
    {{PlantType::SmallIceShroom}, Freezes},
    {{PlantType::Wheat}, Ripens},
    {{PlantType::IceBean}, SharesItsCell},
};

}  // namespace
