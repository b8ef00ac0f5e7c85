// The installed folders are given relative to the command's own folder (or absolute), so
// an installed tree can be moved as a whole.
#include "cli/installation.hpp"

#include <unistd.h>

#include <system_error>

namespace mixmate::cli {

namespace {

namespace fs = std::filesystem;

fs::path installed(const fs::path& command_folder, const char* folder) {
  std::error_code ignored;
  const fs::path path = command_folder / folder;  // an absolute folder replaces the base
  const fs::path canonical = fs::weakly_canonical(path, ignored);
  return canonical.empty() ? path : canonical;
}

bool is_program(const fs::path& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

Installation find_installation(const fs::path& command_folder) {
  const fs::path programs = installed(command_folder, MIXMATE_PROGRAM_PATH);
  if (is_program(programs / "gate"))
    return {programs, installed(command_folder, MIXMATE_SAMPLE_PATH) / "MATRIX",
            installed(command_folder, MIXMATE_DOC_PATH)};
  const fs::path sources = fs::path(MIXMATE_SOURCE_SAMPLE).parent_path().parent_path();
  return {command_folder, MIXMATE_SOURCE_SAMPLE, sources};
}

Installation this_installation() {
  std::error_code failed;
  const fs::path self = fs::read_symlink("/proc/self/exe", failed);
  return find_installation(failed ? fs::current_path() : self.parent_path());
}

}  // namespace mixmate::cli
