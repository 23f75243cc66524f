#include "app/game_app.h"
#include "app/start.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/host.h"

namespace {

/// Prepares the templates while the menus are up, so that no battle stumbles over its first copy of one.
class Preloader : public Component {
 public:
  void Frame() override {
    constexpr double kSecondsAFrame = 0.003;
    if (!GameAPP::InGame() && !Template::PrepareSome(kSecondsAFrame)) Destroy(node);
  }
};

void Start() {
  StartGame();
  Node::Create("Preloader")->Add<Preloader>();
}

}  // namespace

int main() {
  const AudioOutput speakers;
  return RunGame(Start, {.resolution = {1920, 1080, true}});
}
