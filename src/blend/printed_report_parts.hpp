// The sections of the printed reports, each printing its lines on the printer, and the two
// ways of placing a text on a line.
#pragma once

#include <string_view>

#include "blend/uses_formulation.hpp"
#include "console/printer.hpp"
#include "console/terminal.hpp"

namespace mixmate::blend {

struct BlendSession;

// "DATE mm-dd-yyyy  TIME hh:mm:ss" in local time, the seconds rounded from the hundredths.
void print_header(Printer& pr, Terminal::Clock::time_point now);
void print_description(Printer& pr, const BlendSession& session);
void print_whole_diet(Printer& pr, const BlendSession& session);
void print_constraining_components(Printer& pr, const BlendSession& session);
void print_diet_composition(Printer& pr, const BlendSession& session);
void print_concentrate(Printer& pr, const BlendSession& session);
void print_ingredients_considered(Printer& pr, const BlendSession& session);
// "Ingredients specified were from file ..." and "Animal requirements were from file ...".
void print_file_names(Printer& pr, const FormulationProblem& problem);

// The "PRICE RANGES" page: every ingredient's break-even price or price range, then the
// ranges of the binding rows; it ends with a form feed.
void print_price_ranges(Printer& pr, const BlendSession& session);

// Tab to `column`, then `text`; the line stays open.
inline void print_at(Printer& pr, int column, std::string_view text) {
  pr.tab(column);
  pr.print(text);
}

// Tab to `column`, then `text`, and end the line.
inline void print_line_at(Printer& pr, int column, std::string_view text) {
  print_at(pr, column, text);
  pr.line_break();
}

}  // namespace mixmate::blend
