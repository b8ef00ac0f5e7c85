// The real file system's crash-safe replacement: a temporary file beside the target (a link's
// target, not the link), the old file's permissions, fsync, then the rename. Leftover
// temporaries of earlier saves of the same file are removed first; a lock on the file moves
// to the new one before the rename, so it is never free in between.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/disk_files.hpp"
#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/temporary_names.hpp"

namespace mixmate {

namespace {

constexpr size_t kWriteChunk = 4096;
constexpr int kMostLinks = 40;

// The file a write through `path` replaces: the end of its chain of links.
std::filesystem::path final_target(std::filesystem::path path, std::string_view name) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) raise_errno(error.value(), name);
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  raise_errno(ELOOP, name);
}

// The old file's permissions, or those of a new file: 0666 less the umask.
mode_t mode_for(const std::filesystem::path& target, std::string_view name) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) raise_file_error(error::bad_file_name, name, "a folder, not a file");
    return info.st_mode & 07777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file that may not be written is not replaced either, though its folder would allow the
// rename: one without a write permission for anyone (which root would pass over), or without
// one for this user.
void require_writable(const std::filesystem::path& target, std::string_view name) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return;
  if ((info.st_mode & 0222) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES))
    raise_file_error(error::disk_write_protect, name, "no permission to write it");
}

void remove_leftovers(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::string file_name = target.filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info {};
    const std::filesystem::path path = folder / entry->d_name;
    if (is_leftover_temporary(entry->d_name, file_name) && ::lstat(path.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

bool write_all(const WriteCalls& calls, int fd, std::string_view content) {
  while (!content.empty()) {
    const long written = calls.write(fd, content.data(), std::min(content.size(), kWriteChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Undoes a temporary file after a failure and raises it.
[[noreturn]] void abandon(const std::string& temporary, int saved_errno, int extra_fd,
                          std::string_view name) {
  if (extra_fd >= 0) ::close(extra_fd);
  ::unlink(temporary.c_str());
  raise_errno(saved_errno, name);
}

}  // namespace

void DiskFiles::write(std::string_view name, std::string_view content) {
  require_plain_file_name(name);
  const std::string entry = entry_for(name).value_or(std::string(name));
  const auto lock = locks_.find(entry);
  int* kept_lock = lock == locks_.end() ? nullptr : &lock->second;
  replace(final_target(folder_ / entry, name), name, content, kept_lock);
}

void DiskFiles::replace(const std::filesystem::path& target, std::string_view name,
                        std::string_view content, int* kept_lock) {
  const mode_t mode = mode_for(target, name);
  require_writable(target, name);
  remove_leftovers(target);
  std::string temporary =
      (target.parent_path() / temporary_template(target.filename().string())).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) raise_errno(errno, name);
  ::fchmod(fd, mode);  // a file system without permissions keeps its own
  if (!write_all(calls_, fd, content) || calls_.fsync(fd) != 0) {
    const int saved = errno;
    abandon(temporary, saved, fd, name);
  }
  // the new file is locked before it takes the name; the copy of its descriptor keeps the lock
  const int new_lock = kept_lock == nullptr ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept_lock != nullptr && (new_lock < 0 || ::flock(new_lock, LOCK_EX | LOCK_NB) != 0)) {
    const int saved = errno;
    ::close(fd);
    abandon(temporary, saved, new_lock, name);
  }
  if (calls_.close(fd) != 0 || calls_.rename(temporary.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    abandon(temporary, saved, new_lock, name);
  }
  if (kept_lock == nullptr) return;
  ::close(*kept_lock);
  *kept_lock = new_lock;
}

}  // namespace mixmate
