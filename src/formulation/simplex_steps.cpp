// The steps of the simplex on the packed tableau: building it, the two choice rules and the
// pivot with its clean-up of eliminated entries. The scans and row updates work
// four entries at a time; each is built for AVX2 and for any x86-64 processor, and the first
// call picks the one the machine runs. Only exact operations are vectorised (compare,
// select, divide, and minimum or maximum by comparison), so no result depends on it.
#include "formulation/simplex_steps.hpp"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
// the C library's record of the processor (its header is C: GCC reads it as C++, clang not)
#if __has_include(<sys/platform/x86.h>) && !defined(__clang__)
#define MIXMATE_CPU_RECORD 1
#include <sys/platform/x86.h>
#endif

namespace mixmate::formulation {

namespace {

constexpr int kWidth = 4;
using Lanes = double __attribute__((vector_size(kWidth * sizeof(double))));

constexpr double kNoRatio = std::numeric_limits<double>::infinity();  // a row that does not qualify

// Whether the processor runs AVX2, as the C library found at start-up: asking it again with
// the processor's own instruction would trap to the host of a virtual machine, which costs
// more than a small tableau's whole solve.
bool runs_avx2() {
#ifdef MIXMATE_CPU_RECORD
  static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2);
  return avx2;
#else
  return __builtin_cpu_supports("avx2");
#endif
}

// Four entries from p on (through a reference: a vector passed by value would change the
// calling convention between the two builds).
[[gnu::always_inline]] inline void load(Lanes& v, const double* p) { std::memcpy(&v, p, sizeof v); }

// The smallest lane by "<" no larger than `start`, and the largest lane no smaller than 0.
[[gnu::always_inline]] inline double smallest_lane(const Lanes& v, double start) {
  for (int k = 0; k < kWidth; ++k) start = v[k] < start ? v[k] : start;
  return start;
}

[[gnu::always_inline]] inline double largest_lane(const Lanes& v) {
  double largest = 0;
  for (int k = 0; k < kWidth; ++k) largest = v[k] > largest ? v[k] : largest;
  return largest;
}

[[gnu::always_inline]] inline double cleaned(double entry) {
  return std::fabs(entry) <= kZeroTolerance ? 0.0 : entry;
}

// Slots 0..count (right-hand side and held columns) in whole pairs of vectors, so that the
// elimination takes eight entries a step.
int vector_end(const Tableau& t) { return (t.count + 2 * kWidth) / (2 * kWidth) * (2 * kWidth); }

// Problem row held by tableau row i.
int problem_row_of(const Tableau& t, int i) {
  if (i <= t.le) return i;
  if (i <= t.le + t.eq) return i + t.ge;
  return i - t.eq;
}

}  // namespace

void hold_column(Tableau& t, int c) {
  ++t.count;
  assert(t.count < kSlots);
  t.column_of[t.count] = c;
  t.slot_of[c] = t.count;
}

void build_tableau(const FormulationProblem& problem, Tableau& t) {
  t.column_of.fill(0);
  t.slot_of.fill(0);
  t.basis.fill(0);
  t.row_clean.fill(false);
  t.count = 0;
  t.iterations = 0;
  t.n = problem.ingredient_count;
  t.le = problem.le_row_count;
  t.ge = problem.ge_row_count;
  t.eq = problem.eq_row_count;
  t.m = problem.row_count;
  t.rhs_column = t.n + t.ge + t.m + 2;
  assert(t.m + 2 <= kTableauRows && t.rhs_column <= kTableauColumns);
  for (auto& row : t.slot) row.fill(0);  // the ratio test reads rows beyond m+2 too
  for (int c = 2; c <= t.n + t.ge + 1; ++c) hold_column(t, c);  // ingredients, then surplus
  for (int i = 1; i <= t.m; ++i) {
    const int p = problem_row_of(t, i);
    t.slot[i][0] = problem.requirement[p];
    for (int j = 1; j <= t.n; ++j) t.slot[i][t.slot_of[j + 1]] = problem.composition[p][j];
    t.basis[i] = t.identity_column(i);
  }
  for (int j = 1; j <= t.n; ++j) t.slot[t.cost_row()][t.slot_of[j + 1]] = problem.dm_cost[j];
  if (t.ge + t.eq == 0) return;
  for (int i = t.le + t.eq + 1; i <= t.m; ++i)
    t.slot[i][t.slot_of[t.n + 1 + (i - t.le - t.eq)]] = -1;
  // Phase-1 row: minus the column sums over the rows that carry an artificial.
  for (int s = 1; s <= t.count; ++s) {
    double sum = 0;
    for (int i = t.le + 1; i <= t.m; ++i) sum += t.slot[i][s];
    t.slot[t.phase1_row()][s] = -sum;
  }
}

namespace {

// Taking every entry "<=" the running minimum in increasing column order ends on the highest
// column that holds the smallest value, so that is what is found: the smallest held entry,
// then the highest column holding it. A column in the basis holds 0 there, so it can only be
// chosen when nothing is negative, and then the phase ends whatever the choice.
[[gnu::always_inline]] inline int choose_entering_in(const Tableau& t, int objective_row,
                                                     double& minimum) {
  const double* row = t.slot[objective_row].data();
  const double* column = t.column_of.data();
  const int end = vector_end(t);
  // Slot 0 is the right-hand side, not a column: it takes no part. Padding holds 0, which is
  // never below a minimum that starts at 0, nor equal to a negative one.
  Lanes v;
  load(v, row);
  v[0] = 0;
  Lanes lowest = v < 0 ? v : Lanes{0, 0, 0, 0};
  for (int s = kWidth; s < end; s += kWidth) {
    load(v, row + s);
    lowest = v < lowest ? v : lowest;
  }
  const double low = smallest_lane(lowest, 0);
  minimum = 0;
  if (!(low < 0)) return 0;
  const Lanes target = {low, low, low, low};
  const Lanes none = {0, 0, 0, 0};
  Lanes highest = none;
  Lanes c;
  for (int s = 0; s < end; s += kWidth) {
    load(v, row + s);
    load(c, column + s);
    const Lanes found = v == target ? c : none;  // column numbers are distinct
    highest = found > highest ? found : highest;
  }
  minimum = low;
  return static_cast<int>(largest_lane(highest));
}

// As in choose_entering: the ratios are divided four rows at a time (a row whose entry is not
// strictly positive divides by 1 and gets infinity, which never qualifies), the smallest
// ratio no larger than the ceiling is found, then the highest row holding it.
[[gnu::always_inline]] inline int ratio_test_in(const Tableau& t, int entering) {
  constexpr int kRows = (kMaxRows + kWidth - 1) / kWidth * kWidth;
  static_assert(kRows + 1 <= kTableauRows);
  assert(t.m <= kRows && t.slot_of[entering] != 0);
  const int s = t.slot_of[entering];
  alignas(32) std::array<double, kRows> ratio;
  const Lanes one = {1, 1, 1, 1};
  const Lanes none = {kNoRatio, kNoRatio, kNoRatio, kNoRatio};
  const Lanes rows = {static_cast<double>(t.m), static_cast<double>(t.m), static_cast<double>(t.m),
                      static_cast<double>(t.m)};
  Lanes lowest = {kRatioCeiling, kRatioCeiling, kRatioCeiling, kRatioCeiling};
  Lanes row_number = {1, 2, 3, 4};
  Lanes q;
  for (size_t k = 0; k < kRows; k += kWidth) {
    // Built in registers: a vector read straight after four single stores would wait.
    const Lanes a = {t.slot[k + 1][s], t.slot[k + 2][s], t.slot[k + 3][s], t.slot[k + 4][s]};
    const Lanes r = {t.slot[k + 1][0], t.slot[k + 2][0], t.slot[k + 3][0], t.slot[k + 4][0]};
    const auto qualifies = (a > 0) & (row_number <= rows);  // rows beyond m qualify for nothing
    q = r / (qualifies ? a : one);
    q = qualifies ? q : none;
    std::memcpy(&ratio[k], &q, sizeof q);
    lowest = q < lowest ? q : lowest;
    row_number += kWidth;
  }
  const double low = smallest_lane(lowest, kRatioCeiling);
  const Lanes target = {low, low, low, low};
  row_number = Lanes{1, 2, 3, 4};
  Lanes highest = {0, 0, 0, 0};
  for (size_t k = 0; k < kRows; k += kWidth) {
    load(q, &ratio[k]);
    highest = q == target ? row_number : highest;
    row_number += kWidth;
  }
  return static_cast<int>(largest_lane(highest));
}

// Sets to exactly 0 every entry of the row within the tolerance of 0.
[[gnu::always_inline]] inline void clean_row(double* row, int end) {
  double* v = static_cast<double*>(__builtin_assume_aligned(row, 32));
  for (int s = 0; s < end; s += kWidth)
    for (int k = 0; k < kWidth; ++k) v[s + k] = cleaned(v[s + k]);
}

// row -= factor x lead, each result within the tolerance becoming 0.
[[gnu::always_inline]] inline void eliminate(double* __restrict row, const double* __restrict lead,
                                             double factor, int end) {
  double* v = static_cast<double*>(__builtin_assume_aligned(row, 32));
  const double* l = static_cast<const double*>(__builtin_assume_aligned(lead, 32));
  for (int s = 0; s < end; s += 2 * kWidth)
    for (int k = 0; k < 2 * kWidth; ++k) v[s + k] = cleaned(v[s + k] - l[s + k] * factor);
}

// An artificial column is not held: the last held column moves into the freed slot s, and
// the last slot becomes padding.
void drop_slot(Tableau& t, int s) {
  const int last = t.count;
  if (s != last) {
    for (int i = 1; i <= t.m + 2; ++i) t.slot[i][s] = t.slot[i][last];
    const int moved = static_cast<int>(t.column_of[last]);
    t.column_of[s] = moved;
    t.slot_of[moved] = s;
  }
  for (int i = 1; i <= t.m + 2; ++i) t.slot[i][last] = 0;
  t.column_of[last] = 0;
  --t.count;
}

// The divided leaving row is not cleaned; every eliminated entry within 1E-9 becomes 0.
// Rows are updated whole. The column that leaves the basis then takes the entering column's
// slot: a unit column (1 in the leaving row, 0 elsewhere) divided and eliminated, that is 1/p
// in the leaving row, 0 - (1/p) x factor in each row the pivot updates and 0 in the others
// (the phase-1 row, which phase 2 leaves alone, is not kept).
// A row the entering column does not touch keeps its entries; only one that may still hold
// a tiny entry (see `row_clean`) is cleaned, which is what subtracting 0 and cleaning gives.
[[gnu::always_inline]] inline void pivot_in(Tableau& t, int leaving, int entering, int last_row) {
  const int s = t.slot_of[entering];
  assert(s != 0 && t.slot[leaving][s] != 0);
  const double p = t.slot[leaving][s];
  const double divided_unit = 1.0 / p;
  const int left = t.basis[leaving];
  const bool dropped = t.is_artificial_column(left);
  t.basis[leaving] = entering;
  const int end = vector_end(t);
  double* lead = static_cast<double*>(__builtin_assume_aligned(t.slot[leaving].data(), 32));
  for (int j = 0; j < end; j += kWidth)
    for (int k = 0; k < kWidth; ++k) lead[j + k] /= p;
  t.row_clean[leaving] = false;
  for (int i = 1; i <= last_row; ++i) {
    if (i == leaving) continue;
    double* row = t.slot[i].data();
    const double factor = row[s];
    if (factor != 0) {
      eliminate(row, lead, factor, end);
      row[s] = cleaned(0.0 - divided_unit * factor);
    } else if (!t.row_clean[i]) {
      clean_row(row, end);
    }
    t.row_clean[i] = true;
  }
  lead[s] = divided_unit;
  t.slot_of[entering] = 0;  // in the basis now
  if (dropped) {
    drop_slot(t, s);
  } else {
    t.column_of[s] = left;
    t.slot_of[left] = s;
  }
}

// Each step built for AVX2 and for any processor.
[[gnu::target("avx2")]] int choose_entering_avx2(const Tableau& t, int row, double& minimum) {
  return choose_entering_in(t, row, minimum);
}
int choose_entering_any(const Tableau& t, int row, double& minimum) {
  return choose_entering_in(t, row, minimum);
}
[[gnu::target("avx2")]] int ratio_test_avx2(const Tableau& t, int entering) {
  return ratio_test_in(t, entering);
}
int ratio_test_any(const Tableau& t, int entering) { return ratio_test_in(t, entering); }
[[gnu::target("avx2")]] void pivot_avx2(Tableau& t, int leaving, int entering, int last_row) {
  pivot_in(t, leaving, entering, last_row);
}
void pivot_any(Tableau& t, int leaving, int entering, int last_row) {
  pivot_in(t, leaving, entering, last_row);
}

}  // namespace

int choose_entering(const Tableau& t, int objective_row, double& minimum) {
  return runs_avx2() ? choose_entering_avx2(t, objective_row, minimum)
                     : choose_entering_any(t, objective_row, minimum);
}

int ratio_test(const Tableau& t, int entering) {
  return runs_avx2() ? ratio_test_avx2(t, entering) : ratio_test_any(t, entering);
}

void pivot(Tableau& t, int leaving, int entering, int last_row) {
  if (runs_avx2())
    pivot_avx2(t, leaving, entering, last_row);
  else
    pivot_any(t, leaving, entering, last_row);
}

}  // namespace mixmate::formulation
