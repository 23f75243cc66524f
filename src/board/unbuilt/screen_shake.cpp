// Stand-ins that give way to the real definitions. Delete this file once ScreenShake is built.

#include "board/screen_effects.h"

// clang-format off
[[gnu::weak]] void ScreenShake::FirstFrame() { NotBuilt("ScreenShake::FirstFrame"); }
[[gnu::weak]] void ScreenShake::Frame() { NotBuilt("ScreenShake::Frame"); }
