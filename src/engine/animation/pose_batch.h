#pragma once

namespace engine {

class Animator;
class Puppet;

/// The last posing of figures in the walk over the animators of a large scene, put off so that the crew of threads can
/// do it in parts: the moving and painting of each figure's parts and then its root motion. Internal to animation.
///
/// Only figures whose posing stays within their own nodes, calls no game code and switches nothing are put off, and
/// all that is put off is done before the walk runs any game code or poses any other figure itself, so that the parts
/// stand as if each figure had been posed in its turn. The moves that the crew makes are told on the main thread
/// afterwards, figure by figure, in the order in which one thread would have told them.
class PoseBatch {
 public:
  /// Room for the pose of the puppet's channels, to be written at once. Good until the next call.
  static float* Add(Animator& owner, Puppet& puppet);
  /// Takes the pose last added out again.
  static void Drop();
  /// After the posing put off, if any, the animator moves its node by its root motion.
  static void AddMotion(Animator& animator);
  /// Does all that was put off, in order.
  static void Flush() {
    if (waiting_) FlushWaiting();
  }

 private:
  static void FlushWaiting();

  static inline bool waiting_ = false;
};

}  // namespace engine
