// Building a linear program column by column and row by row.
#include "formulation/linear_program.hpp"

#include <stdexcept>

namespace mixmate::formulation {

int LinearProgram::add_column(double column_cost, double lower, double upper, std::string name,
                              bool is_integer_column) {
  const int c = columns;
  if (rows > 0) {
    // Row-major storage makes the row stride grow by one, so every entry is copied to its new
    // place and each row ends in a 0. With 2 rows of 3 columns, entry (1, 2) moves from index 5 to
    // 6.
    std::vector<double> widened(static_cast<std::size_t>(rows) * (columns + 1), 0.0);
    for (int r = 0; r < rows; ++r)
      for (int k = 0; k < columns; ++k)
        widened[static_cast<std::size_t>(r) * (columns + 1) + k] =
            coefficients[static_cast<std::size_t>(r) * columns + k];
    coefficients = std::move(widened);
  }
  // Raised only after the copy, which reads with the old stride.
  ++columns;
  cost.push_back(column_cost);
  column_lower.push_back(lower);
  column_upper.push_back(upper);
  // The optional lists stay empty until an entry needs them, then one per column.
  if (is_integer_column || !integer.empty()) {
    // Earlier columns are filled in as not integer, keeping the list aligned with the column
    // indices.
    integer.resize(c, false);
    integer.push_back(is_integer_column);
  }
  if (!name.empty() || !column_name.empty()) {
    column_name.resize(c);
    column_name.push_back(std::move(name));
  }
  return c;
}

int LinearProgram::add_row(double lower, double upper,
                           const std::vector<std::pair<int, double>>& entries, std::string name) {
  // Checked before anything changes, so a throw leaves the program as it was.
  for (const auto& entry : entries)
    if (entry.first < 0 || entry.first >= columns)
      throw std::out_of_range("row entry names a column that is not there");
  const int r = rows;
  // The new row goes at the end, so existing entries keep their indices.
  coefficients.resize(static_cast<std::size_t>(rows + 1) * columns, 0.0);
  ++rows;
  // Entries naming the same column add up: (2, 3.0) and (2, 1.5) give 4.5.
  for (const auto& [c, value] : entries) at(r, c) += value;
  row_lower.push_back(lower);
  row_upper.push_back(upper);
  if (!name.empty() || !row_name.empty()) {
    row_name.resize(r);
    row_name.push_back(std::move(name));
  }
  return r;
}

}  // namespace mixmate::formulation
