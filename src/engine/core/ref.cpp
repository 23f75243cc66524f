#include "engine/core/ref.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Slots {
  std::deque<detail::Slot> all;
  std::vector<detail::Slot*> free;
};

// Never freed: static handles may outlive every other static.
Slots& TheSlots() {
  static auto& slots = *new Slots;
  return slots;
}

}  // namespace

uint16_t detail::ClassIndex(const std::type_info& type) {
  static std::unordered_map<const std::type_info*, uint16_t> indices;
  if (indices.size() + 1 >= kMostClasses) RaiseFault("too many classes: raise kMostClasses");
  return indices.try_emplace(&type, indices.size() + 1).first->second;
}

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slot_ = &slots.all.emplace_back();
  } else {
    slot_ = slots.free.back();
    slots.free.pop_back();
  }
  slot_->object = this;
}

Object::~Object() {
  ++slot_->generation;
  slot_->object = nullptr;
  TheSlots().free.push_back(slot_);
}

}  // namespace engine
