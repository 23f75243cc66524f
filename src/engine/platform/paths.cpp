/*
 * Finds the installed folders from the running program's own place: a program at /opt/game/bin/run
 * gives /opt/game/share.
 */
#include "engine/platform/paths.h"

#include <filesystem>

namespace engine {

namespace {

std::filesystem::path Share() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share";
}

}  // namespace

const std::string& AssetFolder() {
  // Worked out at the first call and then kept, so the reference stays valid.
  static const std::string folder = (Share() / "quillmere").string();
  return folder;
}

const std::string& DocumentFolder() {
  static const std::string folder = (Share() / "doc" / "quillmere").string();
  return folder;
}

}  // namespace engine
