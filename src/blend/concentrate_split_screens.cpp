// The two screens of a confirmed split: the concentrate's composition by dry and fresh
// weight with its intake and the daily costs, then its approximate nutrient contents.
#include "blend/blend_session.hpp"
#include "blend/uses_formulation.hpp"
#include "blend/concentrate_split_screens.hpp"
#include "formulation/concentrate_split.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

namespace {

void draw_composition_heading(Console& con) {
  con.write_at(6, 17, Pair::highlight, "COMPOSITION OF CONCENTRATE PORTION OF THE DIET");
  con.line_break();
  con.line_break();
  con.line_break();
  con.tab(14);
  con.print("INGREDIENT");
  con.tab(29);
  con.print("g/kg DRY WEIGHT");
  con.tab(49);
  con.print_line("g/kg FRESH WEIGHT");
  con.colours(Pair::normal);
  con.line_break();
}

void draw_entry(Console& con, const BlendSession& s, int k) {
  con.colours(Pair::highlight);
  con.tab(14);
  con.print(s.problem.ingredient_name[s.solution.solution_ingredient[k]]);
  con.colours(Pair::normal);
  con.tab(34);
  con.print(picture_form(concentrate_dry_share(s.tableau, s.solution, s.split, k), "###.#"));
  con.tab(55);
  con.print(picture_form(concentrate_fresh_share(s.problem, s.tableau, s.solution, s.split, k), "###.#"));
  con.line_break();
}

// An empty line, then the text from column 1 with its value at column 55.
void draw_total(Console& con, std::string_view text, float value) {
  con.line_break();
  con.print(text);
  con.tab(55);
  con.print_line(picture_form(value, "###.#"));
}

}  // namespace

void show_concentrate_composition(Console& con, const BlendSession& session) {
  con.clear();
  draw_composition_heading(con);
  for (int k = 1; k <= session.solution.solution_count; ++k)
    if (is_concentrate_entry(session.split, k)) draw_entry(con, session, k);
  const ConcentrateSplit& split = session.split;
  draw_total(con, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)", split.concentrate_fresh_intake);
  draw_total(con, "COST OF CONCENTRATE (c/ANIMAL/DAY)", split.concentrate_cost);
  draw_total(con, "COST OF ROUGHAGE (c/ANIMAL/DAY)", roughage_cost(session.problem, session.solution, split));
  con.line_break();
  con.line_break();
}

void show_concentrate_nutrients(Console& con, const BlendSession& session) {
  con.clear();
  con.write_at(4, 14, Pair::highlight, "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET");
  con.line_break();
  con.colours(Pair::normal);
  con.line_break();
  con.colours(Pair::highlight);
  con.tab(24);
  con.print_line("COMPONENT           g or MJ/kg");
  con.colours(Pair::normal);
  con.line_break();
  const FormulationProblem& p = session.problem;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    con.colours(Pair::highlight);
    con.tab(26);
    con.print(p.row_label[r]);
    con.colours(Pair::normal);
    con.tab(46);
    con.print_line(picture_form(concentrate_row_content(session.problem, session.tableau, session.solution, session.split, r), "###.##"));
  }
}

}  // namespace mixmate::blend
