/*
 * Reads and replaces whole files in the data folder, and keeps content that could not be read from
 * being overwritten. Reading, writing, setting aside and removing first turn the path into a full
 * one with `PathOf`, and that full path is the key in `unread`. A failed `Read` notes the file
 * there, and `Write` then moves it out of the way before it renames its draft to that name. A new
 * `Read` or a successful `SetAside` clears the note. The helpers leave the cause of a failure in
 * `errno`, from which `Failed` makes the log line.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/log.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::string chosenFolder;
/// Files whose content the game has not got, so that replacing them would lose it.
std::set<std::string> unread;

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    // `close` may change `errno`, which `Failed` reads only after the descriptor is gone.
    const int reason = errno;
    if (IsOpen()) close(number_);
    errno = reason;
  }

  bool IsOpen() const { return number_ >= 0; }
  bool Flush() const { return IsOpen() && fsync(number_) == 0; }

  // Appends until `read` returns 0, the end of the file. An interrupted call is tried again; after
  // any other error `text` keeps the part already read.
  bool ReadAll(std::string& text) const {
    char block[1 << 14];
    for (;;) {
      const ssize_t count = read(number_, block, sizeof block);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.append(block, count);
    }
  }

  bool WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = write(number_, text.data(), text.size());
      if (count < 0 && errno != EINTR) return false;
      // `write` may take only a part: after 4096 of 10000 bytes, the loop goes on with the other
      // 5904.
      if (count > 0) text.remove_prefix(count);
    }
    return true;
  }

 private:
  int number_;
};

fs::path UserDataHome() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return folder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local" / "share";
}

// Other errors, such as a folder that may not be searched, count as present, so that `Read`
// answers `Unreadable` and not `Missing`. With `lstat`, a dangling link is present too.
bool IsAbsent(const std::string& path) {
  struct stat facts;
  return lstat(path.c_str(), &facts) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool WriteToDisk(const std::string& path, std::string_view text) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  return file.IsOpen() && file.WriteAll(text) && file.Flush();
}

bool Failed(std::string_view action, const std::string& path) {
  Log::Error("could not {} {}: {}", action, path, std::strerror(errno));
  return false;
}

}  // namespace

std::string DataFolder() {
  return chosenFolder.empty() ? (UserDataHome() / "Orvelle" / "Quillmere").string() : chosenFolder;
}

// Made absolute at once, so that a later change of the working directory does not move it.
void SetDataFolder(std::string folder) { chosenFolder = folder.empty() ? folder : fs::absolute(folder).string(); }

// An absolute `name` replaces the folder when paths are joined, so a whole path comes out as it
// went in.
std::string PathOf(std::string_view name) { return (fs::path(DataFolder()) / name).string(); }

bool Exists(std::string_view path) { return !IsAbsent(PathOf(path)); }

Content Read(std::string_view path) {
  const std::string whole = PathOf(path);
  unread.erase(whole);
  if (IsAbsent(whole)) return {Status::Missing};
  Content content{Status::Ok};
  // O_NONBLOCK keeps the open from waiting for a writer if the name belongs to a pipe.
  if (const Descriptor file(whole, O_RDONLY | O_NONBLOCK); file.IsOpen() && file.ReadAll(content.text)) return content;
  Failed("read", whole);
  unread.insert(whole);
  return {Status::Unreadable};
}

bool Write(std::string_view path, std::string_view text) {
  const std::string whole = PathOf(path), folder = fs::path(whole).parent_path().string();
  // Two running games must not write into one draft.
  const std::string draft = fmt::format("{}.{}.tmp", whole, getpid());
  std::error_code reportedByTheWrite;
  fs::create_directories(folder, reportedByTheWrite);

  // The order matters: the old file is not touched until the draft is flushed, and an unread one
  // must have been set aside before the rename would replace it.
  if (!WriteToDisk(draft, text) || (unread.contains(whole) && !SetAside(whole)) ||
      std::rename(draft.c_str(), whole.c_str()) != 0) {
    // Logged before the draft is removed, because `unlink` may change `errno`.
    Failed("write", whole);
    unlink(draft.c_str());
    return false;
  }
  // Makes the new name outlast a power cut. Not every file system can, and the file is whole either way.
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();
  return true;
}

bool SetAside(std::string_view path) {
  const std::string whole = PathOf(path);
  if (!IsAbsent(whole)) {
    std::string aside = whole + ".bad";
    std::error_code unknown;
    // `symlink_status` does not follow links, so a dangling one also counts as taken. With
    // NAME.bad and NAME.bad2 there, NAME.bad3 is chosen.
    for (int number = 2; fs::exists(fs::symlink_status(aside, unknown)); ++number) {
      aside = fmt::format("{}.bad{}", whole, number);
    }
    if (std::rename(whole.c_str(), aside.c_str()) != 0) {
      unread.insert(whole);
      return Failed("set aside", whole);
    }
    Log::Warning("{} could not be used and is kept as {}", whole, aside);
  }
  unread.erase(whole);
  return true;
}

bool Remove(std::string_view path) {
  const std::string whole = PathOf(path);
  return IsAbsent(whole) || unlink(whole.c_str()) == 0 || Failed("remove", whole);
}

}  // namespace engine::Files
