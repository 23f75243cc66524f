#include "engine/core/heap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The sanitizers bring allocators of their own, whose blocks lie outside the C library's heap.
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QUILLMERE_HUGE_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::Heap {

#if defined(QUILLMERE_HUGE_HEAP)
namespace {

constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
/// Buffers up to this size come from the heap. Above it, a buffer is rare enough to keep its own mapping.
constexpr int kFromHeapUpTo = 32 << 20;
/// What the heap grows by beyond each request, so that most of it is advised before it is touched.
constexpr int kGrowth = 16 << 20;

bool prepared = false;
/// The first huge page's boundary in the heap, and the end of what has been advised so far; trimming the heap below
/// it takes the advice with it.
uintptr_t base = 0, advisedTo = 0;

uintptr_t Top() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

}  // namespace

void PreferHugePages() {
  if (prepared) return;
  prepared = true;
  // One heap for every thread: the crew's few buffers are made in its first frames, so the lock is seldom taken, and
  // the other heaps would lie outside what is advised here.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kFromHeapUpTo);
  mallopt(M_TOP_PAD, kGrowth);
  advisedTo = Top();
  base = (advisedTo + kHugePage - 1) / kHugePage * kHugePage;
  // Has the heap take its first step now, to be advised before it is touched.
  free(malloc(1));
  KeepOnHugePages();
}

void KeepOnHugePages() {
  if (!prepared) return;
  const uintptr_t top = Top();
  if (top < advisedTo) advisedTo = top;
  // Only whole huge pages can be backed by one: the last one advised is advised again with what follows it, and what
  // lies below the first boundary stays as it is.
  if (top < advisedTo + kHugePage) return;
  const uintptr_t from = std::max(base, advisedTo / kHugePage * kHugePage);
  if (top < from + kHugePage) return;
  // Advice that is refused changes nothing: the heap stays on small pages.
  madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
  advisedTo = top;
}

bool Advises() { return prepared && access("/sys/kernel/mm/transparent_hugepage/enabled", F_OK) == 0; }
#else
void PreferHugePages() {}
void KeepOnHugePages() {}
bool Advises() { return false; }
#endif

}  // namespace engine::Heap
