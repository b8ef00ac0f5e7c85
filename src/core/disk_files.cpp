// The real file system's look-ups, reads, listings and locks. Entries are found without
// regard to letter case; a read never opens anything but a plain file (a FIFO would block).
#include "core/disk_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/error_condition.hpp"
#include "core/file_failures.hpp"

namespace mixmate {

namespace {

std::vector<std::string> folder_entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

constexpr int kLockAttempts = 8;

// Whether the open file `fd` is the one `path` names now.
bool same_file(int fd, const std::filesystem::path& path) {
  struct stat held {
  }, named{};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool is_file_at(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

[[noreturn]] void refuse_read(int saved_errno, std::string_view name) {
  if (saved_errno == EACCES || saved_errno == EPERM)
    raise_file_error(error::bad_file_mode, name, "no permission to read it");
  if (saved_errno == ENOENT)
    raise_file_error(error::file_not_found, name, "a link to a file that is not there");
  raise_errno(saved_errno, name);
}

// Read straight into the text: room at first for `expected` bytes and one more (the file's
// size when opened, so that a file read whole is seen to end at once; 4 KiB for a file that
// tells no size), twice as much whenever it fills up.
std::string read_all(int fd, std::string_view name, size_t expected) {
  std::string contents(expected == 0 ? 4096 : expected + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == contents.size()) contents.resize(2 * contents.size());
    const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) raise_errno(errno, name);
    filled += static_cast<size_t>(got);
  }
  contents.resize(filled);
  return contents;
}

// An open descriptor of the plain file `path`, with its size then in `size`; anything else is
// refused.
int open_plain_file(const std::filesystem::path& path, std::string_view name, size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) refuse_read(errno, name);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    raise_file_error(error::bad_file_name, name,
                     folder ? "a folder, not a file" : "not a plain file");
  }
  size = static_cast<size_t>(info.st_size);
  return fd;
}

}  // namespace

WriteCalls WriteCalls::system() {
  return WriteCalls{
      [](int fd, const void* data, unsigned long size) -> long { return ::write(fd, data, size); },
      ::fsync, ::close, ::rename};
}

DiskFiles::DiskFiles(std::filesystem::path folder, WriteCalls calls)
    : folder_(std::move(folder)), calls_(calls) {}

DiskFiles::~DiskFiles() {
  for (const auto& [name, fd] : locks_) ::close(fd);
}

std::optional<std::string> DiskFiles::entry_for(std::string_view name) const {
  if (!is_plain_file_name(name)) return std::nullopt;
  struct stat info {};
  if (::lstat((folder_ / std::string(name)).c_str(), &info) == 0) return std::string(name);
  for (const std::string& candidate : folder_entries(folder_))
    if (same_name(candidate, name)) return candidate;
  return std::nullopt;
}

bool DiskFiles::exists(std::string_view name) { return entry_for(name).has_value(); }

bool DiskFiles::is_file(std::string_view name) {
  const std::optional<std::string> entry = entry_for(name);
  return entry && is_file_at(folder_ / *entry);
}

std::string DiskFiles::read(std::string_view name) {
  require_plain_file_name(name);
  const std::optional<std::string> entry = entry_for(name);
  if (!entry) raise_file_error(error::file_not_found, name, {});
  size_t size = 0;
  const int fd = open_plain_file(folder_ / *entry, name, size);
  try {
    std::string contents = read_all(fd, name, size);
    ::close(fd);
    return contents;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

std::vector<std::string> DiskFiles::list(std::string_view pattern) {
  std::vector<std::string> found;
  for (const std::string& name : folder_entries(folder_))
    if (name[0] != '.' && name_matches(pattern, name) && is_file_at(folder_ / name))
      found.push_back(name);
  sort_names(found);
  return found;
}

// A save renames a new file over the old one, its lock moved to the new file first; a lock
// taken on the old file after the open but before that rename holds nothing. So the lock is
// taken again on the file the name holds now, a few times; a name replaced on every try is
// being saved by another holder.
bool DiskFiles::lock(std::string_view name) {
  const std::optional<std::string> entry = entry_for(name);
  if (!entry) return true;
  if (locks_.contains(*entry)) return true;
  const std::filesystem::path path = folder_ / *entry;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return true;  // the read that follows says why the file cannot be used
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held_elsewhere = errno == EWOULDBLOCK;
      ::close(fd);
      return !held_elsewhere;  // a file system without locks cannot tell: it is not held
    }
    if (same_file(fd, path)) {
      locks_[*entry] = fd;
      return true;
    }
    ::close(fd);
  }
  return false;
}

}  // namespace mixmate
