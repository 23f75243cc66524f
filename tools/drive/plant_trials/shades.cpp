// The umbrellas, the lanterns and the magnets.

#include "drive/plant_trials.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/magnets.h"
#include "plants/defence/umbrellas.h"

namespace {

void Shelters(Plot& plot) {
  // The lob is marked as a zombie's before the game runs on, so the plant meets it as an enemy
  // shot from the start.
  plot.DropOn(BulletType::Basketball)->isZombieBullet = true;
  // Opening must be seen before closing is awaited, because the umbrella is also not blocking
  // before the lob arrives, and the second wait would pass at once.
  plot.Await("it opens", [&] { return plot.plant.As<Umbrellaleaf>()->blocking; });
  plot.Await("it closes", [&] { return !plot.plant.As<Umbrellaleaf>()->blocking; });
  Require(plot.plant->thePlantHealth == plot.plant->thePlantMaxHealth, "the lob hurts it");
}

void Shoves(Plot& plot) {
  Shelters(plot);
  const auto zombie = plot.Walker(1.2f);
  // The walker starts 1.2 units away and walks closer, so being more than 1.6 away means it was
  // shoved.
  plot.Await("it shoves", [&] { return zombie->Ground().x > plot.plant->Ground().x + 1.6f; });
}

void BatsShellsOn(Plot& plot) {
  Checks::BatsShellOn(plot, BulletType::MelonBullet);
  Shoves(plot);
}

void RepelsFlyers(Plot& plot) {
  // The flyer does not move by itself, so going from 0.9 to over 2 units is the plant's work.
  const auto zombie = plot.Dummy(0.9f, ZombieType::BalloonZombie);
  plot.Await("it repels the flyer", [&] { return zombie->Ground().x > plot.plant->Ground().x + 2; });
}

int LightAhead(int columns) {
  // The column is counted from the plant's: LightAhead(2) reads column 5 of row 2.
  return Driver::TheBoard().boxInfos[Plot::kColumn + columns][Plot::kRow].currentLightLevel;
}

// The next cell must be exactly one level brighter than the one after it, which marks the edge of
// the light.
void Lights(Plot& plot) { Require(LightAhead(1) == LightAhead(2) + 1, "it does not light its neighbour"); }

void LightsFurther(Plot& plot) {
  Lights(plot);
  // The step in brightness must move out by one column, from between columns 4 and 5 to between 5
  // and 6. Lights runs first to see it at the nearer place.
  plot.Await(
      "its light spreads", [] { return LightAhead(2) == LightAhead(3) + 1; }, 35);
}

void Shields(Plot& plot) {
  Lights(plot);
  const auto shot =
      CreateBullet::SetBullet(plot.plant->Ground() + Vec2{3, 2}, Plot::kRow - 1, BulletType::Pea, MoveWay::Left);
  shot->isZombieBullet = true;
  // Stopping the shot costs energy, so a count under 2000 is the sign that it was met.
  plot.Await(
      "energy stops a shot in the next row", [&] { return plot.plant->attributeCount < 2000; }, 3);
  Shoves(plot);
}

void Disarms(Plot& plot) {
  const auto zombie = plot.Dummy(1.8f);
  plot.Await("it takes the bucket", [&] {
    // Both halves of the theft are needed: the zombie has lost its first armour and the magnet
    // holds an item.
    return zombie->theFirstArmorType == FirstArmorType::Nothing && plot.plant.As<Magnetshroom>()->targetItem;
  });
}

void SlingsItsCatch(Plot& plot) {
  Disarms(plot);
  // The caught bucket is the ammunition, so Disarms must come first. The new target wears no
  // bucket.
  plot.AwaitHurt(plot.Dummy(1.5f, ZombieType::NormalZombie), 6);
}

void BendsShots(Plot& plot) {
  // The pea is made only once the pull is on; made sooner, it could fly past untouched. It starts
  // in row 1 and must end in row 2, and a pea that is lost does not pass.
  plot.Await("it pulls", [&] { return plot.plant->theStatus == PlantStatus::GoldMagnet_attrack; });
  const auto pea = CreateBullet::SetBullet(plot.plant->Ground() + Vec2{0, 2}, Plot::kRow - 1, BulletType::Pea);
  plot.Await("the pea changes row", [&] { return pea && pea->theBulletRow == Plot::kRow; });
}

void StrengthensUmbrellas(Plot& plot) {
  const auto umbrella = plot.driver.Place(PlantType::CabbageUmbrella, Plot::kColumn, Plot::kRow);
  const auto zombie = plot.Walker(1.2f);
  // From the same start of 1.2 units, the walker must end over 3.2 away, twice the 1.6 that Shoves
  // asks of an umbrella without the pot.
  plot.Await("the shove goes further", [&] { return zombie->Ground().x > umbrella->Ground().x + 3.2f; });
}

const PlantChecks kChecks = {
    {{PlantType::Umbrellaleaf}, Shelters},
    {{PlantType::CornUmbrella, PlantType::GarlicUmbrella, PlantType::MelonUmbrella}, Shoves},
    {{PlantType::CabbageUmbrella}, BatsShellsOn},
    {{PlantType::CactusUmbrella}, RepelsFlyers},
    {{PlantType::UmbrellaPot}, StrengthensUmbrellas},
    {{PlantType::Plantern}, Lights},
    {{PlantType::SeaLantern}, LightsFurther},
    {{PlantType::LanternUmbrella}, Shields},
    {{PlantType::LaserUmbrella}, Checks::Hurts(5)},
    {{PlantType::Magnetshroom, PlantType::LanternMagnet, PlantType::SeaMagnet, PlantType::MagnetBlover}, Disarms},
    {{PlantType::CherryMagnet}, SlingsItsCatch},
    {{PlantType::GoldMagnet}, BendsShots},
};

}  // namespace
