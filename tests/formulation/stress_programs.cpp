// Hard ration-like programs for the stress driver.
#include "stress_programs.hpp"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "glpk_lp.hpp"
#include "random_draws.hpp"
#include "random_rations.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Makes random ration programs hard to solve by editing them in place. stress_program draws a
// shape, has a base program built from it, applies a chance selection of twists in table order and
// may finish by moving one limit to the edge of what is feasible. neighbour_program copies a
// finished program and changes one thing in it, and widened_by_the_check loosens its rows. Each
// random choice comes from the caller's generator, so adding, dropping or reordering a draw
// changes every program that follows from the same seed.
double ten_to(std::mt19937& rng, double low, double high) {
  return std::pow(10.0, uniform(rng, low, high));
}

bool row_is_empty(const LinearProgram& lp, int r) {
  for (int c = 0; c < lp.columns; ++c)
    if (lp.at(r, c) != 0) return false;
  return true;
}

// A row other than the first (the shares), or -1 when there is none.
int some_row(std::mt19937& rng, const LinearProgram& lp) {
  // With a single row the range from 1 to rows - 1 would be empty, so the callers get -1 and leave
  // the program as it is.
  if (lp.rows < 2) return -1;
  return whole(rng, 1, lp.rows - 1);
}
// A column that is neither an indicator nor free, or -1.
int some_feed(std::mt19937& rng, const LinearProgram& lp) {
  std::vector<int> feeds;
  // The finite lower bound matters to callers: fixed_columns and neighbour_program compute new
  // bounds from it.
  for (int c = 0; c < lp.columns; ++c)
    if (!lp.is_integer(c) && std::isfinite(lp.column_lower[c])) feeds.push_back(c);
  return feeds.empty() ? -1 : feeds[whole(rng, 0, static_cast<int>(feeds.size()) - 1)];
}

void scale_row(LinearProgram& lp, int r, double factor) {
  for (int c = 0; c < lp.columns; ++c) lp.at(r, c) *= factor;
  double lo = lp.row_lower[r] * factor, hi = lp.row_upper[r] * factor;
  // A negative factor turns the least into the most: 2 to 5 times -2 gives -4 and -10, which must
  // be stored as -10 to -4. The factor must not be 0, as 0 times an infinite bound is not a
  // number.
  if (factor < 0) std::swap(lo, hi);
  lp.row_lower[r] = lo;
  lp.row_upper[r] = hi;
}
// x = factor * x': the column's entries and cost times factor, its bounds over it.
void scale_column(LinearProgram& lp, int c, double factor) {
  for (int r = 0; r < lp.rows; ++r) lp.at(r, c) *= factor;
  lp.cost[c] *= factor;
  // The bounds are divided without a swap, so the factor must be positive. With 1000, bounds of 0
  // to 1000 become 0 to 1 and a cost of 0.2 becomes 200, so a share of 400 is now 0.4 and still
  // costs 80.
  lp.column_lower[c] /= factor;
  lp.column_upper[c] /= factor;
}

void shares_as_fractions(LinearProgram& lp) {
  // Integer columns are left out, since their values would no longer be whole numbers after
  // scaling.
  for (int c = 0; c < lp.columns; ++c)
    if (!lp.is_integer(c)) scale_column(lp, c, 1000);
}

void bad_scaling(std::mt19937& rng, LinearProgram& lp) {
  // Factors run from 0.01 to about 316, evenly spread over the exponent. Row and column factors
  // multiply, so one entry can shift by 1e-4 to 1e5 while the set of rations and their costs stay
  // the same apart from rounding.
  for (int r = 0; r < lp.rows; ++r)
    if (chance(rng, 0.5)) scale_row(lp, r, ten_to(rng, -2, 2.5));
  for (int c = 0; c < lp.columns; ++c)
    if (!lp.is_integer(c) && chance(rng, 0.5)) scale_column(lp, c, ten_to(rng, -2, 2.5));
}

void wrong_units(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 3); k > 0; --k) {
    const int r = some_row(rng, lp), c = some_feed(rng, lp);
    if (r < 0 || c < 0) return;
    // Only the entry changes, not the row's bounds, so unlike bad_scaling this makes a different
    // program, which may have no solution. An entry of 120 becomes 120000 to 12 million, or 0.012
    // to 1.2; a 0 stays 0.
    lp.at(r, c) *= chance(rng, 0.5) ? ten_to(rng, 3, 5) : ten_to(rng, -4, -2);
  }
}

void equations(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 3); k > 0; --k) {
    const int r = some_row(rng, lp);
    if (r < 0) return;
    const double lo = lp.row_lower[r], hi = lp.row_upper[r];
    double at = std::isfinite(lo) ? lo : hi;
    // A row from 100 to 140 becomes an equation at 100 half the time, and at 140 or 120 a quarter
    // of the time each. A row with one finite bound is fixed at that bound, and one with none is
    // skipped below.
    if (std::isfinite(lo) && std::isfinite(hi) && chance(rng, 0.5))
      at = chance(rng, 0.5) ? hi : (lo + hi) / 2;
    if (std::isfinite(at)) lp.row_lower[r] = lp.row_upper[r] = at;
  }
}

void narrow_ranges(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 2); k > 0; --k) {
    const int r = some_row(rng, lp);
    if (r < 0) return;
    const double lo = lp.row_lower[r];
    // The width is relative to the lower bound, with 1 as the least base so that a bound of 0
    // still gets some width. At 120 it is 1.2e-10 to 1.2e-4. A row already made an equation is
    // opened by that hair.
    if (std::isfinite(lo))
      lp.row_upper[r] = lo + std::max(std::fabs(lo), 1.0) * ten_to(rng, -12, -6);
  }
}

// A free column equal to a row's content (the row's bounds moved to a row of its own, or
// kept), with a cost of either sign: the primal simplex is needed from the slack basis.
void free_columns(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 3); k > 0; --k) {
    const int r = some_row(rng, lp);
    // An empty row would only tie the new column to 0, so the twist stops there, further rounds
    // included.
    if (r < 0 || row_is_empty(lp, r)) return;
    const double cost = chance(rng, 0.4) ? 0.0 : uniform(rng, -2, 2);
    const int t = lp.add_column(cost, -kNoBound, kNoBound);
    std::vector<std::pair<int, double>> entries;
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) entries.push_back({c, lp.at(r, c)});
    // The -1 with bounds 0 and 0 reads content - t = 0: if the feeds bring 96 to row r, t must be
    // 96.
    entries.push_back({t, -1});
    lp.add_row(0, 0, entries);
    if (chance(rng, 0.5)) {
      // The limits are copied to the row on t before the original is freed below. Row r itself
      // stays, so the indices of the other rows do not shift.
      lp.add_row(lp.row_lower[r], lp.row_upper[r], {{t, 1}});
      lp.row_lower[r] = -kNoBound;
      lp.row_upper[r] = kNoBound;
    }
  }
}

void fixed_columns(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 3); k > 0; --k) {
    const int c = some_feed(rng, lp);
    if (c < 0) return;
    const double lo = lp.column_lower[c];
    const double hi = std::isfinite(lp.column_upper[c]) ? lp.column_upper[c] : lo + 1000;
    // Four times in ten the column is held at its lower bound, otherwise somewhere in the lowest
    // 30% of its range: 0 to 300 for a range of 0 to 1000. A column without an upper bound is
    // given a range of 1000 for this.
    const double at = chance(rng, 0.4) ? lo : lo + uniform(rng, 0, 0.3) * (hi - lo);
    lp.column_lower[c] = lp.column_upper[c] = at;
  }
}

// Rows that repeat another (exactly, reversed or times a factor) or add two up: dependent
// rows, and with equations a singular basis within reach.
void repeated_rows(std::mt19937& rng, LinearProgram& lp) {
  for (int k = whole(rng, 1, 2); k > 0; --k) {
    // Row 0 may be drawn here, unlike in some_row, and r may equal s, in which case the sum below
    // is simply the row doubled.
    const int r = whole(rng, 0, lp.rows - 1), s = whole(rng, 0, lp.rows - 1);
    std::vector<std::pair<int, double>> entries;
    if (chance(rng, 0.6)) {
      static const double factors[] = {1, -1, 2.5, 1e-3, 1e3};
      const double f = factors[whole(rng, 0, 4)];
      for (int c = 0; c < lp.columns; ++c)
        if (lp.at(r, c) != 0) entries.push_back({c, lp.at(r, c) * f});
      double lo = lp.row_lower[r] * f, hi = lp.row_upper[r] * f;
      if (f < 0) std::swap(lo, hi);
      lp.add_row(lo, hi, entries);
    } else {
      for (int c = 0; c < lp.columns; ++c)
        if (lp.at(r, c) + lp.at(s, c) != 0) entries.push_back({c, lp.at(r, c) + lp.at(s, c)});
      // Adding the bounds keeps the new row implied by the two: 100 to 140 and 900 to 1000 give
      // 1000 to 1140, which each point meeting both rows meets as well, up to rounding.
      lp.add_row(lp.row_lower[r] + lp.row_lower[s], lp.row_upper[r] + lp.row_upper[s], entries);
    }
  }
}

// The most (or least) that row r's content reaches within every other row and bound, by
// GLPK's exact simplex; none when no point meets the other rows.
std::optional<double> row_extreme(const LinearProgram& lp, int r, bool most) {
  LinearProgram free_row = lp;
  // Row r's own limits are lifted in a copy, since they would otherwise cap the very content being
  // measured.
  free_row.row_lower[r] = -kNoBound;
  free_row.row_upper[r] = kNoBound;
  glp_prob* p = glpk_program(free_row);
  glp_set_obj_dir(p, most ? GLP_MAX : GLP_MIN);
  // The row's coefficients replace the costs, so the objective value is the row's content. GLPK
  // numbers columns from 1, hence c + 1.
  for (int c = 0; c < lp.columns; ++c) glp_set_obj_coef(p, c + 1, lp.at(r, c));
  glp_smcp params = glpk_dual_parameters();
  params.meth = GLP_PRIMAL;
  glp_scale_prob(p, GLP_SF_AUTO);
  // The ordinary simplex runs first and leaves its basis in the problem object, from which
  // glp_exact continues. Above 120 rows and columns together, the edge is only as precise as
  // floating point gives.
  glp_simplex(p, &params);
  if (lp.rows + lp.columns <= 120) glp_exact(p, &params);  // quick enough only when small
  std::optional<double> extreme;
  if (glp_get_status(p) == GLP_OPT) extreme = glp_get_obj_val(p);
  glp_delete_prob(p);
  return extreme;
}

// A limit moved to the edge of what the feeds reach, or a hair inside or beyond it; the
// recipe says how far.
bool limit_at_the_edge(std::mt19937& rng, LinearProgram& lp, std::string& recipe) {
  const int r = some_row(rng, lp);
  if (r < 0 || row_is_empty(lp, r)) return false;
  const bool minimum = chance(rng, 0.5);
  // A minimum is hardest to meet at the most the row can reach, a maximum at the least, so the
  // flag also picks the direction.
  const std::optional<double> edge = row_extreme(lp, r, minimum);
  if (!edge) return false;
  static const double offsets[] = {1e-6, 1e-9, 1e-11, 0, 0, -1e-11, -1e-9, -1e-6};
  const double offset = offsets[whole(rng, 0, 7)];
  const double inside = offset * std::max(1.0, std::fabs(*edge));
  char words[80];
  std::snprintf(words, sizeof words, " (%g %s)", std::fabs(offset),
                offset < 0 ? "beyond" : "inside");
  recipe += offset == 0 ? std::string(" (on it)") : std::string(words);
  if (minimum) {
    // With an edge of 120 and an offset of 1e-9 the minimum becomes 119.99999988, just within
    // reach; with -1e-9 it becomes 120.00000012, just out of reach.
    lp.row_lower[r] = *edge - inside;
    // An opposite limit that would now cross the moved one is dropped, so the row does not
    // contradict itself.
    if (lp.row_upper[r] < lp.row_lower[r]) lp.row_upper[r] = kNoBound;
  } else {
    lp.row_upper[r] = *edge + inside;
    if (lp.row_lower[r] > lp.row_upper[r]) lp.row_lower[r] = -kNoBound;
  }
  return true;
}

}  // namespace

StressProgram stress_program(std::mt19937& rng, bool integer) {
  RationShape shape;
  const int size = whole(rng, 0, 9);
  shape.feeds = integer    ? whole(rng, 4, 30)
                : size < 6 ? whole(rng, 3, 30)
                : size < 9 ? whole(rng, 31, 60)
                           : whole(rng, 61, 200);
  // The smaller of two draws keeps the rows to at most 40 and at most one per feed, and favours
  // low counts.
  shape.nutrient_rows = std::min(whole(rng, 0, shape.feeds), whole(rng, 0, 40));
  shape.degenerate = chance(rng, 0.35);
  shape.large_magnitudes = !integer && chance(rng, 0.05);
  shape.practical_levels = integer;
  StressProgram out;
  out.lp = random_ration_program(rng, shape);
  out.recipe =
      std::to_string(shape.feeds) + " feeds, " + std::to_string(shape.nutrient_rows) + " rows";
  if (shape.degenerate) out.recipe += ", degenerate";
  if (shape.large_magnitudes) out.recipe += ", extreme magnitudes";
  if (integer) out.recipe += ", practical levels";
  struct Twist {
    const char* name;
    double chance;
    void (*apply)(std::mt19937&, LinearProgram&);
    bool for_integer;
  };
  // The order counts: rescaling comes last so that it also reaches the rows and columns added by
  // earlier twists.
  static const Twist twists[] = {
      {"fixed columns", 0.2, fixed_columns, true},
      {"equations", 0.25, equations, true},
      {"narrow ranges", 0.15, narrow_ranges, true},
      {"repeated rows", 0.15, repeated_rows, true},
      {"free columns", 0.2, free_columns, false},
      {"wrong units", 0.15, wrong_units, true},
      {"shares as fractions", 0.3,
       [](std::mt19937&, LinearProgram& lp) { shares_as_fractions(lp); }, true},
      {"bad scaling", 0.3, bad_scaling, true},
  };
  for (const Twist& t : twists) {
    if ((integer && !t.for_integer) || !chance(rng, t.chance)) continue;
    t.apply(rng, out.lp);
    out.recipe += std::string(", ") + t.name;
  }
  // The edge is placed after all twists, because a later change to the program would move what the
  // feeds reach away from the limit.
  if (chance(rng, integer ? 0.15 : 0.25)) {  // for integers: the edge of the relaxation
    std::string how;
    if (limit_at_the_edge(rng, out.lp, how)) {
      out.near_edge = true;
      out.recipe += ", a limit at the edge" + how;
    }
  }
  return out;
}

LinearProgram widened_by_the_check(LinearProgram lp) {
  for (int r = 0; r < lp.rows; ++r) {
    double entries = 0;
    for (int c = 0; c < lp.columns; ++c) entries += std::fabs(lp.at(r, c));
    // For a bound of 120 and entries whose sizes add up to 5000, the slip is 125 times the
    // tolerance. The entries' part gives a bound of 0 some room too.
    const auto slip = [&](double b) {
      return kCertificateTolerance * (std::fabs(b) + 1e-3 * entries);
    };
    if (std::isfinite(lp.row_lower[r])) lp.row_lower[r] -= slip(lp.row_lower[r]);
    if (std::isfinite(lp.row_upper[r])) lp.row_upper[r] += slip(lp.row_upper[r]);
  }
  return lp;
}

StressProgram neighbour_program(std::mt19937& rng, const StressProgram& program) {
  // The copy keeps the recipe and near_edge of its origin, and no case below clears that flag. If
  // no suitable row or column is found, the copy is returned unchanged.
  StressProgram out = program;
  LinearProgram& lp = out.lp;
  switch (whole(rng, 0, 4)) {
    case 0: {  // a limit moved, as a sweep of a limit does
      const int r = some_row(rng, lp);
      if (r < 0) break;
      const double f = 1 + uniform(rng, -0.1, 0.1);
      if (std::isfinite(lp.row_lower[r])) lp.row_lower[r] *= f;
      if (std::isfinite(lp.row_upper[r]))
        lp.row_upper[r] = std::max(lp.row_upper[r] * f, lp.row_lower[r]);
      out.recipe += "; a limit moved";
      break;
    }
    case 1: {  // a price moved, as a price sweep does
      const int c = some_feed(rng, lp);
      if (c < 0) break;
      lp.cost[c] *= uniform(rng, 0, 3);
      out.recipe += "; a price moved";
      break;
    }
    case 2: {  // a feed held at a bound, as a branch does
      const int c = some_feed(rng, lp);
      if (c < 0) break;
      if (chance(rng, 0.5) || !std::isfinite(lp.column_upper[c]))
        lp.column_upper[c] = lp.column_lower[c];
      else
        lp.column_lower[c] = lp.column_upper[c];
      out.recipe += "; a feed fixed";
      break;
    }
    case 3: {  // a feed's maximum lowered
      const int c = some_feed(rng, lp);
      if (c < 0) break;
      const double hi = std::isfinite(lp.column_upper[c]) ? lp.column_upper[c] : 1000;
      // The new maximum lies between the lower bound and the old maximum, so the bounds cannot
      // cross: 0 to 400 with a draw of 0.25 gives 0 to 100.
      lp.column_upper[c] = lp.column_lower[c] + uniform(rng, 0, 1) * (hi - lp.column_lower[c]);
      out.recipe += "; a maximum lowered";
      break;
    }
    default:
      if (std::string how; limit_at_the_edge(rng, lp, how)) {
        out.near_edge = true;
        out.recipe += "; a limit moved to the edge" + how;
      }
  }
  return out;
}

}  // namespace mixmate::testing
