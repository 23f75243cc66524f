#pragma once

#include "app/prelude.h"

/// One cell's worth of fog.
class FogBlock : public Component {
 public:
  static constexpr Color color1{0.86f, 0.87f, 1}, color2{0.77f, 0.78f, 0.89f};

  int fogColumn = 0, fogRow = 0;
  bool isOver = false;  // drawn above the other tiles
  bool fading = false;  // a lantern is clearing it
  float currentA = 1, lerpTime = 0;
  Ref<SpriteRenderer> spriteRenderer;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
};

/// The bank of fog: it slides in, is blown away and drifts back, and lanterns make holes in it.
class FogMgr : public Component {
 public:
  static constexpr float appearSpeed = 1, moveSpeed = 10, fadeSpeed = 20;
  static constexpr float kOnLawnX = 2, kAwayX = 12;

  static inline Ref<FogMgr> Instance;

  RefList<FogBlock> fogList;
  float appearTime = 0;  // until a blown fog returns
  SequenceHandle moveSequence, fadeSequence, returnSequence;

  void Created() override;
  void Frame() override;
  void PhysicsStep() override;

  /// These slide it to `x`: at the end of the intro, in a wind, and after one.
  void MoveFog(float x = kOnLawnX);
  void FadeFog(float x);
  void AppearFog(float x);
  void Blown();

  static float EaseInOut(float t);
  static bool InTorchRange(Ref<Plant> p, Ref<FogBlock> fog);
  static bool InLanternRange(Ref<Plant> p, Ref<FogBlock> fog);

 private:
  Sequence MoveObject(float endX, float speed);
};
