// Saved rations for the command: the record of a solve made from what formulate asked and
// answered, and the record files read and written by name (NAME.json in the current folder
// unless the name has a folder or ends in .json).
#pragma once

#include <string>

#include "formats/saved_ration.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::cli {

// "spring.json" for "spring"; a name that is empty or ends in "/" is refused.
std::string record_file_name(const std::string& name);

// The record of an .NGR and .req problem (or a ration file blend can hold) and its answer.
formats::SavedRation saved_ration(const std::string& name,
                                  const formulation::FormulationProblem& problem,
                                  const formulation::FormulationResult& result,
                                  const std::vector<std::string>& files);
// The record of a ration file's answer on the general engine (analyses not held).
formats::SavedRation saved_ration(const std::string& name, const formulation::RationResult& result,
                                  const std::vector<std::string>& files);

// Writes the record under its name (checked, replacing the file whole).
void write_record(const std::string& name, formats::SavedRation record);
// Reads it back; CommandFailure "FILE:LINE: KEY: reason" when it cannot be used.
formats::SavedRation read_record(const std::string& name);

}  // namespace mixmate::cli
