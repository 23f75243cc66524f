#pragma once

#include <string>

namespace engine {

/// Where the baked assets are: ../share/quillmere from the running program's folder.
const std::string& AssetFolder();
/// Where the player's documentation is: ../share/doc/quillmere from the running program's folder.
const std::string& DocumentFolder();

}  // namespace engine
