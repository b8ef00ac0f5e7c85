// The first part of the printed report: the dated header, the animal description and the
// complete diet on a fresh weight basis with its cost and intake.
#include <chrono>
#include <ctime>

#include "blend/blend_session.hpp"
#include "blend/printed_report_parts.hpp"
#include "blend/uses_formulation.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

namespace {

// These are the opening sections of a print job that the caller begins and ends. The header turns
// the given time into local date and time and is shared with the report of an infeasible problem;
// the description and the diet table are printed only when there is a ration. Figures come ready
// from the session's result and are only formatted here.
std::tm local_time_to_second(Terminal::Clock::time_point now) {
  using namespace std::chrono;
  const auto hundredths = floor<duration<long long, std::centi>>(now.time_since_epoch()).count();
  // Adding 50 before the whole-number division rounds to the nearest second: 1249 hundredths give
  // 12 seconds, 1250 give 13.
  const std::time_t seconds = static_cast<std::time_t>((hundredths + 50) / 100);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

std::string formatted(const std::tm& time, const char* format) {
  char text[32];
  // strftime returns 0 when the text does not fit, so too long a format would print as nothing.
  // The two used here need 10 and 8 characters.
  const size_t length = std::strftime(text, sizeof text, format, &time);
  return std::string(text, length);
}

// A total line: an empty line, then the text at column 20 and its value at column 65.
void print_total(Printer& pr, std::string_view text, float value) {
  pr.line_break();
  print_at(pr, 20, text);
  print_line_at(pr, 65, picture_form(value, "###.#"));
}

}  // namespace

void print_header(Printer& pr, Terminal::Clock::time_point now) {
  const std::tm time = local_time_to_second(now);
  print_at(pr, 10, "DATE ");
  print_at(pr, 29, formatted(time, "%m-%d-%Y"));
  print_at(pr, 43, "  TIME ");
  print_line_at(pr, 57, formatted(time, "%H:%M:%S"));
  // The 64 stars match the width of the title line they frame.
  const std::string stars(64, '*');
  print_line_at(pr, 10, stars);
  print_line_at(pr, 10, "*        FEED FORMULATION USING `MIXMATE-PRO' SOFTWARE         *");
  print_line_at(pr, 10, stars);
  pr.line_break();
}

void print_description(Printer& pr, const BlendSession& session) {
  const auto& line = session.problem.animal_description;
  print_at(pr, 15, line[1]);
  // The first line was printed without ending it, so a second line that has text needs this break
  // to start on its own row.
  if (!line[2].empty()) pr.line_break();
  print_line_at(pr, 15, line[2]);
  print_line_at(pr, 15, line[3]);
  print_line_at(pr, 15, line[4]);
  pr.line_break();
  print_at(pr, 20, "DRY MATTER INTAKE (kg/ANIMAL/DAY)");
  // Column 65 is the one print_total uses, which keeps this figure in line with the totals further
  // down.
  print_line_at(pr, 65, picture_form(session.result.dm_intake, "###.#"));
  pr.line_break();
}

void print_whole_diet(Printer& pr, const BlendSession& session) {
  const FormulationResult& result = session.result;
  print_line_at(pr, 10, "COMPOSITION OF COMPLETE DIET ON A FRESH WEIGHT BASIS");
  print_line_at(pr, 10, "====================================================");
  print_at(pr, 18, "INGREDIENT");
  print_at(pr, 36, "PROPORTION");
  print_line_at(pr, 52, "AMOUNT (kg/Day)");
  print_at(pr, 18, "----------");
  print_at(pr, 36, "----------");
  print_line_at(pr, 52, "---------------");
  for (const ResultEntry& entry : result.entries) {
    print_at(pr, 20, entry.name);
    print_at(pr, 38, picture_form(entry.fresh_proportion, "###.#"));
    print_line_at(pr, 55, picture_form(entry.fresh_amount, "###.###"));
  }
  print_total(pr, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)", result.minimum_fresh_cost);
  print_total(pr, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)", result.total_fresh_intake);
  // This is the longest total text: its 44 characters from column 20 end in column 63, one blank
  // before the value, so a longer one would need the column moved.
  print_total(pr, "MINIMUM COST OF COMPLETE DIET (c/ANIMAL/DAY)", result.daily_cost);
  pr.line_break();
  pr.line_break();
}

}  // namespace mixmate::blend
