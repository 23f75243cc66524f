// Stand-ins that give way to the real definitions. Delete this file once PotatoMine is built.

#include "plants/defence/potato_mine.h"

[[gnu::weak]] void PotatoMine::Explode() { NotBuilt("PotatoMine::Explode"); }
