#pragma once

#include <string>
#include <string_view>

/// The player's files. A path is a name within the data folder, or a whole path such as `PathOf` gives.
namespace engine::Files {

/// $XDG_DATA_HOME/Orvelle/Quillmere, unless another has been set. Writing creates it.
std::string DataFolder();
/// An empty text restores the usual one.
void SetDataFolder(std::string folder);
std::string PathOf(std::string_view name);

enum class Status {
  Ok,
  Missing,
  /// It is there but could not be read. `Write` sets it aside before it puts another in its place.
  Unreadable,
  /// From `LoadRecord` only: it did not parse, and has been set aside.
  Damaged,
};

struct Content {
  Status status = Status::Missing;
  std::string text;

  explicit operator bool() const { return status == Status::Ok; }
};

/// Also true for one that cannot be read.
bool Exists(std::string_view path);
Content Read(std::string_view path);
/// Replaces the file in one move, once the new text is on the disk. A failure is logged and leaves the old one whole.
[[nodiscard]] bool Write(std::string_view path, std::string_view text);
/// Renames a file to NAME.bad, or to NAME.bad2 and so on, never over an earlier one. If that fails, `Write` will not
/// replace the file either.
bool SetAside(std::string_view path);
/// True if it is gone, or never was there.
bool Remove(std::string_view path);

}  // namespace engine::Files
