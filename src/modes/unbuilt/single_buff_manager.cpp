// Stand-ins that give way to the real definitions. Delete this file once SingleBuffManager is built.

#include "modes/single_buff_manager.h"

// clang-format off
[[gnu::weak]] void SingleBuffManager::AddNewBuff(BuffType type, Vec2 postion, int row) { NotBuilt("SingleBuffManager::AddNewBuff"); }
