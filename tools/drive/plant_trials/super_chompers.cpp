#include "drive/plant_trials.h"
#include "projectiles/bullet.h"

namespace {

using P = PlantType;
using B = BulletType;

bool IsDown(Ref<Zombie> zombie) { return !zombie || zombie->IsDying() || zombie->beforeDying; }

void AwaitSpit(Plot& plot, std::initializer_list<B> types) {
  plot.Await("it spits a chunk", [&] {
    return !Driver::Bullets()
                .Where(
                    [&](Ref<Bullet> bullet) { return std::ranges::find(types, bullet->theBulletType) != types.end(); })
                .empty();
  });
}

/// Bites a zombie over and over, with no chewing between: each bite takes the plant's damage.
void BitesAgainAndAgain(Plot& plot) {
  const auto zombie = plot.Dummy(1.5f);
  const float full = zombie->theHealth;
  const int bite = plot.plant->attackDamage;
  plot.Await(
      "it bites three times", [&] { return IsDown(zombie) || zombie->theHealth <= full - 3.0f * bite; }, 10);
  Require(!IsDown(zombie), "a big zombie went down whole");
}

/// Its first bite on an armoured zombie is a whole swallow, whose heal lifts it to four times its health.
void SwallowsOnceThenBites(Plot& plot) {
  Plant& plant = *plot.plant;
  const auto first = plot.Walker(1.3f);
  plot.Await(
      "it swallows the armoured zombie", [&] { return IsDown(first); }, 6);
  Require(plant.thePlantHealth == plant.thePlantMaxHealth * 4, "its meal does not fill it four times over");
  plot.driver.RunFor(2.5);
  Require(plant.thePlantHealth < plant.thePlantMaxHealth * 4, "what it ate above its health does not run off");
  BitesAgainAndAgain(plot);
  AwaitSpit(plot, {B::ZombieBlock1, B::ZombieBlock2});
}

/// Anything that two bites would finish goes down at once, and the plant heals in full.
void FinishesSmallMeals(Plot& plot) {
  Plant& plant = *plot.plant;
  plant.thePlantHealth = plant.thePlantMaxHealth / 2;
  const auto zombie = plot.Walker(1.3f, ZombieType::BucketZombie);
  plot.Await(
      "the bucket zombie goes down at once", [&] { return IsDown(zombie); }, 4);
  Require(plant.thePlantHealth >= plant.thePlantMaxHealth, "it does not heal in full");
}

PlantCheck Spits(B type) {
  return [type](Plot& plot) {
    BitesAgainAndAgain(plot);
    AwaitSpit(plot, {type});
  };
}

const PlantChecks kChecks = {
    {{P::SuperChomper}, SwallowsOnceThenBites},
    {{P::UltimateChomper, P::GarlicUltimateChomper}, FinishesSmallMeals},
    {{P::UltimateChomper}, Spits(B::SuperCherry)},
    {{P::GarlicUltimateChomper}, Spits(B::Bomb_garlic)},
};

}  // namespace
