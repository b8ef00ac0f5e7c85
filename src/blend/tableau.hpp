// The dense simplex tableau of one solve and its column layout, kept after an optimal
// solve for the answers and the reports. Entries are double; 1-based, slot 0 unused.
#pragma once

#include <array>

namespace mixmate::blend {

inline constexpr int kTableauRows = 25;     // constraint rows, the cost row and the phase-1 row
inline constexpr int kTableauColumns = 58;  // basis column, variables and right-hand sides

enum class SolveOutcome { optimal, infeasible, unbounded, iteration_limit };

// Rows 1..le: the "<=" rows; le+1..le+eq: the "=" rows ("Tie", "Excl"); le+eq+1..m: the
// ">=" rows; m+1: the cost row; m+2: the phase-1 row.
// Columns 1: the basis (held in `basis`, not as an entry); 2..n+1: ingredient j in column
// j+1; n+2..n+ge+1: surplus of the k-th ">=" row; n+ge+2..n+ge+le+1: slack of tableau row i
// in column n+ge+1+i; n+ge+le+2..n+ge+m+1: artificial of tableau row i in column n+ge+1+i;
// rhs_column = n+ge+m+2.
struct Tableau {
  // entry[i][j], rows 0..25, columns 0..58.
  std::array<std::array<double, kTableauColumns + 1>, kTableauRows + 1> entry{};
  // basis[i]: the column in the basis of constraint row i (1..m).
  std::array<int, kTableauRows + 1> basis{};
  int m = 0;  // constraint rows
  int n = 0;  // ingredients
  int le = 0;
  int ge = 0;
  int eq = 0;
  int rhs_column = 0;
  int iterations = 0;
  // row_clean[i]: every entry of row i is 0 or beyond the clean-up tolerance, since an
  // elimination last went over it (false for first values and a divided leaving row).
  std::array<bool, kTableauRows + 1> row_clean{};

  double& at(int i, int j) { return entry[i][j]; }
  double at(int i, int j) const { return entry[i][j]; }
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

}  // namespace mixmate::blend
