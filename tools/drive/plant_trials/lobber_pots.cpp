/*
 * Tests pots that improve a lobber planted in them. One check is built per pot from a lobber kind
 * and a predicate on its stats, which must hold inside the pot and fail outside it.
 */
#include "drive/plant_trials.h"
#include "plants/defence/pot.h"

namespace {

using P = PlantType;

/// The lobber that fused into the pot does better when it is planted in it, and is carried.
PlantCheck Favours(P lobber, std::function<bool(const Plant&)> favoured, std::string_view what) {
  return [=](Plot& plot) {
    const auto inside = plot.driver.Place(lobber, Plot::kColumn, Plot::kRow);
    // The stats are read only after the pot reports that it carries the lobber, as the bonus may
    // not be there before.
    plot.Await("it carries the lobber", [&] { return plot.plant.As<Pot>()->carry; });
    Require(favoured(*inside), what);
    // A second lobber one row down, on bare ground, shows that the bonus comes from the pot and
    // not from the kind.
    const auto plain = plot.driver.Place(lobber, Plot::kColumn, Plot::kRow + 1);
    Require(!favoured(*plain), "a lobber outside it does as well");
    plot.AwaitHurt(plot.Dummy(4));
  };
}

const PlantChecks kChecks = {
    {{P::CabbagePot},
     Favours(
         P::Cabbagepult, [](const Plant& plant) { return plant.thePlantAttackInterval == 2; },
         "it does not throw faster")},
    {{P::CornPot},
     Favours(
         P::Cornpult, [](const Plant& plant) { return plant.p == 2; }, "it does not butter more often")},
    {{P::MelonPot},
     Favours(
         P::Melonpult, [](const Plant& plant) { return plant.melonSputter; }, "its melons do not splash")},
};

}  // namespace
