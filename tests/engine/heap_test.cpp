#include "engine/core/heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

/// The flags of the mapping that holds `address`, as the system lists them.
std::string FlagsAt(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    uintptr_t from = 0, to = 0;
    char dash = 0;
    if (std::istringstream range(line); range >> std::hex >> from >> dash >> to && dash == '-') {
      inside = from <= at && at < to;
    } else if (inside && line.starts_with("VmFlags:")) {
      return line;
    }
  }
  return {};
}

// Buffers of a crowded board come from the heap in steps of a few megabytes. Once the heap has grown by them, and
// again after it has been trimmed and grown back, they lie where huge pages were asked for.
TEST(Heap, WhatTheHeapGrowsByIsAdvisedForHugePages) {
  Heap::PreferHugePages();
  if (!Heap::Advises()) GTEST_SKIP() << "no huge pages in this build or on this system";
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<char[]>> buffers;
    for (int i = 0; i < 24; ++i) buffers.push_back(std::make_unique<char[]>(3 << 20));
    Heap::KeepOnHugePages();
    for (const int i : {12, 23}) {
      EXPECT_NE(FlagsAt(buffers[i].get()).find(" hg"), std::string::npos)
          << "round " << round << ", buffer " << i << ": " << FlagsAt(buffers[i].get());
    }
    // Freed from the top down, the heap is trimmed below them.
    while (!buffers.empty()) buffers.pop_back();
    Heap::KeepOnHugePages();
  }
}

}  // namespace
}  // namespace engine
