// The answer pages: the ration on a dry-matter basis with its minimum cost and intake, then
// on a fresh-weight basis with the daily amounts and costs.
#include "blend/answers.hpp"

#include "blend/uses_formulation.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

// A total line: text, its value at column 55 with "###.#", the line ended.
void total_line(Console& con, std::string_view text, float value) {
  con.print(text);
  // The longest label passed in is 42 characters, so each one ends short of column 55 and the
  // values line up.
  con.tab(55);
  con.print(picture_form(value, "###.#"));
  con.line_break();
}

// The four description lines are held at indexes 1 to 4.
void draw_description(Console& con, const FormulationProblem& problem) {
  con.print(problem.animal_description[1]);
  if (!problem.animal_description[2].empty()) con.line_break();
  con.print_line(problem.animal_description[2]);
  con.print_line(problem.animal_description[3]);
  con.print_line(problem.animal_description[4]);
  con.line_break();
}

// Each pass ends in the normal colours, and the total lines that follow depend on that because
// they set none themselves.
void draw_dry_matter_entries(Console& con, const FormulationResult& result) {
  for (const ResultEntry& entry : result.entries) {
    con.colours(Pair::highlight);
    con.tab(14);
    con.print(entry.name);
    con.colours(Pair::normal);
    con.tab(40);
    con.print(picture_form(entry.dm_proportion, "###.#"));
    con.line_break();
  }
}

void draw_dry_matter_page(Console& con, const FormulationProblem& problem,
                          const FormulationResult& result) {
  con.clear();
  draw_box(con, 1, 34, 11, BoxStyle::double_line, Pair::title, {"ANSWERS"});
  con.colours(Pair::normal);
  con.beep();
  con.line_break();
  con.line_break();
  draw_description(con, problem);
  con.colours(Pair::highlight);
  con.tab(14);
  con.print_line("INGREDIENT           PROPORTION (Dry weight basis)");
  con.line_break();
  draw_dry_matter_entries(con, result);
  con.line_break();
  total_line(con, "MINIMUM COST (c/kg) OF RATION DRY MATTER", result.minimum_dm_cost);
  con.line_break();
  total_line(con, "DRY MATTER INTAKE (kg/ANIMAL/DAY)", result.dm_intake);
  con.line_break();
  con.line_break();
}

// The headings start at columns 14, 32 and 52, while the entries below them start at 14, 34 and
// 55, which sets the narrower figures in under their headings. A change to one set of columns
// needs the same change to the other.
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

void draw_fresh_weight_entries(Console& con, const FormulationResult& result) {
  for (const ResultEntry& entry : result.entries) {
    con.colours(Pair::highlight);
    con.tab(14);
    con.print(entry.name);
    con.tab(34);
    con.colours(Pair::normal);
    con.print(picture_form(entry.fresh_proportion, "###.#"));
    con.tab(55);
    // Three decimals show kilograms to the gram: a daily amount of 0.025 kg would be lost in the
    // one-decimal form used for the proportions.
    con.print(picture_form(entry.fresh_amount, "###.###"));
    con.line_break();
  }
}

void draw_fresh_weight_page(Console& con, const FormulationResult& result) {
  draw_fresh_weight_heading(con);
  draw_fresh_weight_entries(con, result);
  con.line_break();
  con.line_break();
  total_line(con, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)", result.minimum_fresh_cost);
  con.line_break();
  total_line(con, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)", result.total_fresh_intake);
  con.line_break();
  total_line(con, "MINIMUM COST OF RATION (c/ANIMAL/DAY)", result.daily_cost);
  con.line_break();
  con.line_break();
}

}  // namespace

// Both page functions begin by clearing the screen and neither waits for a key, so a pause has to
// follow each one or its figures are wiped before they can be read.
void show_answers(Console& con, const FormulationProblem& problem,
                  const FormulationResult& result) {
  draw_dry_matter_page(con, problem, result);
  press_space_pause(con);
  draw_fresh_weight_page(con, result);
  press_space_pause(con);
}

void press_space_pause(Console& con) {
  con.write_at(24, 40, Pair::label, " Press <SPACE> to continue ");
  con.colours(Pair::normal);
  // Discarding comes after the page and prompt are drawn, so a space typed while they were
  // appearing cannot skip the page.
  con.discard_typeahead();
  // The condition does all the work: each pass takes one key and drops it unless it is the space.
  while (!con.read_key().is_char(' ')) {
  }
}

}  // namespace mixmate::blend
