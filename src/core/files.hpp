// Data files of one folder behind one interface: names compare without regard to letter case,
// names with a path are refused, and a write replaces a file only once the new one is whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate {

// Every failure raises FileError (core/file_failures.hpp): the error number, the name and
// the reason ("a folder, not a file"), its detail "MATRIX: a folder, not a file".
class Files {
 public:
  virtual ~Files() = default;

  // Whether any entry of that name is there, in any letter case: a file, a folder or a link
  // (a link that leads nowhere included).
  virtual bool exists(std::string_view name) = 0;
  // Whether the entry that name finds is a file, or a link that leads to one.
  virtual bool is_file(std::string_view name) = 0;
  // Whole contents of the file. Not there: 53; a name with a path, or a folder: 64; not
  // allowed to read it: 54.
  virtual std::string read(std::string_view name) = 0;
  // Replaces the file (the entry of that name in any letter case, or a new one) with `content`
  // by way of a temporary file and a rename. A link is kept and its target replaced; the
  // file's permissions are kept. A lock this object holds on the file is kept too.
  virtual void write(std::string_view name, std::string_view content) = 0;
  // Names of the files matching a pattern such as "*.NGR" ('*' and '?', without regard to
  // case), sorted without regard to case. Only files are listed, no folders or hidden names.
  virtual std::vector<std::string> list(std::string_view pattern) = 0;
  // Takes an advisory lock on the file, held until this object ends; false when another
  // holder has one. A file that is not there is not locked (true).
  virtual bool lock(std::string_view name) = 0;
};

// A name that stays in the folder: not empty, no "/" or NUL, not made only of dots.
bool is_plain_file_name(std::string_view name);

// Whether `name` matches `pattern` ('*' any run, '?' any one character) without regard to case.
bool name_matches(std::string_view pattern, std::string_view name);
// The same name without regard to letter case.
bool same_name(std::string_view a, std::string_view b);
// The order of listings: without regard to letter case.
void sort_names(std::vector<std::string>& names);

// The default-extension rule: an empty answer becomes the extension word ("NGR"); unless the
// fourth character from the end is "." (for a name shorter than four, its first), "." and the
// word are appended.
std::string with_default_extension(std::string answer, std::string_view extension_word);

// A message about a file that fits `width` characters: "<before><name>: <reason>", the name
// cut short with "..." when the whole would be longer, so the reason stays readable.
std::string file_message(std::string_view before, std::string_view name, std::string_view reason,
                         size_t width);

// One listing field: 8 characters of base name, "." (a blank without extension) and 3 of
// extension, in capitals; longer names are shown in full.
std::string listing_field(std::string_view name);

}  // namespace mixmate
