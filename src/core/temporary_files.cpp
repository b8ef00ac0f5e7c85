// A temporary is made unnamed (O_TMPFILE), locked, written and synced, and only then given
// its name, so no other save ever sees it unlocked; where the file system cannot make unnamed
// files, mkstemp's named file is locked at once.
#include "core/temporary_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "core/file_failures.hpp"
#include "core/temporary_names.hpp"

namespace mixmate {

namespace {

namespace fs = std::filesystem;

constexpr size_t kWriteChunk = 4096;
constexpr int kNamingAttempts = 32;

fs::path folder_of(const fs::path& target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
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

// The template's "XXXXXX" filled with random letters and digits.
std::string random_name(std::string name_template) {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  for (size_t i = name_template.size() - 6; i < name_template.size(); ++i)
    name_template[i] = kLetters[pick(random)];
  return name_template;
}

// Gives the unnamed file `fd` a free temporary name beside `target`; empty when it cannot.
std::string name_unnamed(int fd, const fs::path& target) {
  const std::string own = "/proc/self/fd/" + std::to_string(fd);
  const std::string name_template = temporary_template(target.filename().string());
  for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
    const std::string path = (target.parent_path() / random_name(name_template)).string();
    if (::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return path;
    if (errno != EEXIST) return {};
  }
  return {};
}

// A locked, still unnamed file in the target's folder, or -1 where there can be none.
int unnamed_file(const fs::path& target, mode_t mode) {
  const int fd = ::open(folder_of(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

// A locked file of a new temporary name; raises when none can be made.
Temporary named_file(const fs::path& target, std::string_view name) {
  Temporary t{-1, (target.parent_path() / temporary_template(target.filename().string())).string()};
  t.fd = ::mkostemp(t.path.data(), O_CLOEXEC);
  if (t.fd < 0) raise_errno(errno, name);
  ::flock(t.fd, LOCK_EX | LOCK_NB);
  return t;
}

[[noreturn]] void give_up(int fd, const std::string& path, int saved_errno, std::string_view name) {
  ::close(fd);
  if (!path.empty()) ::unlink(path.c_str());
  raise_errno(saved_errno, name);
}

// Whether nobody holds the leftover `fd` at `path`, so it may go: its lock is free (and it is
// still the file of that name), or locks are not to be had and it is old.
bool abandoned(int fd, const fs::path& path, const struct stat& info) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    struct stat now {};
    return ::lstat(path.c_str(), &now) == 0 && now.st_ino == info.st_ino &&
           now.st_dev == info.st_dev;
  }
  if (errno == EWOULDBLOCK) return false;
  const auto age =
      std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(info.st_mtime);
  return age > kUnlockedLeftoverAge;
}

}  // namespace

Temporary write_temporary(const WriteCalls& calls, const fs::path& target, mode_t mode,
                          std::string_view content, std::string_view name) {
  const int unnamed = unnamed_file(target, mode);
  Temporary t = unnamed >= 0 ? Temporary{unnamed, {}} : named_file(target, name);
  ::fchmod(t.fd, mode);  // a file system without permissions keeps its own
  if (!write_all(calls, t.fd, content) || calls.fsync(t.fd) != 0)
    give_up(t.fd, t.path, errno, name);
  if (unnamed < 0) return t;
  t.path = name_unnamed(t.fd, target);
  if (!t.path.empty()) return t;
  ::close(t.fd);  // no name to be had for it (no /proc): a named temporary instead
  t = named_file(target, name);
  if (!write_all(calls, t.fd, content) || calls.fsync(t.fd) != 0)
    give_up(t.fd, t.path, errno, name);
  ::fchmod(t.fd, mode);
  return t;
}

void remove_leftovers(const fs::path& target) {
  const fs::path folder = folder_of(target);
  const std::string file_name = target.filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!is_leftover_temporary(entry->d_name, file_name)) continue;
    const fs::path path = folder / entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) continue;
    if (abandoned(fd, path, info)) ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace mixmate
