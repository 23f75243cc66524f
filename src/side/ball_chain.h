#pragma once

#include "app/prelude.h"

NAMED_ENUM(BallType, BrownBall = 0, IronBall = 1, DarkBall = 2, HyponoBall = 3, BlueBall = 4, ExplodeBall = 5);
enum class BallStatus { Moving, OnShooter, OnRoad, Waiting };

class BezierPathController;

/// The path of the chain. A step along it is one ball's spacing.
class MapConfig : public Component {
 public:
  static inline Ref<MapConfig> Instance;

  /// From the start hole to the end hole. If the template gives none, they are the points of `curve`.
  List<Vec2> pathPointList;
  Ref<BezierPathController> curve;
  float minDistance = 0.43f;  // at which a shot hits
  float EndPoint = 0;

  void Created() override;
  /// Held to the ends of the path.
  Vec2 GetPosition(float progress) const;
};

class BallChainBall : public Component {
 public:
  BallType theBallType = BallType::BrownBall;
  BallStatus theBallStatus = BallStatus::Moving;
  float progress = 0, lastProgress = 0;
  bool deleteFlag = false;
  /// Its neighbours towards the start hole and towards the end hole.
  Ref<BallChainBall> Pre, Next;
  Ref<BallChainBall> fallbackTarget;  // what it rolls back to
  Ref<Body> rb;

  void Created() override;
  void Frame() override;

  Ref<BallChainBall> Head();
  Ref<BallChainBall> Tail();
  int SegmentIndex();
  bool IsArriveFailHole() const { return progress >= MapConfig::Instance->EndPoint; }
  bool ISExitStartHole() const { return progress >= 1; }
  bool IsCross(Vec2 targetPosition, float distance) const;
  /// The run of its own kind that it lies in.
  RefList<BallChainBall> SameColor();
  int SameColorCount() { return SameColor().size(); }
  void DrawAt(SortingLayer layer, int order);
  /// Unlinks it, and takes it off every list of the game.
  void Die();
};

/// The rules of the ball-chain game. A segment is a run of touching balls; only the first is pushed.
class BallChain : public Component {
 public:
  /// A segment's recoil after a gap has closed into a match.
  struct BackSegment {
    int segment;
    float speed;
    int combo;
  };

  static inline Ref<BallChain> Instance;

  List<Template> ballPrefab;  // by kind
  int nextLayer = 0;
  float maxSpeed = 10, headSpeed = 10, backSpeed = 15;  // steps a second
  int maxBallCount = 300, summonBallCount = 0;
  BallType lastType = BallType::BrownBall;
  bool gameOver = false;
  bool isBomb = false;  // a shot has burst in this frame

  /// The head of each segment, from the start hole on.
  RefList<BallChainBall> ballSegmentList;
  List<BackSegment> backSegmentList;
  RefList<BallChainBall> searchDestoryList;  // to be tested for a match
  RefList<BallChainBall> fallBackList;       // closing a gap

  void Created() override { Instance = this; }
  void FirstFrame() override;
  void Frame() override;

  Ref<BallChainBall> CreateBall(Vec2 position, float rotation, BallType ballType);
  BallType GetRoadBallType();
  static BallType GetShootBallType();
  /// Closes up the balls that follow it.
  static void UpdateBallProgress(Ref<BallChainBall> ball);
  void StartBack(int segment, float speed, int combo);
  void Victory();

 private:
  void FirstSegmentMove();
  void CheckGameFail();
  void ShootBallInsert();
  void SearchDestory();
  void BackSegments();
  void CheckFallbackBall();
  void BallSegmentConnect();
  void CheckVictory();

  Ref<BallChainBall> Feed();
  Ref<BallChainBall> FindHit(Ref<BallChainBall> shot) const;
  void Burst(Ref<BallChainBall> shot, Ref<BallChainBall> hit);
  void Insert(Ref<BallChainBall> shot, Ref<BallChainBall> hit);
  /// True when nothing of it is left.
  bool CutFlagged(int segment);
  void Pop(Ref<BallChainBall> ball);
  /// False once the recoil is over.
  bool SegmentBack(BackSegment& back);
  void Arrive(Ref<BallChainBall> ball);
};

/// Turns to the pointer, and fires the ball in its mouth.
class BallChainShooter : public Component {
 public:
  static inline Ref<BallChainShooter> Instance;

  RefList<BallChainBall> shootBallList;  // in flight
  Ref<BallChainBall> currentBall, nextball;
  Ref<Node> cannonPos, cannonPos2;  // where those two sit
  bool freeMouse = true;            // the pointer is not on a button

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Shoot(Vec2 direction, float speed);
  void AddToList(Ref<BallChainBall> ball) { shootBallList.Put(ball); }

 private:
  Ref<BallChainBall> Load(Ref<Node> seat);
};
