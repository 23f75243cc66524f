/*
 * Puts zombies of particular kinds on a lawn, hurts, charms or chills them and checks the state,
 * place and counts that result. The tests share one fixture, which adds a count by kind to the
 * battle it extends. A test spawns its pieces, does one thing to them at a chosen moment, lets
 * game time run and reads the public fields. Where the moment matters, the test polls for a status
 * or an animation clip instead of waiting for a fixed time.
 */
#include "engine/particles/particle_system.h"
#include "support/game.h"
#include "zombies/core/armored_zombies.h"
#include "zombies/core/zombie_kit.h"

namespace {

class Walkers : public Battle {
 protected:
  static int CountOf(ZombieType kind) {
    // Zombies that are dying are left out, so a body still on the lawn does not count for its
    // kind. Charmed ones are counted like the others.
    return Zombies().Where([kind](Ref<Zombie> z) { return z->theZombieType == kind && !z->IsDying(); }).Count();
  }
};

TEST_F(Walkers, EveryArmourShowsThreeDifferentStages) {
  // Joins the keys of the sprites that are switched on into one string, so two stages differ as
  // soon as a single part does. A piece that shows nothing gives an empty string.
  const auto looks = [](Ref<Node> piece) {
    std::string shown;
    for (const auto part : piece->GetAllInTree<SpriteRenderer>()) {
      if (part->IsOn()) shown += part->sprite.Key();
    }
    return shown;
  };
  for (const ZombieType kind : EnumValues<ZombieType>()) {
    if (kind == ZombieType::Nothing || !GameAPP::zombiePrefab[kind] || TypeMgr::IsAirZombie(kind)) continue;
    SCOPED_TRACE(EnumName(kind));
    const auto zombie = Spawn(kind, 2, 8);
    if (!zombie->Is<ArmorZombie>()) continue;
    // The second armour is tested where the zombie has one, and the first armour otherwise.
    const bool held = static_cast<bool>(zombie->theSecondArmor);
    const Ref<Node> piece = held ? zombie->theSecondArmor : zombie->theFirstArmor;
    // Two fifths for each of two hits samples the armour at 100, 60 and 20 percent, one point in
    // each third. With 500 health the blow is 200 and the readings fall at 500, 300 and 100. The
    // armour is never used up, so the piece is still there to be looked at.
    const int blow = (held ? zombie->theSecondArmorHealth : zombie->theFirstArmorHealth) * 2 / 5;
    std::set<std::string> stages{looks(piece)};
    for (int hit = 0; hit < 2; ++hit) {
      held ? zombie->SecondArmorTakeDamage(blow) : zombie->FirstArmorTakeDamage(blow);
      stages.insert(looks(piece));
    }
    // A piece that shows nothing is no stage. Without this an armour that vanished after two real
    // stages would still reach three.
    stages.erase("");
    EXPECT_EQ(stages.size(), 3u);
  }
}

TEST_F(Walkers, HardenedReadersTakeNoBodyDamageUntilAngry) {
  using enum ZombieType;
  for (const ZombieType kind : {ElitePaperZombie, CherryPaperZ95, UltimatePaperZombie}) {
    SCOPED_TRACE(EnumName(kind));
    const auto reader = Spawn(kind, 2, 8);
    RunFrames(1);
    // Body and first armour are added up, so damage that went into the helmet would show as well
    // as damage to the body.
    const auto bulk = [&] { return reader->theHealth + reader->theFirstArmorHealth; };
    const float whole = bulk();
    reader->TakeDamage(DmgType::RealDamage, 3000);
    EXPECT_EQ(reader->theStatus, ZombieStatus::Paper_losePaper);
    // This blast comes while the reader is still in its shock, before it is angry, and must cost
    // it nothing either.
    reader->Charred();
    EXPECT_EQ(bulk(), whole);
    ASSERT_TRUE(RunUntil([&] { return reader->theStatus == ZombieStatus::Paper_angry; }, 3));
    reader->TakeDamage(DmgType::Normal, 100);
    EXPECT_EQ(bulk(), whole - 100);
    // Takes the reader off the row before the next kind is spawned there.
    reader->Die(ZombieDeath::Removed);
  }
}

TEST_F(Walkers, TheUltimateReaderConvertsThirtyOfTheHordeFromTheLast) {
  const auto boss = Spawn(ZombieType::UltimatePaperZombie, 2, 8);
  const auto first = Spawn(ZombieType::NormalZombie, 1, 8);
  // Together with the first one this makes 32 walkers spread over the five rows, two more than the
  // boss converts.
  for (int i = 0; i < 31; ++i) Spawn(ZombieType::NormalZombie, i % 5, 8);
  boss->KillByCaltrop();
  RunFor(2);
  EXPECT_EQ(CountOf(ZombieType::CherryPaperZ95), 30);
  // The oldest walker still exists, so the thirty were taken from the end of the spawn order.
  EXPECT_TRUE(first);
  // The boss and 32 others make 33. Converting a walker must leave the enemy count as it was.
  EXPECT_EQ(TheBoard().enermyCount, 33);
  const auto convert = boss->ChainHead(ZombieType::CherryPaperZ95);
  EXPECT_EQ(convert->theStatus, ZombieStatus::Paper_angry);
  EXPECT_EQ(convert->theHealth, 7500);
}

TEST_F(Walkers, TheUltimateReaderLeavesTheFallenWhereTheyLie) {
  const auto boss = Spawn(ZombieType::UltimatePaperZombie, 2, 8);
  Spawn(ZombieType::NormalZombie, 1, 8);
  const auto fallen = Spawn(ZombieType::NormalZombie, 3, 8);
  RunFrames(1);
  // The body is dying but still on the lawn when the boss falls. It must neither be converted nor
  // cleared away, which leaves one convert from two walkers.
  fallen->Die();
  boss->KillByCaltrop();
  RunFrames(1);
  EXPECT_EQ(CountOf(ZombieType::CherryPaperZ95), 1);
  EXPECT_TRUE(fallen);
}

TEST_F(Walkers, TheUltimateReadersPaperKeepsItsLookOnTheLowerThird) {
  const auto reader = Spawn(ZombieType::UltimatePaperZombie, 2, 8);
  RunFrames(1);
  const Ref<Node> paper = reader->theSecondArmor;
  const int third = reader->theSecondArmorMaxHealth / 3;
  // Reads the paper's own renderer first, then its two child nodes.
  const auto look = [&] {
    return std::tuple{paper->Get<SpriteRenderer>()->IsOn(), paper->Child(0)->IsActiveSelf(),
                      paper->Child(1)->IsActiveSelf()};
  };
  // Leaves exactly a third of the paper. That boundary still shows the paper's own sprite, and one
  // point less switches to the second child.
  reader->SecondArmorTakeDamage(reader->theSecondArmorHealth - third);
  EXPECT_EQ(look(), std::tuple(true, false, false));
  reader->SecondArmorTakeDamage(1);
  EXPECT_EQ(look(), std::tuple(false, false, true));
}

TEST_F(Walkers, ALadderThatIsSetLeavesNoShieldAndOthersClimbIt) {
  const auto nut = Place(PlantType::SunFlower, 5, 2);
  // The tag makes a plain sunflower count as a nut, the sort of plant the carrier leans its ladder
  // on.
  nut->plantTag.nutPlant = true;
  const auto carrier = Spawn(ZombieType::LadderZombie, 2, nut->Ground().x + 1);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(nut->GetLadder()); }, 5));
  // Both the health and the type of the shield have to be cleared, since the ladder now belongs to
  // the plant.
  EXPECT_EQ(carrier->theSecondArmorHealth, 0);
  EXPECT_EQ(carrier->theSecondArmorType, SecondArmorType::Nothing);
  const auto follower = Spawn(ZombieType::NormalZombie, 2, nut->Ground().x + 1);
  const float ground = follower->Ground().y;
  // Climbing shows as a rise of the ground point by more than 0.8. Five seconds later it must be
  // back at its first height with the plant unhurt, so the follower went over the plant and did
  // not eat it.
  EXPECT_TRUE(RunUntil([&] { return follower->Ground().y > ground + 0.8f; }, 5));
  RunFor(5);
  EXPECT_NEAR(follower->Ground().y, ground, 0.01f);
  EXPECT_EQ(nut->thePlantHealth, nut->thePlantMaxHealth);
}

TEST_F(Walkers, ACapThatFallsOnTheRoofsSlopeLiesOnIt) {
  EmptyLawn(Lawn::Roof);
  const auto zombie = Spawn(ZombieType::ConeZombie, 2, -4);
  // Damage equal to the helmet's health knocks the cone off and leaves nothing over for the body.
  zombie->TakeDamage(DmgType::Normal, zombie->theFirstArmorHealth);
  const auto cap = TheBoard().node->Find("LoseCone");
  ASSERT_TRUE(cap);
  const auto pieces = cap->Get<ParticleSystem>();
  RunFor(1);
  // Asked after the second has passed, because the particle system could have been destroyed in
  // the meantime.
  ASSERT_TRUE(pieces);
  ASSERT_GT(pieces->Count(), 0);
  for (int i = 0; i < pieces->Count(); ++i) {
    // On a slope the land height changes with x, so a piece is compared with the height under its
    // own place and not with one height for the row.
    const Vec2 at = pieces->PositionOf(i);
    EXPECT_NEAR(at.y, Mouse::GetLandY(at.x, 2), 0.5f) << "at x " << at.x;
  }
}

TEST_F(Walkers, ALadderLostWhileItIsRaisedSetsNoLadder) {
  const auto nut = Place(PlantType::SunFlower, 5, 2);
  nut->plantTag.nutPlant = true;
  const auto carrier = Spawn(ZombieType::LadderZombie, 2, nut->Ground().x + 1);
  ASSERT_TRUE(RunUntil([&] { return carrier->anim->IsIn("ladder"); }, 5));
  // Breaks the ladder in the middle of the clip that raises it, so there is nothing left to set
  // when the clip ends.
  carrier->SecondArmorTakeDamage(carrier->theSecondArmorHealth);
  // The wait has to time out. It would end early if the plant were lost or got a ladder, and the
  // test for the plant comes first so that a lost one is not asked for its ladder.
  EXPECT_FALSE(RunUntil([&] { return !nut || nut->GetLadder(); }, 2));
  EXPECT_EQ(carrier->theStatus, ZombieStatus::Default);
}

TEST_F(Walkers, ACarrierCharmedAsItRaisesItsLadderLeansItAndWalksOn) {
  const auto nut = Place(PlantType::SunFlower, 5, 2);
  nut->plantTag.nutPlant = true;
  const auto carrier = Spawn(ZombieType::LadderZombie, 2, nut->Ground().x + 1);
  ASSERT_TRUE(RunUntil([&] { return carrier->anim->IsIn("ladder"); }, 5));
  // Charmed in mid clip, the carrier must still finish: the ladder stands, the status returns to
  // default and the clip is left.
  carrier->SetMindControl();
  ASSERT_TRUE(RunUntil([&] { return !carrier->anim->IsIn("ladder"); }, 2)) << "stuck in its ladder clip";
  EXPECT_TRUE(nut->GetLadder());
  EXPECT_EQ(carrier->theStatus, ZombieStatus::Default);
  const float from = carrier->Ground().x;
  RunFor(3);
  // A charmed zombie walks to the right, so its x has to grow.
  EXPECT_GT(carrier->Ground().x, from + 0.3f);
  EXPECT_EQ(nut->thePlantHealth, nut->thePlantMaxHealth);
}

TEST_F(Walkers, AReaderThatLostItsPaperBeforeItsFirstFrameStillGetsAngry) {
  const auto reader = Spawn(ZombieType::ElitePaperZombie, 2, 8);
  // No frame has run since the spawn, so the paper goes before the reader's first update. The
  // damage equals the paper's health and leaves the body whole.
  reader->TakeDamage(DmgType::Normal, reader->theSecondArmorHealth);
  ASSERT_TRUE(RunUntil([&] { return reader->theStatus == ZombieStatus::Paper_angry; }, 3));
  reader->TakeDamage(DmgType::Normal, 100);
  EXPECT_EQ(reader->theHealth, reader->theMaxHealth - 100);
}

TEST_F(Walkers, AReaderRobbedOfItsPaperAtItsMealStopsBitingUntilItsShockIsOver) {
  const auto nut = Place(PlantType::WallNut, 4, 2);
  const auto reader = Spawn(ZombieType::PaperZombie, 2, nut->Ground().x + 0.6f);
  ASSERT_TRUE(RunUntil([&] { return nut->thePlantHealth < nut->thePlantMaxHealth; }, 5));
  reader->TakeDamage(DmgType::Normal, reader->theSecondArmorHealth);
  ASSERT_TRUE(RunUntil([&] { return reader->anim->IsIn("drop"); }, 1));
  // Noted once the clip of the shock plays. The plant's health must be the same when that clip
  // ends and fall again afterwards.
  const int bitten = nut->thePlantHealth;
  ASSERT_TRUE(RunUntil([&] { return !reader->anim->IsIn("drop"); }, 3));
  EXPECT_EQ(nut->thePlantHealth, bitten);
  EXPECT_EQ(reader->theStatus, ZombieStatus::Paper_angry);
  EXPECT_TRUE(RunUntil([&] { return nut->thePlantHealth < bitten; }, 3)) << "angry, it eats on";
}

TEST_F(Walkers, ALadderCarrierKilledAsItsLadderFallsDiesOnce) {
  // This bystander is the one enemy left at the end. If the carrier were taken off the count
  // twice, the count would be 0 and not 1.
  Spawn(ZombieType::NormalZombie, 0, 8);
  const auto carrier = Spawn(ZombieType::LadderZombie, 2, 8);
  carrier->Die();
  carrier->TakeDamage(DmgType::NormalAll, 5000);
  RunFor(3);
  EXPECT_FALSE(carrier);
  EXPECT_EQ(TheBoard().enermyCount, 1);
}

TEST_F(Walkers, ACharmedDollBreaksIntoCharmedDollsWithoutEndingTheLevel) {
  using enum ZombieType;
  CreateZombie::SetZombieWithMindControl(2, DollDiamond, 3);
  for (const ZombieType inside : {DollGold, DollSilver, ConeZombie}) {
    // One blow breaks the outer doll, and the next turn strikes what came out of it. The count of
    // one makes sure that the first zombie in the list is that new one.
    Zombies().First()->TakeDamage(DmgType::Normal, 100000);
    RunFrames(1);
    ASSERT_EQ(Zombies().Count(), 1);
    EXPECT_EQ(Zombies().First()->theZombieType, inside);
    EXPECT_TRUE(Zombies().First()->isMindControlled);
  }
  EXPECT_EQ(TheBoard().killZombieCount, 0);
}

TEST_F(Walkers, ABoxOpensOnceAndGivesUpWhenNoKindCanStandThere) {
  TheBoard().lastRandomBuffTime = 1000;
  const auto box = Spawn(ZombieType::RandomZombie, 2, 5);
  box->TakeDamage(DmgType::RealDamage, 5000);
  EXPECT_TRUE(box->IsDoomed());
  // The box and the one zombie that came out of it. Opening twice would make it three.
  EXPECT_EQ(TheBoard().theTotalNumOfZombie, 2);

  const auto stranded = Spawn(ZombieType::RandomZombie, 2, 5);
  // Rows count from 0, so with two rows the box in row 2 stands outside the board and no kind fits
  // there. The total then grows by the box alone.
  TheBoard().rowNum = 2;
  stranded->TakeDamage(DmgType::Normal, 5000);
  TheBoard().rowNum = 5;
  EXPECT_TRUE(stranded->IsDoomed());
  EXPECT_EQ(TheBoard().theTotalNumOfZombie, 3);
}

TEST_F(Walkers, AFireGourdBurnsItsRowUnlessItWasChilled) {
  for (const int rate : {30, 200}) {
    for (const bool chilled : {false, true}) {
      fps = rate;
      EmptyLawn();
      const auto target = Place(PlantType::SunFlower, 5, 2), behind = Place(PlantType::SunFlower, 1, 2);
      const auto thrower = Spawn(ZombieType::JalaSquashZombie, 2, target->Ground().x + 0.5f);
      // The chill of ten seconds outlasts the run of six, so it cannot wear off before the gourd
      // strikes.
      if (chilled) thrower->SetCold(10);
      RunFor(6);
      EXPECT_TRUE(!target || target->isCrashed);
      // The near plant is flattened either way. The far plant in the same row tells whether there
      // was fire, as it survives just when the thrower was chilled.
      EXPECT_EQ(static_cast<bool>(behind), chilled);
      EXPECT_FALSE(thrower);
    }
  }
}

TEST_F(Walkers, OnlyAZombiesFireLineKindlesASquashWalker) {
  for (const bool fromZombie : {false, true}) {
    SCOPED_TRACE(fromZombie);
    EmptyLawn();
    // Without speed the walker stays where it is while the fire line burns.
    Spawn(ZombieType::SquashZombie, 2, 7)->theOriginSpeed = 0;
    RunFrames(2);
    TheBoard().CreateFireLine(2, {.fromZombie = fromZombie});
    RunFrames(2);
    EXPECT_EQ(CountOf(ZombieType::JalaSquashZombie), fromZombie ? 1 : 0);
    // No plain squash walker is left in either case: a zombie's fire turns it into the other kind,
    // any other fire finishes it.
    EXPECT_EQ(CountOf(ZombieType::SquashZombie), 0);
  }
}

TEST_F(Walkers, ASnowWalkerThatTurnsBackLeavesItsMealBehind) {
  const auto nut = Place(PlantType::WallNut, 4, 2);
  const auto walker = Spawn(ZombieType::SnowZombie, 2, nut->Ground().x + 0.6f);
  ASSERT_TRUE(RunUntil([&] { return walker->theAttackTarget == nut->node; }, 5));
  // Leaves a hundredth of a second on the countdown, so the walker turns back while it is still at
  // its meal.
  walker->attributeCountDown = 0.01f;
  const float x = walker->Ground().x;
  RunFor(2);
  EXPECT_FALSE(walker->theAttackTarget);
  EXPECT_GT(walker->Ground().x, x + 0.1f);
}

TEST_F(Walkers, ACharmedShooterHitsZombiesAndSparesPlants) {
  const auto plant = Place(PlantType::SunFlower, 5, 2);
  CreateZombie::SetZombieWithMindControl(2, ZombieType::PeaShooterZombie, -3);
  const auto enemy = Spawn(ZombieType::NormalZombie, 2, 8);
  // A walker has 270 health, so 250 is the state after one hit of 20.
  EXPECT_TRUE(RunUntil([&] { return enemy->theHealth == 250; }, 5));
  EXPECT_EQ(plant->thePlantHealth, plant->thePlantMaxHealth);
}

}  // namespace
