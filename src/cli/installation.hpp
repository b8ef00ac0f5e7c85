// Where the command finds the programs, the sample database and the documentation: in the
// installed tree beside its own folder, or, in the build tree, the programs beside itself.
#pragma once

#include <filesystem>

namespace mixmate::cli {

struct Installation {
  std::filesystem::path programs;  // the folder that holds gate, hub, larder, gauge, blend
  std::filesystem::path sample;    // the sample MATRIX
  std::filesystem::path docs;      // the folder of README.md
};

// From the folder the running command lies in.
Installation find_installation(const std::filesystem::path& command_folder);
Installation this_installation();

}  // namespace mixmate::cli
