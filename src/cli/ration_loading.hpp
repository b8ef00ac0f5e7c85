// A ration file named on the command line, read with everything it names: the feed table
// and the requirements (paths taken from the ration file's folder), made the ration model
// and, when blend can hold it, blend's own problem. Every fault is a CommandFailure with
// "FILE:LINE: reason" and status 2.
#pragma once

#include <optional>
#include <string>

#include "formats/ration_file.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/ration_model.hpp"

namespace mixmate::cli {

struct LoadedRation {
  formats::RationFile file;
  formulation::RationModel model;
  std::optional<formulation::FormulationProblem> seed;
};

// True for a name that ends in ".toml" (any case).
bool is_ration_file(const std::string& name);

LoadedRation load_ration(const std::string& name);

}  // namespace mixmate::cli
