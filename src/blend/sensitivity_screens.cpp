// The two sensitivity screens after the answers: constraining and over-supplied components,
// then the approximate composition of the complete diet beside the requirements.
#include "blend/sensitivity_screens.hpp"

#include "blend/uses_formulation.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

// One list line: the label at column 14 in bright white, the value at column 34.
void draw_labelled_value(Console& con, const LabelledValue& line, std::string_view picture) {
  con.colours(Pair::highlight);
  con.tab(14);
  con.print(line.label);
  con.tab(34);
  con.colours(Pair::normal);
  // The caller picks the picture: the constraining costs use "##.###", with two places before the
  // point, the over-supplied amounts "###.###", with three.
  con.print(picture_form(line.value, picture));
  con.line_break();
}

// Only the first line has a fixed position, row 3. Everything after it follows the cursor, so the
// over-supplied list starts one line lower for each constraining component. With no components the
// heading stands alone.
void draw_constraining_list(Console& con, const FormulationResult& result) {
  con.locate(3, 1);
  con.print_line("These are the components which constrained the formulation of");
  con.print_line("the ration, with the cost (c/kg) of increasing the proportion");
  con.print_line("of each by one MJ or one g/kg of the DRY matter");
  con.line_break();
  for (const LabelledValue& line : result.constraining) draw_labelled_value(con, line, "##.###");
  con.line_break();
  con.line_break();
}

// Sets no row of its own but carries on from where draw_constraining_list left the cursor, so it
// has to run second; in the other order the jump to row 3 would print over it.
void draw_over_supplied_list(Console& con, const FormulationResult& result) {
  con.print_line("The following components are over-supplied or over-restricted");
  con.line_break();
  con.colours(Pair::highlight);
  con.tab(34);
  con.print_line("g or Mj/kg");
  con.colours(Pair::normal);
  con.line_break();
  for (const LabelledValue& line : result.over_supplied) draw_labelled_value(con, line, "###.###");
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

void draw_composition_row(Console& con, const RowContent& row) {
  con.colours(Pair::highlight);
  con.tab(16);
  con.print(row.label);
  // The six-character figure sits two columns inside the ten-character heading "g or MJ/kg": it
  // covers columns 36 to 41 under 34 to 43.
  con.tab(36);
  con.colours(Pair::normal);
  con.print(picture_form(row.content, "###.##"));
  con.tab(51);
  con.print(std::string(relation_marker(row.relation)) + " ");
  con.print(picture_form(row.requirement, "###.##"));
  con.line_break();
}

}  // namespace

void show_constraining_components(Console& con, const FormulationResult& result) {
  con.clear();
  draw_constraining_list(con, result);
  draw_over_supplied_list(con, result);
}

// Prints one line per entry of row_contents, in stored order and without paging, so the length of
// the screen follows the number of rows in the result.
void show_diet_composition(Console& con, const FormulationResult& result) {
  con.clear();
  draw_composition_heading(con);
  for (const RowContent& row : result.row_contents) draw_composition_row(con, row);
}

}  // namespace mixmate::blend
