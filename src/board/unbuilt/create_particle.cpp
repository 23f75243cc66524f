// Stand-ins that give way to the real definitions. Delete this file once CreateParticle is built.

#include "board/create_particle.h"

// clang-format off
[[gnu::weak]] Ref<Node> CreateParticle::SetParticle(Particle theParticleType, Vec2 position, int row, bool setLayer) { NotBuilt("CreateParticle::SetParticle"); return {}; }
[[gnu::weak]] void CreateParticle::SetLayer(Ref<Node> effect, int row) { NotBuilt("CreateParticle::SetLayer"); }
