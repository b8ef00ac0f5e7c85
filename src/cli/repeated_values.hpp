// Restrictions given as a run of values: "--max A=1 B=2" stands for "--max A=1 --max B=2", so
// that ingredient names may still follow a run of NAME=G values.
#pragma once

#include <string>
#include <vector>

namespace mixmate::cli {

// The arguments after the program's name, each NAME=G after --min or --max (or after another
// such value) preceded by its option again. Anything else ends the run.
std::vector<std::string> spread_repeated_values(int argc, const char* const* argv);

}  // namespace mixmate::cli
