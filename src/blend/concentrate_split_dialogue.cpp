// The split dialogue: the whole diet listed, up to two entries named by single keys, the
// confirmation (a "no" starts again), or the note that the ration is fed as a complete diet.
#include <algorithm>

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "blend/concentrate_split_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/number_forms.hpp"
#include "formulation/concentrate_split.hpp"

namespace mixmate::blend {

namespace {

constexpr ScreenText kNothingExcluded[] = {
    {10, 28, Pair::highlight, "NO INGREDIENTS EXCLUDED"},
    {11, 21, Pair::highlight, "RATION WILL BE FED AS A COMPLETE DIET"},
};

const std::string& entry_name(const FormulationResult& result, int k) {
  return result.entries[static_cast<size_t>(k - 1)].name;
}

void draw_whole_diet(Console& con, const FormulationResult& result) {
  con.clear();
  con.write_at(4, 5, Pair::highlight, "This is the whole diet, you may exclude the roughages");
  con.line_break();
  con.tab(5);
  con.print_line("which will be fed ad lib to leave a concentrate mix");
  con.colours(Pair::normal);
  con.line_break();
  con.line_break();
  for (size_t k = 1; k <= result.entries.size(); ++k) {
    con.tab(24);
    con.print(plain_form(static_cast<double>(k)));
    con.tab(29);
    con.print_line(result.entries[k - 1].name);
  }
  con.write_at(18, 1, Pair::label,
               "Enter numbers of up to 2 ingredients to be EXCLUDED - enter `0' to end");
  con.colours(Pair::normal);
  con.locate(19, 1);
}

// A digit from 0 to the number of entries (at most 9) names an entry or ends the choice.
bool accepted(const Key& key, int entries) {
  return key.is_digit() && key.digit_value() <= std::min(entries, kHighestExcludable);
}

// Reads keys until "0" or the second entry; each accepted key is echoed at column 24.
ConcentrateSplit read_exclusions(Console& con, int entries) {
  ConcentrateSplit split;
  while (split.excluded_count < kMaxExcluded) {
    const Key key = con.read_key();
    if (!accepted(key, entries)) {
      con.beep();
      continue;
    }
    con.tab(24);
    con.print_line(std::string(1, key.ch));
    if (key.digit_value() == 0) break;
    split.excluded_entries[++split.excluded_count] = key.digit_value();
  }
  return split;
}

void erase_entry(Console& con) {
  con.write_at(18, 1, Pair::normal, std::string(79, ' '));
  con.write_at(19, 24, Pair::normal, "   ");
  con.write_at(20, 24, Pair::normal, "   ");
  con.colours(Pair::highlight);
}

bool confirm(Console& con, const FormulationResult& result, const ConcentrateSplit& split) {
  std::string question;
  for (int e = 1; e <= split.excluded_count; ++e)
    question += (e > 1 ? "and " : "") + entry_name(result, split.excluded_entries[e]) + " ";
  question += split.excluded_count == 1 ? "is" : "are";
  con.write_at(18, 5, Pair::highlight, question + " to be excluded, is this correct ?");
  con.line_break();
  con.write_at(24, 40, Pair::label, " TYPE 'Y(es)' or 'N(o)' ");
  con.colours(Pair::normal);
  return con.yes_no();
}

// Asks until a confirmed exclusion or a "0" first; empty when nothing is excluded.
ConcentrateSplit choose_split(Console& con, const FormulationResult& result) {
  for (;;) {
    draw_whole_diet(con, result);
    ConcentrateSplit split = read_exclusions(con, static_cast<int>(result.entries.size()));
    erase_entry(con);
    if (split.excluded_count == 0 || confirm(con, result, split)) return split;
  }
}

}  // namespace

SplitResult run_concentrate_split(Console& con, BlendSession& session) {
  const FormulationResult& result = session.result;
  const ConcentrateSplit choice = choose_split(con, result);
  if (choice.excluded_count == 0) {
    con.clear();
    draw_texts(con, kNothingExcluded);
    con.colours(Pair::normal);
    return SplitResult::nothing_excluded;
  }
  session.split = split_concentrate(session.problem, result, choice);
  show_concentrate_composition(con, session.split);
  press_space_pause(con);
  show_concentrate_nutrients(con, session.split);
  return SplitResult::confirmed;
}

}  // namespace mixmate::blend
