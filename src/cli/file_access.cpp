#include "cli/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/failure.hpp"
#include "core/error_condition.hpp"
#include "core/files.hpp"

namespace mixmate::cli {

namespace {

[[noreturn]] void refuse_errno(const std::string& name, int saved) {
  throw CommandFailure(located(name, 0, std::strerror(saved)));
}

// A failure of the core's file access, without the name its detail may start with.
[[noreturn]] void refuse(const std::string& name, const ErrorCondition& e) {
  std::string reason = e.detail();
  if (reason.starts_with(name + ": ")) reason.erase(0, name.size() + 2);
  if (reason.empty() || reason == name) reason = std::string(error_description(e.number()));
  throw CommandFailure(located(name, 0, reason));
}

void write_beside(const std::string& name, std::string_view bytes) {
  const std::filesystem::path target(name);
  std::string temporary =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) refuse_errno(name, errno);
  ::fchmod(fd, 0644);
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const int saved = errno;
  if (!written || ::fsync(fd) != 0 || ::close(fd) != 0 ||
      ::rename(temporary.c_str(), name.c_str()) != 0) {
    ::unlink(temporary.c_str());
    refuse_errno(name, written ? errno : saved);
  }
}

}  // namespace

std::string read_input(const std::string& name) {
  try {
    if (is_plain_file_name(name)) return read_file(name);
  } catch (const ErrorCondition& e) {
    refuse(name, e);
  }
  std::ifstream in(name, std::ios::binary);
  if (!in || std::filesystem::is_directory(name))
    throw CommandFailure(located(name, 0, "cannot be read"));
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void write_output(const std::string& name, std::string_view bytes) {
  try {
    if (is_plain_file_name(name)) return write_file(name, bytes);
  } catch (const ErrorCondition& e) {
    refuse(name, e);
  }
  write_beside(name, bytes);
}

bool output_exists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 || (is_plain_file_name(name) && find_file(name));
}

}  // namespace mixmate::cli
