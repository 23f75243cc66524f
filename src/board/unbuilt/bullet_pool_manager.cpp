// Stand-ins that give way to the real definitions. Delete this file once BulletPoolManager is built.

#include "board/create_bullet.h"

// clang-format off
[[gnu::weak]] void BulletPoolManager::Created() { NotBuilt("BulletPoolManager::Created"); }
