// The money and emerald umbrellas, the magnet receivers and the cob cannons.

#include "drive/plant_trials.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/cob_cannon.h"
#include "plants/defence/umbrellas.h"

namespace {

using P = PlantType;

/// It catches a zombie's lob, and coins for it reach the bank.
void PaysForBlocks(Plot& plot) {
  const int money = Driver::TheBoard().theMoney;
  plot.DropOn(BulletType::Basketball)->isZombieBullet = true;
  plot.Await("it opens", [&] { return plot.plant.As<Umbrellaleaf>()->blocking; });
  plot.Await("it is paid", [&] { return Driver::TheBoard().theMoney > money; });
  Require(plot.plant->thePlantHealth == plot.plant->thePlantMaxHealth, "the lob hurts it");
}

/// Its paid shove throws back a zombie in the next row, and cannot be bought again at once.
void SellsItsShove(Plot& plot) {
  const auto zombie = plot.Walker(1.5f, ZombieType::BucketZombie, 1);
  const float x = zombie->Ground().x;
  Require(plot.plant->SuperSkill(), "it refuses its paid shove");
  Require(!plot.plant->SuperSkill(), "its paid shove can be bought again at once");
  plot.Await(
      "the shove reaches the next row", [&] { return !zombie || zombie->Ground().x > x + 1; }, 5);
}

void PaysAndSells(Plot& plot) {
  PaysForBlocks(plot);
  SellsItsShove(plot);
}

/// A shell that a thrower aimed at it goes on, harder, at a zombie.
void BatsShellsOn(Plot& plot) {
  Checks::BatsShellOn(plot, BulletType::Cabbage);
  PaysAndSells(plot);
}

/// A straight shot of a zombie comes back, and a lob is answered with a melon.
void ThrowsShotsBack(Plot& plot) {
  const auto shot =
      CreateBullet::SetBullet(plot.plant->Ground() + Vec2{2, 0.6f}, Plot::kRow, BulletType::Pea, MoveWay::Left);
  shot->isZombieBullet = true;
  plot.Await(
      "the shot is turned", [&] { return shot && !shot->isZombieBullet; }, 5);
  plot.DropOn(BulletType::Basketball)->isZombieBullet = true;
  const auto isMelon = [](Ref<Bullet> bullet) { return bullet->theBulletType == BulletType::MelonBullet; };
  plot.Await(
      "a melon flies back", [&] { return !Driver::Bullets().Where(isMelon).empty(); }, 5);
  SellsItsShove(plot);
}

/// A magnet next to it takes a bucket, and when it has recovered the bucket comes back as a charmed zombie.
void SummonsFromMetal(Plot& plot) {
  plot.driver.Place(P::Magnetshroom, Plot::kColumn - 1, Plot::kRow);
  plot.Dummy(2.5f);
  const auto charmed = [] { return !Driver::Zombies().Where([](auto z) { return z->isMindControlled; }).empty(); };
  plot.Await("a charmed zombie comes", charmed, 25);
}

/// Once loaded, the player clicks it and then a zombie, and the shell comes down on the zombie.
void FiresWhereAimed(Plot& plot) {
  const auto zombie = plot.Dummy(4.5f, ZombieType::BucketZombie, 1);
  const auto cannon = plot.plant.As<CobCannon>();
  plot.Await(
      "it loads", [&] { return cannon->avaliable; }, 10);
  plot.driver.ClickAt(cannon->Ground() + Vec2{0.67f, 0.6f});
  plot.driver.ClickAt(zombie->Ground() + Vec2{0, 0.3f});
  Require(!cannon->avaliable, "the pointer did not fire it");
  plot.AwaitHurt(zombie, 8);
}

const PlantChecks kChecks = {
    {{P::SilverUmbrella, P::GoldUmbrella, P::SuperUmbrella}, PaysAndSells},
    {{P::EmeraldUmbrella}, BatsShellsOn},
    {{P::RedEmeraldUmbrella}, ThrowsShotsBack},
    {{P::HypnoMagnet}, SummonsFromMetal},
    {{P::CobCannon, P::FireCannon, P::IceCannon, P::MelonCannon, P::UltimateCannon}, FiresWhereAimed},
    {{P::UltimateCannon}, Checks::Shoots(BulletType::Ultimate_kernal, 4)},
};

}  // namespace
