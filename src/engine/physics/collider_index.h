#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/grid.h"
#include "engine/physics/shape.h"
#include "engine/scene/changed_nodes.h"

namespace engine {

/// What physics keeps of a collider from being switched on to being switched off.
///
/// What the search for contacts reads of every proxy that it meets comes first, in one cache line: the flags, the
/// owner and the start of the shape, whose bounds, radius and kind are all that an upright box or a circle needs.
/// The rest of the shape fills the second line, which only turned boxes and polygons need; what the survey, the
/// search's own side and telling read of the proxy itself (the contacts, the collider and the body) lie in the third.
struct alignas(64) Proxy {
  /// Rises with each switching on, so it tells a reused slot or a pooled collider from what it was before.
  uint64_t serial = 0;
  Layer layer;

  // As the running step's survey found them.
  bool trigger = true, listens = false, listensToStay = false;
  /// `ignored` is not empty, so that meeting need not read the list.
  bool ignoresAny = false;
  /// Some of its node's components that are on hear of contacts beginning, or of them ending.
  bool listensToEnter = false, listensToExit = false;
  uint32_t acceptedLayers = 0;
  /// Its node, or one above it, has changed since the last survey, which must read it again.
  bool unsurveyed = true;
  /// The node of its body, else its own.
  Node* owner = nullptr;

  /// Scratch for the search for contacts on one thread; its parts on the crew keep marks of their own.
  uint64_t mark = 0;
  Shape shape;

  /// Slots that it does not meet, listed on both sides.
  std::vector<int> ignored;
  /// Slots, in the order of meeting. Both sides list each other.
  std::vector<int> touching;
  /// Null in a free slot.
  Collider* collider = nullptr;
  Body* body = nullptr;

  /// Whether layers, bodies and ignored pairs let it meet the proxy in that slot.
  bool MayMeet(const Proxy& other, int otherSlot) const {
    return owner != other.owner && LayerMask{acceptedLayers}.Contains(other.layer) &&
           LayerMask{other.acceptedLayers}.Contains(layer) &&
           (!ignoresAny || std::ranges::find(ignored, otherSlot) == ignored.end());
  }
};
static_assert(offsetof(Proxy, shape) == 40 && offsetof(Proxy, touching) >= 128 && sizeof(Proxy) == 192);

/// The components of a collider's node that hear of lasting contacts, as the survey found them: the first of those
/// that were on, in their order.
struct StayListeners {
  std::array<Component*, 2> components{};
  /// There were more than `components` holds.
  bool more = false;
};

/// All the colliders that are switched on, in one grid for each layer. Internal to physics.
///
/// Game code can add to it, so no reference to a proxy survives a call into game code.
class ColliderIndex {
 public:
  static constexpr int kLayers = 32;
  /// With at least this many colliders moved since the last refresh, their shapes are traced in parts on the crew of
  /// threads; with at least this many slots, the survey reads what it reads of every collider there. Fewer are faster
  /// on one thread, as waking the crew costs more than it shares.
  static inline int inPartsFrom = 3000;

  static ColliderIndex& Instance() { return instance_; }
  /// -1 for one that is off.
  static int SlotOf(const Collider& collider) { return collider.proxy_; }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Each move of a collider's node tells it, so it stays inline; the marks lie apart from the proxies, which it
  /// need not read.
  void MarkMoved(int slot) {
    if (!std::exchange(movedMarks_[slot], true)) moved_.push_back(slot);
  }
  void ChangeLayer(int slot, Layer layer);
  void Ignore(int first, int second, bool ignore);
  /// Brings shapes and grids up to date with the nodes.
  void Refresh();
  /// Finds each collider's body and listeners, which can change without notice, reading again only the nodes of those
  /// at or below a node that the scene has changed.
  void Survey();
  /// What the survey found of the components of the collider in that slot, on that node, still holds: nothing has
  /// been added or switched there since.
  bool Holds(int slot, const Node& node) const {
    return !proxies_[slot].unsurveyed && !ChangedNodes::OfScene().MayHaveChanged(node);
  }
  /// Good while `Holds`.
  StayListeners StayListenersOf(int slot) const { return stayListeners_[slot]; }

  Proxy& operator[](int slot) { return proxies_[slot]; }
  int SlotCount() const { return static_cast<int>(proxies_.size()); }
  const Grid& GridOf(int layer) const { return grids_[layer]; }
  /// The slots of those that are not triggers, as of the survey.
  const std::vector<int>& SolidSlots() const { return solids_; }
  /// The slots of those that listen to lasting contacts, as of the survey, in order. No other slot does.
  const std::vector<int>& StayingSlots() const { return stayers_; }

  /// What the colliders on a layer have in common.
  struct LayerSummary {
    uint32_t acceptedByAny = 0;
    bool anyListens = false;
  };
  using Summaries = std::array<LayerSummary, kLayers>;
  /// As the survey found them, so that the search for contacts need not read every proxy again; null once a collider
  /// has been switched on or off or has changed its layer since.
  const Summaries* SurveyedSummaries() const { return summarised_ == changes_ ? &summaries_ : nullptr; }

 private:
  static ColliderIndex instance_;

  /// Marks the colliders at and below the node for the survey to read again.
  void MarkUnsurveyed(const Node& node);
  /// Notes what every collider's survey finds that the survey of its node does not: its accepted layers, whether it
  /// is a trigger, and the lists and summaries that it belongs in.
  void Tally(int slot, std::vector<int>& solids, std::vector<int>& stayers, Summaries& summaries);
  void SurveyInParts();

  std::vector<Proxy> proxies_;
  std::vector<int> free_, moved_, solids_, stayers_;
  /// The slots marked `unsurveyed` since the last survey, and perhaps others since switched off; some may be listed
  /// twice.
  std::vector<int> unsurveyed_;
  /// By slot: it is in `moved_`; while a refresh runs, also whether its shape has been traced.
  std::vector<uint8_t> movedMarks_;
  std::vector<StayListeners> stayListeners_;
  Summaries summaries_;
  /// Counts switching on and off and changes of layer; `summarised_` is the count at the survey.
  uint64_t changes_ = 0, summarised_ = UINT64_MAX;
  std::array<Grid, kLayers> grids_;
  uint64_t lastSerial_ = 0;
  /// Until the first survey, none of the proxies holds what a survey finds.
  bool surveyedOnce_ = false;
};

}  // namespace engine
