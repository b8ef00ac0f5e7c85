// The folder's entries are read directly, links not followed, so that a dangling link or a
// folder named matrix is seen as well as a plain file.
#include "cli/matrix_presence.hpp"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/files.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

bool is_matrix_name(std::string_view name) {
  return std::ranges::equal(name, formats::kMatrixName, [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

bool any_matrix_entry() {
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) found = found || is_matrix_name(entry->d_name);
  ::closedir(dir);
  return found;
}

}  // namespace

MatrixPresence matrix_presence() {
  if (find_file(formats::kMatrixName)) return MatrixPresence::loadable;
  return any_matrix_entry() ? MatrixPresence::unloadable : MatrixPresence::none;
}

}  // namespace mixmate::cli
