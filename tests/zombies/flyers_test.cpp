/*
 * Exercises zombies that fly and the catapults that throw from afar, along with the blows, thorns,
 * gusts and plants that bring them down. Tests launch a machine at a chosen row and x, often hold
 * it or its victims still by zeroing a speed, and poll the live board until a status, a health
 * value or a missile changes. References that turn false stand for things destroyed, so many
 * conditions test the reference before they read through it. A few tests call an internal step
 * such as a fall or a state exit directly, to reach a moment that would be hard to time.
 */
#include "board/blow.h"
#include "engine/animation/state_hook.h"
#include "input/bucket.h"
#include "modes/travel_mgr.h"
#include "support/game.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/airships.h"
#include "zombies/special/balloon_zombie.h"
#include "zombies/special/drown_zombies.h"

namespace {

using enum ZombieType;

class Flyers : public Battle {
 protected:
  // The two frames let the zombie finish its start-up before a test reads or changes it. Tests
  // that need it before its first frame call Spawn instead.
  Ref<Zombie> Launch(ZombieType kind, int row, float x) {
    const auto zombie = Spawn(kind, row, x);
    RunFrames(2);
    return zombie;
  }
  // A plant that is gone counts as hurt, and that check must come first because health cannot be
  // read through an empty reference.
  static bool IsHurt(Ref<Plant> plant) { return !plant || plant->thePlantHealth < plant->thePlantMaxHealth; }
  static int CountOf(ZombieType kind) {
    // Dying zombies linger on the board for a while, so they are left out of the count.
    return Zombies().Where([kind](Ref<Zombie> z) { return z->theZombieType == kind && !z->IsDying(); }).Count();
  }
  static RefList<Bullet> Missiles() {
    return Bullets().Where([](Ref<Bullet> b) { return b->isZombieBullet && b->theMovingWay == MoveWay::Throw; });
  }
};

TEST_F(Flyers, ALanternSpendsTheHitThatBurstsItAndAnIronOneLeavesAFreshHelmet) {
  int row = 0;
  for (const ZombieType kind : {BalloonZombie, IronBallonZombie, IronBallonZombie2}) {
    SCOPED_TRACE(EnumName(kind));
    const auto zombie = Launch(kind, row++, 6);
    ASSERT_EQ(zombie->theStatus, ZombieStatus::Flying);
    const float health = zombie->theHealth;
    // This leaves the lantern one point, which must still keep the zombie aloft. The 5000 that
    // follow burst it, and the 4999 left over must not pass on to the body.
    zombie->TakeDamage(DmgType::Normal, zombie->theFirstArmorHealth - 1);
    EXPECT_EQ(zombie->theStatus, ZombieStatus::Flying);
    zombie->TakeDamage(DmgType::Normal, 5000);
    EXPECT_EQ(zombie->theHealth, health);
    EXPECT_EQ(zombie->theStatus, ZombieStatus::Default);
    if (kind == IronBallonZombie) {
      EXPECT_EQ(zombie->theFirstArmorType, FirstArmorType::BucketNut);
      EXPECT_EQ(zombie->theFirstArmorHealth, 2200);
      ASSERT_TRUE(zombie->theFirstArmor && zombie->theFirstArmor->IsActive());
      const auto helmet = zombie->theFirstArmor->Get<SpriteRenderer>();
      // The key is copied into a string of its own, because the sprite it came from is swapped by
      // the damage below.
      const std::string whole(helmet->sprite.Key());
      // The new bucket goes from 2200 to 1200, enough to show a more damaged sprite while the body
      // still loses nothing.
      zombie->TakeDamage(DmgType::Normal, 1000);
      EXPECT_NE(helmet->sprite.Key(), whole);
      EXPECT_EQ(zombie->theHealth, health);
    } else {
      EXPECT_FALSE(zombie->theFirstArmor);
    }
    RunFor(1);
    EXPECT_NEAR(zombie->Ground().y, zombie->FootingY(zombie->theZombieRow), 0.05f);
  }
}

TEST_F(Flyers, AnIronBalloonDropsABucketWhenItsHeadFalls) {
  const auto zombie = Launch(IronBallonZombie, 2, 6);
  // The leading colons pick the class. Without them the name would find the enumerator that using
  // enum brings into this namespace.
  zombie.As<::BalloonZombie>()->Fall();
  // Leaves 10 points of health, low enough for the head to fall while the zombie is not yet killed
  // outright.
  zombie->TakeDamage(DmgType::RealDamage, ToInt(zombie->theHealth) - 10);
  RunFrames(2);
  EXPECT_EQ(TheBoard().node->GetAllInTree<Bucket>().Count(), 1);
}

TEST_F(Flyers, TheIronGunnerHitsPlantsFromTheAir) {
  const auto nut = Place(PlantType::WallNut, 2, 2);
  const auto gunner = Launch(IronBallonZombie2, 2, 7);
  ASSERT_TRUE(RunUntil([&] { return IsHurt(nut); }, 10));
  EXPECT_EQ(gunner->theStatus, ZombieStatus::Flying);
}

TEST_F(Flyers, AFreezeOnAFlyerIsALongerChill) {
  for (const ZombieType kind : {BalloonZombie, KirovZombie}) {
    const auto zombie = Launch(kind, 1, 6);
    zombie->SetFreeze(4);
    EXPECT_EQ(zombie->freezeSpeed, 1);
    // A freeze of 4 becomes a chill of 4 + 10 = 14, while freezeSpeed stays at 1, its value when
    // nothing is frozen.
    EXPECT_EQ(zombie->theSlowCountDown, 14);
  }
}

TEST_F(Flyers, ABalloonThatBurstsOverWaterIsLost) {
  EmptyLawn(Lawn::Pool);
  const auto zombie = Launch(BalloonZombie, 2, 6);
  ASSERT_TRUE(TheBoard().IsWaterRow(2));
  zombie.As<::BalloonZombie>()->Fall();
  RunFrames(1);
  EXPECT_FALSE(zombie);
}

TEST_F(Flyers, AFlyerKilledBeforeItsFirstFrameStaysDead) {
  const int enemies = TheBoard().enermyCount;
  for (const ZombieType kind : {BalloonZombie, IronBallonZombie, KirovZombie, SuperKirov}) {
    SCOPED_TRACE(EnumName(kind));
    const auto zombie = Spawn(kind, 2, 6);
    // Spawn rather than Launch, so that death comes before any frame has run. Start-up work on the
    // first frame must not bring the zombie back to a living status.
    zombie->Die();
    RunFrames(1);
    EXPECT_TRUE(!zombie || zombie->IsDying());
  }
  RunFor(3);
  // Three seconds on, the count must be back where it began: a death counted twice, or not at all,
  // would show here.
  EXPECT_EQ(TheBoard().enermyCount, enemies);
  EXPECT_TRUE(Zombies().empty());
}

TEST_F(Flyers, AGustCarriesOffAPaperLanternButAnIronOneRidesItOut) {
  const auto paper = Launch(BalloonZombie, 1, 6), iron = Launch(IronBallonZombie, 2, 6);
  const auto airship = Launch(KirovZombie, 3, 6);
  airship->node->Add<Blow>();
  const Ref<IronBalloonZombie> ironBalloon = iron.As<IronBalloonZombie>();
  // Both lanterns get the same gust. The iron one shows its second petals while blown and its
  // first again afterwards, so it is read at 0.5 and at 2.5 seconds, during and after the push.
  for (const auto zombie : {paper, iron}) zombie->node->Add<Blow>();
  RunFor(0.5);
  EXPECT_FALSE(ironBalloon->Petals1->IsActiveSelf());
  EXPECT_TRUE(ironBalloon->Petals2->IsActiveSelf());
  RunFor(2);
  EXPECT_FALSE(paper);
  ASSERT_TRUE(iron);
  EXPECT_LT(iron->Ground().x, 6);
  // An airship flies left by itself, so ending right of its starting x of 6 proves that the gust
  // outweighed its own movement.
  EXPECT_GT(airship->Ground().x, 6.05f);
  EXPECT_TRUE(ironBalloon->Petals1->IsActiveSelf());
  EXPECT_FALSE(ironBalloon->Petals2->IsActiveSelf());
}

TEST_F(Flyers, ABloverClearsTheSkyOfAllButTheIronLanternsAndMachines) {
  const auto paper = Launch(BalloonZombie, 0, 6), iron = Launch(IronBallonZombie, 1, 6);
  const auto thrower = Launch(SuperBombThrower, 2, 7), airship = Launch(KirovZombie, 3, 6);
  // The plant stands in row 4 and the flyers in rows 0 to 3, so its effect has to reach beyond its
  // own row.
  Place(PlantType::Blower, 0, 4);
  RunFor(3);
  EXPECT_FALSE(paper);
  EXPECT_TRUE(iron && iron->theStatus == ZombieStatus::Flying);
  EXPECT_TRUE(thrower);
  ASSERT_TRUE(airship);
  EXPECT_GT(airship->Ground().x, 6);
}

TEST_F(Flyers, ABombThrowerStrainsItsBladesInAGust) {
  const auto thrower = Launch(SuperBombThrower, 2, 8);
  // Both sets of blades are looked up before the gust, and exactly one of the two should be
  // showing at each reading.
  const Ref<Node> calm = thrower->node->FindPath("mast/patels1"), straining = thrower->node->FindPath("mast/patels2");
  thrower->node->Add<Blow>();
  RunFor(0.5);
  EXPECT_TRUE(straining->IsActiveSelf());
  EXPECT_FALSE(calm->IsActiveSelf());
  RunFor(2);
  EXPECT_TRUE(calm->IsActiveSelf());
  EXPECT_FALSE(straining->IsActiveSelf());
}

TEST_F(Flyers, ACactusBringsABalloonDownAndThenShootsItOnFoot) {
  Place(PlantType::Cactus, 0, 2);
  const auto zombie = Spawn(BalloonZombie, 2, 7);
  // Full health at the moment of landing shows that the shots so far went into the lantern. The
  // later wait shows that the same plant can also hit the zombie on the ground.
  ASSERT_TRUE(RunUntil([&] { return zombie && zombie->theStatus == ZombieStatus::Default; }, 20));
  EXPECT_EQ(zombie->theHealth, zombie->theMaxHealth);
  EXPECT_TRUE(RunUntil([&] { return !zombie || zombie->theHealth < zombie->theMaxHealth; }, 10));
}

TEST_F(Flyers, ACattailReachesAnAirshipThatGroundShotsPassUnder) {
  EmptyLawn(Lawn::Pool);
  Place(PlantType::Peashooter, 0, 1);
  Place(PlantType::CattailGirl, 0, 2);
  // The two airships start level, one over the pea's row and one over the cattail's. The time the
  // cattail needs for its first hit is therefore also the time the pea has had, and its airship
  // must still be whole.
  const auto overPeas = Launch(KirovZombie, 1, 8), overCattail = Launch(KirovZombie, 2, 8);
  ASSERT_TRUE(RunUntil([&] { return overCattail->theHealth < overCattail->theMaxHealth; }, 20));
  EXPECT_EQ(overPeas->theHealth, overPeas->theMaxHealth);
}

TEST_F(Flyers, ACactusUmbrellaBurstsBalloonsAndShovesAirships) {
  Place(PlantType::CactusUmbrella, 3, 1);
  Place(PlantType::CactusUmbrella, 3, 2);
  const float x = Mouse::GetBoxXFromColumn(3) + 0.5f;
  const auto balloon = Launch(BalloonZombie, 1, x), airship = Launch(KirovZombie, 2, x);
  RunFor(0.5);
  EXPECT_EQ(balloon->theStatus, ZombieStatus::Default);
  EXPECT_GT(airship->Ground().x, x + 0.3f);
}

TEST_F(Flyers, AnAirshipBombsOnlyWhatIsUnderIt) {
  const auto below = Place(PlantType::WallNut, 5, 2), beside = Place(PlantType::WallNut, 5, 1);
  // It starts two units to the right of the nut and flies left over it, so the first second passes
  // with the bomb still on board.
  const auto airship = Launch(KirovZombie, 2, below->Ground().x + 2).As<KirovAirship>();
  RunFor(1);
  EXPECT_TRUE(airship->existBomb);
  // existBomb turning false marks the release. The airship must then be within one unit of the
  // nut, and the flag must come back within 5 seconds as the next bomb is loaded.
  ASSERT_TRUE(RunUntil([&] { return !airship->existBomb; }, 15));
  EXPECT_LT(std::abs(airship->Ground().x - below->Ground().x), 1);
  EXPECT_TRUE(RunUntil([&] { return IsHurt(below); }, 2));
  EXPECT_FALSE(IsHurt(beside));
  EXPECT_TRUE(RunUntil([&] { return airship->existBomb; }, 5));
}

TEST_F(Flyers, ACharmedAirshipDriftsBackAndBombsWalkersButNotFlyers) {
  const auto airship = Launch(KirovZombie, 2, 5);
  const auto walker = Launch(NormalZombie, 2, 5.5f), flyer = Launch(BalloonZombie, 2, 5.5f);
  // Walker and flyer are held at 5.5, just ahead of an airship at 5 that turns right once it is
  // charmed. Both lie in its path, so the flyer's untouched lantern shows that the bomb passes it
  // over.
  walker->anim->speed = flyer->anim->speed = 0;
  walker->theOriginSpeed = 0;
  airship->SetMindControl();
  const float x = airship->Ground().x;
  ASSERT_TRUE(RunUntil([&] { return walker->theHealth < walker->theMaxHealth; }, 15));
  EXPECT_GT(airship->Ground().x, x);
  EXPECT_EQ(flyer->theFirstArmorHealth, flyer->theFirstArmorMaxHealth);
}

TEST_F(Flyers, MagnetThornsDownEachAirshipAfterItsOwnCountAndItDropsNothingAsItFalls) {
  int row = 0;
  // Each kind comes with the number of thorns that brings it down. The loop checks before every
  // hit that the collider is not yet doomed: for a count of 10, nine thorns must not be enough and
  // the tenth must be.
  for (const auto& [kind, hits] : {std::pair{KirovZombie, 10}, {SuperKirov, 20}, {SuperBombThrower, 3}}) {
    SCOPED_TRACE(EnumName(kind));
    const float x = Mouse::GetBoxXFromColumn(4);
    const auto airship = Launch(kind, row, x);
    const auto below = Launch(NormalZombie, row, x + 0.9f);
    below->theOriginSpeed = 0;
    for (int hit = 0; hit < hits; ++hit) {
      EXPECT_FALSE(airship->col->IsDoomed());
      const auto thorn =
          CreateBullet::SetBullet(airship->ColliderPosition(), row, BulletType::MagnetCactus, MoveWay::Fly2);
      // The hit is applied directly, so the thorn's flight and aim have no part in the count.
      thorn->HitZombie(airship);
    }
    EXPECT_TRUE(airship->col->IsDoomed());
    RunFor(0.3);
    // The nut is set under the machine after it has been shot down, so the fall itself is tested:
    // it hurts the zombie below but must leave the plant whole. The row moves on here, after its
    // last use for this kind.
    const auto nut = Place(PlantType::WallNut, 4, row++);
    ASSERT_TRUE(RunUntil([&] { return !airship; }, 4));
    EXPECT_TRUE(!below || below->theHealth < below->theMaxHealth);
    RunFor(1.5);
    EXPECT_FALSE(IsHurt(nut));
  }
}

TEST_F(Flyers, TheGreatAirshipDropsBombThrowersThatBombThePlants) {
  const auto flower = Place(PlantType::SunFlower, 6, 2);
  Launch(SuperKirov, 2, 8.5f);
  ASSERT_TRUE(RunUntil([] { return CountOf(SuperBombThrower) > 0; }, 5));
  EXPECT_TRUE(RunUntil([&] { return IsHurt(flower); }, 20));
}

TEST_F(Flyers, AGreatAirshipWithoutThrowersToDropGoesOnReloading) {
  EmptyLevel(LevelType::Survival, 8);
  TravelMgr::Instance->debuff[Debuff::Kirov_toughWingmen] = true;
  const Template thrower = GameAPP::zombiePrefab[SuperBombThrower];
  // Emptying the prefab makes the drop fail. The result goes into a variable and the prefab is put
  // back before anything is asserted, because the table is shared and later tests need it.
  GameAPP::zombiePrefab[SuperBombThrower] = {};
  const auto airship = Spawn(SuperKirov, 2, 7).As<KirovAirship>();
  // The bomb must first be seen to go and then to return; the second wait does not start if the
  // first one fails.
  const bool reloads =
      RunUntil([&] { return !airship->existBomb; }, 3) && RunUntil([&] { return airship->existBomb; }, 4);
  GameAPP::zombiePrefab[SuperBombThrower] = thrower;
  EXPECT_TRUE(reloads);
  EXPECT_EQ(CountOf(SuperBombThrower), 0);
  std::ignore = TakeFaults();
}

TEST_F(Flyers, TheSpiderMachineRisesAtTwoThirdsAndCallsInTheGreatAirships) {
  const auto spider = Launch(UltimateKirovZombie, 2, 8);
  spider->SetMindControl();
  EXPECT_FALSE(spider->isMindControlled);
  // One huge blow is cut off at two thirds of full health, where the rise begins. While it rises,
  // the further 1000 must take nothing.
  spider->TakeDamage(DmgType::Normal, 1000000, true);
  const int twoThirds = 2 * spider->theMaxHealth / 3;
  EXPECT_EQ(spider->theHealth, twoThirds);
  EXPECT_EQ(spider->theStatus, ZombieStatus::Spider_raising);
  spider->TakeDamage(DmgType::Normal, 1000, true);
  EXPECT_EQ(spider->theHealth, twoThirds);
  ASSERT_TRUE(RunUntil([&] { return spider->theStatus == ZombieStatus::Flying; }, 4));
  ASSERT_TRUE(RunUntil([] { return CountOf(SuperKirov) == 5; }, 4));
  // Once the machine flies and its five airships are out, it can be hurt again, but a single hit
  // takes at most 5000 however large it is.
  spider->TakeDamage(DmgType::Normal, 1000000, true);
  EXPECT_EQ(spider->theHealth, twoThirds - 5000);
}

TEST_F(Flyers, TheEndOfTheRiseBurstsEvenForASpiderMachineThatDies) {
  const auto spider = Launch(UltimateKirovZombie, 2, 8);
  spider->TakeDamage(DmgType::Normal, 1000000, true);
  ASSERT_EQ(spider->theStatus, ZombieStatus::Spider_raising);
  // The status is forced and the state's exit is then called by hand, with no frame in between.
  // The one extra child of the board can thus come from that exit alone, and the exit must not
  // turn the dying machine back into a flying one.
  spider->theStatus = ZombieStatus::Dying;
  const int before = TheBoard().node->ChildCount();
  engine::StateHook::Named("Spider_raising")->Exit(*spider->anim);
  EXPECT_EQ(TheBoard().node->ChildCount(), before + 1) << "the burst";
  EXPECT_TRUE(spider->IsDying());
}

TEST_F(Flyers, TheWalkingSpiderMachineCrushesWhatItMeets) {
  const auto nut = Place(PlantType::WallNut, 5, 2);
  Launch(UltimateKirovZombie, 2, nut->Ground().x + 1.8f);
  EXPECT_TRUE(RunUntil([&] { return !nut || nut->isCrashed; }, 20));
}

TEST_F(Flyers, ASpiderBombBurstsWhereItLands) {
  const auto flower = Place(PlantType::SunFlower, 4, 2);
  const auto spider = Launch(UltimateKirovZombie, 2, flower->Ground().x + 5);
  // Clip and status are set by hand to skip the rise. With its speed at zero the machine stays
  // five units away, so harm to the flower has to come from a bomb and not from being crushed.
  spider->anim->Play("walk2");
  spider->ChangeStatus(ZombieStatus::Flying);
  spider->theOriginSpeed = 0;
  EXPECT_TRUE(RunUntil([&] { return IsHurt(flower); }, 10));
}

TEST_F(Flyers, ACatapultAimsAtTheFarthestPlantItMayHit) {
  const auto far = Place(PlantType::WallNut, 1, 2), middle = Place(PlantType::WallNut, 4, 2);
  const auto spikes = Place(PlantType::Caltrop, 0, 2), behind = Place(PlantType::WallNut, 8, 2);
  Launch(CatapultZombie, 2, behind->Ground().x - 1.6f);
  // Stops at the first plant hurt, which tells the choice of target. The spikes in column 0 are
  // farther away but not a target, and the nut in column 8 is behind the cart, so column 1 must be
  // hit before column 4.
  ASSERT_TRUE(RunUntil([&] { return IsHurt(far) || IsHurt(middle) || IsHurt(spikes) || IsHurt(behind); }, 10));
  EXPECT_TRUE(IsHurt(far));
  EXPECT_FALSE(IsHurt(middle) || IsHurt(spikes) || IsHurt(behind));
}

TEST_F(Flyers, ACatapultThatHasThrownItsLastBallDrivesOnEmpty) {
  const auto nut = Place(PlantType::WallNut, 0, 2);
  nut->thePlantHealth = nut->thePlantMaxHealth = 100000;
  const auto catapult = Launch(CatapultZombie, 2, 7);
  // The wait ends once the nut has lost 25 * 60 = 1500, at 98500 health. Its raised health keeps
  // it standing as the target until the load is spent.
  ASSERT_TRUE(RunUntil([&] { return nut->thePlantHealth <= 100000 - 25 * 60; }, 70));
  RunFor(0.5);
  EXPECT_EQ(catapult->anim->CurrentState(), Name("walk2"));
  const auto load = catapult->node->FindPath("arm/load");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->IsActiveSelf());
}

TEST_F(Flyers, ACatapultLooksBatteredAtHalfHealthButSmokesOnlyWhenSpikesWreckIt) {
  for (const ZombieType kind : {ZombieType::CatapultZombie, ZombieType::DrownpultZombie}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto catapult = Spawn(kind, 2, 7);
    RunFrames(1);
    const auto worn = catapult->node->FindPath("cart/worn"), smoke = catapult->node->FindPath("cart/worn/smoke");
    ASSERT_TRUE(worn && smoke);
    // Takes 60 percent of the health, past the half at which the worn parts appear. The smoke node
    // hangs below those parts and must stay off until the spikes wreck the cart.
    catapult->BodyTakeDamage(ToInt(catapult->theHealth * 0.6f));
    RunFrames(1);
    EXPECT_TRUE(worn->IsActive());
    EXPECT_FALSE(smoke->IsActive());
    catapult->KillByCaltrop();
    RunFrames(1);
    EXPECT_EQ(smoke->IsActive(), kind == ZombieType::CatapultZombie) << "only the plain cart smokes in a wreck";
  }
}

TEST_F(Flyers, ACatapultWaitsUntilItIsWellOnTheBoard) {
  Place(PlantType::WallNut, 1, 2);
  const auto catapult = Spawn(CatapultZombie, 2, CreateZombie::kSpawnEdge);
  ASSERT_TRUE(RunUntil([&] { return !Missiles().empty(); }, 30));
  // The x is read when the first missile is seen, so a cart that fired right after entering from
  // the spawn edge would fail here.
  EXPECT_LT(catapult->Ground().x, TheBoard().boardMaxX - 2);
}

TEST_F(Flyers, ACatapultWhoseTargetIsGoneThrowsAtTheNext) {
  const auto far = Place(PlantType::WallNut, 1, 2), near = Place(PlantType::WallNut, 4, 2);
  Launch(CatapultZombie, 2, 7);
  ASSERT_TRUE(RunUntil([&] { return !Missiles().empty() || IsHurt(far); }, 5));
  // The farther nut goes away once the throwing has begun, so the cart has to choose again instead
  // of holding on to its first target.
  far->Die();
  ASSERT_TRUE(RunUntil([&] { return IsHurt(near); }, 10));
}

TEST_F(Flyers, TheCherryCatapultsSixthMissileIsTheFirstCherryBomb) {
  const auto nut = Place(PlantType::WallNut, 1, 2);
  nut->thePlantHealth = nut->thePlantMaxHealth = 1000000;
  Launch(CherryCatapultZombie, 2, 7);
  std::vector<BulletType> thrown;
  RefList<Bullet> seen;
  RunUntil(
      [&] {
        for (const auto missile : Missiles()) {
          // The same missile is seen on many frames while it flies, so each is noted once, in
          // order of appearance. The wait can also end by running out, hence the size check before
          // seven entries are sliced off.
          if (!seen.Contains(missile)) {
            seen.Add(missile);
            thrown.push_back(missile->theBulletType);
          }
        }
        return thrown.size() >= 7;
      },
      40);
  ASSERT_GE(thrown.size(), 7u);
  // Five plain balls come first and the sixth and seventh are cherry bombs, so the change lasts
  // and is not a single special throw.
  EXPECT_THAT(std::vector(thrown.begin(), thrown.begin() + 7),
              testing::ElementsAre(BulletType::Basketball, BulletType::Basketball, BulletType::Basketball,
                                   BulletType::Basketball, BulletType::Basketball, BulletType::SuperCherry,
                                   BulletType::SuperCherry));
}

TEST_F(Flyers, AnUmbrellaSheltersItsNeighbourFromBallsAndCherryBombs) {
  // The flower in column 1 is the farther plant and so the one aimed at, with the umbrella beside
  // it in column 2. The umbrella should lose some health and live, while the flower loses none.
  const auto flower = Place(PlantType::SunFlower, 1, 2), umbrella = Place(PlantType::Umbrellaleaf, 2, 2);
  Launch(CherryCatapultZombie, 2, 7);
  ASSERT_TRUE(RunUntil([] { return !Missiles().empty(); }, 10));
  const int whole = umbrella->thePlantHealth;
  const auto cherry = [] {
    return Missiles().FirstWhere([](Ref<Bullet> b) { return b->theBulletType == BulletType::SuperCherry; });
  };
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cherry()); }, 20));
  RunFor(2.5);
  EXPECT_FALSE(IsHurt(flower));
  ASSERT_TRUE(umbrella);
  EXPECT_LT(umbrella->thePlantHealth, whole);
}

TEST_F(Flyers, SpikesWreckACatapultThatIsThenGoneForGood) {
  const int enemies = TheBoard().enermyCount;
  const auto spikes = Place(PlantType::Caltrop, 6, 2);
  const auto catapult = Launch(CatapultZombie, 2, spikes->Ground().x + 1.5f);
  ASSERT_TRUE(RunUntil([&] { return catapult->beforeDying; }, 15));
  // Its place is noted as soon as the spikes have wrecked it: a wreck must not roll on. After it
  // is gone another second passes before the count is read, so a late second deduction would show
  // too.
  const float x = catapult->Ground().x;
  RunFor(1);
  EXPECT_NEAR(catapult->Ground().x, x, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return !catapult; }, 2));
  RunFor(1);
  EXPECT_EQ(TheBoard().enermyCount, enemies);
}

TEST_F(Flyers, TheDrownedCatapultFiresTwoVolleysOfFourteenFlatTridents) {
  const auto nut = Place(PlantType::WallNut, Mouse::GetColumnFromX(4), 2);
  nut->thePlantHealth = nut->thePlantMaxHealth = 1000000;
  Launch(DrownpultZombie, 2, 7);
  RefList<DrownWeapon> seen;
  int flatInRow = 0;
  RunUntil(
      [&] {
        for (const auto trident : TheBoard().node->GetAllInTree<DrownWeapon>()) {
          if (seen.Contains(trident)) continue;
          seen.Add(trident);
          if (trident->horizontal && trident->theRow == 2) ++flatInRow;
        }
        // Returning false keeps this running for its full 12 seconds. Stopping at 28 would miss a
        // third volley, whereas now 2 * 14 = 28 is also the upper limit.
        return false;
      },
      12);
  EXPECT_EQ(seen.size(), 28);
  EXPECT_EQ(flatInRow, 28);
  EXPECT_TRUE(IsHurt(nut));
}

TEST_F(Flyers, TheDrownedCatapultSpendsItsTwoLoadsAndDrivesOn) {
  const auto nut = Place(PlantType::WallNut, 4, 2);
  const auto catapult = Launch(DrownpultZombie, 2, 7);
  // Each reference stands for one load and turns false when that load is thrown. The second must
  // still be there when the first has gone, which proves that they are spent one at a time.
  const Ref<Node> first = catapult->node->FindPath("loadA/t1"), second = catapult->node->FindPath("loadB/t1");
  ASSERT_TRUE(RunUntil([&] { return !first; }, 5));
  EXPECT_TRUE(second);
  ASSERT_TRUE(RunUntil([&] { return !second; }, 5));
  RunFor(0.5);
  EXPECT_EQ(catapult->anim->CurrentState(), Name("walk"));
  EXPECT_TRUE(RunUntil([&] { return !nut || nut->isCrashed; }, 20));
}

TEST_F(Flyers, ACharmedBombThrowerCannotBeHurt) {
  const auto thrower = Launch(SuperBombThrower, 2, 6);
  // The charm comes before the hit, so the blow of 100 falls on a thrower that has already changed
  // sides and must cost it nothing.
  thrower->SetMindControl();
  thrower->TakeDamage(DmgType::Normal, 100);
  EXPECT_EQ(thrower->theHealth, thrower->theMaxHealth);
}

}  // namespace

namespace {

TEST_F(Flyers, ABroughtDownBalloonZombieLandsAndEatsWhatStandsInItsWay) {
  for (const ZombieType kind : {BalloonZombie, IronBallonZombie, IronBallonZombie2}) {
    SCOPED_TRACE(EnumName(kind));
    EmptyLawn();
    const auto nut = Place(PlantType::WallNut, 3, 2);
    const auto zombie = Launch(kind, 2, 5);
    zombie.As<::BalloonZombie>()->Fall();
    RunFor(1);
    ASSERT_TRUE(zombie);
    EXPECT_TRUE(zombie->anim->IsIn("walk2"));
    ASSERT_TRUE(RunUntil([&] { return zombie->isAttacking; }, 30));
    // Health is read once the eating has begun, so a later drop is due to bites. The zombie
    // started at 5, and ending below 4.5 shows that it walked to the nut instead of eating from
    // where it landed.
    const float before = nut->thePlantHealth;
    RunFor(3);
    EXPECT_LT(nut->thePlantHealth, before);
    EXPECT_LT(zombie->Ground().x, 4.5f);
  }
}

}  // namespace
