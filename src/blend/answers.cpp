// The answer pages: the ration on a dry-matter basis with its minimum cost and intake, then
// on a fresh-weight basis with the daily amounts and costs.
#include "blend/answers.hpp"

#include "blend/blend_session.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"

namespace mixmate::blend {

namespace {

float share(const BlendSession& s, int k) {
  return static_cast<float>(s.tableau.at(s.solution.solution_row[k], s.tableau.rhs_column));
}

const std::string& entry_name(const BlendSession& s, int k) {
  return s.problem.ingredient_name[s.solution.solution_ingredient[k]];
}

// A total line: text, its value at column 55 with "###.#", the line ended.
void total_line(Console& con, std::string_view text, float value) {
  con.print(text);
  con.tab(55);
  con.print(picture_form(value, "###.#"));
  con.line_break();
}

void draw_description(Console& con, const FormulationProblem& p) {
  con.print(p.animal_description[1]);
  if (!p.animal_description[2].empty()) con.line_break();
  con.print_line(p.animal_description[2]);
  con.print_line(p.animal_description[3]);
  con.print_line(p.animal_description[4]);
  con.line_break();
}

void draw_dry_matter_entries(Console& con, const BlendSession& s) {
  for (int k = 1; k <= s.solution.solution_count; ++k) {
    con.colours(Pair::highlight);
    con.tab(14);
    con.print(entry_name(s, k));
    con.colours(Pair::normal);
    con.tab(40);
    con.print(picture_form(share(s, k) * 1000, "###.#"));
    con.line_break();
  }
}

void draw_dry_matter_page(Console& con, const BlendSession& s) {
  con.clear();
  draw_box(con, 1, 34, 11, BoxStyle::double_line, Pair::title, {"ANSWERS"});
  con.colours(Pair::normal);
  con.beep();
  con.line_break();
  con.line_break();
  draw_description(con, s.problem);
  con.colours(Pair::highlight);
  con.tab(14);
  con.print_line("INGREDIENT           PROPORTION (Dry weight basis)");
  con.line_break();
  draw_dry_matter_entries(con, s);
  con.line_break();
  total_line(con, "MINIMUM COST (c/kg) OF RATION DRY MATTER", s.solution.minimum_dm_cost);
  con.line_break();
  total_line(con, "DRY MATTER INTAKE (kg/ANIMAL/DAY)", s.problem.dm_intake);
  con.line_break();
  con.line_break();
}

void draw_fresh_weight_heading(Console& con) {
  con.clear();
  con.write_at(4, 15, Pair::highlight, "COMPOSITION OF COMPLETE DIET ON FRESH WEIGHT BASIS");
  con.line_break();
  con.line_break();
  con.tab(14);
  con.print("INGREDIENT");
  con.tab(32);
  con.print("PROPORTION");
  con.tab(52);
  con.print_line("AMOUNT (kg/Day)");
  con.line_break();
}

void draw_fresh_weight_entries(Console& con, const BlendSession& s) {
  const Solution& sol = s.solution;
  for (int k = 1; k <= sol.solution_count; ++k) {
    const float d = s.problem.dry_matter[sol.solution_ingredient[k]];
    con.colours(Pair::highlight);
    con.tab(14);
    con.print(entry_name(s, k));
    con.tab(34);
    con.colours(Pair::normal);
    con.print(picture_form(share(s, k) / (d * sol.fresh_per_dm) * 1000000, "###.#"));
    con.tab(55);
    con.print(picture_form(sol.fresh_amount[k], "###.###"));
    con.line_break();
  }
}

void draw_fresh_weight_page(Console& con, const BlendSession& s) {
  const Solution& sol = s.solution;
  draw_fresh_weight_heading(con);
  draw_fresh_weight_entries(con, s);
  con.line_break();
  con.line_break();
  total_line(con, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)", sol.minimum_dm_cost / sol.fresh_per_dm);
  con.line_break();
  total_line(con, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)", sol.total_fresh_intake);
  con.line_break();
  total_line(con, "MINIMUM COST OF RATION (c/ANIMAL/DAY)", sol.minimum_dm_cost * s.problem.dm_intake);
  con.line_break();
  con.line_break();
}

}  // namespace

void show_answers(Console& con, const BlendSession& session) {
  draw_dry_matter_page(con, session);
  press_space_pause(con);
  draw_fresh_weight_page(con, session);
  press_space_pause(con);
}

void press_space_pause(Console& con) {
  con.write_at(24, 40, Pair::label, " Press <SPACE> to continue ");
  con.colours(Pair::normal);
  con.discard_typeahead();
  while (!con.read_key().is_char(' ')) {
  }
}

}  // namespace mixmate::blend
