// The two maps: the range and the name checked, the problem solved at one end of the range
// by the simplex, the optimal tableau walked to the other end, and the intervals tidied.
#include "formulation/parametric.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "core/choice_list.hpp"
#include "formats/dry_matter.hpp"
#include "formulation/parametric_walk.hpp"
#include "formulation/simplex.hpp"
#include "formulation/solution_check.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kSameShare = 1e-7;  // g/kg DM: shares this close are one mix

bool same_text(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// The one index in first..last whose text matches `wanted`; refused when none or several do.
template <typename TextOf>
int find_one(int first, int last, const std::string& wanted, TextOf text_of,
             const std::string& what) {
  int found = 0;
  for (int k = first; k <= last; ++k) {
    if (!same_text(text_of(k), wanted)) continue;
    if (found != 0)
      throw SweepRefused("more than one " + what + " \"" + wanted +
                         "\": the map would be ambiguous");
    found = k;
  }
  if (found == 0) {
    std::vector<std::string> choices;
    for (int k = first; k <= last; ++k) choices.push_back(text_of(k));
    throw SweepRefused("no " + what + " \"" + wanted + "\" in the problem" +
                       choice_list("it has", choices));
  }
  return found;
}

// `scale` turns the value into what the problem holds, in single precision.
void check_range(double from, double to, const char* what, double scale = 1) {
  if (!std::isfinite(from) || !std::isfinite(to))
    throw SweepRefused("the range must be two numbers");
  if (from > to) throw SweepRefused("the range starts above its end");
  if (from < 0) throw SweepRefused(std::string("a ") + what + " below 0 cannot be mapped");
  if (to * scale > std::numeric_limits<float>::max())
    throw SweepRefused(std::string("a ") + what + " too large for the problem to hold");
  // the problem holds the value in single precision: ends it cannot tell apart make no map
  if (from < to && static_cast<float>(from * scale) == static_cast<float>(to * scale))
    throw SweepRefused("the range from " + number_text(from) + " to " + number_text(to) +
                       " is too narrow for the precision of the figures");
}

SweepMap empty_map(const FormulationProblem& problem, SweepKind kind, const std::string& subject,
                   std::string unit) {
  SweepMap map{kind, subject, std::move(unit), {}, {}, 0, std::nullopt};
  for (int j = 1; j <= problem.ingredient_count; ++j)
    map.ingredient_names.push_back(problem.ingredient_name[j]);
  return map;
}

// The tableau is a least-cost solution of the problem, checked in double precision; values
// far out of scale can leave it none, and such a map is refused rather than given.
bool holds(const FormulationProblem& problem, const Tableau& t) {
  if (solution_holds(problem, t)) return true;
  const LargestValue largest = largest_value(problem);
  throw SweepRefused("the values are out of the range the solver can handle: the largest is " +
                     number_text(largest.value) + ", the " + largest.place);
}

// A map walks blend's own tableau, whose answers hold alone only up to kLargestTableauValue; a
// problem with a larger value, or a range that reaches one, is refused rather than mapped
// without a check.
void refuse_out_of_scale(const FormulationProblem& problem, double range_end, const char* what) {
  LargestValue largest = largest_value(problem);
  if (std::fabs(range_end) > std::fabs(largest.value)) largest = {range_end, what};
  if (std::fabs(largest.value) <= kLargestTableauValue) return;
  throw SweepRefused("the values are too large for an exact map: the largest is " +
                     number_text(largest.value) + ", the " + largest.place);
}

// Solves the problem; false when it has no ration, refused when the solver did not finish.
bool solved(const FormulationProblem& problem, Tableau& t) {
  const SolveOutcome outcome = solve(problem, t);
  if (outcome == SolveOutcome::optimal) return holds(problem, t);
  if (outcome == SolveOutcome::infeasible) return false;
  throw SweepRefused(outcome == SolveOutcome::unbounded
                         ? "the ration is unbounded"
                         : "the solver gave up after its iteration limit");
}

// Each share of b lies on the line of a's shares carried on to b's end.
bool continues(const SweepInterval& a, const SweepInterval& b) {
  if (!a.has_ration || !b.has_ration) return a.has_ration == b.has_ration;
  const double reach = (b.to - a.from) / (a.to - a.from);
  for (size_t j = 0; j < a.share_from.size(); ++j) {
    const double slope = a.share_to[j] - a.share_from[j];
    if (std::fabs(b.share_from[j] - a.share_to[j]) > kSameShare ||
        std::fabs(b.share_to[j] - (a.share_from[j] + slope * reach)) > kSameShare)
      return false;
  }
  return true;
}

// Drops the empty intervals of pivots at one value and joins neighbours whose mixes are one
// line: a change of basis that leaves the mix as it was is no change of make-up.
std::vector<SweepInterval> tidy(const std::vector<SweepInterval>& walked) {
  std::vector<SweepInterval> kept;
  for (const SweepInterval& next : walked) {
    if (next.from == next.to && walked.size() > 1) continue;
    if (!kept.empty() && continues(kept.back(), next)) {
      kept.back().to = next.to;
      kept.back().cost_to = next.cost_to;
      kept.back().share_to = next.share_to;
    } else {
      kept.push_back(next);
    }
  }
  return kept;
}

// Intervals walked downward, put in increasing order.
std::vector<SweepInterval> reversed(std::vector<SweepInterval> walked) {
  std::reverse(walked.begin(), walked.end());
  for (SweepInterval& v : walked) {
    std::swap(v.from, v.to);
    std::swap(v.cost_from, v.cost_to);
    std::swap(v.share_from, v.share_to);
  }
  return walked;
}

// Tableau row of problem row r (a "<=" or ">=" row).
int tableau_row(const FormulationProblem& p, int r) {
  return r <= p.le_row_count ? r : r + p.eq_row_count;
}

// Walks from `from` (or, when there is no ration there, down from `to`); nothing but an
// interval without a ration when neither end has one.
std::vector<SweepInterval> walk_requirement_range(FormulationProblem& p, int r, double from,
                                                  double to, int& pivots) {
  const bool surplus = row_relation(p, r) == Relation::at_least;
  Tableau t;
  for (const double start : {from, to}) {
    p.requirement[r] = static_cast<float>(start);
    if (!solved(p, t)) continue;
    const WalkRange range{p.requirement[r], start, start == from ? to : from};
    std::vector<SweepInterval> walked =
        walk_requirement(t, tableau_row(p, r), surplus, range, pivots);
    p.requirement[r] = static_cast<float>(walked.back().to);
    if (walked.back().has_ration) holds(p, t);
    return start == from ? walked : reversed(walked);
  }
  return {SweepInterval{from, to, false, 0, 0, {}, {}}};
}

}  // namespace

std::string requirement_unit(const FormulationProblem& problem, int r) {
  return r == problem.le_row_count + 1 ? "MJ/kg DM" : "g/kg DM";
}

SweepMap sweep_price(const FormulationProblem& problem, const std::string& ingredient, double from,
                     double to) {
  const int j = find_one(
      1, problem.ingredient_count, ingredient, [&](int k) { return problem.ingredient_name[k]; },
      "ingredient named");
  SweepMap map = empty_map(problem, SweepKind::price, problem.ingredient_name[j], "$/t fresh");
  // c/kg of its dry matter per $/t fresh
  const double scale = formats::dm_cost_from_fresh_price(1.0, double{problem.dry_matter[j]});
  map.today = rounded(problem.dm_cost[j] / scale);
  check_range(from, to, "price", scale);
  refuse_out_of_scale(problem, to * scale, "DM cost at the end of the range");
  FormulationProblem at_start = problem;
  at_start.dm_cost[j] = static_cast<float>(from * scale);
  Tableau t;
  if (!solved(at_start, t)) {
    map.intervals = {SweepInterval{from, to, false, 0, 0, {}, {}}};
    return map;
  }
  const WalkRange range{at_start.dm_cost[j] / scale, from, to};
  map.intervals = tidy(walk_cost(t, j + 1, scale, range, map.pivots));
  at_start.dm_cost[j] = static_cast<float>(to * scale);
  holds(at_start, t);
  return map;
}

SweepMap sweep_requirement(const FormulationProblem& problem, const std::string& label, double from,
                           double to) {
  const int rows = problem.le_row_count + problem.ge_row_count;
  const auto label_of = [&](int k) { return problem.row_label[k]; };
  const bool a_requirement = std::any_of(&problem.row_label[1], &problem.row_label[rows] + 1,
                                         [&](const std::string& l) { return same_text(l, label); });
  if (!a_requirement &&
      std::any_of(&problem.row_label[rows + 1], &problem.row_label[problem.row_count] + 1,
                  [&](const std::string& l) { return same_text(l, label); }))
    throw SweepRefused("\"" + label + "\" holds the mix together and is not a requirement");
  check_range(from, to, "requirement");
  const int r = find_one(1, rows, label, label_of, "row labelled");
  SweepMap map = empty_map(problem, SweepKind::requirement, problem.row_label[r],
                           requirement_unit(problem, r));
  map.today = problem.requirement[r];
  refuse_out_of_scale(problem, to, "requirement at the end of the range");
  FormulationProblem varied = problem;
  map.intervals = tidy(walk_requirement_range(varied, r, from, to, map.pivots));
  return map;
}

}  // namespace mixmate::formulation
