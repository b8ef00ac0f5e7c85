// The concentrate and roughage split of the last optimal solve: the solution entries fed
// apart and the figures of the concentrate that is left.
#pragma once

#include <array>
#include <string>

namespace mixmate::formulation {

struct FormulationProblem;
struct Solution;
struct Tableau;

inline constexpr int kMaxExcluded = 2;
// One key names an entry, so only entries 1 to 9 can be excluded.
inline constexpr int kHighestExcludable = 9;

struct ConcentrateSplit {
  int excluded_count = 0;                                // 0, 1 or 2
  std::array<int, kMaxExcluded + 1> excluded_entries{};  // 1..excluded_count, as typed
  bool confirmed = false;
  std::string exclusion_sentence;
  float concentrate_dm_share = 0;      // kg per kg ration DM
  float concentrate_fresh_per_dm = 0;  // kg fresh concentrate per kg ration DM
  float concentrate_fresh_intake = 0;  // kg fresh per animal per day
  float concentrate_cost = 0;          // c per animal per day
};

// An entry that is not excluded goes into the concentrate.
bool is_concentrate_entry(const ConcentrateSplit& split, int k);

// "HAY can be excluded from the concentrate", or "HAY and STRAW can be ...".
std::string build_exclusion_sentence(const FormulationProblem& problem, const Solution& solution,
                                     const ConcentrateSplit& split);

// Fills the dry-matter share, fresh weight per kg of ration DM, fresh intake and daily cost
// of the concentrate entries. With every entry excluded they are all 0.
void compute_concentrate(const FormulationProblem& problem, const Tableau& tableau, const Solution& solution,
                         ConcentrateSplit& split);

// For concentrate entry k: g per kg of concentrate DM, and g per kg of fresh concentrate.
float concentrate_dry_share(const Tableau& tableau, const Solution& solution, const ConcentrateSplit& split, int k);
float concentrate_fresh_share(const FormulationProblem& problem, const Tableau& tableau, const Solution& solution,
                              const ConcentrateSplit& split, int k);

// Content of problem row r per kg of concentrate DM; 0 when nothing is left in the concentrate.
float concentrate_row_content(const FormulationProblem& problem, const Tableau& tableau, const Solution& solution,
                              const ConcentrateSplit& split, int r);

// The whole daily cost less the concentrate's: what the roughages fed apart cost.
float roughage_cost(const FormulationProblem& problem, const Solution& solution, const ConcentrateSplit& split);
}  // namespace mixmate::formulation
