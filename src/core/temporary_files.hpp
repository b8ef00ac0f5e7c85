// The temporary file a save writes before its rename, and the clean-up of those earlier saves
// left behind. A temporary is locked (flock) by its writer from before it has a name until
// after the rename, so the clean-up removes only temporaries no running save holds: two saves
// of one file at once never take each other's temporary for a leftover.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/disk_files.hpp"

namespace mixmate {

// On a file system without locks a temporary counts as left behind only at this age.
inline constexpr std::chrono::seconds kUnlockedLeftoverAge{3600};

struct Temporary {
  int fd = -1;       // open for writing, holding the temporary's lock
  std::string path;  // its name beside the target
};

// A temporary beside `target` with mode `mode`, holding all of `content`, synced. A failure
// leaves no temporary and raises FileError for `name`.
Temporary write_temporary(const WriteCalls& calls, const std::filesystem::path& target, mode_t mode,
                          std::string_view content, std::string_view name);

// Removes the temporaries of `target` that earlier saves left behind: those no live writer
// holds (or, without locks, older than kUnlockedLeftoverAge). Never anything else.
void remove_leftovers(const std::filesystem::path& target);

}  // namespace mixmate
