#pragma once

#include <set>
#include <string>
#include <string_view>

/// Stands in the body of an operation whose class does not exist yet. The harness lists those that it meets.
void NotBuilt(std::string_view operation);
const std::set<std::string, std::less<>>& NotBuiltMet();
