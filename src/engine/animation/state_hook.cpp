/*
 * Keeps one shared hook object for each registered class name, keyed by the name's hash and filled
 * by static initialisers.
 */
#include "engine/animation/state_hook.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace engine {
namespace {

// The map is built on first use, because a registration in another source file may run before this
// file's own statics are set up.
std::unordered_map<uint64_t, std::unique_ptr<StateHook>>& Hooks() {
  static std::unordered_map<uint64_t, std::unique_ptr<StateHook>> hooks;
  return hooks;
}

}  // namespace

StateHook* StateHook::Named(Name name) {
  const auto found = Hooks().find(name.Hash());
  return found != Hooks().end() ? found->second.get() : nullptr;
}

bool StateHook::Register(Name name, std::unique_ptr<StateHook> hook) {
  if (Hooks().emplace(name.Hash(), std::move(hook)).second) return true;
  // This runs before main, where nothing could catch a fault.
  fmt::print(stderr, "two state hooks are named {}\n", name.Text());
  std::abort();
}

}  // namespace engine
