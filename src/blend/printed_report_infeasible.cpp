// The printed report of a problem that no mixture can meet: the heading, the two files, the
// requirements as set, and the whole explanation of why they cannot all hold.
#include "blend/blend_session.hpp"
#include "blend/infeasible_explanation.hpp"
#include "blend/printed_report_explanations.hpp"
#include "blend/printed_report_parts.hpp"
#include "core/number_forms.hpp"
#include "formulation/row_kinds.hpp"

namespace mixmate::blend {

namespace {

constexpr int kReasonColumn = 10;
constexpr size_t kReasonWidth = 80 - kReasonColumn + 1;  // to the end of an 80-column line

void print_requirements(Printer& pr, const FormulationProblem& p) {
  print_line_at(pr, 10, "REQUIREMENTS");
  print_line_at(pr, 10, "============");
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    print_at(pr, 20, p.row_label[r]);
    print_at(pr, 36, std::string(relation_marker(row_relation(p, r))) + " ");
    pr.print(picture_form(p.requirement[r], "###.##"));
    print_line_at(pr, 48, row_unit(p, r));
  }
  pr.line_break();
}

}  // namespace

void print_infeasible_report(Printer& pr, Terminal::Clock::time_point now, const BlendSession& s) {
  const FormulationProblem& p = s.problem;
  pr.begin();
  print_header(pr, now);
  print_line_at(pr, 15, "Ingredients specified were from file " + p.ingredient_file_name);
  print_line_at(pr, 15, "Animal requirements were from file   " + p.requirement_file_name);
  pr.line_break();
  print_requirements(pr, p);
  print_line_at(pr, 10, "NO FEASIBLE SOLUTION FOUND");
  pr.line_break();
  // at the report's column 10, filled into the columns left of the printed line
  for (const std::string& line : explanation_lines(p, s.result.infeasibility, kReasonWidth))
    print_line_at(pr, kReasonColumn, line);
  pr.form_feed();
  pr.line_break();
  pr.end();
}

}  // namespace mixmate::blend
