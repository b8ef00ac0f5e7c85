// The exact maps of a problem by parametric analysis of the optimal tableau: the least-cost
// ration as one ingredient's price, or one requirement's value, runs over a range, with one
// pivot at each value where the ration's make-up changes.
#pragma once

#include <string>

#include "formulation/formulation_problem.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// The price map of the ingredient named `ingredient` (letter case aside) from `from` to `to`
// $ per tonne fresh, 0 <= from <= to. Its cost per kg of its dry matter is
// price x 100 / dry_matter. A problem without a ration at any price gives one interval
// without one. Throws SweepRefused for an unknown or ambiguous name, a range out of order
// or below 0, and a problem the solver cannot finish.
SweepMap sweep_price(const FormulationProblem& problem, const std::string& ingredient, double from,
                     double to);

// The map of the requirement of the "<=" or ">=" row labelled `label` (letter case aside:
// "ME", "CP", a restricted ingredient's label) from `from` to `to` in the row's own unit,
// 0 <= from <= to. Values at which no mixture meets every row form an interval without a
// ration at one end of the range (or the whole range). Throws SweepRefused as above, and
// for "Tie" and "Excl", which are not requirements.
SweepMap sweep_requirement(const FormulationProblem& problem, const std::string& label, double from,
                           double to);

// The unit of problem row r's requirement: "MJ/kg DM" for "ME", "g/kg DM" for the others.
std::string requirement_unit(const FormulationProblem& problem, int r);

}  // namespace mixmate::formulation
