// Stand-ins that give way to the real definitions. Delete this file once CreateZombie is built.

#include "board/create_zombie.h"

// clang-format off
[[gnu::weak]] Ref<Zombie> CreateZombie::SetZombie(int theRow, ZombieType theZombieType, float theX, bool isIdle) { NotBuilt("CreateZombie::SetZombie"); return {}; }
// Returns a default Ref with no zombie behind it, whatever the row, type or `withEffect`. Test the
// result before using it.
[[gnu::weak]] Ref<Zombie> CreateZombie::SetZombieWithMindControl(int theRow, ZombieType theZombieType, float theX, bool withEffect) { NotBuilt("CreateZombie::SetZombieWithMindControl"); return {}; }
[[gnu::weak]] void CreateZombie::SetLayer(int theRow, Ref<Zombie> zombie) { NotBuilt("CreateZombie::SetLayer"); }
// `parent` gains no child here, and the colour and position are not applied to anything.
[[gnu::weak]] Ref<Node> CreateZombie::CreateZombiePreview(ZombieType theZombieType, Color color, Ref<Node> parent, Vec2 position) { NotBuilt("CreateZombie::CreateZombiePreview"); return {}; }
[[gnu::weak]] Ref<Node> CreateZombie::SetZombieInAlmanac(Vec2 position, ZombieType theZombieType) { NotBuilt("CreateZombie::SetZombieInAlmanac"); return {}; }
[[gnu::weak]] void CreateZombie::SetTransform(Ref<Zombie> zombie, Vec2 position) { NotBuilt("CreateZombie::SetTransform"); }
[[gnu::weak]] void CreateZombie::AddToList(Ref<Zombie> zombie) { NotBuilt("CreateZombie::AddToList"); }
// Nothing is written to the zombie, so its fields still hold what they held before the call. A
// caller that reads them straight afterwards sees those earlier values.
[[gnu::weak]] void CreateZombie::GetZombieData(Ref<Zombie> zombie) { NotBuilt("CreateZombie::GetZombieData"); }
