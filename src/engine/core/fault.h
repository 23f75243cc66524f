#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// A programming or asset mistake. It abandons the step that is running and is logged; the game goes on, but a test
/// or a harness run fails. Game code never catches one. To see where one comes from: `catch throw` in gdb.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseFault(std::string what);
[[noreturn]] void RaiseEmptyRef(const std::type_info& pointerType);
[[noreturn]] void RaiseBadIndex(long index, size_t size);

/// Counts and logs a fault without abandoning anything. Repeats are logged once.
void ReportFault(std::string_view where, std::string_view what);
/// The distinct faults reported since the last call.
std::vector<std::string> TakeFaults();

/// A class's name as written in the source, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
