// Diet problems for the solver tests: a small realistic ration, random realistic problems
// and small degenerate ones (duplicate feeds, round numbers, requirements met exactly).
#pragma once

#include <random>
#include <vector>

#include "fixtures.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

std::vector<Feed> ration_feeds();  // hay, maize, soya, limestone
Needs ration_needs();

FormulationProblem random_diet_problem(std::mt19937& rng);
FormulationProblem degenerate_diet_problem(std::mt19937& rng);

}  // namespace mixmate::testing
