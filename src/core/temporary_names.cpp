// Temporary names: the template for a save and the test for a leftover of the same file.
#include "core/temporary_names.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace mixmate {

namespace {

// Builds a save's temporary name and recognises that shape again, both through stem(), so the
// prefix looked for is the one that was written.
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr size_t kFixedLength = 2 + kRandomPart.size();  // the leading and the last "."
constexpr size_t kHashLength = 9;                        // "~" and eight hex digits

std::string hash_text(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string shown = "~";
  // Takes the top four bits first and keeps leading zeros, so the result has the nine characters
  // kHashLength counts on.
  for (int shift = 28; shift >= 0; shift -= 4) shown.push_back(kDigits[(hash >> shift) & 0xF]);
  return shown;
}

std::string stem(std::string_view file_name) {
  if (file_name.size() + kFixedLength <= kLongestEntryName) return std::string(file_name);
  // 255 - 8 - 9 keeps 238 bytes; the hash makes the stem 247 and the whole name exactly 255.
  const size_t kept = kLongestEntryName - kFixedLength - kHashLength;
  return std::string(file_name.substr(0, kept)) + hash_text(file_name);
}

}  // namespace

std::string temporary_template(std::string_view file_name) {
  return std::string(".").append(stem(file_name)).append(".").append(kRandomPart);
}

bool is_leftover_temporary(std::string_view entry, std::string_view file_name) {
  const std::string prefix = std::string(".").append(stem(file_name)).append(".");
  // The exact length tells apart files with a shared beginning: for A.DAT, .A.DAT.x9Qz01 passes
  // but .A.DAT.BAK.x9Qz01 is too long.
  if (entry.size() != prefix.size() + kRandomPart.size() || !entry.starts_with(prefix))
    return false;
  const std::string_view random = entry.substr(prefix.size());
  return std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace mixmate
