// The producers that grow, mint coins or store their sun.

#include "board/magnet_system.h"
#include "input/bucket.h"
#include "input/in_game_ui_mgr.h"
#include "input/money.h"
#include "plants/attack/producer.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/magnets.h"

namespace {

// Only plays the animation and the sound. Both callers have already moved their growth state on,
// so what a shroom yields never waits for the animation.
void ShowGrowth(Plant& plant) {
  plant.anim->SetTrigger("grow");
  GameAPP::PlaySound(Sound::PlantGrow);
}

}  // namespace

/// Makes small suns until it has grown.
class SunShroom : public Producer {
 public:
  // Goes from false to true once and never back; ProduceSun reads it to choose the size of the
  // sun.
  bool isGrowen = false;

  void FirstFrame() override {
    Producer::FirstFrame();
    // Set after the base call, so that this value stands whatever the base's first frame does to
    // the countdown.
    attributeCountdown = 120;
  }
  void AttributeEvent() override {
    // The exchange returns the old value, so only the first event shows the growth; later ones
    // change nothing.
    if (!std::exchange(isGrowen, true)) ShowGrowth(*this);
  }
  void ProduceSun() override { Yield(isGrowen ? ItemType::NormalSun : ItemType::SmallSun); }
};
COMPONENT(SunShroom, Producer);

/// Grows twice, and its suns with it.
class SunSeaShroom : public Producer {
 public:
  // Runs from 0 to 2 and is the index into kSuns, so a further level needs a further entry there.
  int growLevel = 0;

  void FirstMeet() override { AchievementManager::UnlockAchievement(Achievement::SunSeaShroom); }

  void FirstFrame() override {
    Producer::FirstFrame();
    attributeCountdown = 20;
  }
  void AttributeEvent() override {
    if (growLevel == 2) return;
    // Only the step to level 1 sets the countdown again. The waits are thus 20 for the first
    // growth and 40 for the second, after which level 2 returns early.
    if (++growLevel == 1) attributeCountdown = 40;
    ShowGrowth(*this);
  }
  void ProduceSun() override {
    static constexpr ItemType kSuns[] = {ItemType::SmallSun, ItemType::NormalSun, ItemType::BigSun};
    Yield(kSuns[growLevel]);
  }
};
COMPONENT(SunSeaShroom, Producer);

/// Makes coins, and now and then a diamond.
class Marigold : public Plant {
 public:
  void OnCreate(int column, int row) override {
    Plant::OnCreate(column, row);
    if (Money::Instance) {
      Money::EnableMoneyBank();
    } else if (InGameUIMgr::Instance && InGameUIMgr::Instance->MoneyBank) {
      InGameUIMgr::Instance->MoneyBank->SetActive(true);
    }
  }
  void Frame() override {
    Plant::Frame();
    if (GameAPP::InGame()) MarigoldUpdate();
  }

 private:
  void MarigoldUpdate() {
    thePlantProduceCountDown -= Clock::Delta();
    if (thePlantProduceCountDown > 0) return;
    // Set again before the glow starts, so that the frames during the glow don't begin a second
    // one. With an interval of 24 the next wait falls between 22 and 26.
    thePlantProduceCountDown = thePlantProduceInterval + Random::Float(-2, 2);
    GlowThen([this] {
      Produce();
      // The twin makes a second, separate roll, so its two coins can differ.
      if (thePlantType == PlantType::TwinMarigold) Produce();
    });
  }
  void Produce() {
    // From 95 up the roll is a diamond, below 20 gold, and silver in between: 97 gives a diamond,
    // 12 gold and 50 silver.
    const int roll = Random::Int(0, 99);
    const bool diamond = roll >= 95;
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
    Drop(diamond ? ItemType::DiamondCoin : roll < 20 ? ItemType::GoldCoin : ItemType::SilverCoin);
    GameAPP::PlaySound(diamond ? Sound::Chime : Sound::MoneyFalls);
  }
};
COMPONENT(Marigold, Plant);

/// Stores charges, and pays them out as big suns on its super skill.
class GoldSunflower : public Plant {
 public:
  void Created() override {
    Plant::Created();
    attributeCountdown = 5;
  }
  void AttributeEvent() override {
    // At 200 the sum of 201 is cut back to 200. The countdown is still set again, so charging
    // resumes by itself once some charges are paid out.
    attributeCount = std::min(attributeCount + 1, kMostCharges);
    attributeCountdown = 10;
  }
  bool SuperSkill() override {
    if (!BeginSuperSkill()) return false;
    Start(ContinueProduce());
    // Sizes the flash to the payout, which takes one interval for each charge: a count of 50 gives
    // 5.
    flashCountDown = kPayInterval * attributeCount;
    return true;
  }

 private:
  static constexpr int kMostCharges = 200;
  static constexpr float kPayInterval = 0.1f;

  Sequence ContinueProduce() {
    // Reads the live count on each turn, so charges gained during the payout are paid as well. A
    // charge is taken off only once its sun exists.
    while (attributeCount > 0) {
      GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2, 0.3f);
      // A board without sun takes none, and the charges stay.
      const auto sun = CreateItem::SetCoin(thePlantColumn, thePlantRow, ItemType::BigSun);
      if (!sun) co_return;
      sun->Get<CoinSun>()->save = false;
      --attributeCount;
      co_await Wait(kPayInterval);
    }
  }
};
COMPONENT(GoldSunflower, Plant);

/// Also makes metal for the plants that use it, and turns metal into sun.
class SunMagnetShroom : public Producer {
 public:
  void Created() override {
    Producer::Created();
    attributeCountdown = 10;
  }
  void AttributeEvent() override {
    GlowThen([this] { AnimProduce(); });
    attributeCountdown = 30;
  }
  // Takes every metal type alike. The reference may be empty, so the item is destroyed only if
  // there is one, and the drop follows either way.
  bool UseItem(BucketType, Ref<Bucket> bucket) override {
    if (bucket) Destroy(bucket->node);
    Drop();
    return true;
  }

 private:
  // Pairs the two forms of one metal: the item that can lie on the lawn, and the type that other
  // plants are told.
  struct Metal {
    ItemType item;
    BucketType type;
  };

  void AnimProduce() {
    static constexpr Metal kBucket{ItemType::Bucket, BucketType::Bucket}, kHelmet{ItemType::Helmet, BucketType::Helmet},
        kPickaxe{ItemType::Pickaxe, BucketType::Pickaxe}, kJackbox{ItemType::Jackbox, BucketType::Jackbox},
        kMachine{ItemType::Machine, BucketType::Machine};
    // Repeated entries are the weights: of ten, three are buckets, two each helmets, pickaxes and
    // jackboxes, and one a machine.
    static constexpr Metal kDraw[] = {kBucket,  kBucket,  kBucket,  kHelmet,  kHelmet,
                                      kPickaxe, kPickaxe, kJackbox, kJackbox, kMachine};
    AchievementManager::UnlockAchievement(Achievement::SunMagnet);
    const Metal metal = kDraw[Random::Below(std::size(kDraw))];
    // The order matters: the neighbour has first claim, then a magnet box, and only metal that
    // neither takes is dropped with a noise.
    if (GiveToNeighbour(metal) || GiveToBox(metal)) return;
    Drop(metal.item);
    GameAPP::PlayOneOf(Sound::Throw, Sound::Throw2);
  }
  // Looks only at the cell one column to the right, and stops at the first plant there that fits
  // one of the three cases. Other plants are passed over, and in the last column there is no such
  // cell.
  bool GiveToNeighbour(Metal metal) {
    if (thePlantColumn + 1 >= board->columnNum) return false;
    const auto plants = board->boxInfos[thePlantColumn + 1][thePlantRow].plants;
    for (const auto plant : plants) {
      if (const auto summoner = plant->node->Get<HypnoMagnet>()) {
        summoner->Summon(metal.type);
      } else if (plant->thePlantType == PlantType::UltimateHypno) {
        plant->UseItem(BucketType::Bucket, {});
      } else if (plant->thePlantType == PlantType::CherryMagnet) {
        const auto item = CreateItem::SetCoin(thePlantColumn, thePlantRow, metal.item);
        if (item) plant->UseItem(BucketType::Bucket, item->Get<Bucket>());
      } else {
        continue;
      }
      return true;
    }
    return false;
  }
  bool GiveToBox(Metal metal) {
    for (const auto plant : MagnetSystem::GetPlants(this)) {
      if (const auto box = plant->node->Get<MagnetBox>()) {
        // The metal was never an item on the lawn here, so the box gets its type and an empty
        // reference.
        box->AddMagnet(metal.type, {});
        return true;
      }
    }
    return false;
  }
};
COMPONENT(SunMagnetShroom, Producer);
