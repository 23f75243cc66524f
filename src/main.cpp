#include "app/start.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/host.h"

int main() {
  const engine::AudioOutput speakers;
  return engine::RunGame(StartGame, {.resolution = {1920, 1080, true}});
}
