#pragma once

#include <cstddef>

namespace engine {

/// Asks for the cache line at an address that a walk will read soon, so that fetching it overlaps the work before.
/// Only a hint: it never faults, whatever the address, and changes nothing that a program can see.
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

/// The same for every line of a range.
inline void Prefetch(const void* start, size_t bytes) {
  const char* first = static_cast<const char*>(start);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(first + at);
}

}  // namespace engine
