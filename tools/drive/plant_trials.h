#pragma once

#include "board/board.h"
#include "drive/verbs.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

/// One kind of plant on ground that suits it, for `sweep plants`.
///
/// The sweep plants the kind in the middle of an empty lawn (in the pool if it is a water plant) and runs its check.
/// Then, on fresh lawns, it lets the kind meet a crowd, and shovels, crushes and replaces it in mid-action.
class Plot {
 public:
  static constexpr int kColumn = 3, kRow = 2;

  Plot(Driver& driver, PlantType kind);

  Driver& driver;
  PlantType kind;
  /// Empty once it has gone.
  Ref<Plant> plant;

  /// A zombie that many units to the plant's right, and that many rows below it.
  Ref<Zombie> Walker(float ahead = 2, ZombieType type = ZombieType::BucketZombie, int rowsBelow = 0);
  /// The same, but it stays where it is and outlasts all but an instant kill.
  Ref<Zombie> Dummy(float ahead = 2, ZombieType type = ZombieType::BucketZombie, int rowsBelow = 0);
  /// Fails the trial unless `done` comes true in time.
  void Await(std::string_view what, const std::function<bool()>& done, double seconds = 20);
  /// Its body or armour is hurt, or it is gone.
  void AwaitHurt(Ref<Zombie> zombie, double seconds = 20);
  /// A lob of that type that falls onto the plant from above.
  Ref<Bullet> DropOn(BulletType type);
};

using PlantCheck = std::function<void(Plot&)>;

/// Checks that many families share.
namespace Checks {
/// A zombie standing that far ahead is hurt.
PlantCheck Hurts(float ahead = 2);
/// A bullet of that type leaves it, and a zombie standing that far ahead is hurt.
PlantCheck Shoots(BulletType type, float ahead = 2);
/// The sun or the money in the bank grows.
void Produces(Plot& plot);
/// A walker stops at it and bites.
void Blocks(Plot& plot);
/// A shell of that type, which a thrower aimed at it, goes on harder to a zombie.
void BatsShellOn(Plot& plot, BulletType shell);
}  // namespace Checks

/// What each kind must be seen to do; a kind that nobody lists fails the sweep. One file a family, in plant_trials/:
///
///     const PlantChecks kChecks = {{{PlantType::Peashooter, PlantType::GatlingPea}, Checks::Shoots(BulletType::Pea)}};
struct PlantChecks {
  PlantChecks(std::initializer_list<std::pair<std::vector<PlantType>, PlantCheck>> checks);
};
