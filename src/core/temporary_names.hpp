// The names of the temporary files a save writes before its rename: "." + the file's name +
// "." + six letters or digits, the name shortened (with a hash of the whole name, so it stays
// the file's own) where the whole would not fit a folder entry.
#pragma once

#include <string>
#include <string_view>

namespace mixmate {

inline constexpr size_t kLongestEntryName = 255;

// The template mkstemp fills in: it ends in "XXXXXX" and is never longer than an entry name.
std::string temporary_template(std::string_view file_name);

// Whether `entry` is a temporary an earlier save of `file_name` left behind.
bool is_leftover_temporary(std::string_view entry, std::string_view file_name);

}  // namespace mixmate
