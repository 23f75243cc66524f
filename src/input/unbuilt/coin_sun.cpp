// Stand-ins that give way to the real definitions. Delete this file once CoinSun is built.

#include "input/money.h"

// clang-format off
[[gnu::weak]] void CoinSun::FirstFrame() { NotBuilt("CoinSun::FirstFrame"); }
[[gnu::weak]] void CoinSun::Frame() { NotBuilt("CoinSun::Frame"); }
