// Solving a ration model on the general engine: the linear program, or branch and bound over
// the practical levels and then the final LP with each feed's use fixed; the figures of the
// answer from that LP's solution and certificate.
#include <cmath>

#include "formats/dry_matter.hpp"
#include "formulation/ration_analysis.hpp"
#include "formulation/ration_explanation.hpp"
#include "formulation/ration_result.hpp"
#include "formulation/true_ranges.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kListed = 0.0001;  // a tenth of a g/kg: smaller shares are not in the ration

// The feeds an integer answer puts in use: those with a share of the DM the ration lists.
std::vector<bool> feeds_in_use(const RationModel& model, const std::vector<double>& x) {
  std::vector<bool> in_use(model.feeds.size());
  for (size_t j = 0; j < model.feeds.size(); ++j) in_use[j] = x[j] >= kListed;
  return in_use;
}

void add_feed_figures(const RationModel& model, const std::vector<double>& x, RationResult& r) {
  double fresh_per_dm = 0;
  for (size_t j = 0; j < model.feeds.size(); ++j)
    if (x[j] >= kListed) fresh_per_dm += formats::fresh_weight_of(x[j], model.feeds[j].dry_matter);
  r.fresh_kg_per_head_per_day = fresh_per_dm * model.dm_intake;
  r.cost_per_kg_fresh = fresh_per_dm > 0 ? r.cost_per_kg_dm / fresh_per_dm : 0;
  r.cost_per_head_per_day = r.cost_per_kg_dm * model.dm_intake;
  for (size_t j = 0; j < model.feeds.size(); ++j) {
    RationFeedFigures& f = r.feeds[j];
    if (x[j] < kListed) continue;
    const double fresh = formats::fresh_weight_of(x[j], model.feeds[j].dry_matter);
    f.used = true;
    f.share_g_per_kg_dm = x[j] * 1000;
    f.share_g_per_kg_fresh = fresh / fresh_per_dm * 1000;
    f.fresh_kg_per_head_per_day = fresh * model.dm_intake;
  }
}

double dot(const std::vector<double>& a, const std::vector<double>& x) {
  double sum = 0;
  for (size_t j = 0; j < a.size(); ++j) sum += a[j] * x[j];
  return sum;
}

void add_row_figures(const RationModel& model, const LpSolution& s, RationResult& r) {
  for (size_t k = 0; k < model.rows.size(); ++k) {
    const RationRow& row = model.rows[k];
    if (row.kind == RationRowKind::tie) continue;
    RationRowFigures& f = r.rows[k];
    const double y = s.row_dual[k];
    double per_unit = 1;  // of the shown limit per unit of the row's activity
    if (row.kind == RationRowKind::ratio) {
      const double den = dot(row.denominator, s.x);
      if (den > 0) f.supplied = dot(row.numerator, s.x) / den;
      per_unit = den;  // d cost / d ratio = y * (den . x)
    } else {
      f.supplied = s.row_activity[k];
    }
    if (std::fabs(y) > 1e-12) {
      f.binding = y > 0 ? BindingSide::min : BindingSide::max;
      f.shadow_cost = std::fabs(y * per_unit);
    }
  }
}

// The range of each binding limit over which its shadow cost holds; a ratio's limit moves
// the row's coefficients, not its bound, and has none.
void add_limit_ranges(const RationModel& model, WarmResolver& solver, const LpSolution& s,
                      RationResult& r) {
  const LpDuals duals{s.row_dual, s.reduced_cost};
  for (size_t k = 0; k < model.rows.size(); ++k) {
    RationRowFigures& f = r.rows[k];
    if (f.binding == BindingSide::none || model.rows[k].kind == RationRowKind::ratio) continue;
    const BoundRange range = bound_range(solver, s.x, duals, static_cast<int>(k));
    if (range.refused.empty())
      f.limit_range = {{range.lowest, range.highest}};
    else
      f.limit_range_refused = range.refused;
  }
}

void add_price_ranges(const RationModel& model, WarmResolver& solver, const LpSolution& s,
                      bool integer, RationResult& r) {
  for (size_t j = 0; j < model.feeds.size(); ++j) {
    RationFeedFigures& f = r.feeds[j];
    if (integer && !f.used) continue;  // out of use is fixed in the final LP: no price brings it in
    const CostRange range = cost_range(solver, s.x, static_cast<int>(j));
    if (!range.refused.empty()) {  // not made sure of: the reason rather than a wrong figure
      f.range_refused = range.refused;
      continue;
    }
    const auto fresh = [&](const std::optional<double>& dm_cost) -> std::optional<double> {
      if (!dm_cost) return std::nullopt;
      return formats::fresh_price_from_dm_cost(*dm_cost, model.feeds[j].dry_matter);
    };
    if (range.place == ColumnPlace::at_lower && !f.used) {
      f.break_even_fresh_per_tonne = fresh(range.lowest);  // none: it never enters
      f.never_enters = range.never_enters;
    } else {
      // no price at or below 0 is a price: a low end there means any lower price
      const std::optional<double> low =
          range.lowest && *range.lowest > 0 ? range.lowest : std::nullopt;
      f.price_range_fresh_per_tonne = {fresh(low), fresh(range.highest)};
    }
  }
}

RationResult blank_result(const RationModel& model) {
  RationResult r;
  r.integer = model.has_integer_conditions();
  r.dm_intake = model.dm_intake;
  r.description = model.description;
  for (const RationFeedColumn& feed : model.feeds) {
    RationFeedFigures f;
    f.name = feed.name;
    f.dm_g_per_kg = feed.dry_matter;
    f.price_fresh_per_tonne = feed.fresh_price;
    f.practical_level_g_per_kg = feed.practical_level * 1000;
    r.feeds.push_back(f);
  }
  for (const RationRow& row : model.rows) {
    RationRowFigures f;
    f.label = row.label;
    f.kind = row.kind;
    f.unit = row.unit;
    f.line = row.line;
    if (row.kind == RationRowKind::ratio) {
      (std::isfinite(row.lower) ? f.min : f.max) = row.ratio;
    } else {
      if (std::isfinite(row.lower)) f.min = row.lower;
      if (std::isfinite(row.upper)) f.max = row.upper;
    }
    r.rows.push_back(f);
  }
  return r;
}

void fill_optimal(const RationModel& model, const LinearProgram& lp, const LpSolution& s,
                  RationResult& r) {
  r.cost_per_kg_dm = s.objective;
  r.certificate.x = s.x;
  r.certificate.row_dual = s.row_dual;
  r.certificate.basis = s.basis;
  add_feed_figures(model, s.x, r);
  add_row_figures(model, s, r);
  WarmResolver solver(lp, s.basis);  // every range's solves start from the optimum's basis
  add_price_ranges(model, solver, s, r.integer, r);
  add_limit_ranges(model, solver, s, r);
}

RationResult solve_linear(const RationModel& model, RationResult r) {
  const LinearProgram lp = linear_program_of(model, false);
  const LpSolution s = solve_linear_program(lp);
  switch (s.status) {
    case LpStatus::optimal:
      r.status = RationStatus::optimal;
      fill_optimal(model, lp, s, r);
      break;
    case LpStatus::infeasible:
      r.status = RationStatus::infeasible;
      explain_no_ration(model, lp, s, r);
      break;
    case LpStatus::unbounded:
      r.status = RationStatus::unbounded;
      break;
    case LpStatus::undecided:
      r.status = RationStatus::undecided;
      r.reason = s.reason;
      break;
  }
  return r;
}

RationResult solve_integer(const RationModel& model, const RationSolveOptions& options,
                           RationResult r) {
  const MipSolution m = solve_mixed_integer(linear_program_of(model, true), options.search);
  r.nodes = m.nodes;
  r.reason = m.reason;
  if (m.status == MipStatus::infeasible) {
    r.status = RationStatus::infeasible;
    explain_no_integer_ration(model, r);
    return r;
  }
  if (m.status != MipStatus::optimal && m.status != MipStatus::stopped) {
    r.status = m.status == MipStatus::unbounded ? RationStatus::unbounded : RationStatus::undecided;
    return r;
  }
  r.certificate.in_use = feeds_in_use(model, m.x);
  const LinearProgram lp = linear_program_with_uses(model, r.certificate.in_use);
  const LpSolution s = solve_linear_program(lp);
  if (s.status != LpStatus::optimal) {
    r.status = RationStatus::undecided;
    r.reason = "the ration found does not solve again with its feeds fixed: " + s.reason;
    return r;
  }
  r.status = m.status == MipStatus::optimal ? RationStatus::optimal : RationStatus::stopped;
  r.best_bound = m.best_bound;
  r.gap = m.gap;
  fill_optimal(model, lp, s, r);
  return r;
}

}  // namespace

RationResult solve_ration(const RationModel& model, const RationSolveOptions& options) {
  RationResult r = blank_result(model);
  r = r.integer ? solve_integer(model, options, std::move(r)) : solve_linear(model, std::move(r));
  std::erase_if(r.rows, [](const RationRowFigures& f) { return f.kind == RationRowKind::tie; });
  return r;
}

const char* status_word(RationStatus status) {
  switch (status) {
    case RationStatus::optimal:
      return "optimal";
    case RationStatus::stopped:
      return "stopped";
    case RationStatus::infeasible:
      return "infeasible";
    case RationStatus::unbounded:
      return "unbounded";
    case RationStatus::undecided:
      return "undecided";
  }
  return "undecided";
}

const char* kind_word(RationRowKind kind) {
  switch (kind) {
    case RationRowKind::requirement:
      return "requirement";
    case RationRowKind::nutrient:
      return "nutrient";
    case RationRowKind::ratio:
      return "ratio";
    case RationRowKind::group:
      return "group";
    case RationRowKind::fill:
      return "fill";
    case RationRowKind::feed:
      return "feed";
    case RationRowKind::tie:
      return "tie";
  }
  return "nutrient";
}

const char* relation_word(const RationRowFigures& row) {
  if (row.min && row.max) return *row.min == *row.max ? "=" : "between";
  return row.min ? ">=" : "<=";
}

}  // namespace mixmate::formulation
