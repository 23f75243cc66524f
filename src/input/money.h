#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"
#include "plants/core/plant_type.h"

/// What a sun and a coin share: the hop, and the flight to their counter.
class Coin : public Component {
 public:
  ItemType theCoinType = ItemType::NormalSun;
  CoinMove theMoveType = CoinMove::Hop;
  float moveSpeed = 30, verticalSpeed = 4, gravity = 12;
  bool isLand = false;
  Vec2 velocity, startPosition;

  /// Gone without being credited.
  void Die() { Destroy(node); }

 protected:
  void Launch();
  /// Runs the hop. True once it is time to fly to the counter.
  bool ReadyToFly();
  /// True when it has shrunk into the counter, and is gone.
  bool FlyTo(Vec2 counter);
};

class CoinSun : public Coin {
 public:
  int sunPrice = 25;
  bool save = true;  // see `Board::GetSun`
  Vec2 target{-6.05f, 4.5f};

  void FirstFrame() override;
  void Frame() override;
};

class CoinMoney : public Coin {
 public:
  int moneyPrice = 25;
  Ref<Node> target;

  CoinMoney() {
    moveSpeed = 300;
    gravity = 16;
  }
  void FirstFrame() override;
  void Frame() override;
};

/// The battle's coin bank, and the coffee beans that it buys.
class Money : public Component {
 public:
  static constexpr int kBeanPrice = 1000, kMostMoney = 99999;

  /// Empty until the bank is first shown.
  static inline Ref<Money> Instance;

  Ref<Board> board;
  Ref<Node> moneyPos;  // where coins fly
  Ref<Text> textMesh, beanCount, beanCount2;
  Ref<Node> count;  // the bean counter

  void Created() override;
  void Frame() override;

  static void EnableMoneyBank();
  /// Gives a plant a bean: silver turns to gold, and others use their super skill.
  void ReinforcePlant(Ref<Plant> plant);
  static int GetUpgradeCost(PlantType thePlantType);
  static int GetSuperSkillCost(PlantType thePlantType);
  /// Pays for a bean.
  void UsedEvent(int theColumn, int theRow, int cost);
  /// Sets off the super skills that follow a paid one.
  void OtherSuperSkill(Ref<Plant> originalPlant);

 private:
  void BuySuperSkill(Ref<Plant> plant);
  void BuyUpgrade(Ref<Plant> plant, PlantType gold);

  std::optional<int> shown_;
};
