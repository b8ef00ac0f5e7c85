// Choice 1 of the post-solve menu: the whole formulation report of the last optimal solve
// on the printer, or the report of a problem that no mixture can meet (the heading, the two
// files, the requirements as set and why they cannot all hold); when the printer fails, the
// reason on the screen and a key to go on.
#include "blend/printed_report.hpp"

#include <algorithm>
#include <string>

#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/infeasibility_text.hpp"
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

// A whole job: the report's heading, the two files, the requirements and why they cannot
// all be met, ending with a form feed.
void print_infeasible_report(Printer& pr, Terminal::Clock::time_point now, const BlendSession& s) {
  const FormulationProblem& p = s.problem;
  pr.begin();
  print_header(pr, now);
  print_file_names(pr, p);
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

void print_sections(Console& con, const BlendSession& session) {
  Printer& pr = con.printer();
  pr.begin();
  print_header(pr, con.now());
  print_description(pr, session);
  print_whole_diet(pr, session);
  print_constraining_components(pr, session);
  print_diet_composition(pr, session);
  pr.form_feed();
  pr.line_break();
  if (session.split.confirmed) print_concentrate(pr, session);
  print_ingredients_considered(pr, session);
  pr.form_feed();
  pr.line_break();
  print_price_ranges(pr, session);
  pr.end();
}

// The reason takes rows 16 and 17 at most, above the post-solve menu. The solution stays
// in memory: the user can mend the printer and choose the report again.
void report_printer_failure(Console& con, const PrinterFailure& failure) {
  constexpr size_t kMessageRoom = 2 * 80 - 1;
  std::string text = "Printer not ready: " + std::string(failure.what());
  text.resize(std::min(text.size(), kMessageRoom));
  con.beep();
  con.locate(16, 1);
  con.continue_wait(text);
}

}  // namespace

void print_report(Console& con, BlendSession& session) {
  // After an infeasible solve the problem and why it cannot be met are printed; a solve the
  // cycling guard stopped, or one out of the solver's range, leaves nothing to print.
  con.printer_notice_at(16, 1);  // where a failure would be told
  try {
    if (session.result.has_ration()) print_sections(con, session);
    if (!session.result.has_ration() && !session.result.out_of_range &&
        session.result.outcome == SolveOutcome::infeasible)
      print_infeasible_report(con.printer(), con.now(), session);
  } catch (const PrintCancelled&) {
    // the user chose to go back to the menu
  } catch (const PrinterFailure& failure) {
    report_printer_failure(con, failure);
  }
  con.clear();
}

}  // namespace mixmate::blend
