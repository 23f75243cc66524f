#include "engine/physics/contacts.h"

#include <bit>

#include "engine/core/crew.h"
#include "engine/core/prefetch.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/scene.h"

namespace engine::Contacts {
namespace {

/// A proxy as it was when a contact was found, since game code may switch it off before the contact is told.
struct Side {
  uint64_t serial = 0;
  int slot = -1;

  auto operator<=>(const Side&) const = default;
};
using Pair = std::pair<Side, Side>;

/// What a layer's colliders have in common in this step.
struct LayerPlan {
  uint32_t acceptedByAny = 0;
  bool anyListens = false;
  /// The layers whose pairs with this one are found from this side.
  uint32_t searches = 0;
  /// Of those, the ones that can hold a partner for a collider that listens, and for one that does not.
  uint32_t forListener = 0, forOthers = 0;
};
using Plans = std::array<LayerPlan, ColliderIndex::kLayers>;

struct Parting {
  Ref<Collider> listener, other;
};

// Kept between steps for their memory.
std::vector<Pair> entered, left;
std::vector<Side> staying;
std::vector<Parting> partings;
uint64_t lastMark = 0;

/// Fewer slots than this in a part cost more to hand over than to search.
constexpr int kLeastPart = 256;
constexpr int kMostParts = 16;
/// While the first side of a new contact is being told: the second, which hears no exit if it ends before its turn.
Parting notYetTold;

Side SideOf(ColliderIndex& index, int slot) { return {index[slot].serial, slot}; }

/// Null once it has been switched off.
Collider* ColliderOf(ColliderIndex& index, Side side) {
  return index[side.slot].serial == side.serial ? index[side.slot].collider : nullptr;
}

bool IsPresent(const Collider* collider) { return collider && !collider->IsDoomed(); }

Plans PlanLayers(ColliderIndex& index) {
  Plans plans;
  if (const ColliderIndex::Summaries* summaries = index.SurveyedSummaries()) {
    for (int layer = 0; layer < ColliderIndex::kLayers; ++layer) {
      plans[layer].acceptedByAny = (*summaries)[layer].acceptedByAny;
      plans[layer].anyListens = (*summaries)[layer].anyListens;
    }
  } else {
    for (int slot = 0; slot < index.SlotCount(); ++slot) {
      const Proxy& proxy = index[slot];
      if (!proxy.collider) continue;
      plans[proxy.layer.Number()].acceptedByAny |= proxy.acceptedLayers;
      plans[proxy.layer.Number()].anyListens |= proxy.listens;
    }
  }
  for (int own = 0; own < ColliderIndex::kLayers; ++own) {
    const int count = index.GridOf(own).Count();
    for (int other = 0; count > 0 && other < ColliderIndex::kLayers; ++other) {
      // Few searches among many are cheaper than many among few.
      if (std::pair(count, own) > std::pair(index.GridOf(other).Count(), other)) continue;
      plans[own].searches |= 1u << other;
      if (!(plans[other].acceptedByAny >> own & 1)) continue;
      plans[own].forListener |= 1u << other;
      if (plans[other].anyListens) plans[own].forOthers |= 1u << other;
    }
  }
  return plans;
}

/// Notes the contacts that have begun and ended, among the pairs that are this proxy's to find, into `entered` and
/// `left`. `markOf` gives the scratch mark kept for the proxy in a slot, and `last` is the last mark written there.
template <class MarkOf>
void FindChanges(ColliderIndex& index, int slot, const LayerPlan& plan, MarkOf markOf, uint64_t& last,
                 std::vector<Pair>& entered, std::vector<Pair>& left) {
  const Proxy& proxy = index[slot];
  const auto isOurs = [&](const Proxy& other) {
    return other.layer == proxy.layer ? other.serial > proxy.serial : LayerMask{plan.searches}.Contains(other.layer);
  };
  const auto note = [&](std::vector<Pair>& pairs, int other) {
    pairs.push_back(std::minmax({SideOf(index, slot), SideOf(index, other)}));
  };
  uint32_t layers = (proxy.listens ? plan.forListener : plan.forOthers) & proxy.acceptedLayers;

  // Without a search, every contact that is ours has ended, and the marks need not be written.
  const uint64_t unconfirmed = ++last;
  if (!layers) {
    for (const int other : proxy.touching) {
      if (isOurs(index[other])) note(left, other);
    }
    return;
  }
  for (const int other : proxy.touching) markOf(other) = unconfirmed;
  for (; layers; layers &= layers - 1) {
    index.GridOf(std::countr_zero(layers)).Search(proxy.shape.Bounds(), [&](int otherSlot) {
      const Proxy& other = index[otherSlot];
      if (!isOurs(other) || !(proxy.listens || other.listens) || !(proxy.trigger || other.trigger)) return;
      if (!proxy.MayMeet(other, otherSlot)) return;
      if (!(proxy.shape.FillsBounds() && other.shape.FillsBounds()) && !proxy.shape.Overlaps(other.shape)) return;
      if (std::exchange(markOf(otherSlot), 0) != unconfirmed) note(entered, otherSlot);
    });
  }
  for (const int other : proxy.touching) {
    if (markOf(other) == unconfirmed && isOurs(index[other])) note(left, other);
  }
}

/// Finds the changes of the slots from `begin` to `end`, in their order.
template <class MarkOf>
void FindChangesOf(ColliderIndex& index, int begin, int end, const Plans& plans, MarkOf markOf, uint64_t& last,
                   std::vector<Pair>& entered, std::vector<Pair>& left) {
  for (int slot = begin; slot < end; ++slot) {
    if (slot + 4 < end) Prefetch(index[slot + 4].touching.data());
    if (index[slot].collider) {
      FindChanges(index, slot, plans[index[slot].layer.Number()], markOf, last, entered, left);
    }
  }
}

/// Finds the changes in parts on the crew. Each part reads the proxies and the grids, which nothing writes meanwhile,
/// and writes only marks and lists of its own; the main thread joins the lists in the order of the parts, which is
/// that of the slots, as one thread would have noted them.
void FindChangesInParts(ColliderIndex& index, const Plans& plans) {
  struct alignas(64) Part {
    /// By slot. Each part's marks only rise, so an old one never passes for the running one.
    std::vector<uint64_t> marks;
    uint64_t last = 0;
    std::vector<Pair> entered, left;
  };
  static std::array<Part, kMostParts> found;
  const int count = index.SlotCount(), parts = std::clamp(count / kLeastPart, 2, kMostParts);
  Crew::Get().Run(parts, [&](int part) {
    Part& own = found[part];
    own.marks.resize(count);
    own.entered.clear();
    own.left.clear();
    const auto markOf = [&](int slot) -> uint64_t& { return own.marks[slot]; };
    FindChangesOf(index, count * part / parts, count * (part + 1) / parts, plans, markOf, own.last, own.entered,
                  own.left);
  });
  for (int part = 0; part < parts; ++part) {
    entered.insert(entered.end(), found[part].entered.begin(), found[part].entered.end());
    left.insert(left.end(), found[part].left.begin(), found[part].left.end());
  }
}

/// The search goes by slot, and slots mostly follow serials, so the changes come nearly in order: they are sorted by
/// insertion while that stays cheap, and in full once it is not. No pair is noted twice, so both give the same order.
void SortNearlyInOrder(std::vector<Pair>& pairs) {
  const size_t mostMoves = 8 * pairs.size() + 64;
  size_t moves = 0;
  for (size_t i = 1; i < pairs.size(); ++i) {
    const Pair pair = pairs[i];
    size_t at = i;
    for (; at > 0 && pair < pairs[at - 1]; --at) {
      pairs[at] = pairs[at - 1];
      if (++moves > mostMoves) {
        pairs[at - 1] = pair;
        std::ranges::sort(pairs);
        return;
      }
    }
    pairs[at] = pair;
  }
}

template <class Wants, class Call>
void TellEach(const Node& node, const char* step, Wants wants, Call call, size_t from = 0) {
  for (size_t i = from; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (wants(component.GetSteps()) && component.IsRunning()) RunStep(component, step, [&] { call(component); });
  }
}

/// As the survey found, while it holds: no component of the collider in that slot hears this news.
bool Unheard(ColliderIndex& index, int slot, const Collider& collider, News news) {
  if (slot < 0 || !index.Holds(slot, *collider.node)) return false;
  const Proxy& proxy = index[slot];
  switch (news) {
    case News::Enter: return !proxy.listensToEnter;
    case News::Stay: return !proxy.listensToStay;
    case News::Exit: return !proxy.listensToExit;
    default: return false;
  }
}

constexpr const char* kStayStep = "lasting contact";
constexpr auto kHearsStays = [](Steps steps) { return steps.contactStay; };

void TellComponents(const Collider& collider, News news, Ref<Collider> other) {
  const Node& node = *collider.node;
  switch (news) {
    case News::Enter:
      return TellEach(
          node, "contact", [](Steps steps) { return steps.contactEnter; },
          [&](Component& listener) { listener.ContactEnter(other); });
    case News::Stay:
      return TellEach(node, kStayStep, kHearsStays, [&](Component& listener) { listener.ContactStay(other); });
    case News::Exit:
      return TellEach(
          node, "end of contact", [](Steps steps) { return steps.contactExit; },
          [&](Component& listener) { listener.ContactExit(other); });
    case News::CollisionEnter:
    case News::CollisionStay:
      return TellEach(
          node, "collision", [](Steps steps) { return steps.collision; },
          [&](Component& listener) {
            news == News::CollisionEnter ? listener.CollisionEnter(other) : listener.CollisionStay(other);
          });
  }
}

/// `TellComponents` of a lasting contact, which reads only the listeners that the survey found while what it found
/// holds. A listener's call may change the node; its other components are then told as `TellComponents` would, from
/// the one after it.
void TellStay(ColliderIndex& index, int slot, const Collider& collider, Collider* other) {
  const Node& node = *collider.node;
  const StayListeners found = index.StayListenersOf(slot);
  if (found.more || !index.Holds(slot, node)) return TellComponents(collider, News::Stay, other);
  const Ref<Collider> partner = other;
  for (Component* listener : found.components) {
    if (!listener) return;
    if (listener->IsRunning()) RunStep(*listener, kStayStep, [&] { listener->ContactStay(partner); });
    if (!index.Holds(slot, node)) {
      const auto& components = node.Components();
      const auto at = std::ranges::find(components, listener, &std::unique_ptr<Component>::get);
      const size_t next = static_cast<size_t>(at - components.begin()) + 1;
      return TellEach(
          node, kStayStep, kHearsStays, [&](Component& listener) { listener.ContactStay(partner); }, next);
    }
  }
}

/// `Tell` for the collider found in a slot, which need not be read again for its slot, and whose news, if no one hears
/// it, needs no reference to the other side.
void TellSlot(ColliderIndex& index, int slot, const Collider& collider, News news, Collider* other) {
  if (news == News::Stay) return TellStay(index, slot, collider, other);
  if (!Unheard(index, slot, collider, news)) TellComponents(collider, news, other);
}

void TellExit(ColliderIndex& index, const Pair& pair) {
  Collider *first = ColliderOf(index, pair.first), *second = ColliderOf(index, pair.second);
  if (!first || !second) return;
  std::erase(index[pair.first.slot].touching, pair.second.slot);
  std::erase(index[pair.second.slot].touching, pair.first.slot);
  TellSlot(index, pair.first.slot, *first, News::Exit, second);
  TellSlot(index, pair.second.slot, *second, News::Exit, first);
}

void TellEnter(ColliderIndex& index, const Pair& pair) {
  Collider *first = ColliderOf(index, pair.first), *second = ColliderOf(index, pair.second);
  if (!IsPresent(first) || !IsPresent(second)) return;
  index[pair.first.slot].touching.push_back(pair.second.slot);
  index[pair.second.slot].touching.push_back(pair.first.slot);
  // Only a listener's code can switch the second off before its turn.
  if (!Unheard(index, pair.first.slot, *first, News::Enter)) {
    notYetTold = {second, first};
    TellComponents(*first, News::Enter, second);
    notYetTold = {};
  }
  if (ColliderOf(index, pair.first) && ColliderOf(index, pair.second)) {
    TellSlot(index, pair.second.slot, *second, News::Enter, first);
  }
}

void TellStays(ColliderIndex& index, int slot) {
  const Side self = SideOf(index, slot);
  staying.clear();
  for (const int other : index[slot].touching) staying.push_back(SideOf(index, other));
  for (const Side side : staying) {
    Collider *own = ColliderOf(index, self), *other = ColliderOf(index, side);
    if (IsPresent(own) && IsPresent(other)) TellSlot(index, self.slot, *own, News::Stay, other);
  }
}

}  // namespace

void Step() {
  ColliderIndex& index = ColliderIndex::Instance();
  index.Refresh();
  const Plans plans = PlanLayers(index);
  entered.clear();
  left.clear();
  if (index.SlotCount() >= std::max(ColliderIndex::inPartsFrom, 2) && Crew::Get().Size() > 0) {
    FindChangesInParts(index, plans);
  } else {
    const auto markOf = [&](int slot) -> uint64_t& { return index[slot].mark; };
    FindChangesOf(index, 0, index.SlotCount(), plans, markOf, lastMark, entered, left);
  }
  SortNearlyInOrder(left);
  SortNearlyInOrder(entered);

  for (const Pair& pair : left) TellExit(index, pair);
  for (const Pair& pair : entered) TellEnter(index, pair);
  // Only the survey finds listeners, so no other slot can hold one.
  const std::vector<int>& stayers = index.StayingSlots();
  for (size_t i = 0; i < stayers.size(); ++i) {
    const int slot = stayers[i];
    if (index[slot].listensToStay && !index[slot].touching.empty()) TellStays(index, slot);
  }
}

void Withdraw(Collider& collider) {
  ColliderIndex& index = ColliderIndex::Instance();
  const int slot = ColliderIndex::SlotOf(collider);
  // An exit may switch off another collider, whose partings then stack on top of these.
  const size_t start = partings.size();
  const auto add = [](Collider* listener, Collider* other) {
    if (notYetTold.listener != listener || notYetTold.other != other) partings.push_back({listener, other});
  };
  for (const int other : index[slot].touching) {
    std::erase(index[other].touching, slot);
    add(&collider, index[other].collider);
    add(index[other].collider, &collider);
  }
  index[slot].touching.clear();
  index.Remove(collider);
  for (size_t i = start; i < partings.size(); ++i) Tell(*partings[i].listener, News::Exit, partings[i].other);
  partings.resize(start);
}

void Tell(const Collider& collider, News news, Ref<Collider> other) {
  // A node without a listener for this news need not have its components read, as long as the survey that found so
  // holds.
  ColliderIndex& index = ColliderIndex::Instance();
  if (!Unheard(index, ColliderIndex::SlotOf(collider), collider, news)) TellComponents(collider, news, other);
}

}  // namespace engine::Contacts
