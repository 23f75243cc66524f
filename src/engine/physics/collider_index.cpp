#include "engine/physics/collider_index.h"

#include <algorithm>

#include "engine/core/crew.h"
#include "engine/scene/changed_nodes.h"

namespace engine {
ColliderIndex ColliderIndex::instance_;

namespace {

/// Fewer in a part cost more to hand over than to trace.
constexpr int kLeastPart = 256;
constexpr int kMostParts = 16;
/// In `movedMarks_`: the collider's shape has been traced since it moved.
constexpr uint8_t kTraced = 2;

void SurveyNode(Proxy& proxy, StayListeners& stayListeners) {
  Node& node = *proxy.collider->node;
  proxy.listensToEnter = proxy.listensToStay = proxy.listensToExit = false;
  proxy.body = nullptr;
  stayListeners = {};
  size_t stays = 0;
  for (const auto& component : node.Components()) {
    if (!component->IsOn()) continue;
    const Steps steps = component->GetSteps();
    if (steps.contactStay && stays < stayListeners.components.size()) {
      stayListeners.components[stays++] = component.get();
    } else if (steps.contactStay) {
      stayListeners.more = true;
    }
    proxy.listensToEnter |= steps.contactEnter;
    proxy.listensToStay |= steps.contactStay;
    proxy.listensToExit |= steps.contactExit;
    if (steps.builtIn && component->Is<Body>()) proxy.body = static_cast<Body*>(component.get());
  }
  proxy.listens = proxy.listensToEnter || proxy.listensToStay || proxy.listensToExit;
  if (!proxy.body) proxy.body = proxy.collider->GetBody().Pointer();
  if (proxy.body && !proxy.body->IsOn()) proxy.body = nullptr;
  proxy.owner = proxy.body ? proxy.body->node : &node;
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
  if (free_.empty()) {
    free_.push_back(SlotCount());
    proxies_.emplace_back();
    movedMarks_.push_back(false);
    stayListeners_.emplace_back();
  }
  collider.proxy_ = free_.back();
  free_.pop_back();
  Proxy& proxy = proxies_[collider.proxy_];
  proxy.collider = &collider;
  proxy.serial = ++lastSerial_;
  proxy.layer = collider.node->GetLayer();
  proxy.listens = proxy.listensToEnter = proxy.listensToStay = proxy.listensToExit = false;
  proxy.unsurveyed = true;
  unsurveyed_.push_back(collider.proxy_);
  ++changes_;
  MarkMoved(collider.proxy_);
}

void ColliderIndex::Remove(Collider& collider) {
  const int slot = std::exchange(collider.proxy_, -1);
  Proxy& proxy = proxies_[slot];
  while (!proxy.ignored.empty()) Ignore(slot, proxy.ignored.back(), false);
  grids_[proxy.layer.Number()].Remove(slot);
  proxy.collider = nullptr;
  proxy.serial = 0;
  free_.push_back(slot);
  ++changes_;
}

void ColliderIndex::ChangeLayer(int slot, Layer layer) {
  grids_[std::exchange(proxies_[slot].layer, layer).Number()].Remove(slot);
  ++changes_;
  MarkMoved(slot);
}

void ColliderIndex::Ignore(int first, int second, bool ignore) {
  for (const auto& [slot, other] : {std::pair(first, second), std::pair(second, first)}) {
    Proxy& proxy = proxies_[slot];
    std::erase(proxy.ignored, other);
    if (ignore) proxy.ignored.push_back(other);
    proxy.ignoresAny = !proxy.ignored.empty();
  }
}

void ColliderIndex::Refresh() {
  const int count = static_cast<int>(moved_.size());
  if (count >= std::max(inPartsFrom, 2) && Crew::Get().Size() > 0) {
    // Tracing reads the collider and its node's world pose and writes the proxy's shape, which is that slot's alone:
    // no slot is listed twice. A stale node would be brought up to date, which writes it and may write the nodes above
    // it, so those are left to the main thread; no node is written meanwhile. Each task marks the slots that it has
    // traced, a byte of its own for each.
    const int parts = std::clamp(count / kLeastPart, 2, kMostParts);
    Crew::Get().Run(parts, [&](int part) {
      for (int i = count * part / parts, end = count * (part + 1) / parts; i < end; ++i) {
        Proxy& proxy = proxies_[moved_[i]];
        if (proxy.collider && !proxy.collider->node->IsStale()) {
          proxy.collider->Trace(proxy.shape);
          movedMarks_[moved_[i]] = kTraced;
        }
      }
    });
  }
  for (const int slot : moved_) {
    Proxy& proxy = proxies_[slot];
    const bool traced = std::exchange(movedMarks_[slot], false) == kTraced;
    if (!proxy.collider) continue;
    if (!traced) proxy.collider->Trace(proxy.shape);
    grids_[proxy.layer.Number()].Put(slot, proxy.shape.Bounds());
  }
  moved_.clear();
}

void ColliderIndex::MarkUnsurveyed(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->Is<Collider>() && SlotOf(static_cast<Collider&>(*component)) >= 0) {
      const int slot = SlotOf(static_cast<Collider&>(*component));
      if (!std::exchange(proxies_[slot].unsurveyed, true)) unsurveyed_.push_back(slot);
    }
  }
  for (const Node* child : node.RawChildren()) MarkUnsurveyed(*child);
}

// Inline, as it runs for every collider in every step.
[[gnu::always_inline]] inline void ColliderIndex::Tally(int slot, std::vector<int>& solids, std::vector<int>& stayers,
                                                        Summaries& summaries) {
  Proxy& proxy = proxies_[slot];
  // As the survey of its node finds it, and read again as code may set it at any time.
  proxy.acceptedLayers = proxy.body ? ~proxy.body->excludedLayers.bits : ~0u;
  proxy.trigger = proxy.collider->IsTrigger();
  if (!proxy.trigger) solids.push_back(slot);
  if (proxy.listensToStay) stayers.push_back(slot);
  LayerSummary& summary = summaries[proxy.layer.Number()];
  summary.acceptedByAny |= proxy.acceptedLayers;
  summary.anyListens |= proxy.listens;
}

void ColliderIndex::Survey() {
  // Each collider's body and listeners are what they were unless something has been added, switched or moved to
  // another parent since, at its node or above it; only what code may set on them without notice is read again.
  ChangedNodes& changed = ChangedNodes::OfScene();
  const bool first = !std::exchange(surveyedOnce_, true);
  const bool all = first || changed.overflowed;
  if (!all) {
    for (const Ref<Node> node : changed.nodes) {
      if (const Node* there = node.Pointer()) MarkUnsurveyed(*there);
    }
  }
  changed.Clear();
  summarised_ = changes_;
  if (!all && SlotCount() >= std::max(inPartsFrom, 2) && Crew::Get().Size() > 0) {
    SurveyInParts();
  } else {
    solids_.clear();
    stayers_.clear();
    summaries_ = {};
    for (int slot = 0; slot < SlotCount(); ++slot) {
      Proxy& proxy = proxies_[slot];
      if (!proxy.collider) continue;
      if (all || proxy.unsurveyed) {
        SurveyNode(proxy, stayListeners_[slot]);
        proxy.unsurveyed = false;
      }
      Tally(slot, solids_, stayers_, summaries_);
    }
  }
  unsurveyed_.clear();
}

void ColliderIndex::SurveyInParts() {
  // The nodes to read again are read by the main thread, which alone may learn what their components are. What is
  // read of every collider then, its body's excluded layers and whether it is a trigger, is read on the crew: each
  // part writes only the proxies of its own slots and lists of its own, and the main thread joins the lists in the
  // order of the parts, which is that of the slots.
  for (const int slot : unsurveyed_) {
    Proxy& proxy = proxies_[slot];
    if (!proxy.collider || !proxy.unsurveyed) continue;
    SurveyNode(proxy, stayListeners_[slot]);
    proxy.unsurveyed = false;
  }
  struct alignas(64) Part {
    std::vector<int> solids, stayers;
    Summaries summaries;
  };
  static std::array<Part, kMostParts> found;
  const int count = SlotCount(), parts = std::clamp(count / kLeastPart, 2, kMostParts);
  Crew::Get().Run(parts, [&](int part) {
    Part& own = found[part];
    own.solids.clear();
    own.stayers.clear();
    own.summaries = {};
    for (int slot = count * part / parts, end = count * (part + 1) / parts; slot < end; ++slot) {
      if (proxies_[slot].collider) Tally(slot, own.solids, own.stayers, own.summaries);
    }
  });
  solids_.clear();
  stayers_.clear();
  summaries_ = {};
  for (int part = 0; part < parts; ++part) {
    solids_.insert(solids_.end(), found[part].solids.begin(), found[part].solids.end());
    stayers_.insert(stayers_.end(), found[part].stayers.begin(), found[part].stayers.end());
    for (int layer = 0; layer < kLayers; ++layer) {
      summaries_[layer].acceptedByAny |= found[part].summaries[layer].acceptedByAny;
      summaries_[layer].anyListens |= found[part].summaries[layer].anyListens;
    }
  }
}

}  // namespace engine
