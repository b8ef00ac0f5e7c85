// The two answer pages of an optimal solve, the solution list they build, and the pause
// between result pages.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;
struct FormulationProblem;
struct Solution;
struct Tableau;

inline constexpr double kListedShare = 0.0001;  // a tenth of a g/kg: smaller shares are not listed

// Lists the ingredients basic at a share of at least kListedShare, in tableau row order,
// with fresh_per_dm, the minimum cost and the fresh amounts per animal and day.
// A fresh weight that cannot be computed raises ErrorCondition 11.
void collect_solution(const FormulationProblem& problem, const Tableau& tableau, Solution& solution);

// The dry-matter page and the fresh-weight page, each ended by press_space_pause.
void show_answers(Console& con, const BlendSession& session);

// " Press <SPACE> to continue " at (24, 40); keys typed ahead are discarded and only the
// space bar goes on.
void press_space_pause(Console& con);

}  // namespace mixmate::blend
