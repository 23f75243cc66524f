// Stand-ins that give way to the real definitions. Delete this file once CoinMoney is built.

#include "input/money.h"

// clang-format off
[[gnu::weak]] void CoinMoney::FirstFrame() { NotBuilt("CoinMoney::FirstFrame"); }
[[gnu::weak]] void CoinMoney::Frame() { NotBuilt("CoinMoney::Frame"); }
