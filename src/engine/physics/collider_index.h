#pragma once

#include <array>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/grid.h"
#include "engine/physics/shape.h"

namespace engine {

/// What physics keeps of a collider from being switched on to being switched off.
///
/// What the search for contacts reads of every proxy that it meets comes first, in one cache line, and its shape next.
struct alignas(64) Proxy {
  /// Rises with each switching on, so it tells a reused slot or a pooled collider from what it was before.
  uint64_t serial = 0;
  Layer layer;
  bool moved = false;

  // As the running step's survey found them.
  bool trigger = true, listens = false, listensToStay = false;
  uint32_t acceptedLayers = 0;
  /// The node of its body, else its own.
  Node* owner = nullptr;

  /// Scratch for the search for contacts.
  uint64_t mark = 0;
  /// Slots that it does not meet, listed on both sides.
  std::vector<int> ignored;
  Shape shape;

  /// Null in a free slot.
  Collider* collider = nullptr;
  Body* body = nullptr;
  /// Slots, in the order of meeting. Both sides list each other.
  std::vector<int> touching;

  /// Whether layers, bodies and ignored pairs let it meet the proxy in that slot.
  bool MayMeet(const Proxy& other, int otherSlot) const {
    return owner != other.owner && LayerMask{acceptedLayers}.Contains(other.layer) &&
           LayerMask{other.acceptedLayers}.Contains(layer) &&
           (ignored.empty() || std::ranges::find(ignored, otherSlot) == ignored.end());
  }
};

/// All the colliders that are switched on, in one grid for each layer. Internal to physics.
///
/// Game code can add to it, so no reference to a proxy survives a call into game code.
class ColliderIndex {
 public:
  static constexpr int kLayers = 32;

  static ColliderIndex& Instance();
  /// -1 for one that is off.
  static int SlotOf(const Collider& collider) { return collider.proxy_; }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkMoved(int slot);
  void ChangeLayer(int slot, Layer layer);
  void Ignore(int first, int second, bool ignore);
  /// Brings shapes and grids up to date with the nodes.
  void Refresh();
  /// Finds each collider's body and listeners, which can change without notice.
  void Survey();
  /// Nothing has been added, switched or moved to another parent since the survey, so what it found still holds.
  bool SurveyHolds() const;

  Proxy& operator[](int slot) { return proxies_[slot]; }
  int SlotCount() const { return static_cast<int>(proxies_.size()); }
  const Grid& GridOf(int layer) const { return grids_[layer]; }
  /// The slots of those that are not triggers, as of the survey.
  const std::vector<int>& SolidSlots() const { return solids_; }

 private:
  std::vector<Proxy> proxies_;
  std::vector<int> free_, moved_, solids_;
  std::array<Grid, kLayers> grids_;
  uint64_t lastSerial_ = 0;
  /// The scene's revision at the last survey.
  uint64_t surveyed_ = UINT64_MAX;
};

}  // namespace engine
