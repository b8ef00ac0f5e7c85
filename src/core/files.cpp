// Files in the current directory: case-insensitive names, listing by pattern, whole-file
// reads and crash-safe replacement (temporary file, fsync, rename).
#include "core/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/error_condition.hpp"

namespace mixmate {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

bool matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && upper(pattern[0]) != upper(name[0])) return false;
  return matches(pattern.substr(1), name.substr(1));
}

bool is_regular_file(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> directory_names() {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

[[noreturn]] void raise_errno(int saved_errno, std::string_view name) {
  throw ErrorCondition(error_number_for_errno(saved_errno), std::string(name) + ": " + std::strerror(saved_errno));
}

constexpr size_t kWriteChunk = 4096;

long system_write(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const long written = file_calls().write(fd, content.data(), std::min(content.size(), kWriteChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

FileCalls& file_calls() {
  static FileCalls calls{system_write, ::fsync, ::close, ::rename};
  return calls;
}

bool is_plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::string> find_file(std::string_view name) {
  if (!is_plain_file_name(name)) return std::nullopt;
  std::string exact(name);
  if (is_regular_file(exact)) return exact;
  for (const std::string& candidate : directory_names())
    if (same_name(candidate, name) && is_regular_file(candidate)) return candidate;
  return std::nullopt;
}

std::string read_file(std::string_view name) {
  if (!is_plain_file_name(name)) throw ErrorCondition(error::bad_file_name, std::string(name));
  const auto found = find_file(name);
  if (!found) throw ErrorCondition(error::file_not_found, std::string(name));
  std::ifstream in(*found, std::ios::binary);
  if (!in) raise_errno(errno, name);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void write_file(std::string_view name, std::string_view content) {
  if (!is_plain_file_name(name)) throw ErrorCondition(error::bad_file_name, std::string(name) + ": a name with a path");
  const std::string target = find_file(name).value_or(std::string(name));
  std::string temporary = "." + target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) raise_errno(errno, name);
  ::fchmod(fd, 0644);
  if (!write_all(fd, content) || file_calls().fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    raise_errno(saved, name);
  }
  if (file_calls().close(fd) != 0 || file_calls().rename(temporary.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    raise_errno(saved, name);
  }
}

std::vector<std::string> list_matching(std::string_view pattern) {
  std::vector<std::string> found;
  for (const std::string& name : directory_names())
    if (name[0] != '.' && matches(pattern, name) && is_regular_file(name)) found.push_back(name);
  std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return upper(x) < upper(y); });
  });
  return found;
}

std::string with_default_extension(std::string answer, std::string_view extension_word) {
  if (answer.empty()) answer = extension_word;
  // a short name has no fourth character from the end: the one it has first then counts
  const char marker = answer.size() < 4 ? answer[0] : answer[answer.size() - 4];
  if (marker != '.') answer += "." + std::string(extension_word);
  return answer;
}

std::string listing_field(std::string_view name) {
  std::string shown;
  for (char c : name) shown.push_back(upper(c));
  const size_t dot = shown.rfind('.');
  std::string base = dot == std::string::npos ? shown : shown.substr(0, dot);
  std::string extension = dot == std::string::npos ? "" : shown.substr(dot + 1);
  if (base.size() > 8 || extension.size() > 3) return shown;
  base.resize(8, ' ');
  extension.resize(3, ' ');
  return base + (dot == std::string::npos ? " " : ".") + extension;
}

}  // namespace mixmate
