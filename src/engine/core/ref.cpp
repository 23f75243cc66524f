#include "engine/core/ref.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>
#include <deque>
#include <new>
#include <unordered_map>
#include <utility>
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

// Objects of one size class share blocks, and a freed one is the next of its size to be handed out. Sizes are
// rounded to 16 bytes, and from 192 on to whole cache lines, so that what a large object keeps first stays in its
// first lines. Blocks are cut from regions of 2 MiB that the system is asked to back with huge pages, so that walks
// over a large scene do not also miss the processor's table of address translations every few objects.
class Arena {
 public:
  // Under the address sanitizer each object is allocated on its own, so that a freed one that is still read is caught.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPassThrough = true;
#else
  static constexpr bool kPassThrough = false;
#endif

  static constexpr size_t kLine = 64, kLargest = 1024, kBlock = 64 * 1024, kRegion = 2 * 1024 * 1024;

  static size_t SlotSize(size_t size) {
    const size_t grain = size > 192 ? kLine : 16;
    return (size + grain - 1) / grain * grain;
  }

  void* Take(size_t size) {
    const size_t slot = SlotSize(size);
    if (kPassThrough || slot > kLargest) return ::operator new(size);
    Class& kind = classes_[slot / 16];
    if (kind.free) return std::exchange(kind.free, kind.free->next);
    if (kind.left < slot) {
      if (regionLeft_ < kBlock) {
        region_ = NewRegion();
        regionLeft_ = kRegion;
      }
      regionLeft_ -= kBlock;
      kind.next = std::exchange(region_, region_ + kBlock);
      kind.left = kBlock;
    }
    kind.left -= slot;
    return std::exchange(kind.next, kind.next + slot);
  }

  void Give(void* memory, size_t size) {
    const size_t slot = SlotSize(size);
    if (kPassThrough || slot > kLargest) return ::operator delete(memory);
    Class& kind = classes_[slot / 16];
    kind.free = new (memory) Free{kind.free};
  }

 private:
  static std::byte* NewRegion() {
#if defined(__linux__)
    // Twice the size is mapped so that an aligned region lies within it; the rest is given back.
    void* mapped = mmap(nullptr, 2 * kRegion, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
      const uintptr_t from = reinterpret_cast<uintptr_t>(mapped), start = (from + kRegion - 1) / kRegion * kRegion;
      if (start > from) munmap(mapped, start - from);
      if (start + kRegion < from + 2 * kRegion) {
        munmap(reinterpret_cast<void*>(start + kRegion), from + kRegion - start);
      }
      madvise(reinterpret_cast<void*>(start), kRegion, MADV_HUGEPAGE);
      return reinterpret_cast<std::byte*>(start);
    }
#endif
    return static_cast<std::byte*>(::operator new (kRegion, std::align_val_t{kLine}));
  }

  struct Free {
    Free* next;
  };
  struct Class {
    Free* free = nullptr;
    std::byte* next = nullptr;
    size_t left = 0;
  };
  Class classes_[kLargest / 16 + 1];
  std::byte* region_ = nullptr;
  size_t regionLeft_ = 0;
};

// Never freed, as the slots are.
Arena& TheArena() {
  static auto& arena = *new Arena;
  return arena;
}

}  // namespace

void* Object::operator new(size_t size) { return TheArena().Take(size); }

void Object::operator delete(void* memory, size_t size) { TheArena().Give(memory, size); }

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
