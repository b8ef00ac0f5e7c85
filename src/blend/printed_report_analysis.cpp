// The printed constraining components with their shadow costs, and the approximate
// composition of the complete diet beside the requirements.
#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

// Both sections copy figures already held in the session's result, in the order of its lists, and
// calculate nothing. They write into a print job the caller has begun and will end. An empty list
// leaves just the fixed headings. The first section closes with two empty lines to set off the
// next, while the second adds none because the caller follows it with a form feed.
void print_constraining_components(Printer& pr, const BlendSession& session) {
  print_line_at(pr, 10, "These are the components which constrained the formulation of");
  print_line_at(pr, 10, "the ration with the cost (c/kg) of increasing the proportion");
  print_line_at(pr, 10, "of each by one MJ/kg or one g/kg DRY matter");
  pr.line_break();
  for (const LabelledValue& line : session.result.constraining) {
    print_at(pr, 25, line.label);
    print_line_at(pr, 44, picture_form(line.value, "##.###"));
  }
  pr.line_break();
  pr.line_break();
}

void print_diet_composition(Printer& pr, const BlendSession& session) {
  print_line_at(pr, 10, "APPROXIMATE COMPOSITION OF COMPLETE DIET");
  print_line_at(pr, 10, "=========== =========== == ======== ====");
  print_at(pr, 18, "COMPONENT");
  print_at(pr, 34, "g or MJ/kg");
  print_line_at(pr, 51, "REQUIREMENT");
  print_at(pr, 18, "---------");
  print_at(pr, 34, "----------");
  print_line_at(pr, 51, "-----------");
  for (const RowContent& row : session.result.row_contents) {
    print_at(pr, 20, row.label);
    print_at(pr, 36, picture_form(row.content, "###.##"));
    // The marker and its space take the start of the column and the figure continues on the same
    // line, so its position depends on the marker's width.
    print_at(pr, 51, std::string(relation_marker(row.relation)) + " ");
    pr.print(picture_form(row.requirement, "###.##"));
    pr.line_break();
  }
}

}  // namespace mixmate::blend
