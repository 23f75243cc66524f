/*
 * Declares the view's shake and shine; the shake's state is static, so it can be triggered without
 * a ScreenShake at hand.
 */
#pragma once

#include "app/prelude.h"

/// Shakes the node that carries it.
class ScreenShake : public Component {
 public:
  static inline Vec2 originalPosition;
  static inline float shakeDuration = 0;
  static inline float shakeMagnitude = 0.1f;
  static inline float dampingSpeed = 1;

  // Replaces the time left rather than adding to it.
  static void TriggerShake(float duration = 0.15f) { shakeDuration = duration; }

  void FirstFrame() override;
  void Frame() override;
};

/// Sparkles over the whole screen.
class ScreenShine : public Component {
 public:
  static inline Ref<ScreenShine> Instance;
  Ref<ParticleSystem> particle;

  void Created() override;
  void StartEmit();
  void EndEmit();
};
