#include "engine/render/frame.h"

namespace engine {

void Frame::Build() {}

}  // namespace engine
