#include "engine/platform/paths.h"

#include <filesystem>

namespace engine {

const std::string& AssetFolder() {
  static const std::string folder = [] {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (program.parent_path().parent_path() / "share" / "quillmere").string();
  }();
  return folder;
}

}  // namespace engine
