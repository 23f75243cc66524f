// Stand-ins that give way to the real definitions. Delete this file once BilliardManager is built.

#include "side/billiard_manager.h"

// clang-format off
[[gnu::weak]] void BilliardManager::SetBall(int theColumn, int theRow, BilliardBallType theBallType) { NotBuilt("BilliardManager::SetBall"); }
[[gnu::weak]] void BilliardManager::ShowBalls() { NotBuilt("BilliardManager::ShowBalls"); }
[[gnu::weak]] void BilliardRod::Upgrade() { NotBuilt("BilliardRod::Upgrade"); }
