// Stand-ins that give way to the real definitions. Delete this file once ScreenShine is built.

#include "board/screen_effects.h"

// clang-format off
[[gnu::weak]] void ScreenShine::Created() { NotBuilt("ScreenShine::Created"); }
[[gnu::weak]] void ScreenShine::StartEmit() { NotBuilt("ScreenShine::StartEmit"); }
[[gnu::weak]] void ScreenShine::EndEmit() { NotBuilt("ScreenShine::EndEmit"); }
