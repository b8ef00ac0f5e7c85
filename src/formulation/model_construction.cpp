// Model construction: row counts, the "Tie" and "Excl" rows, the fixed labels of the rows
// that carry no ingredient name, and the labels of the surplus and slack columns.
#include <array>
#include <string_view>

#include "formulation/problem_file.hpp"

namespace mixmate::formulation {

namespace {

constexpr std::array<std::string_view, 11> kFixedLabels = {"Fat",  "ME", "CP",   "RDP", "UDP", "Ca",
                                                           "Phos", "Mg", "Fibr", "Tie", "Excl"};

// The rows that carry no ingredient name, in order: fat, the eight nutrients, Tie, Excl.
std::array<int, 11> fixed_label_rows(const FormulationProblem& p) {
  std::array<int, 11> rows{};
  rows[0] = 1;
  for (int g = 0; g < kNutrientGroups; ++g)
    rows[static_cast<size_t>(g) + 1] = p.le_row_count + 1 + g;
  rows[9] = p.row_count - 1;
  rows[10] = p.row_count;
  return rows;
}

// A freshly loaded problem has empty labels on exactly these rows; a problem returned to
// keeps its labels. Placing by position keeps an empty ingredient name from taking a label.
void label_rows(FormulationProblem& p) {
  const std::array<int, 11> rows = fixed_label_rows(p);
  for (size_t k = 0; k < rows.size(); ++k) {
    std::string& label = p.row_label[rows[k]];
    if (label.empty()) label = kFixedLabels[k];
  }
  for (int r = 1; r <= p.row_count; ++r)
    if (p.row_label[r].size() > kLabelLength) p.row_label[r].resize(kLabelLength);
}

void build_slack_labels(FormulationProblem& p) {
  for (int k = 1; k <= p.ge_row_count; ++k) p.slack_label[k] = p.row_label[p.le_row_count + k];
  for (int k = 1; k <= p.le_row_count; ++k) p.slack_label[p.ge_row_count + k] = p.row_label[k];
}

}  // namespace

void construct_model(FormulationProblem& p) {
  p.le_row_count = p.max_restriction_count + 1;
  p.ge_row_count = p.min_restriction_count + kNutrientGroups;
  p.eq_row_count = 2;
  p.row_count = p.le_row_count + p.ge_row_count + p.eq_row_count;
  const int tie = p.row_count - 1;
  const int excl = p.row_count;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    p.composition[tie][j] = 1;
    p.composition[excl][j] = 0;
  }
  p.requirement[tie] = 1;
  p.requirement[excl] = 0;
  label_rows(p);
  build_slack_labels(p);
}

}  // namespace mixmate::formulation
