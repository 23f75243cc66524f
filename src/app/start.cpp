#include "app/start.h"

#include "app/prelude.h"
#include "board/screen_effects.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "input/camera_follow.h"

namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

bool AddStartReset(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

void StartGame() {
  for (const auto reset : Resets()) reset();

  // The engine makes the main camera, so the scene's template cannot describe it.
  const Ref<Node> camera = Camera::Main()->node;
  camera->Add<AudioSource>()->loop = true;
  camera->Add<CamaraFollowMouse>();
  camera->Add<ScreenShake>();
  Place("Scene");
}
