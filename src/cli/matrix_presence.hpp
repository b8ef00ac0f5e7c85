// Whether a folder holds an ingredient database. Any entry called MATRIX in any letter case
// counts (a file, a link, a link to nothing, a folder), so nothing is ever written over or
// through it; it is loadable when larder would load it.
#pragma once

#include "core/files.hpp"

namespace mixmate::cli {

enum class MatrixPresence { none, loadable, unloadable };

MatrixPresence matrix_presence(Files& folder);

// The same for the current folder.
MatrixPresence matrix_presence();

}  // namespace mixmate::cli
