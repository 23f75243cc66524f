// Batching: the quads of a view are cut into draw calls where they change target or large picture.

#include "engine/render/frame_builder.h"

namespace engine {

void FrameBuilder::AddBatches(int first) {
  for (const QuadRange layer : layers_) {
    AddBatches({first, layer.first}, Batch::Target::Screen);
    AddBatches(layer, Batch::Target::Layer);
    first = layer.end;
  }
  AddBatches({first, QuadCount()}, Batch::Target::Screen);
}

void FrameBuilder::AddBatches(QuadRange range, Batch::Target target) {
  // Only a large picture ends a batch, so only the quads of items that show one are read again: the others may no
  // longer be in the cache.
  Batch batch{.first = range.first, .target = target};
  for (const QuadRange large : largeRanges_) {
    for (int i = std::max(large.first, range.first); i < std::min(large.end, range.end); ++i) {
      const Quad& quad = frame_->quads[i];
      if (quad.paint != Paint::LargePicture || quad.picture == batch.largePicture) continue;
      if (batch.largePicture != kNone) {
        batch.count = i - batch.first;
        frame_->batches.push_back(std::exchange(batch, {.first = i, .target = target}));
      }
      batch.largePicture = quad.picture;
    }
  }
  batch.count = range.end - batch.first;
  if (batch.count > 0) frame_->batches.push_back(batch);
}

}  // namespace engine
