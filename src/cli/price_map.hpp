// The exact price map of a ration by parametric analysis: from an optimal tableau at the
// start of the range, each breakpoint where the make-up of the ration changes is found from
// the tableau and crossed with one pivot. Either one ingredient's price ($ per tonne fresh)
// or one row's requirement (in the row's own unit) moves. Between two breakpoints a price
// leaves the mix as it is; a requirement keeps its ingredients and moves their shares in a
// straight line. The cost (c/kg DM) is linear on every interval.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::cli {

struct MapInterval {
  double from = 0;
  double to = 0;
  double cost_from = 0;  // c/kg DM
  double cost_to = 0;
  // g/kg DM of every ingredient 1..n (index 0 for ingredient 1) at both ends
  std::vector<double> share_from;
  std::vector<double> share_to;
};

struct PriceMap {
  std::string swept;  // the ingredient's name or the row's label
  bool price = true;  // a price (else a requirement)
  std::vector<MapInterval> intervals;
  // A requirement beyond which no ration exists: the map ends there.
  bool infeasible_beyond = false;
  int pivots = 0;
};

// Throws CommandFailure for an unknown name or label, or a range that is not from < to.
// An infeasible problem at the start gives no intervals.
PriceMap sweep_price(formulation::FormulationProblem problem, const std::string& name, double from,
                     double to);
PriceMap sweep_requirement(formulation::FormulationProblem problem, const std::string& label,
                           double from, double to);

}  // namespace mixmate::cli
