// The entry is found as larder finds it: MATRIX itself when there, else one of another
// letter case; a dangling link or a folder is there but cannot be loaded.
#include "cli/matrix_presence.hpp"

#include "core/disk_files.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

MatrixPresence matrix_presence(Files& folder) {
  if (!folder.exists(formats::kMatrixName)) return MatrixPresence::none;
  return folder.is_file(formats::kMatrixName) ? MatrixPresence::loadable
                                              : MatrixPresence::unloadable;
}

MatrixPresence matrix_presence() {
  DiskFiles here;
  return matrix_presence(here);
}

}  // namespace mixmate::cli
