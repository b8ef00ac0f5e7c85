// What every Files shares: plain names, matching and order without regard to case, the
// failures it raises, the default extension and the listing field.
#include "core/files.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/error_condition.hpp"
#include "core/file_failures.hpp"

namespace mixmate {

namespace {

std::string file_detail(std::string_view name, std::string_view reason) {
  std::string detail(name);
  if (!reason.empty()) detail += ": " + std::string(reason);
  return detail;
}

// The cast to unsigned char comes first because std::toupper is undefined for a negative char,
// which a byte above 127 can be.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

FileError::FileError(int number, std::string_view name, std::string_view reason)
    : ErrorCondition(number, file_detail(name, reason)), file_(name), reason_(reason) {}

std::string FileError::reason() const {
  // An empty reason_ means none was given; the description is then looked up from the number here
  // and is not part of the detail.
  return reason_.empty() ? std::string(error_description(number())) : reason_;
}

void raise_file_error(int number, std::string_view name, std::string_view reason) {
  throw FileError(number, name, reason);
}

void raise_errno(int saved_errno, std::string_view name) {
  raise_file_error(error_number_for_errno(saved_errno), name, std::strerror(saved_errno));
}

void require_plain_file_name(std::string_view name) {
  if (is_plain_file_name(name)) return;
  // Only the wording depends on this: "A/B" is called a name with a path, while "", ".." or a name
  // holding a NUL is not a file name. The number is the same.
  const bool path = name.find('/') != std::string_view::npos;
  raise_file_error(error::bad_file_name, name, path ? "a name with a path" : "not a file name");
}

bool is_plain_file_name(std::string_view name) {
  return !name.empty() && name.find_first_not_of('.') != std::string_view::npos &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool same_name(std::string_view a, std::string_view b) {
  // The sizes must be compared first, since std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool name_matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // Tries each tail of the name, the empty one included, so "*" also matches an empty run. For
    // "*.NGR" and "a.ngr", skip 1 leaves ".ngr", which matches.
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (name_matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  // Here the pattern still wants one character, a '?' or a letter. A trailing '*' never gets this
  // far, so "A*" matches "A".
  if (name.empty()) return false;
  if (pattern[0] != '?' && upper(pattern[0]) != upper(name[0])) return false;
  return name_matches(pattern.substr(1), name.substr(1));
}

void sort_names(std::vector<std::string>& names) {
  // Names that differ only in case compare as equal, and std::sort promises no order between them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return upper(x) < upper(y); });
  });
}

std::string with_default_extension(std::string answer, std::string_view extension_word) {
  // Must run before answer[0] is looked at. The word itself then goes through the rule: "NGR"
  // starts with 'N', so it becomes "NGR.NGR".
  if (answer.empty()) answer = extension_word;
  // a short name has no fourth character from the end: the one it has first then counts
  const char marker = answer.size() < 4 ? answer[0] : answer[answer.size() - 4];
  if (marker != '.') answer.append(".").append(extension_word);
  return answer;
}

std::string file_message(std::string_view before, std::string_view name, std::string_view reason,
                         size_t width) {
  constexpr std::string_view kCut = "...";
  const size_t fixed = before.size() + 2 + reason.size();
  std::string shown(name);
  // Cuts only if at least one character of the name stays. With an empty `before`, the reason
  // "gone" and width 12, fixed is 6, so "MATRIX.NGR" keeps 3 characters: "MAT...: gone".
  if (fixed + shown.size() > width && width > fixed + kCut.size())
    shown = std::string(name.substr(0, width - fixed - kCut.size())) + std::string(kCut);
  std::string message = std::string(before) + shown + ": " + std::string(reason);
  // In a width too small for that, the message loses its end instead. The min keeps resize from
  // padding a short message with NULs.
  message.resize(std::min(message.size(), width));
  return message;
}

std::string listing_field(std::string_view name) {
  std::string shown;
  for (char c : name) shown.push_back(upper(c));
  const size_t dot = shown.rfind('.');
  std::string base = dot == std::string::npos ? shown : shown.substr(0, dot);
  std::string extension = dot == std::string::npos ? "" : shown.substr(dot + 1);
  // Within 8 and 3 the field is always 12 characters: "matrix.ngr" gives "MATRIX  .NGR", and
  // "notes" gives "NOTES" and 7 blanks.
  if (base.size() > 8 || extension.size() > 3) return shown;
  base.resize(8, ' ');
  extension.resize(3, ' ');
  return base + (dot == std::string::npos ? " " : ".") + extension;
}

}  // namespace mixmate
