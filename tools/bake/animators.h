#pragma once

#include <functional>

#include "bake/tree.h"

namespace bake {

/// Turns the values of a picture track of that node into keys.
using PictureTrackBaker = std::function<Data(const TreeNode& target, const Data& track)>;

/// The animator of a node, with `like` carried out and without the tracks of removed nodes.
Data BakeAnimator(const TreeNode& node, const PictureTrackBaker& bakePictures);

}  // namespace bake
