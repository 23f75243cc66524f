/*
 * Keeps one copy of each reported name; std::less<> lets string_view lookups skip building a
 * string.
 */
#include "app/not_built.h"

namespace {

std::set<std::string, std::less<>> met;

}  // namespace

void NotBuilt(std::string_view operation) {
  if (!met.contains(operation)) met.emplace(operation);
}

const std::set<std::string, std::less<>>& NotBuiltMet() { return met; }
