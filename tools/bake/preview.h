#pragma once

#include "bake/picture_list.h"

namespace bake {

/// What a baked template shows at rest, back to front, without its nodes named "shadow" or "Shadow".
std::vector<PlacedPicture> Flatten(const Sources& sources, const Data& baked);

}  // namespace bake
