/*
 * Throws the faults that abandon a step and collects those that are only reported. Reported lines
 * gather in one list, which serves both to drop repeats and to hand them over. TakeFaults empties
 * it, so a repeat is logged again afterwards.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMostFaultsKept = 200;
std::vector<std::string> faults;

}  // namespace

void RaiseFault(std::string what) { throw Fault(what); }

void RaiseEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  if (name.ends_with('*')) name.pop_back();
  RaiseFault(fmt::format("followed an empty Ref<{}>", name));
}

void RaiseBadIndex(long index, size_t size) {
  RaiseFault(fmt::format("index {} is outside a table of {}", index, size));
}

void ReportFault(std::string_view where, std::string_view what) {
  std::string line = fmt::format("fault in {}: {}", where, what);
  // At the limit a new fault is neither kept nor logged until TakeFaults makes room.
  if (faults.size() >= kMostFaultsKept || std::ranges::find(faults, line) != faults.end()) return;
  Log::Write(Log::Level::Error, line);
  faults.push_back(std::move(line));
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  // The demangler's buffer comes from malloc; after a failure it is null, which free accepts.
  std::free(demangled);
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
