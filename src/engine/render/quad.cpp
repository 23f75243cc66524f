#include "engine/render/quad.h"

namespace engine {

#ifdef __SSE2__
// Here rather than in the header, so that other files read them in place.
const float Lanes::kOne[4] = {1, 1, 1, 1}, Lanes::kByteMax[4] = {255, 255, 255, 255},
            Lanes::kHalf[4] = {0.5f, 0.5f, 0.5f, 0.5f};
const uint32_t Lanes::kMagnitude[4] = {0x7fffffffu, 0x7fffffffu, 0x7fffffffu, 0x7fffffffu};
#endif

}  // namespace engine
