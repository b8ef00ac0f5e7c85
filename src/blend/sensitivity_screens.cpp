// The two sensitivity screens after the answers: constraining and over-supplied components,
// then the approximate composition of the complete diet beside the requirements.
#include "blend/blend_session.hpp"
#include "blend/uses_formulation.hpp"
#include "blend/sensitivity_screens.hpp"
#include "formulation/sensitivity.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

namespace {

// One list line: the label at column 14 in bright white, the value at column 34.
void draw_labelled_value(Console& con, const LabelledValue& line, std::string_view picture) {
  con.colours(Pair::highlight);
  con.tab(14);
  con.print(line.label);
  con.tab(34);
  con.colours(Pair::normal);
  con.print(picture_form(line.value, picture));
  con.line_break();
}

void draw_constraining_list(Console& con, const BlendSession& s) {
  con.locate(3, 1);
  con.print_line("These are the components which constrained the formulation of");
  con.print_line("the ration, with the cost (c/kg) of increasing the proportion");
  con.print_line("of each by one MJ or one g/kg of the DRY matter");
  con.line_break();
  for (const LabelledValue& line : constraining_components(s.problem, s.tableau))
    draw_labelled_value(con, line, "##.###");
  con.line_break();
  con.line_break();
}

void draw_over_supplied_list(Console& con, const BlendSession& s) {
  con.print_line("The following components are over-supplied or over-restricted");
  con.line_break();
  con.colours(Pair::highlight);
  con.tab(34);
  con.print_line("g or Mj/kg");
  con.colours(Pair::normal);
  con.line_break();
  for (const LabelledValue& line : over_supplied_components(s.problem, s.tableau))
    draw_labelled_value(con, line, "###.###");
}

void draw_composition_heading(Console& con) {
  con.write_at(4, 20, Pair::highlight, "APPROXIMATE COMPOSITION OF COMPLETE DIET");
  con.line_break();
  con.line_break();
  con.tab(16);
  con.print("COMPONENT");
  con.tab(34);
  con.print("g or MJ/kg");
  con.tab(51);
  con.print_line("REQUIREMENT");
  con.colours(Pair::normal);
  con.line_break();
}

void draw_composition_row(Console& con, const BlendSession& s, int r) {
  const FormulationProblem& p = s.problem;
  con.colours(Pair::highlight);
  con.tab(16);
  con.print(p.row_label[r]);
  con.tab(36);
  con.colours(Pair::normal);
  con.print(picture_form(row_content(p, s.tableau, s.solution, r), "###.##"));
  con.tab(51);
  con.print(std::string(relation_marker(row_relation(p, r))) + " ");
  con.print(picture_form(p.requirement[r], "###.##"));
  con.line_break();
}

}  // namespace

void show_constraining_components(Console& con, const BlendSession& session) {
  con.clear();
  draw_constraining_list(con, session);
  draw_over_supplied_list(con, session);
}

void show_diet_composition(Console& con, const BlendSession& session) {
  con.clear();
  draw_composition_heading(con);
  const FormulationProblem& p = session.problem;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) draw_composition_row(con, session, r);
}

}  // namespace mixmate::blend
