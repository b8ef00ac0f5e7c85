// The folder's entries are read directly, links not followed, so that a dangling link or a
// folder named matrix is seen as well as a plain file.
#include "cli/matrix_presence.hpp"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

bool is_matrix_name(std::string_view name) {
  return std::ranges::equal(name, formats::kMatrixName, [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

// The entry larder would load: MATRIX itself when there, else one of another letter case.
std::optional<std::string> matrix_entry() {
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!is_matrix_name(name)) continue;
    if (!found || name == formats::kMatrixName) found = std::string(name);
  }
  ::closedir(dir);
  return found;
}

}  // namespace

MatrixPresence matrix_presence() {
  const std::optional<std::string> entry = matrix_entry();
  if (!entry) return MatrixPresence::none;
  std::error_code error;  // a dangling link or a folder is there but cannot be loaded
  return std::filesystem::is_regular_file(*entry, error) ? MatrixPresence::loadable
                                                         : MatrixPresence::unloadable;
}

}  // namespace mixmate::cli
