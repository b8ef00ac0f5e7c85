// The formulate and sweep commands' work for a ration file.
#pragma once

#include <functional>
#include <string>

#include "cli/ration_loading.hpp"
#include "formats/csv_text.hpp"
#include "formulation/ration_result.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::cli {

// What a command adds to the answer of a ration found (a feeding sheet), in the answer's form.
using AnswerAddition =
    std::function<std::string(const std::string& answer, const formulation::RationResult&)>;

// What a command keeps of the answer (a saved record), before it is printed.
using AnswerKeeping = std::function<void(const formulation::RationResult&)>;

// Solves the ration on the general engine, lets `keep` keep it, and prints it in `format`
// (text, json, csv), with `add`'s addition when there is a ration; the exit status: 0 with a
// ration, 1 without.
int formulate_ration_file(const LoadedRation& ration, const std::string& format,
                          formats::LineEnd csv_end, const AnswerAddition& add = {},
                          const AnswerKeeping& keep = {});

// The map of a feed's price or a limit's value of a ration file: blend's exact map when
// blend can hold the file, the general engine's otherwise. CommandFailure when it cannot be
// made.
formulation::SweepMap sweep_ration_file(const LoadedRation& ration, const std::string& price,
                                        const std::string& limit, double from, double to);

}  // namespace mixmate::cli
