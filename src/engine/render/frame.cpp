// Building a frame: each camera's view is walked into a builder of its own (frame_walk.cpp, frame_walk_parts.cpp),
// and then closed into the frame: the items at the root sorted (frame_sort.cpp), the quads copied out in order
// (frame_copy_out.cpp, with frame_masks.cpp and frame_flatten.cpp) and batched (frame_batches.cpp). On a large board
// the close is left to a drawing thread while the next step runs.

#include "engine/render/frame.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <thread>

#include "engine/core/crew.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"

namespace engine {

void FrameBuilder::CloseView(Frame& frame, bool onCrew) {
  frame_ = &frame;
  onCrew_ = onCrew;
  // The clips come first, as the walk numbered them.
  frame.shapes.insert(frame.shapes.end(), clips_.begin(), clips_.end());
  View view = view_;
  view.firstBatch = frame.DrawCalls();
  CloseRoot();
  inPlace_ = frame.quads.empty() ? 0 : kNone;
  const int firstQuad = QuadCount();
  if (inPlace_ == 0 && main_.inTreeOrder && masks_.empty() && partsUsed_ == 0) {
    // Every group is in the order in which it was drawn, so the quads are too.
    inPlace_ = static_cast<int>(main_.list.quads_.size());
    largeRanges_.swap(drawnLarge_);
  } else if (partsUsed_ > 0) {
    EmitOnCrew();
  } else if (main_.plain) {
    EmitPlain();
  } else {
    EmitGroup(main_, main_.groups[kRootGroup], false, root_);
  }
  if (inPlace_ != kNone) {
    // The drawn quads are the frame's; its old buffer takes the next drawing.
    main_.list.quads_.Shrink(inPlace_);
    frame.quads.swap(main_.list.quads_);
    inPlace_ = kNone;
  }
  AddBatches(firstQuad);
  view.batchCount = frame.DrawCalls() - view.firstBatch;
  frame.views.push_back(view);
}

/// The builders of the frames' views, one for each camera, and the drawing thread that closes the views of a started
/// frame. All but that thread's loop run on the main thread.
///
/// Handing over: `Start` walks every view into its own builder, then publishes the job by raising `job_` (release);
/// the thread takes it by raising `taken_` (acquire and release), closes the views in order into the frame, and raises
/// `done_` (release), which `Finish` waits for (acquire). If `Finish` comes first, it takes the job itself, and the
/// thread, failing to, leaves it alone. While the thread has the job, the main thread touches neither the builders,
/// nor the frame, nor `frame_`, `walked_`, `closed_` and `fault_`: every path that would (`Build`, `Start`, `Finish`)
/// first waits for `done_`. The close reads only what the walk wrote into the builders, so that the step may change
/// the scene under it.
class Drawing {
 public:
  /// Never freed: the thread may still be closing a frame as the program ends.
  static Drawing& Get() {
    static auto& drawing = *new Drawing;
    return drawing;
  }

  void Build(Frame& frame) {
    Finish();
    Begin(frame);
    for (const Ref<Camera> camera : Camera::All()) {
      Walk(*camera);
      CloseViews(true);
    }
  }

  /// Whether the close was left to the drawing thread.
  bool Start(Frame& frame) {
    Finish();
    if (!Frame::closesBehind || kOneCore) {
      Build(frame);
      return false;
    }
    Begin(frame);
    for (const Ref<Camera> camera : Camera::All()) Walk(*camera);
    // A frame walked on the main thread alone has its quads and items in that thread's caches: read from another core,
    // and then written again by the next walk, they would cost about as much as the close saves. A frame walked in
    // parts lies in the crew's caches already.
    if (!walkedInParts_) {
      CloseViews(true);
      return false;
    }
    if (!threadStarted_) {
      std::thread([this] { CloseStarted(); }).detach();
      threadStarted_ = true;
    }
    pending_ = &frame;
    job_.store(++jobs_, std::memory_order_release);
    job_.notify_one();
    return true;
  }

  /// Waits for the started frame, if there is one, or for `frame` alone if given.
  void Finish(const Frame* frame = nullptr) {
    if (!pending_ || (frame && frame != pending_)) return;
    if (Take(jobs_)) {
      // The drawing thread has not come to it yet, as when the machine's cores are all busy: closing it here is
      // quicker than waiting for that thread to be run.
      pending_ = nullptr;
      return CloseViews(true);
    }
    // The close mostly ended during the step; if not, it mostly ends soon.
    for (const auto until = std::chrono::steady_clock::now() + kWaitAwake;
         done_.load(std::memory_order_acquire) != jobs_ && std::chrono::steady_clock::now() < until;) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    for (uint32_t done = done_.load(std::memory_order_acquire); done != jobs_;
         done = done_.load(std::memory_order_acquire)) {
      done_.wait(done, std::memory_order_acquire);
    }
    pending_ = nullptr;
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
  }

 private:
  static constexpr std::chrono::microseconds kWaitAwake{100};
  /// With one core, a thread of its own would only take turns with the main one.
  static inline const bool kOneCore = std::thread::hardware_concurrency() < 2;

  Drawing() = default;

  void Begin(Frame& frame) {
    // If the last frame was walked in parts, so will this one most likely be: the crew wakes while the walk reaches
    // the node.
    if (walkedInParts_) Crew::Get().Call();
    walkedInParts_ = false;
    frame.views.clear();
    frame.batches.clear();
    frame.quads.clear();
    frame.shapes.assign(1, {});
    frame_ = &frame;
    walked_ = closed_ = 0;
  }

  FrameBuilder& Builder(int view) { return builders_[view]; }

  void Walk(const Camera& camera) {
    if (walked_ == static_cast<int>(builders_.size())) builders_.emplace_back();
    FrameBuilder& builder = Builder(walked_);
    builder.WalkView(camera, settleShapes_);
    walkedInParts_ = walkedInParts_ || builder.WalkedInParts();
    ++walked_;
  }

  void CloseViews(bool onCrew) {
    for (; closed_ < walked_; ++closed_) Builder(closed_).CloseView(*frame_, onCrew);
  }

  /// How many shapes the frame holds once the views walked so far are closed. Only a mask makes a close add more than
  /// the clips of the walk: if one of those views has one, they are closed now.
  int SettleShapes() {
    size_t shapes = frame_->shapes.size();
    for (int view = closed_; view < walked_; ++view) {
      if (Builder(view).Masks()) {
        CloseViews(true);
        return static_cast<int>(frame_->shapes.size());
      }
      shapes += Builder(view).ClipCount();
    }
    return static_cast<int>(shapes);
  }

  /// Takes the close of the frame numbered `job`, unless the other thread has: the drawing thread as it wakes, or the
  /// main thread if it comes to wait for the frame first.
  bool Take(uint32_t job) {
    uint32_t last = job - 1;
    return taken_.compare_exchange_strong(last, job, std::memory_order_acq_rel, std::memory_order_acquire);
  }

  /// The drawing thread's loop: it sleeps until a frame is started.
  void CloseStarted() {
    for (uint32_t seen = 0;;) {
      job_.wait(seen, std::memory_order_acquire);
      seen = job_.load(std::memory_order_acquire);
      if (!Take(seen)) continue;
      try {
        CloseViews(false);
      } catch (...) {
        fault_ = std::current_exception();
      }
      done_.store(seen, std::memory_order_release);
      done_.notify_one();
    }
  }

  /// One for each view, which keeps its buffers from frame to frame.
  std::deque<FrameBuilder> builders_;
  const std::function<int()> settleShapes_ = [this] { return SettleShapes(); };
  Frame* frame_ = nullptr;
  int walked_ = 0, closed_ = 0;
  bool walkedInParts_ = false;
  std::exception_ptr fault_;

  bool threadStarted_ = false;
  /// The frame being closed on the thread, and the number of frames started.
  Frame* pending_ = nullptr;
  uint32_t jobs_ = 0;
  /// The last frame started, the last whose close was taken, and the last that the drawing thread closed.
  std::atomic<uint32_t> job_{0}, taken_{0}, done_{0};
};

void Frame::Build() { Drawing::Get().Build(*this); }

bool Frame::Start() { return Drawing::Get().Start(*this); }

void Frame::Finish() { Drawing::Get().Finish(this); }

}  // namespace engine