// Branch and bound over the integer columns of a linear program: best-bound search with a
// depth-first dive below each node, each node a warm dual simplex re-solve from the last
// basis (bound changes keep a basis dual feasible), the bounds of a column tied to an
// indicator tightened as soon as the indicator is fixed, and the best solution polished by
// a certified solve with its integers fixed.
#include <chrono>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "formulation/bounded_simplex.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kIntegrality = 1e-6;

// A column's bounds implied by a two-entry row when its indicator is fixed at 0 or at 1.
struct Implication {
  int indicator, column;
  double lower[2], upper[2];
};

std::vector<Implication> implications(const LinearProgram& lp) {
  std::vector<Implication> found;
  for (int r = 0; r < lp.rows; ++r) {
    int entries = 0, z = -1, x = -1;
    for (int c = 0; c < lp.columns; ++c) {
      if (lp.at(r, c) == 0) continue;
      ++entries;
      if (lp.is_integer(c) && lp.column_lower[c] >= 0 && lp.column_upper[c] <= 1)
        z = c;
      else
        x = c;
    }
    if (entries != 2 || z < 0 || x < 0) continue;
    const double a = lp.at(r, x), b = lp.at(r, z);
    Implication imp{z, x, {-kNoBound, -kNoBound}, {kNoBound, kNoBound}};
    for (int value = 0; value < 2; ++value) {
      // lo - b*value <= a*x <= up - b*value
      const double lo = lp.row_lower[r] - b * value, up = lp.row_upper[r] - b * value;
      if (a > 0) {
        imp.lower[value] = lo / a;
        imp.upper[value] = up / a;
      } else {
        imp.lower[value] = up / a;
        imp.upper[value] = lo / a;
      }
    }
    found.push_back(imp);
  }
  return found;
}

// Largest value of column c that row r allows, from the least activity of its other entries
// (kNoBound when the row does not bound it).
double row_limit(const LinearProgram& lp, int r, int c) {
  const double a = lp.at(r, c);
  const double bound = a > 0 ? lp.row_upper[r] : lp.row_lower[r];
  if (!std::isfinite(bound)) return kNoBound;
  double least = 0;  // of the others' a*x when a > 0, their greatest when a < 0
  for (int k = 0; k < lp.columns; ++k) {
    if (k == c || lp.at(r, k) == 0) continue;
    const double b = lp.at(r, k) * (a > 0 ? 1 : -1);
    const double end = b > 0 ? lp.column_lower[k] : lp.column_upper[k];
    if (!std::isfinite(end)) return kNoBound;
    least += b * end;
  }
  return ((a > 0 ? bound : -bound) - least) / std::fabs(a);
}

// The program with the bounds its indicator rows imply: each tied column within the hull of
// what its indicator's two values allow, its upper bound lowered to what its rows allow, and
// the indicator's coefficient in "x <= U z" lowered to that bound (the same whole solutions,
// a tighter relaxation).
LinearProgram tightened(const LinearProgram& lp) {
  LinearProgram t = lp;
  for (const Implication& imp : implications(lp)) {
    if (lp.column_lower[imp.indicator] > 0 || lp.column_upper[imp.indicator] < 1) continue;
    const int x = imp.column;
    t.column_lower[x] = std::max(t.column_lower[x], std::min(imp.lower[0], imp.lower[1]));
    t.column_upper[x] = std::min(t.column_upper[x], std::max(imp.upper[0], imp.upper[1]));
  }
  for (const Implication& imp : implications(t)) {
    const int x = imp.column, z = imp.indicator;
    if (t.column_lower[x] < 0) continue;
    double upper = t.column_upper[x];
    for (int r = 0; r < t.rows; ++r)
      if (t.at(r, x) != 0 && t.at(r, z) == 0) upper = std::min(upper, row_limit(t, r, x));
    if (!(upper >= t.column_lower[x]) || !std::isfinite(upper)) continue;
    t.column_upper[x] = upper;
    for (int r = 0; r < t.rows; ++r) {
      // x - M z <= 0 with M above the bound: M lowered to the bound
      const double a = t.at(r, x), b = t.at(r, z);
      if (a > 0 && b < 0 && t.row_upper[r] == 0 && !std::isfinite(t.row_lower[r]) && -b / a > upper)
        t.at(r, z) = -upper * a;
    }
  }
  return t;
}

// A row "sum of a * z <= upper" over integer columns with a > 0 and z >= 0 (at most K feeds),
// with each entry as (position among the integer columns, coefficient).
struct Cardinality {
  std::vector<std::pair<int, double>> entries;
  double upper;
};

std::vector<Cardinality> cardinalities(const LinearProgram& lp, const std::vector<int>& slot) {
  std::vector<Cardinality> found;
  for (int r = 0; r < lp.rows; ++r) {
    if (!std::isfinite(lp.row_upper[r])) continue;
    Cardinality row{{}, lp.row_upper[r]};
    bool fits = true;
    for (int c = 0; c < lp.columns && fits; ++c) {
      const double a = lp.at(r, c);
      if (a == 0) continue;
      fits = slot[c] >= 0 && a > 0 && lp.column_lower[c] >= 0;
      row.entries.push_back({slot[c], a});
    }
    if (fits && row.entries.size() > 1) found.push_back(std::move(row));
  }
  return found;
}

// The node's solution with each fractional integer column rounded down, or else up, where
// that keeps every row it enters within bounds; `stuck` lists the columns that round neither
// way (their positions among the integer columns).
struct Rounding {
  std::vector<double> x;
  double objective = 0;
  std::vector<int> stuck;
};

struct ColumnEntries {
  std::vector<std::vector<std::pair<int, double>>> rows;  // per column: (row, coefficient)
};

ColumnEntries column_entries(const LinearProgram& lp) {
  ColumnEntries e;
  e.rows.resize(lp.columns);
  for (int r = 0; r < lp.rows; ++r)
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) e.rows[c].push_back({r, lp.at(r, c)});
  return e;
}

Rounding round_integers(const LinearProgram& lp, const ColumnEntries& by_column,
                        const std::vector<int>& integers, const BoundedSimplex& engine) {
  Rounding out;
  out.x.resize(lp.columns);
  for (int c = 0; c < lp.columns; ++c) out.x[c] = engine.column_value(c);
  std::vector<double> activity(lp.rows, 0.0), size(lp.rows, 0.0);
  for (int c = 0; c < lp.columns; ++c)
    for (const auto& [r, a] : by_column.rows[c]) {
      activity[r] += a * out.x[c];
      size[r] += std::fabs(a * out.x[c]);
    }
  auto fits = [&](int c, double change) {
    for (const auto& [r, a] : by_column.rows[c]) {
      const double after = activity[r] + a * change;
      const double tol = 1e-9 * (size[r] + std::fabs(a * change) + 1);
      if (after < lp.row_lower[r] - tol || after > lp.row_upper[r] + tol) return false;
    }
    return true;
  };
  for (std::size_t k = 0; k < integers.size(); ++k) {
    const int c = integers[k];
    const double v = out.x[c];
    double target = std::round(v);
    if (std::fabs(v - target) > kIntegrality) {
      if (fits(c, std::floor(v) - v))
        target = std::floor(v);
      else if (fits(c, std::ceil(v) - v))
        target = std::ceil(v);
      else {
        out.stuck.push_back(static_cast<int>(k));
        continue;
      }
    }
    for (const auto& [r, a] : by_column.rows[c]) activity[r] += a * (target - v);
    out.x[c] = target;
  }
  for (int c = 0; c < lp.columns; ++c) out.objective += lp.cost[c] * out.x[c];
  return out;
}

struct Node {
  std::vector<double> lower, upper;  // bounds of the integer columns, in their order
  double bound;                      // the parent's objective: nothing below costs less
  long long sequence;
};
struct WorseBound {
  bool operator()(const Node& a, const Node& b) const {
    return a.bound != b.bound ? a.bound > b.bound : a.sequence > b.sequence;
  }
};

double relative_gap(double objective, double bound) {
  return std::max(0.0, objective - bound) / std::max(1.0, std::fabs(objective));
}

}  // namespace

MipSolution solve_mixed_integer(const LinearProgram& original, const MipOptions& options) {
  MipSolution answer;
  std::vector<int> integers;
  for (int c = 0; c < original.columns; ++c)
    if (original.is_integer(c)) integers.push_back(c);
  const int pivot_limit = options.lp.iteration_limit > 0
                              ? options.lp.iteration_limit
                              : 50 * (original.rows + original.columns) + 1000;
  // the relaxation first: it settles malformed, infeasible and unbounded programs, and the
  // search goes on from its basis in the same engine
  if (std::string why = malformed_program(original); !why.empty()) {
    answer.reason = why;
    return answer;
  }
  const LinearProgram lp = tightened(original);
  BoundedSimplex engine(lp, options.lp);
  LpSolution relaxation;
  if (crossed_bounds(lp).empty()) {
    std::string why;
    relaxation = finish_solution(lp, engine, engine.run(pivot_limit), why);
  }
  if (relaxation.status == LpStatus::undecided) {
    relaxation = solve_linear_program(lp, options.lp);  // the careful path, with its retries
    if (relaxation.status == LpStatus::optimal) engine.set_basis(relaxation.basis);
  }
  answer.lp_iterations = relaxation.iterations;
  answer.nodes = 1;
  switch (relaxation.status) {
    case LpStatus::undecided:
      answer.reason = relaxation.reason;
      return answer;
    case LpStatus::infeasible:
      answer.status = MipStatus::infeasible;
      return answer;
    case LpStatus::unbounded:
      answer.status = MipStatus::unbounded;
      answer.reason = "the cost can fall without limit";
      return answer;
    case LpStatus::optimal:
      break;
  }
  if (integers.empty()) {
    answer.status = MipStatus::optimal;
    answer.x = relaxation.x;
    answer.objective = answer.best_bound = relaxation.objective;
    return answer;
  }
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Implication> ties = implications(lp);
  std::vector<int> slot(lp.columns, -1);  // position of an integer column in the node bounds
  for (std::size_t k = 0; k < integers.size(); ++k) slot[integers[k]] = static_cast<int>(k);

  const std::vector<Cardinality> counts = cardinalities(lp, slot);
  const ColumnEntries by_column = column_entries(lp);
  std::priority_queue<Node, std::vector<Node>, WorseBound> open;
  long long sequence = 0;
  Node root{{}, {}, -kNoBound, sequence++};
  for (const int c : integers) {
    root.lower.push_back(std::ceil(lp.column_lower[c] - kIntegrality));
    root.upper.push_back(std::floor(lp.column_upper[c] + kIntegrality));
  }
  bool have_incumbent = false;
  std::vector<double> incumbent;
  double incumbent_objective = kNoBound;
  std::string stop_reason;
  Node current = root;
  answer.nodes = 0;

  auto cutoff = [&](double objective) {
    if (!have_incumbent) return false;
    const double margin =
        std::max(options.absolute_gap, options.relative_gap * std::fabs(incumbent_objective));
    return objective >= incumbent_objective - margin;
  };

  while (true) {
    if (answer.nodes >= options.node_limit) {
      stop_reason = "the node limit of " + std::to_string(options.node_limit) + " was reached";
      break;
    }
    if (options.time_limit_seconds > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
            options.time_limit_seconds) {
      stop_reason =
          "the time limit of " + std::to_string(options.time_limit_seconds) + " s was reached";
      break;
    }
    ++answer.nodes;
    // the node's bounds: its integer columns, and the columns their fixed indicators tie
    bool empty_box = false;
    std::vector<double> lower(lp.column_lower), upper(lp.column_upper);
    for (std::size_t k = 0; k < integers.size(); ++k) {
      lower[integers[k]] = current.lower[k];
      upper[integers[k]] = current.upper[k];
    }
    // a row of indicators with room left for none: the unfixed ones are 0
    for (const Cardinality& row : counts) {
      double used = 0;
      for (const auto& [k, a] : row.entries) used += a * current.lower[k];
      for (const auto& [k, a] : row.entries)
        if (current.lower[k] != current.upper[k] &&
            used + a * (current.lower[k] + 1) > row.upper + 1e-9)
          current.upper[k] = current.lower[k];
    }
    for (std::size_t k = 0; k < integers.size(); ++k) {
      lower[integers[k]] = current.lower[k];
      upper[integers[k]] = current.upper[k];
    }
    for (const Implication& t : ties) {
      const int k = slot[t.indicator];
      if (current.lower[k] != current.upper[k]) continue;
      const int value = current.lower[k] > 0.5 ? 1 : 0;
      lower[t.column] = std::max(lower[t.column], t.lower[value]);
      upper[t.column] = std::min(upper[t.column], t.upper[value]);
    }
    for (int c = 0; c < lp.columns; ++c) {
      if (lower[c] > upper[c] + 1e-9 * std::max(1.0, std::fabs(upper[c]))) empty_box = true;
      if (lower[c] > upper[c]) upper[c] = lower[c];
    }
    EngineOutcome outcome = EngineOutcome::infeasible;
    if (!empty_box) {
      for (int c = 0; c < lp.columns; ++c)
        if (lower[c] != engine.column_lower(c) || upper[c] != engine.column_upper(c))
          engine.set_column_bounds(c, lower[c], upper[c]);
      const int before = engine.iterations();
      outcome = engine.run(pivot_limit);
      answer.lp_iterations += engine.iterations() - before;
      if (outcome == EngineOutcome::infeasible || outcome == EngineOutcome::numerical_trouble) {
        // a node is pruned as infeasible only on a proof that checks; else solved with care
        LinearProgram node = lp;
        node.column_lower = lower;
        node.column_upper = upper;
        std::string why;
        if (outcome == EngineOutcome::numerical_trouble ||
            finish_solution(node, engine, outcome, why).status != LpStatus::infeasible) {
          const LpSolution careful = solve_linear_program(node, options.lp);
          answer.lp_iterations += careful.iterations;
          if (careful.status == LpStatus::optimal) {
            engine.set_basis(careful.basis);
            outcome = EngineOutcome::optimal;
          } else if (careful.status == LpStatus::infeasible) {
            outcome = EngineOutcome::infeasible;
          } else {
            outcome = EngineOutcome::numerical_trouble;
          }
        }
      }
    }
    bool branched = false;
    if (outcome == EngineOutcome::optimal) {
      const double objective = engine.objective();
      if (!cutoff(objective)) {
        // round what rounds without breaking a row; branch on the most fractional of the rest
        const Rounding rounding = round_integers(lp, by_column, integers, engine);
        int pick = -1;
        double value = 0, best_distance = -1;
        for (const int k : rounding.stuck) {
          const double v = engine.column_value(integers[k]);
          const double distance = std::fabs(v - std::round(v));
          if (distance > best_distance + 1e-12) {
            best_distance = distance;
            pick = k;
            value = v;
          }
        }
        if (pick < 0) {
          if (!have_incumbent || rounding.objective < incumbent_objective) {
            have_incumbent = true;
            incumbent_objective = rounding.objective;
            incumbent = rounding.x;
          }
        }
        if (pick >= 0 ||
            rounding.objective > objective + 1e-9 * std::max(1.0, std::fabs(objective))) {
          if (pick < 0) {  // the rounding cost more than the node: branch on its most fractional
            for (std::size_t k = 0; k < integers.size(); ++k) {
              const double v = engine.column_value(integers[k]);
              const double distance = std::fabs(v - std::round(v));
              if (distance > std::max(best_distance, kIntegrality)) {
                best_distance = distance;
                pick = static_cast<int>(k);
                value = v;
              }
            }
          }
        }
        if (pick >= 0) {
          Node down = current, up = current;
          down.upper[pick] = std::floor(value);
          up.lower[pick] = std::ceil(value);
          down.bound = up.bound = objective;
          down.sequence = sequence++;
          up.sequence = sequence++;
          const bool up_first = value - std::floor(value) >= 0.5;
          open.push(up_first ? std::move(down) : std::move(up));
          current = up_first ? std::move(up) : std::move(down);
          branched = true;
        }
      }
    } else if (outcome != EngineOutcome::infeasible) {
      stop_reason = outcome == EngineOutcome::iteration_limit
                        ? "a node's simplex reached its iteration limit"
                        : "a node's simplex ran into numerical trouble";
      break;
    }
    if (branched) continue;  // dive
    // the open node with the lowest bound that can still beat the best solution
    while (!open.empty() && cutoff(open.top().bound)) open.pop();
    if (open.empty()) break;
    current = open.top();
    open.pop();
  }

  double bound = have_incumbent ? incumbent_objective : kNoBound;
  if (!stop_reason.empty()) {
    bound = std::min(bound, current.bound);
    for (; !open.empty(); open.pop()) bound = std::min(bound, open.top().bound);
  }
  if (!have_incumbent) {
    if (stop_reason.empty()) {
      answer.status = MipStatus::infeasible;
      return answer;
    }
    answer.status = MipStatus::undecided;
    answer.best_bound = bound;
    answer.reason = stop_reason + " before any solution was found";
    return answer;
  }
  // the best solution polished: its integers fixed exactly, the rest solved and certified
  LinearProgram fixed = original;
  for (const int c : integers) {
    const double v = std::round(incumbent[c]);
    fixed.column_lower[c] = fixed.column_upper[c] = v;
  }
  LpOptions polish_options = options.lp;
  polish_options.warm_start = engine.basis();
  const LpSolution polished = solve_linear_program(fixed, polish_options);
  answer.lp_iterations += polished.iterations;
  if (polished.status != LpStatus::optimal) {
    answer.status = MipStatus::undecided;
    answer.reason = "the best solution found could not be verified: " +
                    (polished.reason.empty() ? std::string("its fixed program did not solve")
                                             : polished.reason);
    return answer;
  }
  answer.x = polished.x;
  for (const int c : integers)
    answer.x[c] = fixed.column_lower[c];  // a basic fixed column may drift
  answer.objective = polished.objective;
  answer.best_bound = std::min(bound, answer.objective);
  answer.gap = relative_gap(answer.objective, answer.best_bound);
  if (stop_reason.empty()) {
    answer.status = MipStatus::optimal;
    answer.best_bound = answer.objective;
    answer.gap = 0;
  } else {
    answer.status = MipStatus::stopped;
    answer.reason = stop_reason;
  }
  return answer;
}

}  // namespace mixmate::formulation
