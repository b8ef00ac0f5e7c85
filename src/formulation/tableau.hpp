// The simplex tableau of one solve, kept after an optimal solve for the answers and the
// reports. Entries are double; rows and columns are numbered from 1 as in the full tableau.
#pragma once

#include <array>

#include "formats/limits.hpp"
#include "formulation/solve_outcome.hpp"

namespace mixmate::formulation {

inline constexpr int kTableauRows = 25;  // constraint rows, the cost row and the phase-1 row
inline constexpr int kTableauColumns =
    formats::kMaxTableauColumns;   // basis, variables, right-hand sides
inline constexpr int kSlots = 56;  // right-hand side and the widest set of held columns

// The full tableau: rows 1..le the "<=" rows; le+1..le+eq the "=" rows ("Tie", "Excl");
// le+eq+1..m the ">=" rows; m+1 the cost row; m+2 the phase-1 row.
// Columns 1: the basis (held in `basis`, not as an entry); 2..n+1: ingredient j in column
// j+1; n+2..n+ge+1: surplus of the k-th ">=" row; n+ge+2..n+ge+le+1: slack of tableau row i
// in column n+ge+1+i; n+ge+le+2..n+ge+m+1: artificial of tableau row i in column n+ge+1+i;
// rhs_column = n+ge+m+2.
//
// It is held packed. A column in the basis is a unit column, and the column of an artificial
// that has left the basis is never read again (an artificial never enters), so neither is
// held: each row holds its right-hand side in slot 0 and the entries of the other columns
// side by side in slots 1..count, padded with zeros to a multiple of eight entries, so that a pivot
// works on the entries that can change and on nothing else. `at` reads the full tableau.
struct Tableau {
  // slot[i][s]: row i (1..m+2); s = 0 the right-hand side, 1..count a held column.
  alignas(64) std::array<std::array<double, kSlots>, kTableauRows + 1> slot{};
  // column_of[s]: the column held in slot s (0 for the right-hand side and the padding), as
  // a double so that it is compared four slots at a time beside the entries.
  alignas(64) std::array<double, kSlots> column_of{};
  std::array<int, kTableauColumns + 1> slot_of{};  // slot of a held column, 0 if not held
  std::array<int, kTableauRows + 1> basis{};       // column in the basis of row i (1..m)
  // row_clean[i]: every entry of row i is 0 or beyond the clean-up tolerance, since an
  // elimination last went over it (false for first values and a divided leaving row).
  std::array<bool, kTableauRows + 1> row_clean{};
  int count = 0;  // held columns
  int m = 0;      // constraint rows
  int n = 0;      // ingredients
  int le = 0;
  int ge = 0;
  int eq = 0;
  int rhs_column = 0;
  int iterations = 0;

  // T(i, c) of the full tableau: rows 1..m+1 at any time, the phase-1 row during phase 1;
  // 0 in the column of an artificial that has left the basis.
  double at(int i, int c) const {
    if (c == rhs_column) return slot[i][0];
    if (slot_of[c] != 0) return slot[i][slot_of[c]];
    return i <= m && basis[i] == c ? 1.0 : 0.0;
  }
  // The packed entries, for code that walks the held columns: row i's right-hand side; the
  // entry of row i in slot s (0 the right-hand side, 1..count a held column); the column held
  // in slot s; the slot that holds column c (0 when it is not held).
  double rhs(int i) const { return slot[i][0]; }
  double& rhs(int i) { return slot[i][0]; }
  double held(int i, int s) const { return slot[i][s]; }
  double& held(int i, int s) { return slot[i][s]; }
  int held_column(int s) const { return static_cast<int>(column_of[s]); }
  int held_slot(int c) const { return slot_of[c]; }
  int cost_row() const { return m + 1; }
  int phase1_row() const { return m + 2; }
  int first_surplus_column() const { return n + 2; }
  int first_slack_column() const { return n + ge + 2; }
  int first_artificial_column() const { return n + ge + le + 2; }
  int last_non_artificial_column() const { return n + ge + le + 1; }
  // Identity column of constraint row i: its slack ("<=") or its artificial.
  int identity_column(int i) const { return n + ge + 1 + i; }
  bool is_ingredient_column(int c) const { return c >= 2 && c <= n + 1; }
  bool is_surplus_or_slack_column(int c) const {
    return c >= first_surplus_column() && c <= last_non_artificial_column();
  }
  bool is_artificial_column(int c) const { return c >= first_artificial_column(); }
};

}  // namespace mixmate::formulation
