// The printed requirement report and the question that offers it; a printer that fails
// says why and the printout is offered again.
#pragma once

#include <string>

#include "console/console.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set.hpp"

namespace mixmate::gauge {

// The report on the printer, quoting the file the requirements were stored in.
void print_requirements(Printer& printer, const RequirementSet& set, const std::string& file_name);

// Asks whether to print until the answer is no or the printout has gone out.
void offer_printout(Console& con, const RequirementSet& set, const std::string& file_name);

}  // namespace mixmate::gauge
