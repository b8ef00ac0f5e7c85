// Data files in the current directory: names compare without regard to letter case, names
// with a path are refused, and writes replace a file only once the new one is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate {

// A name that stays in the current directory: not empty, no "/", not "." or "..".
bool is_plain_file_name(std::string_view name);

// The name as it stands on disk of the file matching `name` without regard to case.
std::optional<std::string> find_file(std::string_view name);

// Whole contents of a file. Throws ErrorCondition 53 (not there) or 64 (a name with a path).
std::string read_file(std::string_view name);

// Writes `content` to a temporary file beside the target and renames it over the target
// (an existing file of the same name in another case is the one replaced). Throws
// ErrorCondition with the number and, as detail, the system's reason.
void write_file(std::string_view name, std::string_view content);

// Names in the current directory matching a pattern such as "*.NGR" ('*' and '?'), without
// regard to case, sorted without regard to case. Only regular files are listed.
std::vector<std::string> list_matching(std::string_view pattern);

// The default-extension rule: an empty answer becomes the extension word ("NGR"); unless the
// fourth character from the end is "." (for a name shorter than four, its first), "." and the
// word are appended.
std::string with_default_extension(std::string answer, std::string_view extension_word);

// The system calls a write goes through, replaceable by tests to fail any one of them.
struct FileCalls {
  long (*write)(int fd, const void* data, unsigned long size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
FileCalls& file_calls();

// One listing field: 8 characters of base name, "." (a blank without extension) and 3 of
// extension, in capitals; longer names are shown in full.
std::string listing_field(std::string_view name);

}  // namespace mixmate
