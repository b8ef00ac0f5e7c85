// The two screens of a confirmed split: the concentrate's composition by dry and fresh
// weight with its intake and the daily costs, then its approximate nutrient contents.
#include "blend/concentrate_split_screens.hpp"

#include "blend/uses_formulation.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/concentrate_split.hpp"

namespace mixmate::blend {

namespace {

// Both screens clear the console and write downwards from a filled ConcentrateSplit, which they
// only read. The helpers place text by column on the row the previous output left, so their order
// decides the layout. Names are highlighted and the colours then go back to normal, which
// draw_total relies on because it sets none. Neither screen waits for a key, so a caller showing
// both must pause between them, as the second clears the first.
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

void draw_entry(Console& con, const ConcentrateEntry& entry) {
  con.colours(Pair::highlight);
  con.tab(14);
  con.print(entry.name);
  con.colours(Pair::normal);
  // Columns 34 and 55 centre the five-character figures under their headings: 29 to 43 for dry
  // weight, 49 to 65 for fresh.
  con.tab(34);
  con.print(picture_form(entry.dry_proportion, "###.#"));
  con.tab(55);
  con.print(picture_form(entry.fresh_proportion, "###.#"));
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

void show_concentrate_composition(Console& con, const ConcentrateSplit& split) {
  con.clear();
  draw_composition_heading(con);
  // With no entries the heading is followed directly by the totals.
  for (const ConcentrateEntry& entry : split.entries) draw_entry(con, entry);
  draw_total(con, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)", split.concentrate_fresh_intake);
  draw_total(con, "COST OF CONCENTRATE (c/ANIMAL/DAY)", split.concentrate_cost);
  draw_total(con, "COST OF ROUGHAGE (c/ANIMAL/DAY)", split.roughage_cost);
  con.line_break();
  con.line_break();
}

void show_concentrate_nutrients(Console& con, const ConcentrateSplit& split) {
  con.clear();
  con.write_at(4, 14, Pair::highlight, "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET");
  con.line_break();
  con.colours(Pair::normal);
  con.line_break();
  con.colours(Pair::highlight);
  con.tab(24);
  // Both headings are one string, so its inner spaces must stay in step with the value column 46
  // below.
  con.print_line("COMPONENT           g or MJ/kg");
  con.colours(Pair::normal);
  con.line_break();
  for (const RowContent& row : split.row_contents) {
    con.colours(Pair::highlight);
    con.tab(26);
    con.print(row.label);
    con.colours(Pair::normal);
    con.tab(46);
    con.print_line(picture_form(row.content, "###.##"));
  }
}

}  // namespace mixmate::blend
