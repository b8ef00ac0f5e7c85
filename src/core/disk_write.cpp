// The real file system's crash-safe replacement: a temporary file beside the target (a link's
// target, not the link), the old file's permissions, fsync, then the rename; a target that
// is not a plain file is refused. Leftover temporaries of earlier saves of the same file are
// removed first; a lock on the file moves to the new one before the rename, so it is never
// free in between.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/disk_files.hpp"
#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/temporary_files.hpp"

namespace mixmate {

namespace {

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

// Whether `target` is absent or a plain file: a device, a FIFO or a socket (say /dev/null
// reached through a link) is never replaced by a file, nor are temporaries made beside it.
bool replaceable(const std::filesystem::path& target) {
  struct stat info {};
  return ::lstat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

[[noreturn]] void refuse_not_plain(std::string_view name) {
  raise_file_error(error::bad_file_name, name, "not a plain file");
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

void abandon_quietly(const Temporary& temporary) {
  ::close(temporary.fd);
  ::unlink(temporary.path.c_str());
}

// Undoes a temporary file after a failure and raises it.
[[noreturn]] void abandon(const Temporary& temporary, int saved_errno, int extra_fd,
                          std::string_view name) {
  if (extra_fd >= 0) ::close(extra_fd);
  if (temporary.fd >= 0) ::close(temporary.fd);
  ::unlink(temporary.path.c_str());
  raise_errno(saved_errno, name);
}

// Renames `from` to `to` unless `to` is there: false when it is.
bool rename_as_new(const std::string& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // a file system without the exclusive rename: a second name, refused when taken, instead
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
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
  if (!replaceable(target)) refuse_not_plain(name);
  require_writable(target, name);
  remove_leftovers(target);
  Temporary temporary = write_temporary(calls_, target, mode, content, name);
  // a copy of the descriptor keeps the temporary's lock past its close and the rename, so the
  // new file is locked before it takes the name and no clean-up takes it meanwhile
  const int holder = ::fcntl(temporary.fd, F_DUPFD_CLOEXEC, 0);
  if (holder < 0) abandon(temporary, errno, -1, name);
  if (!replaceable(target)) {  // the name was given to something else meanwhile
    ::close(holder);
    abandon_quietly(temporary);
    refuse_not_plain(name);
  }
  const int fd = std::exchange(temporary.fd, -1);
  if (calls_.close(fd) != 0 || calls_.rename(temporary.path.c_str(), target.c_str()) != 0)
    abandon(temporary, errno, holder, name);
  if (kept_lock == nullptr) {
    ::close(holder);
    return;
  }
  ::close(*kept_lock);
  *kept_lock = holder;
}

bool DiskFiles::create(std::string_view name, std::string_view content) {
  require_plain_file_name(name);
  if (entry_for(name)) return false;
  const std::filesystem::path target = folder_ / std::string(name);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  Temporary temporary = write_temporary(calls_, target, 0666 & ~mask, content, name);
  if (!rename_as_new(temporary.path, target)) {
    if (errno == EEXIST) {
      abandon_quietly(temporary);
      return false;
    }
    abandon(temporary, errno, -1, name);
  }
  locks_[std::string(name)] = temporary.fd;  // the new file is held from now on
  return true;
}

}  // namespace mixmate
