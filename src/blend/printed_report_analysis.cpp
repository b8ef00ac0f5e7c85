// The printed constraining components with their shadow costs, and the approximate
// composition of the complete diet beside the requirements.
#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/sensitivity.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

void print_constraining_components(Printer& pr, const BlendSession& s) {
  print_line_at(pr, 10, "These are the components which constrained the formulation of");
  print_line_at(pr, 10, "the ration with the cost (c/kg) of increasing the proportion");
  print_line_at(pr, 10, "of each by one MJ/kg or one g/kg DRY matter");
  pr.line_break();
  for (const LabelledValue& line : constraining_components(s.problem, s.tableau)) {
    print_at(pr, 25, line.label);
    print_line_at(pr, 44, picture_form(line.value, "##.###"));
  }
  pr.line_break();
  pr.line_break();
}

void print_diet_composition(Printer& pr, const BlendSession& s) {
  const FormulationProblem& p = s.problem;
  print_line_at(pr, 10, "APPROXIMATE COMPOSITION OF COMPLETE DIET");
  print_line_at(pr, 10, "=========== =========== == ======== ====");
  print_at(pr, 18, "COMPONENT");
  print_at(pr, 34, "g or MJ/kg");
  print_line_at(pr, 51, "REQUIREMENT");
  print_at(pr, 18, "---------");
  print_at(pr, 34, "----------");
  print_line_at(pr, 51, "-----------");
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    print_at(pr, 20, p.row_label[r]);
    print_at(pr, 36, picture_form(row_content(p, s.tableau, s.solution, r), "###.##"));
    print_at(pr, 51, std::string(relation_marker(row_relation(p, r))) + " ");
    pr.print(picture_form(p.requirement[r], "###.##"));
    pr.line_break();
  }
}

}  // namespace mixmate::blend
