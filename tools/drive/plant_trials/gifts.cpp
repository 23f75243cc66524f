/*
 * Tests plants that turn into something else: the checks wait for the original to vanish or for a
 * card to drop, and accept a random outcome where there is one.
 */
#include "app/game_app.h"
#include "drive/plant_trials.h"
#include "input/card_ui.h"

namespace {

void Opens(Plot& plot) {
  plot.Await("it opens", [&] { return !plot.plant; });
  // The original is gone by now, so whatever plant or zombie is found came out of it.
  Require(!Driver::Plants().empty() || !Driver::Zombies().empty(), "it held nothing");
}

void Imitates(Plot& plot) {
  plot.Await("it turns into another plant", [&] { return !plot.plant; });
}

void JoinsThree(Plot& plot) {
  for (const int column : {2, 4}) plot.driver.Place(PlantType::DoubleShooer, column, 0);
  plot.driver.Place(PlantType::ThreePeater, 3, 0);
  // MixBomb goes in last, onto the ThreePeater between the two DoubleShooers, so that all three
  // are standing when it acts.
  plot.driver.Place(PlantType::MixBomb, 3, 0);
  plot.Await("the three become a card", [] {
    const auto isGun = [](Ref<DroppedCard> card) { return card->thePlantType == PlantType::BigGatling; };
    return !GameAPP::canvasUp->GetAllInTree<DroppedCard>().Where(isGun).empty();
  });
}

const PlantChecks kChecks = {
    {{PlantType::Present, PlantType::PresentZombie}, Opens},
    {{PlantType::Imitater}, Imitates},
    {{PlantType::MixBomb}, JoinsThree},
};

}  // namespace
