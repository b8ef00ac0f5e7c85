// Streams are written with write(2) in a loop, so that every failure is seen with its errno;
// nothing is buffered, so output keeps its order when -o names standard output as well.
#include "cli/stream_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>

#include "cli/failure.hpp"
#include "cli/output.hpp"

namespace mixmate::cli {

namespace {

constexpr std::string_view kStandardOutput = "standard output";

[[noreturn]] void refuse(std::string_view what, int saved_errno) {
  throw CommandFailure(std::string(what) + ": " + std::strerror(saved_errno));
}

void write_all(int fd, std::string_view bytes, std::string_view what) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) refuse(what, errno);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// The descriptor a name of one of this process's own streams stands for ("/dev/stdout",
// "/dev/fd/3", "/proc/self/fd/1"): written through that descriptor, as a shell would.
std::optional<int> own_descriptor(std::string_view name) {
  if (name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view number = name.substr(prefix.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
    if (error == std::errc() && end == number.data() + number.size() && fd >= 0) return fd;
  }
  return std::nullopt;
}

void write_shown(int fd, std::string_view bytes, std::string_view what) {
  if (::isatty(fd) != 0)
    write_all(fd, visible(bytes), what);
  else
    write_all(fd, bytes, what);
}

}  // namespace

void write_standard_output(std::string_view bytes) {
  std::cout.flush();  // what the streams hold goes first
  write_all(STDOUT_FILENO, bytes, kStandardOutput);
}

void finish_standard_output() {
  std::cout.flush();
  if (!std::cout) refuse(kStandardOutput, errno != 0 ? errno : EIO);
  // a closed standard output that nothing was written to is no failure
  if (::close(STDOUT_FILENO) != 0 && errno != EBADF) refuse(kStandardOutput, errno);
}

OutputTarget output_target(const std::string& name) {
  if (own_descriptor(name)) return {TargetKind::stream, {}};
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return {};  // nothing there yet, or the write says why
  if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return {};
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return {TargetKind::stream, {}};
  if (S_ISBLK(info.st_mode)) return {TargetKind::refused, "a block device, not a file"};
  return {TargetKind::refused, "a socket, not a file"};
}

void write_stream(const std::string& name, std::string_view bytes) {
  if (const std::optional<int> fd = own_descriptor(name)) {
    if (*fd == STDOUT_FILENO) std::cout.flush();
    write_shown(*fd, bytes, name);
    return;
  }
  const int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) refuse(name, errno);
  try {
    write_shown(fd, bytes, name);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) refuse(name, errno);
}

}  // namespace mixmate::cli
