#pragma once

#include <vector>

#include "engine/render/quad.h"

namespace engine {

/// A mask or a clipping box, laid out as the shader reads it.
struct Shape {
  /// From the world to the shape's unit square, whose y runs down.
  Affine toUnit;
  /// The picture's number, or -1 for the whole square.
  float picture = -1;
  float unused = 0;
};

/// Quads that take one draw call.
struct Batch {
  enum class Target : uint8_t { Screen, Layer };

  int first = 0, count = 0;
  /// The one picture with a texture of its own that they use, or -1.
  int largePicture = -1;
  /// A flattened figure is drawn on a cleared layer, which the next quad for the screen then shows.
  Target target = Target::Screen;
};

/// What one camera draws.
struct View {
  Box world, pixels;
  Color background;
  int firstBatch = 0, batchCount = 0;
};

/// All that a frame draws, in order. Building it needs no GL; keep one, and it stops allocating.
struct Frame {
  std::vector<View> views;
  std::vector<Batch> batches;
  QuadBuffer quads;
  std::vector<Shape> shapes;

  /// A node with at least this many children, outside any sorting group, has them walked in parts on drawing threads
  /// as well as the main one (never if 0). The frame is the same either way. A full lawn's board, of some 2,000, is
  /// walked in parts. Smaller ones stay on one thread: their nodes and drawables are mostly still in the main thread's
  /// own caches from the step, and reading them from other cores would cost about what walking them in parts saves.
  static inline int partsFrom = 1536;

  /// Whether `Start` leaves the rest of the frame to a drawing thread (if not, it builds the frame at once).
  static inline bool closesBehind = true;

  /// Replaces its contents with the running scene as it stands. A frame still being finished is waited for first.
  void Build();
  /// Walks the running scene as `Build` does, and leaves the rest (sorting, copying the quads out in order, batching)
  /// to a drawing thread, so that the main thread may go on with the next step meanwhile; a frame with no node walked
  /// in parts is completed at once, as its quads are still in the main thread's caches. Once `Finish` returns, the
  /// frame is the one that `Build` would have made now; until then it may be neither read, nor changed, nor destroyed.
  /// Only one frame is finished at a time: `Build` or `Start` waits for any other first. Returns whether the rest was
  /// left to the drawing thread; if not, the frame is complete already.
  bool Start();
  /// Waits until the frame, if it was started, is complete.
  void Finish();
  int DrawCalls() const { return static_cast<int>(batches.size()); }
};

}  // namespace engine
