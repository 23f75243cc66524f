/*
 * Tries each plant kind in a process of its own: it must do what its checks say, and must survive
 * crowds and sudden ends without a fault. Constructing `PlantChecks` fills a table of checks by
 * kind, which has to be complete before the verb runs, as a kind without a check fails.
 * `SweepPlants` makes a trial of each built kind that passes the filter, and `TryKind` is its
 * body. Each check, crowd and interruption starts with a new `Plot`, which empties the lawn and
 * plants the kind again, so none sees what another left behind.
 */
#include <map>

#include "app/resource_paths.h"
#include "board/create_bullet.h"
#include "board/type_mgr.h"
#include "drive/plant_trials.h"
#include "input/mouse.h"
#include "plants/core/create_plant.h"
#include "projectiles/bullet.h"

namespace {

// Made on the first call, because static `PlantChecks` objects in other files may be constructed
// before the statics of this one.
std::map<PlantType, std::vector<PlantCheck>>& ChecksByKind() {
  static std::map<PlantType, std::vector<PlantCheck>> checks;
  return checks;
}

// Armour is included, so a shot that only dents a bucket counts as a hurt.
double Toughness(const Zombie& zombie) {
  return static_cast<double>(zombie.theHealth) + zombie.theFirstArmorHealth + zombie.theSecondArmorHealth;
}

void SendCrowd(Plot& plot) {
  using enum ZombieType;
  plot.Walker(0.6f, NormalZombie);
  plot.Walker(2, BucketZombie);
  plot.Walker(4, ConeZombie);
  plot.Walker(1.5f, DoorZombie, -1);
  plot.Walker(3, BucketZombie, 1);
}

void MeetCrowd(Driver& driver, PlantType kind) {
  Plot plot(driver, kind);
  for (int second = 0; second < 60; ++second) {
    // Crowds come at seconds 0, 20 and 40, which makes 15 zombies in the minute.
    if (second % 20 == 0) SendCrowd(plot);
    driver.RunFor(1);
    for (const auto zombie : Driver::Zombies()) {
      // Taken off once past the first column, so that none walks on to the house and ends the game
      // during the trial.
      if (zombie->Ground().x < Mouse::GetBoxXFromColumn(0)) zombie->Die(ZombieDeath::Removed);
    }
  }
}

// Ends the plant by `end` while it is busy with a crowd, then runs on, so that anything it left in
// motion has time to fail.
void Interrupt(Driver& driver, PlantType kind, double after, void (*end)(Plant&)) {
  Plot plot(driver, kind);
  SendCrowd(plot);
  driver.RunFor(after);
  // The crowd may have killed it by now.
  if (plot.plant) end(*plot.plant);
  driver.RunFor(3);
  // For a plant that `end` did not remove; after this it must be gone.
  if (plot.plant) plot.plant->Die(DieReason::ByShovel);
  driver.RunFor(1);
  Require(!plot.plant, "it cannot be removed");
}

void TryKind(Driver& driver, PlantType kind) {
  // Asked before the lookup below, since `[]` would add an empty list and let the kind through
  // unchecked.
  Require(ChecksByKind().contains(kind), "no check says what it does");
  for (const PlantCheck& check : ChecksByKind()[kind]) {
    Plot plot(driver, kind);
    check(plot);
  }
  MeetCrowd(driver, kind);
  // Two moments and three ways to end make six interruptions.
  for (const double after : {0.3, 1.4}) {
    Interrupt(driver, kind, after, [](Plant& plant) { plant.Die(DieReason::ByShovel); });
    Interrupt(driver, kind, after, [](Plant& plant) { plant.Die(DieReason::ByMix); });
    Interrupt(driver, kind, after, [](Plant& plant) { plant.Crashed(); });
  }
}

int SweepPlants(const Arguments& arguments) {
  std::vector<Trial> trials;
  std::string skipped;
  for (const auto& entry : PlantPaths()) {
    const PlantType kind = entry.id;
    if (!Passes(arguments.Filter(0), static_cast<int>(kind), EnumName(kind))) continue;
    // A kind without a template is named in a warning and does not count as a failure.
    if (!Template::Find(entry.path)) {
      skipped += " " + EnumName(kind);
      continue;
    }
    trials.push_back({EnumName(kind), [kind](Driver& driver) { TryKind(driver, kind); }});
  }
  if (!skipped.empty()) Log::Warning("not built, so skipped:{}", skipped);
  return RunTrials(trials);
}
DRIVE_VERB("sweep plants", "[FILTER]", SweepPlants);

}  // namespace

// The check is copied to each kind listed. A kind may appear in several lists; its checks then run
// in the order they were added.
PlantChecks::PlantChecks(std::initializer_list<std::pair<std::vector<PlantType>, PlantCheck>> checks) {
  for (const auto& [kinds, check] : checks) {
    for (const PlantType kind : kinds) ChecksByKind()[kind].push_back(check);
  }
}

Plot::Plot(Driver& driver, PlantType kind) : driver(driver), kind(kind) {
  driver.EmptyLawn(TypeMgr::IsWaterPlant(kind) ? Lawn::Pool : Lawn::Day);
  plant = CreatePlant::SetPlant(kColumn, kRow, kind, {.isFreeSet = true});
  // Getting a plant of another kind is a failure too.
  Require(plant && plant->thePlantType == kind, "it cannot be planted");
}

// `ahead` is a distance to the right of the plant's column in world units, and a negative
// `rowsBelow` means a row above.
Ref<Zombie> Plot::Walker(float ahead, ZombieType type, int rowsBelow) {
  return driver.Spawn(type, kRow + rowsBelow, Mouse::GetBoxXFromColumn(kColumn) + ahead);
}

// Stands still and has health to spare, so it keeps its distance and lives through many hits while
// a check waits.
Ref<Zombie> Plot::Dummy(float ahead, ZombieType type, int rowsBelow) {
  const auto zombie = Walker(ahead, type, rowsBelow);
  zombie->theOriginSpeed = 0;
  zombie->theHealth = zombie->theMaxHealth = 100000;
  return zombie;
}

void Plot::Await(std::string_view what, const std::function<bool()>& done, double seconds) {
  Require(driver.RunUntil(done, seconds), fmt::format("waited in vain for this: {}", what));
}

void Plot::AwaitHurt(Ref<Zombie> zombie, double seconds) {
  // Taken when the wait begins, so damage done before the call does not count. A zombie that is
  // gone counts as hurt, and is tested first so that it is not read.
  const double before = Toughness(*zombie);
  Await(
      "a zombie is hurt", [&] { return !zombie || Toughness(*zombie) < before; }, seconds);
}

Ref<Bullet> Plot::DropOn(BulletType type) {
  const auto shot = CreateBullet::SetBullet(plant->Ground() + Vec2{0, 2.5f}, kRow, type, MoveWay::Throw);
  shot->Vy = -4;
  return shot;
}

void Checks::BatsShellOn(Plot& plot, BulletType type) {
  const auto zombie = plot.Dummy(4);
  const auto shell = plot.DropOn(type);
  shell->targetPlant = plot.plant;
  shell->theBulletDamage = 40;
  // The batted shell must still exist and carry 30 more damage than the 40 set above.
  plot.Await("the shell is batted on", [&] { return shell && shell->umbrellaed && shell->theBulletDamage == 70; });
  plot.AwaitHurt(zombie);
}

PlantCheck Checks::Hurts(float ahead) {
  // Captures by value, because the check runs long after this call has returned.
  return [ahead](Plot& plot) { plot.AwaitHurt(plot.Dummy(ahead)); };
}

PlantCheck Checks::Shoots(BulletType type, float ahead) {
  return [type, ahead](Plot& plot) {
    const auto zombie = plot.Dummy(ahead);
    // Taken before the wait for the bullet: the first shot may land during that wait, and
    // `AwaitHurt` would then miss it.
    const double before = Toughness(*zombie);
    const auto isWanted = [type](Ref<Bullet> bullet) { return bullet->theBulletType == type; };
    plot.Await(
        "it fires " + EnumName(type), [&] { return !Driver::Bullets().Where(isWanted).empty(); }, 60);
    plot.Await("the zombie is hurt", [&] { return !zombie || Toughness(*zombie) < before; });
  };
}

void Checks::Produces(Plot& plot) {
  // A reference to the live board, so the test sees the bank change, while `sun` and `money` keep
  // the starting amounts.
  const Board& board = Driver::TheBoard();
  const int sun = board.theSun, money = board.theMoney;
  plot.Await(
      "the bank grows", [&] { return board.theSun > sun || board.theMoney > money; }, 60);
}

void Checks::Blocks(Plot& plot) {
  const auto zombie = plot.Walker(1.2f);
  plot.Await("a zombie bites it", [&] { return zombie && zombie->isAttacking; });
  const float x = zombie->Ground().x;
  plot.driver.RunFor(1);
  // In that second the plant must survive and the zombie may gain less than 0.1: from x = 5,
  // ending at 4.95 passes and 4.8 fails. A zombie that died passes.
  Require(plot.plant && (!zombie || zombie->Ground().x > x - 0.1f), "the zombie walks on");
}
