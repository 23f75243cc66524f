/*
 * Fires single shots in a running battle and checks what they hit, how far they travel, how they
 * end, and where their shadows and list slots go. Most cases stand motionless zombies on the lawn
 * with Dummy, launch a bullet with Fire, advance the battle with Settle, RunFrames or RunFor, and
 * read the damage with Lost. Battle state carries over from one pass of a loop to the next, so
 * looping cases clear away their zombies or bullets first. Refs are kept beyond the life of what
 * they point to: they turn false once it is gone, and several checks rest on that.
 */
#include <cstring>
#include <functional>
#include <random>

#include "app/resource_paths.h"
#include "projectiles/bullet_kit.h"
#include "support/game.h"

namespace {

using enum BulletType;

class Shots : public Battle {
 protected:
  static constexpr int kRow = 2;
  static constexpr float kHealth = 100000;

  /// A zombie that stands still and outlasts any shot.
  Ref<Zombie> Dummy(float x, int row = kRow, ZombieType type = ZombieType::NormalZombie) {
    const Ref<Zombie> zombie = Spawn(type, row, x);
    // Lost measures down from kHealth, so the current health must start at exactly that value.
    zombie->theHealth = kHealth;
    zombie->theMaxHealth = ToInt(kHealth);
    // With no speed of its own the zombie keeps the x given here, on which the expected hits
    // depend.
    zombie->theOriginSpeed = 0;
    return zombie;
  }
  // Gives the total since the health was last set to kHealth, not the damage of the latest shot.
  // Only theHealth counts, so a hit that leaves it alone reads as 0.
  static int Lost(Ref<Zombie> zombie) { return ToInt(kHealth - zombie->theHealth); }
  // Starts the shot 0.8 above the ground line of kRow, whatever row the target is in; hits in
  // other rows must come from splash, homing or a direct call. The damage is set after creation
  // and so replaces what the type came with.
  static Ref<Bullet> Fire(BulletType type, MoveWay way = MoveWay::MoveRight, float x = 0, int damage = 20) {
    const Ref<Bullet> bullet = CreateBullet::SetBullet({x, Mouse::GetLandY(x, kRow) + 0.8f}, kRow, type, way);
    bullet->theBulletDamage = damage;
    return bullet;
  }
  // Gives false if bullets are still there when the limit of 21 runs out. A case that needs its
  // shot finished asserts the result.
  bool Settle() {
    return RunUntil([] { return Bullets().empty(); }, 21);
  }
};

TEST_F(Shots, EveryTypeHurtsReturnsToItsPoolAndWorksAgain) {
  for (const auto& [type, path] : BulletPaths()) {
    if (OneOf(type, FirePuffPeaOverlay, FirePea_yellow, FirePea_orange, FirePea_red, FireCherryOverlay,
              UltimateFirePeaOverlay)) {
      continue;
    }
    SCOPED_TRACE(path);
    ASSERT_TRUE(CreateBullet::BulletTypeMap[type].add);
    Ref<Node> firstNode;
    const Ref<Zombie> zombie = Dummy(1);
    // The second flight must get the node that the first gave back, and must still do damage: a
    // reused bullet has to start out as good as new.
    for (int flight = 0; flight < 2; ++flight) {
      zombie->theHealth = kHealth;
      // The first flight may have shifted its target, so both the place and the health are put
      // back.
      zombie->AdjustPosition({1, zombie->Ground().y});
      const bool cannon = path.find("Cannon") != std::string::npos;
      // The order matters: ProjectileCannon_smallGold is asked for first because it is thrown,
      // while other types with "Cannon" in their path take the cannon law and the rest fly
      // straight.
      const MoveWay way = type == ProjectileCannon_smallGold ? MoveWay::Throw
                          : cannon                           ? MoveWay::Cannon
                                                             : MoveWay::MoveRight;
      const Ref<Bullet> bullet = Fire(type, way);
      bullet->cannonPos = zombie->Ground();
      bullet->detaVy = 10;
      if (flight == 0) firstNode = bullet->node;
      EXPECT_EQ(firstNode, bullet->node);
      ASSERT_TRUE(Settle());
      // Damage is read two frames after the last bullet has left the list, which gives late
      // effects time to land.
      RunFrames(2);
      EXPECT_GT(Lost(zombie), 0) << "flight " << flight;
      EXPECT_EQ(TheBoard().currentBulletNum, 0);
    }
    // Each type aims at x 1, so a zombie left standing there would take the next type's hit.
    zombie->Die(ZombieDeath::Removed);
    RunFrames(1);
  }
}

TEST_F(Shots, TheMovementLawDecidesWhichStatesAreHit) {
  using enum ZombieStatus;
  struct Case {
    MoveWay way;
    bool walker, diver, flyer;
  };
  // Throw reaches the diver but not the flyer, Track the flyer but not the diver, Fly2 nothing but
  // the flyer, and LittleFly all three. A digging miner is out of reach for each of these laws.
  for (auto [way, walker, diver, flyer] : {Case{MoveWay::MoveRight, true, false, false},
                                           {MoveWay::Throw, true, true, false},
                                           {MoveWay::Track, true, false, true},
                                           {MoveWay::Fly2, false, false, true},
                                           {MoveWay::LittleFly, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(way));
    const Ref<Bullet> bullet = Fire(Pea, way);
    EXPECT_EQ(bullet->HitZombieCondition(Default), walker);
    EXPECT_EQ(bullet->HitZombieCondition(Snokle_inWater), diver);
    EXPECT_EQ(bullet->HitZombieCondition(Flying), flyer);
    EXPECT_FALSE(bullet->HitZombieCondition(Miner_digging));
  }
}

TEST_F(Shots, EachLawEndsUpInTheSamePlaceAtAnyFrameRate) {
  // The expected displacement after 0.7 seconds: 4.2 means a speed of 6 a second, and the 3.5 of a
  // Track shot without a target means 5.
  struct Case {
    MoveWay way;
    Vec2 moved;
  };
  for (const int rate : {30, 200}) {
    // The same 0.7 seconds is cut into 21 frames at a rate of 30 and 140 frames at 200, so a law
    // that moves by the frame and not by time would fail at one of them.
    fps = rate;
    for (auto [way, moved] : {Case{MoveWay::MoveRight, {4.2f, 0}},
                              {MoveWay::Left, {-4.2f, 0}},
                              {MoveWay::Three_up, {4.2f, 1.6f}},
                              {MoveWay::Three_down, {4.2f, -1.6f}},
                              {MoveWay::Roll, {1.68f, -0.4f}},
                              {MoveWay::Track, {3.5f, 0}},
                              {MoveWay::Stable, {}}}) {
      SCOPED_TRACE(fmt::format("law {} at {}", static_cast<int>(way), rate));
      const Ref<Bullet> bullet = Fire(Pea, way);
      const Vec2 start = bullet->Position();
      RunFor(0.7);
      // The margin covers about one frame of travel: at speed 6 and 30 frames a second, a step is
      // 0.2.
      EXPECT_LT(Distance(bullet->Position() - start, moved), 0.3f);
      bullet->Die();
    }
    // A Puff shot ends by itself between 0.7 and 0.85 seconds at either rate; the ref turns false
    // when it goes.
    const Ref<Bullet> spore = Fire(Puff, MoveWay::Puff);
    RunFor(0.7);
    EXPECT_TRUE(spore);
    RunFor(0.15);
    EXPECT_FALSE(spore);
  }
}

TEST_F(Shots, PiercingSplashAndPlainShotsShareOutTheirDamage) {
  struct Case {
    BulletType type;
    bool hot;
    std::array<int, 5> lost;  // four in a tight file, and one in the next row
  };
  // With a damage of 60, a plain pea spends it all on the first zombie, and a hot one adds a
  // third, 20, for the three behind. The steel pea halves at each hit, 60, 30, 15, and then stops.
  // The melon's splash of 20 is the one that also reaches the next row.
  for (auto [type, hot, lost] : {Case{Pea, false, {60, 0, 0, 0, 0}},
                                 {Pea, true, {60, 20, 20, 20, 0}},
                                 {ProjectileSteelPea, false, {60, 30, 15, 0, 0}},
                                 {SwordBullet, false, {60, 60, 60, 60, 0}},
                                 {ThreeSpike, false, {5, 5, 5, 5, 0}},
                                 {BulletType::MelonBullet, false, {60, 20, 20, 20, 20}}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Zombies of the case before would otherwise soak up the shot or its splash.
    EmptyLawn();
    const std::array zombies{Dummy(2), Dummy(2.25f), Dummy(2.5f), Dummy(2.75f), Dummy(2, kRow + 1)};
    // The flag is set before any frame runs, so the bullet is hot for its whole flight.
    Fire(type, MoveWay::MoveRight, 0, 60)->isHot = hot;
    ASSERT_TRUE(Settle());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Lost(zombies[i]), lost[i]) << "zombie " << i;
  }
}

TEST_F(Shots, ABackwardPeaSlipsBehindTheDoor) {
  const Ref<Zombie> zombie = Dummy(2, kRow, ZombieType::DoorZombie);
  Fire(Pea);
  Settle();
  EXPECT_EQ(Lost(zombie), 0);
  // Starts at x 4, behind the zombie at 2, and flies back at it. The first pea left the loss at 0,
  // so the 20 below is this shot's alone.
  Fire(Pea, MoveWay::Left, 4);
  Settle();
  EXPECT_EQ(Lost(zombie), 20);
}

TEST_F(Shots, AHomingShotPassesAllButItsTarget) {
  const Ref<Zombie> near = Dummy(1), far = Dummy(4, 0);
  // The shot starts at 0.8, just short of the near zombie at 1 in its own row, and must pass it to
  // reach the target in row 0.
  Fire(NormalTrack, MoveWay::Track, 0.8f)->targetZombie = far;
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Lost(near), 0);
  EXPECT_EQ(Lost(far), 20);
}

TEST_F(Shots, AZombiesPeaHitsPlantsAndItsNodeServesThePlantsNext) {
  const Ref<Plant> plant = Place(PlantType::SunFlower, 2, kRow);
  const Ref<Zombie> zombie = Dummy(2);
  const int health = plant->thePlantHealth;
  // Flies left from x 3 towards the plant with the zombie near its way; the flag makes it spare
  // the zombie and hurt the plant.
  Fire(Pea, MoveWay::Left, 3)->isZombieBullet = true;
  Settle();
  EXPECT_EQ(plant->thePlantHealth, health - 20);
  EXPECT_EQ(Lost(zombie), 0);
  // Fire does not touch isZombieBullet, so this pea hurts the zombie only if the flag was cleared
  // when the bullet was used again.
  Fire(Pea);
  Settle();
  EXPECT_EQ(Lost(zombie), 20);
}

TEST_F(Shots, MelonShellsSplitOnce) {
  for (auto [type, role, count] : {std::tuple{Melon_cannon, BulletStatus::Melon_cannon, 11},
                                   {GoldMelon_cannon, BulletStatus::GoldMelon_cannon, 15}}) {
    const Ref<Bullet> shell = Fire(type, MoveWay::Cannon);
    // Fire leaves the role alone, so it is set here before the shell flies; the target cell comes
    // from cannonPos.
    shell->specitalType = role;
    shell->cannonPos = Mouse::CellGround(5, kRow);
    // By now the shell has burst and its pieces are still in the air. Pieces that split again
    // would push the count over the one expected.
    RunFor(1.15);
    EXPECT_EQ(Bullets().Count(), count);
    EXPECT_TRUE(Settle());
  }
}

TEST_F(Shots, ACherryBlastReachesThreeRows) {
  // Both stand at the same x, so the row alone decides: one row from the blast is hit, two rows
  // away is not.
  const Ref<Zombie> near = Dummy(2, kRow + 1), far = Dummy(2, kRow + 2);
  TheBoard().CreateCherryExplode(near->Ground() + Vec2{0, 0.5f}, kRow);
  RunFrames(2);
  EXPECT_EQ(Lost(near), GameStrategy::AshDamage);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(Shots, EveryEffectButTheLanternsGlowEndsItself) {
  RefList<Node> effects;
  for (const auto& [id, path] : ParticlePaths()) {
    if (id != Particle::LanternShine) effects.Add(CreateParticle::SetParticle(id, {}, kRow));
  }
  RunFor(2.5);
  // What the list still holds after 2.5 seconds has not ended by itself, and is reported by its
  // path.
  for (const Ref<Node> effect : effects) ADD_FAILURE() << effect->Path();
}

TEST_F(Shots, APotatoSplatsOnTheRowOfTheZombieItStrikesAPeaOnItsOwn) {
  for (const auto& [type, particleRow] : {std::pair{Potato, kRow + 1}, {Pea, kRow}}) {
    SCOPED_TRACE(static_cast<int>(type));
    const Ref<Zombie> zombie = Dummy(3, kRow + 1);  // one changing rows, say
    const Ref<Bullet> bullet = Fire(type);
    const int before = TheBoard().node->ChildCount();
    // Called directly, with no frame run, so the differing rows do not stand in the way and the
    // newest child of the board is the splat.
    bullet->HitZombie(zombie);
    ASSERT_GT(TheBoard().node->ChildCount(), before);
    const Ref<Node> splat = TheBoard().node->Child(TheBoard().node->ChildCount() - 1);
    const auto drawables = splat->GetAllInTree<Drawable>();
    ASSERT_FALSE(drawables.empty());
    for (const auto drawable : drawables) EXPECT_EQ(drawable->sortingLayer, RowLayer(Row::Particle, particleRow));
    EXPECT_GT(Lost(zombie), 0);
    zombie->Die(ZombieDeath::Removed);
  }
}

}  // namespace

// Whatever has moved, the shadow stands exactly where its bullet puts it, upright: on the bullet's place in the world,
// with its own place worked out from the bullet's pose. The rules read that place, so it must not drift by a rounding.
TEST_F(Shots, AShadowStandsWhereItsBulletPutsItWhateverHasChanged) {
  // Compares the bits, which is stricter than a float comparison: even 0 and -0 count as
  // different.
  const auto same = [](Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const auto expectPut = [&](const Bullet& bullet) {
    const Node& shade = *bullet.shadow;
    const Vec2 p = bullet.Position();
    const bool floats = bullet.theMovingWay == MoveWay::Free;
    const Vec2 at{p.x, floats ? p.y - bullet.shadowY : Mouse::GetLandY(p.x, bullet.theBulletRow) + 0.2f};
    EXPECT_TRUE(same(shade.Position(), at)) << shade.Position().x << " " << shade.Position().y;
    EXPECT_TRUE(same(shade.LocalPosition(), bullet.node->World().InversePoint(at)));
    EXPECT_EQ(shade.Angle(), 0);
  };
  struct Case {
    const char* change;
    MoveWay way;
    std::function<void(Bullet&)> make;
  };
  const Case cases[] = {
      {"nothing", MoveWay::MoveRight, [](Bullet&) {}},
      {"nothing, floating", MoveWay::Free, [](Bullet&) {}},
      {"the shadow's own place", MoveWay::MoveRight,
       [](Bullet& b) {
         b.shadow->SetLocalPosition(b.shadow->LocalPosition() + Vec2{0.1f, 0});
       }},
      {"the shadow put elsewhere", MoveWay::MoveRight,
       [](Bullet& b) {
         b.shadow->SetPosition({-3.3f, 1.7f});
       }},
      {"the shadow turned", MoveWay::MoveRight, [](Bullet& b) { b.shadow->SetLocalAngle(12); }},
      {"the shadow scaled", MoveWay::MoveRight, [](Bullet& b) { b.shadow->SetScale(0.77f); }},
      {"the bullet moved", MoveWay::MoveRight,
       [](Bullet& b) {
         b.node->Move({0.013f, 0.37f});
       }},
      {"the bullet turned", MoveWay::Free, [](Bullet& b) { b.node->SetAngle(33); }},
      {"the bullet scaled", MoveWay::MoveRight, [](Bullet& b) { b.node->SetScale(1.31f); }},
      {"the height of a floating shadow", MoveWay::Free, [](Bullet& b) { b.shadowY = 0.45f; }},
      {"the row of a shadow on the ground", MoveWay::MoveRight, [](Bullet& b) { b.theBulletRow = kRow + 1; }},
      {"from the ground to floating", MoveWay::MoveRight, [](Bullet& b) { b.theMovingWay = MoveWay::Free; }},
      {"the shadow mirrored", MoveWay::MoveRight, [](Bullet& b) { b.shadow->SetLocallyMirrored(true); }},
      {"what holds the bullets turned", MoveWay::Free, [](Bullet& b) { b.node->Parent()->Rotate(9); }},
      {"what holds the bullets moved", MoveWay::MoveRight,
       [](Bullet& b) {
         b.node->Parent()->SetLocalPosition(b.node->Parent()->LocalPosition() + Vec2{0.21f, 0});
       }},
  };
  for (const auto& [change, way, make] : cases) {
    SCOPED_TRACE(change);
    const Ref<Bullet> bullet = Fire(Pea, way, -1.234f);
    // Without speed, the frame below cannot carry the bullet on.
    bullet->rb->velocity = {};
    RunFrames(1);
    bullet->ShadowTransformUpdate();
    expectPut(*bullet);
    // Two of the changes move or turn the parent that bullets share, so its pose is saved here and
    // put back after each case.
    const Ref<Node> holder = bullet->node->Parent();
    const Vec2 holderPlace = holder->LocalPosition(), holderScale = holder->Scale();
    const float holderAngle = holder->LocalAngle();
    make(*bullet);
    // Turning the shadow upright, when it has to, places it again from the bullet; the next update puts it exactly.
    bullet->ShadowTransformUpdate();
    bullet->ShadowTransformUpdate();
    expectPut(*bullet);
    bullet->ShadowTransformUpdate();
    expectPut(*bullet);
    holder->SetLocalPose(holderPlace, holderAngle, holderScale);
    bullet->Die();
  }

  // A shadow that hangs right on its bullet stays in place as the bullet turns over it, but must still turn back.
  {
    const Ref<Bullet> bullet = Fire(Pea, MoveWay::Free, -1.234f);
    // With no height between them, turning the bullet leaves the shadow's place as it was; only
    // its angle shows that there is something to put right.
    bullet->shadowY = 0;
    bullet->ShadowTransformUpdate();
    bullet->ShadowTransformUpdate();
    bullet->node->SetAngle(33);
    bullet->ShadowTransformUpdate();
    expectPut(*bullet);
    bullet->Die();
  }

  // Putting the shadow marks what hangs from it moved, so a part placed exactly in the world is placed again from it.
  const Ref<Bullet> bullet = Fire(Pea, MoveWay::MoveRight, -1.234f);
  bullet->ShadowTransformUpdate();
  const Ref<Node> part = Node::Create("Part", bullet->shadow);
  const auto derived = [&] { return bullet->shadow->World().Point(part->LocalPosition()); };
  // Looks for a place where the exact world position and the one worked out from the local
  // position differ by a rounding. It gives up when x reaches 0, after some 64 steps.
  for (Vec2 placed{-1.1f, 0.7f}; same(part->Position(), derived()) && placed.x < 0; placed += Vec2{0.0173f, 0.0391f}) {
    part->SetPosition(placed);
  }
  // Without such a difference the check after the update would pass whether or not the part was
  // placed again.
  ASSERT_FALSE(same(part->Position(), derived()));
  bullet->ShadowTransformUpdate();
  EXPECT_TRUE(same(part->Position(), derived()));
  // The shadow goes back for reuse with its bullet, so the part must not stay hanging from it.
  Destroy(part);
  bullet->Die();
}

// The board's list keeps its order: each new shot takes the first slot whose bullet is gone, else one at the end,
// however the shots before it left (in the frame before, or not yet freed, in front of or behind the last one put).
TEST_F(Shots, ANewShotTakesTheFirstSlotOfTheBoardsListThatIsFree) {
  const auto& slots = Board::Instance->bulletArray.Slots();
  const auto firstFree = [&] {
    // Gives the index of the first empty slot, or the size of the list when none is empty.
    return std::ranges::find_if(slots, [](const Ref<Bullet>& slot) { return !slot; }) - slots.begin();
  };
  // The fixed seed makes each run go through the same sequence.
  std::mt19937 random(7);
  std::vector<Ref<Bullet>> flying;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Some leave, and are freed at the end of this frame or of a later one.
    for (auto& bullet : flying) {
      if (bullet && random() % 3 == 0) bullet->Die();
    }
    // Each fourth round runs no frame, so bullets that have just died are not freed yet and still
    // hold their slots.
    if (round % 4 != 3) RunFrames(1);
    std::erase_if(flying, [](const Ref<Bullet>& bullet) { return !bullet || bullet->dying; });
    for (int shot = static_cast<int>(random() % 9); shot > 0; --shot) {
      // Has to be worked out before firing, since the shot fills that slot. If the list was full,
      // the index equals its old size, and the assertion below requires it to have grown.
      const auto expected = firstFree();
      const Ref<Bullet> bullet = Fire(Pea, MoveWay::Stable, -3);
      ASSERT_LT(expected, std::ssize(slots));
      EXPECT_EQ(slots[expected], bullet);
      flying.push_back(bullet);
      // A shot that dies at once keeps its slot for the rest of the round, so the next one must
      // not take it.
      if (random() % 5 == 0) bullet->Die();
    }
  }
  // Makes sure the rounds put enough bullets in the air at once to lengthen the list.
  EXPECT_GT(slots.size(), 10u);
}
