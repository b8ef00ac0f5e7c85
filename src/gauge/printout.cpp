// The printout: the description lines, the heading, the nine item rows as on the screen,
// the intake and the file name; and the print question under the report.
#include "gauge/printout.hpp"

#include "gauge/question_screen.hpp"
#include "gauge/report_rows.hpp"
#include "gauge/report_screen.hpp"

namespace mixmate::gauge {

namespace {

constexpr int kDescriptionColumn = 15;
constexpr int kHeadingColumn = 35;
constexpr int kMessageRow = 24;  // where say_on_message_row writes

void print_at(Printer& printer, int column, std::string_view text) {
  if (!text.empty()) {
    printer.tab(column);
    printer.print(text);
  }
  printer.line_break();
}

void print_items(Printer& printer, const RequirementSet& set) {
  for (size_t item = 0; item < kItemCount; ++item) {
    printer.tab(kLabelColumn);
    printer.print(padded_label(item));
    printer.tab(kNumberColumn);
    printer.print_line(item_numbers(set, item));
  }
}

// A job that failed is closed as far as it still can be, so the next one starts afresh.
void abandon_job(Printer& printer) {
  try {
    printer.end();
  } catch (const PrinterFailure&) {
  }
}

}  // namespace

void print_requirements(Printer& printer, const RequirementSet& set, const std::string& file_name) {
  printer.begin();
  for (const std::string& line : set.animal_description)
    print_at(printer, kDescriptionColumn, line);
  printer.line_break();
  print_at(printer, kHeadingColumn, kColumnHeading);
  print_items(printer, set);
  printer.line_break();
  print_at(printer, kLabelColumn, intake_sentence(set.dm_intake));
  printer.line_break();
  print_at(printer, kLabelColumn,
           "These requirements have been stored in a file called " + file_name);
  printer.line_break();
  printer.line_break();
  printer.end();
}

void offer_printout(Console& con, const RequirementSet& set, const std::string& file_name) {
  for (;;) {
    blank_to_end_of_row(con, 23, 40);
    con.write_at(22, 10, Pair::highlight,
                 " Do you want to print out these requirements ?                 ");
    if (!con.yes_no_second_form()) return;
    con.printer_notice_at(kMessageRow, kLabelColumn);
    try {
      print_requirements(con.printer(), set, file_name);
      return;
    } catch (const PrintCancelled&) {
      abandon_job(con.printer());
      return;
    } catch (const PrinterFailure& failure) {
      abandon_job(con.printer());
      say_on_message_row(con, std::string("Cannot print: ") + failure.what());
    }
  }
}

}  // namespace mixmate::gauge
