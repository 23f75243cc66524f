// Effects on the whole view: shake, shine, rain and the fade between travel rounds.

#include "board/screen_effects.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// Where a point drawn evenly from inside the unit ball shows on the screen: the view does not see its depth.
Vec2 InsideUnitSphere() {
  static RandomStream jitter;
  const float height = jitter.Float(-1, 1), radius = std::cbrt(jitter.Float(0, 1));
  return Vec2::AtAngle(jitter.Float(0, 360)) * (radius * std::sqrt(1 - height * height));
}

}  // namespace

void ScreenShake::FirstFrame() { originalPosition = node->LocalPosition(); }

void ScreenShake::Frame() {
  const Ref<Board> board = Board::Instance;
  const bool playerMovesView = board && (board->boardTag.isBigMap || board->boardTag.isMidMap);
  if (!GameAPP::InGame() || playerMovesView || GameAPP::distablexplodeFlash) {
    shakeDuration = 0;
    return;
  }
  Vec2 offset;
  if (shakeDuration > 0) offset = InsideUnitSphere() * shakeMagnitude;
  node->SetLocalPosition(originalPosition + offset);
  shakeDuration = std::max(shakeDuration - Clock::Delta() * dampingSpeed, 0.f);
}

COMPONENT(ScreenShake, Component);

void ScreenShine::Created() {
  Instance = this;
  particle = node->Get<ParticleSystem>();
}

void ScreenShine::StartEmit() {
  constexpr float kStandardZoom = 5;
  if (particle && Camera::Main()->size == kStandardZoom) particle->SetEmitting(true);
}

void ScreenShine::EndEmit() {
  if (particle) particle->SetEmitting(false);
}

COMPONENT(ScreenShine, Component);

/// Keeps the sound of rain under the music, and silent while time stands still.
class RainControl : public Component {
 public:
  Ref<ParticleSystem> particle;
  Ref<AudioSource> audioSource;

  void Frame() override {
    audioSource->volume = GameAPP::gameMusicVolume * 0.5f;
    Clock::Scale() == 0 ? audioSource->Pause() : audioSource->Resume();
  }
};
COMPONENT(RainControl, Component, FIELD(particle), FIELD(audioSource));

/// Fades the view to black, or back from it, and is gone after a second.
class DarkManager : public Component {
 public:
  bool isEnter = false;

  void FirstFrame() override { r = node->Get<SpriteRenderer>(); }
  void Frame() override {
    existTime += Clock::Delta();
    r->color = Colors::Black.WithAlpha(Clamp01(isEnter ? 1 - existTime : 1.5f * existTime));
    if (existTime > 1) Destroy(node);
  }

 private:
  Ref<SpriteRenderer> r;
  float existTime = 0;
};
COMPONENT(DarkManager, Component, FIELD(isEnter));
