/*
 * Tests plants that move things about the lawn, along with anti-air shooters and leaping squashes.
 * Most checks note a position, light level, health or damage first, let the game run, and compare,
 * so the reading must be taken before the wait that changes it. Flyers come from one helper that
 * picks a walking or a standing zombie. The table at the end ties kinds to checks, and some kinds,
 * such as SeaBlover, must pass two.
 */
#include "app/game_app.h"
#include "board/blow.h"
#include "board/create_bullet.h"
#include "drive/plant_trials.h"
#include "input/card_ui.h"
#include "input/mouse.h"
#include "projectiles/star_bullet.h"

namespace {

using P = PlantType;

// An empty reference counts as down, and so does a zombie still on the lawn in its dying state.
bool IsDown(Ref<Zombie> zombie) { return !zombie || zombie->IsDying() || zombie->beforeDying; }

/// A lantern zombie in the air that far ahead.
Ref<Zombie> Flyer(Plot& plot, float ahead, bool stays = false) {
  // A standing flyer suits checks that need a lasting target; the walking one can be carried off
  // and removed.
  constexpr ZombieType kFlyer = ZombieType::BalloonZombie;
  return stays ? plot.Dummy(ahead, kFlyer) : plot.Walker(ahead, kFlyer);
}

/// A flyer is carried off the lawn, and the blover wilts.
void BlowsAFlyerAway(Plot& plot) {
  const auto flyer = Flyer(plot, 3);
  // A Blow component on the flyer's node shows that the wind has it. The flyer may already be gone
  // at the first look, which passes too. The three waits run in turn, each with its own limit, so
  // the whole check may take up to 16 seconds.
  plot.Await(
      "the wind takes the flyer", [&] { return !flyer || flyer->node->Get<Blow>(); }, 3);
  plot.Await(
      "the flyer leaves the lawn", [&] { return !flyer; }, 5);
  plot.Await(
      "it wilts", [&] { return !plot.plant; }, 8);
}

/// A walker of its row is pushed back while it is in view.
void PushesItsRowBack(Plot& plot) {
  const auto walker = plot.Walker(2);
  // Walking brings the zombie left, towards the plant, so a gain of 0.3 over this x can only come
  // from a push. A walker that dies does not pass.
  const float x = walker->Ground().x;
  plot.Await(
      "the walker of its row is pushed back", [&] { return walker && walker->Ground().x > x + 0.3f; }, 3);
}

void LightsTheLawn(Plot& plot) {
  // The cell is held by reference, so each look reads its present light, while the level before is
  // a copy. The corner is three columns and two rows from the plant.
  const auto& cell = Driver::TheBoard().boxInfos[0][0];
  const int before = cell.currentLightLevel;
  plot.Await(
      "the far corner of the lawn is lit", [&] { return cell.currentLightLevel > before; }, 3);
}

void PoisonsAndDiverts(Plot& plot) {
  const auto walker = plot.Walker(2);
  // Poison must show before the change of row is awaited. The walker starts in the plant's own
  // row, so any other row counts.
  plot.Await(
      "the walker is poisoned", [&] { return walker->poisonLevel > 0; }, 3);
  plot.Await(
      "the walker leaves its row", [&] { return walker->theZombieRow != Plot::kRow; }, 6);
}

void DragsCharmedHome(Plot& plot) {
  const auto ally = plot.Walker(3);
  ally->SetMindControl();
  // With no speed of its own, the ally can only be moved by the plant. The short run before x is
  // read lets the charm and the new speed take hold.
  ally->theOriginSpeed = 0;
  plot.driver.RunFor(0.1);
  const float x = ally->Ground().x;
  plot.driver.RunFor(2);
  Require(ally && ally->Ground().x < x - 1, "the charmed zombie is not drawn home");
}

/// A star that passes its head is held in the ring, then sent on harder.
void GathersStars(Plot& plot) {
  plot.driver.RunFor(1.5);
  // The star starts 1.5 units left of the plant and 0.9 above its ground, so that its flight
  // passes the head.
  const Vec2 from = plot.plant->Ground() + Vec2{-1.5f, 0.9f};
  const auto star = CreateBullet::SetBullet(from, Plot::kRow, BulletType::Star)->node->Get<StarBullet>();
  // The damage must be read before the catch, as it is the measure for the strengthening.
  const int damage = star->theBulletDamage;
  plot.Await(
      "the star is caught", [&] { return star && star->accelerate; }, 2);
  // A star that has already vanished passes here, and the damage test below is then skipped.
  plot.Await(
      "the star is sent on", [&] { return !star || star->theMovingWay == MoveWay::Track; }, 8);
  Require(!star || star->theBulletDamage > damage, "the star was not strengthened");
}

/// It shoots a flyer of its row, and leaves walkers alone.
PlantCheck ShootsFlyers(bool withBullets) {
  return [withBullets](Plot& plot) {
    plot.driver.RunFor(0.2);
    // The walker stands alone for three seconds first. Once a flyer is there, shots meant for it
    // might hit the walker and spoil the test that both body and first armour are whole.
    const auto walker = plot.Dummy(1.5f);
    plot.driver.RunFor(3);
    Require(walker->theHealth == walker->theMaxHealth && walker->theFirstArmorHealth == walker->theFirstArmorMaxHealth,
            "it shoots a walker");
    const auto flyer = Flyer(plot, 3, true);
    const auto isThorn = [](Ref<Bullet> bullet) { return bullet->theBulletType == BulletType::Cactus; };
    // UltimateFly is listed without bullets, so for it only the harm to the flyer counts.
    if (withBullets)
      plot.Await(
          "it fires a thorn", [&] { return !Driver::Bullets().Where(isThorn).empty(); }, 5);
    plot.AwaitHurt(flyer, 5);
  };
}

/// Its blast outlasts its leap: a zombie far along the row burns too.
void BurnsItsRow(Plot& plot) {
  const auto near = plot.Walker(1, ZombieType::ConeZombie);
  const auto far = plot.Dummy(5);
  // Only body health is compared, so damage that stops at the bucket does not pass as a burn.
  const int health = far->theHealth;
  plot.Await(
      "the far zombie burns", [&] { return !far || far->theHealth < health; }, 10);
  Require(IsDown(near), "the near zombie was not crushed");
}

void LongReach(Plot& plot) {
  const auto zombie = plot.Walker(3.8f, ZombieType::ConeZombie);
  plot.Await(
      "it leaps that far", [&] { return IsDown(zombie); }, 10);
}

int DroppedCards(PlantType kind) {
  int count = 0;
  // The comparison adds 1 for a matching card and 0 for any other, over all dropped cards under
  // the upper canvas.
  for (const auto card : GameAPP::canvasUp->GetAllInTree<DroppedCard>()) count += card->thePlantType == kind;
  return count;
}

void PaysInCards(Plot& plot) {
  const auto zombie = plot.Walker(1, ZombieType::ConeZombie);
  plot.Await(
      "it crushes and is gone", [&] { return IsDown(zombie) && !plot.plant; }, 10);
  // The cards are counted once the plant has gone. Exactly one Squash card must lie there, so a
  // second one fails as surely as none.
  Require(DroppedCards(P::Squash) == 1 && DroppedCards(P::JalaSquash) == 0, "it leaves the wrong cards");
}

const PlantChecks kChecks = {
    {{P::Blower, P::LanternBlover, P::SeaBlover, P::HypnoBlover, P::GarlicBlover}, BlowsAFlyerAway},
    {{P::SeaBlover}, PushesItsRowBack},
    {{P::LanternBlover}, LightsTheLawn},
    {{P::GarlicBlover}, PoisonsAndDiverts},
    {{P::HypnoBlover}, DragsCharmedHome},
    {{P::StarBlover, P::UltimateBlover}, GathersStars},
    {{P::CactusBlover}, ShootsFlyers(true)},
    {{P::UltimateFly}, ShootsFlyers(false)},
    {{P::JalaSquash, P::FireSquash}, BurnsItsRow},
    {{P::JalaSquash}, LongReach},
    {{P::Squalour}, PaysInCards},
};

}  // namespace
