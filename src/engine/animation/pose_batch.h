#pragma once

#include <cstddef>

namespace engine {

class Animator;
class Playback;

/// The last posing of figures in the walk over the animators of a large scene, put off so that the crew of threads can
/// do it while the walk goes on: the moving and painting of each figure's parts and then its root motion. Internal to
/// animation.
///
/// Only figures whose posing stays within their own nodes, calls no game code and switches nothing are put off, and
/// all that is put off is done before the walk runs any game code or poses any other figure itself, so that the parts
/// stand as if each figure had been posed in its turn. The moves that the crew makes are told on the main thread
/// afterwards, figure by figure, in the order in which one thread would have told them.
class PoseBatch {
 public:
  /// With `sampled`, room for the pose of the figure's channels, to be written at once and good until the next call;
  /// else the crew samples the pose as well.
  static float* Add(Animator& owner, Playback& playback, bool sampled);
  /// Takes the pose last added out again.
  static void Drop();
  /// After the posing put off, if any, the animator moves its node by its root motion.
  static void AddMotion(Animator& animator);
  /// Hands what was added for the figure just walked to the crew, which may pose it from now on.
  static void Hand() {
    if (waiting_) HandWaiting();
  }
  /// Does all that was put off, in order, while the walk goes on.
  static void Flush() {
    if (waiting_) FlushWaiting(true);
  }
  /// The same at the end of the walk.
  static void Finish() {
    if (waiting_) FlushWaiting(false);
  }

 private:
  template <class List>
  static void MakeRoom(List& list, size_t more);
  static void HandWaiting();
  static void FlushWaiting(bool more);

  static inline bool waiting_ = false;
};

}  // namespace engine
