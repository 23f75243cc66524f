// The falling stars that the super and ultimate star fruits call down, and that a burning sun orb drops.

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_item.h"
#include "board/create_particle.h"
#include "board/lawnf.h"
#include "board/screen_effects.h"
#include "engine/physics/physics.h"
#include "input/mouse.h"
#include "modes/travel_buffs.h"
#include "plants/attack/solar.h"
#include "projectiles/bullet.h"
#include "side/achievement_manager.h"
#include "zombies/core/zombie.h"

namespace {

// Carries a fallen star from launch to burst. The first frame fixes the landing height and notes
// whether a sun orb burns; after that each frame adds gravity to the speed, moves the node and
// compares its height with minY. Crossing that line sets isLand and runs Crash, which reads type
// and sun to pick the damage, the suns and the cloud, destroys the node and lays out the rings of
// smaller stars. The blast and the rings are separate sources of damage, each with its own numbers
// per type.
constexpr int kBlast = 1800, kBlastPerStarForFastMeteors = 300, kSolarCabbageShare = 5;
constexpr int kSunsOfSolarStar = 50, kSunsWithOrb = 10;
constexpr float kSunScatter = 2, kSpinPerSecond = -180;
constexpr int kRings = 5, kStarsPerRing = 36;
constexpr float kRingSpacing = 0.5f;

}  // namespace

// IronStar and PickaxeStar have no case of their own below, so they burst like Default: radius 5
// and plain small stars of 20 damage.
NAMED_ENUM(BigStarType, Default = 0, SuperStar = 1, UltimateStar = 2, IronStar = 3, PickaxeStar = 4, SolarStar = 5);

/// Falls along an arc from the sky, and bursts in the middle of the lawn into rings of stars.
class BigStar : public Component {
 public:
  BigStarType type = BigStarType::Default;
  float speedX = 7;
  float speedY = 0;
  float g = -9.8f;
  float minY = 0;
  bool isLand = false;
  bool sun = false;  // dropped while a sun orb burns: it hits twice as hard and brings suns

  void Created() override { AchievementManager::UnlockAchievement(Achievement::SuperStar); }

  void FirstFrame() override {
    GameAPP::PlaySound(Sound::Portal, 1);
    spin_ = node->Find("spin");
    trail_ = node->Find("trail");
    const Board* board = Board::Instance.Pointer();
    const int rows = board ? board->rowNum : 5;
    const auto middleOf = [](int row) { return Mouse::GetBoxYFromRow(row) + 0.5f; };
    // An odd lawn lands the star in its middle row, an even one on the line between the two middle
    // rows: 5 rows use row 2, 6 rows the mean of rows 2 and 3.
    minY = rows % 2 == 1 ? middleOf(rows / 2) : (middleOf(rows / 2 - 1) + middleOf(rows / 2)) / 2;
    // Read once, here. An orb that starts or ends while the star is falling changes nothing.
    if (Solar::Current()) {
      sun = true;
      if (node->ChildCount() > 0 && !GameAPP::disableSolarStarEffect) node->Child(0)->SetActive(true);
    }
  }

  void Frame() override {
    if (isLand) return;
    const float dt = Clock::Delta();
    // The speed changes before the move, so the first step already falls a little. After one
    // second speedY is about -9.8 while speedX is still 7, which bends the path into an arc.
    speedY += g * dt;
    node->Move(Vec2{speedX, speedY} * dt);
    // Only the star itself turns, not its trail.
    (spin_ ? spin_ : node)->Rotate(kSpinPerSecond * dt);
    if (trail_) trail_->SetAngle(Vec2{speedX, speedY}.Angle());
    // Tested after the move, so a long frame can carry the star below minY, and the burst happens
    // at that lower point.
    if (node->Position().y < minY) {
      // Set before Crash so that a further Frame call returns at once and cannot burst the star
      // twice.
      isLand = true;
      Crash();
    }
  }

 private:
  Ref<Node> spin_, trail_;

  void Crash() {
    using enum BigStarType;
    const Board* board = Board::Instance.Pointer();
    const Vec2 at = node->Position();
    const int stars = Lawnf::GetPlantCount(PlantType::UltimateStar) + Lawnf::GetPlantCount(PlantType::UltimateBlover);
    int blast = kBlast;
    if (Lawnf::TravelAdvanced(AdvancedBuff::FastMeteors)) {
      // With 10 such plants the blast becomes 1800 + 10 * 300 = 4800.
      blast = SaturatingAdd(blast, SaturatingMultiply(kBlastPerStarForFastMeteors, stars));
    }
    if (type == SolarStar) {
      const int cabbages = Lawnf::GetPlantCount(PlantType::SolarCabbage);
      // Divided as doubles so that fewer than five cabbages still count: 3 give 1.6, where integer
      // division would give 1. With 2 star plants and no FastMeteors the damage is (1800 + 3600) *
      // 1.6 = 8640.
      const double share = 1 + static_cast<double>(cabbages) / kSolarCabbageShare;
      const int damage = ToInt(static_cast<double>(SaturatingAdd(blast, SaturatingMultiply(kBlast, stars))) * share);
      if (board) {
        // Hurting one zombie can add or remove others.
        const RefList<Zombie> zombies = board->zombieArray;
        // This blast has no radius: it goes through the whole board. The loop runs over a copy,
        // and an entry may be gone by its turn, hence the null test.
        for (const auto zombie : zombies) {
          if (zombie && !zombie->isMindControlled && !zombie->IsDying())
            zombie->TakeDamage(DmgType::Explode, damage, false);
        }
      }
      DropSuns(at, kSunsOfSolarStar);
    } else {
      // The solar branch above does not look at sun, so the doubling here is for the other types.
      // CreateStars applies its own doubling to the small stars of any type.
      if (sun) {
        DropSuns(at, kSunsWithOrb);
        blast = SaturatingMultiply(blast, 2);
      }
      const float radius = type == SuperStar ? 7 : type == UltimateStar ? 11 : 5;
      for (const auto zombie : Physics::InCircle<Zombie>(at, radius, LayerMaskMgr::enemies)) {
        if (!zombie->isMindControlled && !zombie->IsDying()) zombie->TakeDamage(DmgType::Explode, blast, false);
      }
    }

    GameAPP::PlaySound(Sound::DoomShroom, 1);
    Particle burst = Particle::BombStarCloud;
    if (type == SolarStar && !GameAPP::distablexplodeFlash) burst = Particle::DoomSolar;
    if (type == UltimateStar) burst = Particle::UltimateStarCloud;
    CreateParticle::SetParticle(burst, at, 2, false);
    ScreenShake::TriggerShake(0.15f);
    // CreateStars takes the place from the copy in at, but still reads type and sun, so this order
    // relies on the component lasting until the call returns.
    Destroy(node);
    CreateStars(at);
  }

  void DropSuns(Vec2 at, int count) const {
    for (int i = 0; i < count; ++i) {
      CreateItem::SetCoin(at + Vec2{Random::Float(-kSunScatter, kSunScatter), Random::Float(-kSunScatter, kSunScatter)},
                          ItemType::NormalSun);
    }
  }

  /// Five rings of stars, one every ten degrees in each.
  void CreateStars(Vec2 at) const {
    using enum BigStarType;
    const BulletType kind = type == SuperStar      ? BulletType::SuperStar
                            : type == UltimateStar ? BulletType::UltimateStar
                                                   : BulletType::Star;
    int damage = type == SuperStar ? 60 : type == SolarStar ? 200 : type == UltimateStar ? 100 : 20;
    if (sun) damage = SaturatingMultiply(damage, 2);
    for (int ring = 0; ring < kRings; ++ring) {
      for (int step = 0; step < kStarsPerRing; ++step) {
        const float degrees = step * 360.f / kStarsPerRing;
        // Counting from ring + 1 keeps the innermost ring off the centre: the radii run from 0.5
        // to 2.5. Step 9 stands at 90 degrees, and the star is turned the same way, facing
        // outward.
        const Vec2 place = at + Vec2::AtAngle(degrees) * ((ring + 1) * kRingSpacing);
        const auto star = CreateBullet::SetBullet(place, 2, kind, MoveWay::Free);
        if (!star) continue;
        star->node->SetAngle(degrees);
        star->theBulletDamage = damage;
        if (type == SuperStar) star->specitalType = BulletStatus::Lanternstar_advanced;
      }
    }
  }
};
// The launch settings are registered here; minY, isLand and sun are worked out during the fall.
COMPONENT(BigStar, Component, FIELD(type), FIELD(speedX), FIELD(speedY), FIELD(g));
