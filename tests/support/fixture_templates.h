#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template.h"

namespace fixture {

/// Further files for a fixture to extend or use, by their path in the assets: `{"_Rigs/Base.yaml", "tag: Plant"}`.
using Files = std::vector<std::pair<std::string, std::string>>;

/// Bakes YAML as the template "Fixture", beside the real ones, which it may extend and use. A mistake that would stop
/// the build is a fault. Pictures are not rendered for it, so it can show only those that a real template shows.
engine::Template MakeTemplate(const std::string& yaml, const Files& others = {});
/// The same at a path of its own, where `Template::Load` then finds it for the rest of the process.
engine::Template DefineTemplate(const std::string& path, const std::string& yaml, const Files& others = {});

}  // namespace fixture
