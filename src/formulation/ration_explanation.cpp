// The explanation of a ration model without a ration, in the units of each row.
#include "formulation/ration_explanation.hpp"

#include <algorithm>
#include <cmath>

#include "core/number_forms.hpp"
#include "formulation/ration_analysis.hpp"

namespace mixmate::formulation {

namespace {

// Values within 1e-9 of zero are printed as plain 0, so rounding noise from the solver, such as
// -3e-15, does not show up in the text.
std::string figure(double value) {
  return significant_form(std::fabs(value) < 1e-9 ? 0.0 : value, 6);
}

std::string with_unit(double value, const RationRow& row) {
  return figure(value) + (row.unit.empty() ? "" : " " + row.unit);
}

double dot(const std::vector<double>& a, const std::vector<double>& x) {
  double sum = 0;
  for (size_t j = 0; j < a.size(); ++j) sum += a[j] * x[j];
  return sum;
}

// The ratio of a ratio row at x, or its bound when x holds no denominator.
double ratio_at(const RationRow& row, const std::vector<double>& x) {
  const double den = dot(row.denominator, x);
  return den > 0 ? dot(row.numerator, x) / den : row.ratio;
}

// `set` is the program with only the conflicting rows and the tie left in force.
std::string conflict_line(const RationModel& model, const LinearProgram& set, int r,
                          bool at_lower) {
  const RationRow& row = model.rows[static_cast<size_t>(r)];
  // A ratio row is held against 0 inside the program, so the ratio from the file is shown in place
  // of that 0.
  const double limit = row.kind == RationRowKind::ratio ? row.ratio
                       : at_lower                       ? row.lower
                                                        : row.upper;
  std::string line =
      "  " + row.label + ": " + (at_lower ? "at least " : "at most ") + with_unit(limit, row);
  // What a ratio row can reach is a value of num - r den and not a ratio, so such a line ends with
  // its limit.
  if (row.kind == RationRowKind::ratio) return line;
  // The wording turns round with the bound: a minimum of 160 that can only get to 142 reads "at
  // least 160 ...; at most 142 ... with the others".
  const std::optional<double> reach = reachable_activity(set, r, at_lower);
  if (!reach) return line;
  return line + "; " + (at_lower ? "at most " : "at least ") + with_unit(*reach, row) +
         " with the others";
}

void add_relaxation(const RationModel& model, const LinearProgram& lp, RationResult& result) {
  std::vector<bool> fixed;
  // The tie may not move, or shares that do not sum to 1 would count as a ration. The flags follow
  // model.rows, so row r of the program must be row r of the model.
  for (const RationRow& row : model.rows) fixed.push_back(row.kind == RationRowKind::tie);
  const std::optional<RelaxedBounds> relaxed = smallest_relaxation(lp, fixed);
  if (!relaxed) return;
  // Made only once a relaxation is found, so an absent list means none was found and an empty one
  // means no limit moved noticeably.
  result.relaxation.emplace();
  result.explanation.push_back("The smallest change that gives a ration:");
  for (size_t r = 0; r < model.rows.size(); ++r) {
    const RationRow& row = model.rows[r];
    for (const bool min : {true, false}) {
      const double from = min ? row.lower : row.upper;
      const double to = min ? relaxed->lower[r] : relaxed->upper[r];
      // Skips sides without a bound and moves too small to matter: for a bound of 160 the
      // tolerance is 1.6e-7.
      if (!std::isfinite(from) || std::fabs(to - from) <= 1e-9 * std::max(1.0, std::fabs(from)))
        continue;
      RelaxedLimit limit{row.label, min ? BindingSide::min : BindingSide::max, from, to};
      // The moved bound of a ratio row is an offset from 0 with no meaning to a reader, so the
      // ratio found at the relaxed point is given instead.
      if (row.kind == RationRowKind::ratio) {
        limit.limit = row.ratio;
        limit.relaxed = ratio_at(row, relaxed->x);
      }
      result.relaxation->push_back(limit);
      result.explanation.push_back("  " + row.label + (min ? " min " : " max ") +
                                   figure(limit.limit) + " -> " + with_unit(limit.relaxed, row));
    }
  }
}

}  // namespace

void explain_no_ration(const RationModel& model, const LinearProgram& lp,
                       const LpSolution& solution, RationResult& result) {
  result.certificate.farkas = solution.farkas;
  const std::vector<int> at_fault = rows_at_fault(lp, solution.farkas);
  // Rows outside the proof are freed, so each reach is measured against the conflicting rows
  // alone. The tie stays in force even if it is not in the proof, which keeps the figures per kg
  // of ration.
  LinearProgram set = lp;
  for (int r = 0; r < lp.rows; ++r)
    if (model.rows[static_cast<size_t>(r)].kind != RationRowKind::tie &&
        std::find(at_fault.begin(), at_fault.end(), r) == at_fault.end())
      set.row_lower[r] = -kNoBound, set.row_upper[r] = kNoBound;
  std::vector<std::string> lines;
  for (const int r : at_fault) {
    const RationRow& row = model.rows[static_cast<size_t>(r)];
    if (row.kind == RationRowKind::tie) continue;
    result.conflict.push_back(row.label);
    // The sign of the multiplier tells the side: positive means the lower bound takes part in the
    // conflict, negative the upper.
    lines.push_back(conflict_line(model, set, r, solution.farkas[static_cast<size_t>(r)] > 0));
  }
  std::string names;
  for (const std::string& label : result.conflict) names += (names.empty() ? "" : ", ") + label;
  result.explanation.push_back("No ration meets these rows together: " + names + ".");
  // The lines were held back so that the sentence naming all the rows comes before them.
  result.explanation.insert(result.explanation.end(), lines.begin(), lines.end());
  // Works on the full program and not on the reduced set, because the relaxed limits must let
  // every row hold.
  add_relaxation(model, lp, result);
}

void explain_no_integer_ration(const RationModel& model, RationResult& result) {
  const LinearProgram lp = linear_program_of(model, false);
  const LpSolution s = solve_linear_program(lp);
  // If the rows already conflict without the practical levels, those are not the cause, and the
  // rows are explained instead.
  if (s.status == LpStatus::infeasible) return explain_no_ration(model, lp, s, result);
  result.conflict.push_back("practical levels");
  std::string levels;
  for (const RationFeedColumn& feed : model.feeds)
    if (feed.practical_level > 0)
      levels +=
          (levels.empty() ? "" : ", ") + feed.name + " " + figure(feed.practical_level * 1000);
  result.explanation.push_back("No ration meets the practical levels together with the rows:");
  if (!levels.empty()) result.explanation.push_back("  in use at least (g/kg DM): " + levels);
  if (model.max_feeds)
    result.explanation.push_back("  at most " + std::to_string(*model.max_feeds) +
                                 (*model.max_feeds == 1 ? " feed" : " feeds"));
  // Any other status has no optimal cost to quote, so the line is left out.
  if (s.status == LpStatus::optimal)
    result.explanation.push_back("Without them the least cost is " + figure(s.objective) +
                                 " c/kg DM.");
}

}  // namespace mixmate::formulation
