// The package from the shell: starting it in the current folder (gate), copying the
// sample database in, and the launcher's help text.
#pragma once

#include <string>

#include "cli/installation.hpp"

namespace mixmate::cli {

// Says when the folder has no usable MATRIX (and, on a terminal, waits for Enter), then
// replaces the command with gate. Returns only on failure, with the exit status.
int start_package(const Installation& installation);

// Copies the sample into ./MATRIX unless any MATRIX entry is there; returns the exit status.
int copy_sample(const Installation& installation);

// The launcher's help, filled to `width` columns.
std::string launcher_usage(const Installation& installation, size_t width);

}  // namespace mixmate::cli
