// Fixture files for blend's tests: chosen-ingredient and requirement files built through
// the format writers, and problems loaded from them the way blend loads them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

struct Feed {
  std::string name;
  float restriction = 0;  // g/kg ration DM; < 0 maximum, > 0 minimum
  float dm_cost = 10;     // c/kg DM
  float dry_matter = 900;
  float fat = 0;
  std::array<float, 8> nutrients{};  // ME, CP, RDP, UDP, Ca, Phos, Mg, Fibre
};

struct Needs {
  std::array<float, 9> values{};  // fat maximum, ME .. fibre minimum
  float dm_intake = 10;
  std::array<std::string, 4> description{"Dietary requirements for a steer weighing 300 kg",
                                         "gaining .5 kg/day.  ", "", "Roughage is to be fed"};
};

// The file as larder writes it; the header counts are those of the feeds unless given, and
// `groups` nutrient groups follow the fat values (other than 8: the last records dropped, or
// the last one repeated).
std::string ngr_file(const std::vector<Feed>& feeds, int groups = 8);
std::string ngr_file(const std::vector<Feed>& feeds, int neg, int pos, int groups = 8);
std::string req_file(const Needs& needs);

// A problem read from the two files and constructed, as after loading.
FormulationProblem load_problem(const std::vector<Feed>& feeds, const Needs& needs);

}  // namespace mixmate::testing
