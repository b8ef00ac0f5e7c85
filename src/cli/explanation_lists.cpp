/*
 * Words the finding that a problem has no ration as three wrapped lists. Each conflict row is
 * worded twice, as a clash and as the best reach, and each relaxation once. The wording helpers
 * share figure() for an amount with its unit, and list() breaks the items into lines. The text is
 * returned rather than printed, for a width the caller chooses; output_width() gives the
 * terminal's.
 */
#include "cli/explanation_lists.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "core/number_forms.hpp"
#include "core/word_wrap.hpp"
#include "formulation/row_kinds.hpp"

namespace mixmate::cli {

namespace {

using formulation::Relation;

constexpr size_t kDefaultWidth = 80;
constexpr size_t kNarrowest = 20;  // below this a list item could not be read anyway

// A value in the row's unit: MJ/kg to two decimals, g/kg to one, with the unit.
std::string figure(const formulation::FormulationProblem& p, int r, double value) {
  const std::string unit = formulation::row_unit(p, r);
  return fixed_form(value, unit == "MJ/kg" ? 2 : 1) + " " + unit;
}

// "Maiz minimum" for a restriction's row, the label for the others.
std::string row_name(const formulation::FormulationProblem& p, int r, const std::string& label,
                     Relation relation) {
  if (!formulation::is_restriction_row(p, r)) return label;
  return label + (relation == Relation::at_least ? " minimum" : " maximum");
}

std::string clash_item(const formulation::FormulationProblem& p,
                       const formulation::ConflictRow& c) {
  return c.label + (c.relation == Relation::at_most ? " at most " : " at least ") +
         figure(p, c.row, c.requirement);
}

std::string reach_item(const formulation::FormulationProblem& p,
                       const formulation::ConflictRow& c) {
  // reachable may hold no value, so it is tested before the figure below reads it.
  if (!c.reachable) return c.label + ": cannot be met with the others";
  return c.label +
         (c.relation == Relation::at_most ? ": the least these feeds give is "
                                          : ": the most these feeds give is ") +
         figure(p, c.row, *c.reachable);
}

// An at_least row is eased by lowering it, another by raising it: a minimum of 120 g/kg relaxed to
// 112.5 reads "lower ... from 120.0 g/kg to 112.5 g/kg".
std::string change_item(const formulation::FormulationProblem& p,
                        const formulation::Relaxation& r) {
  return std::string(r.relation == Relation::at_least ? "lower " : "raise ") +
         row_name(p, r.row, r.label, r.relation) + " from " + figure(p, r.row, r.requirement) +
         " to " + figure(p, r.row, r.relaxed);
}

// The heading, then each item after "  - ", its continuation lines four columns in.
std::string list(const std::string& heading, const std::vector<std::string>& items, size_t width) {
  std::string out;
  for (const std::string& line : wrap_words(heading, width)) out += line + "\n";
  for (const std::string& item : items) {
    const std::vector<std::string> lines = wrap_words(item, width - 4);
    for (size_t k = 0; k < lines.size(); ++k) out += (k == 0 ? "  - " : "    ") + lines[k] + "\n";
  }
  return out;
}

}  // namespace

std::string explanation_lists(const formulation::FormulationProblem& p,
                              const formulation::Infeasibility& why, size_t width) {
  if (!why.explained) return "";
  // list() takes 4 from this unsigned width, so a width under 4 would wrap round to a huge one;
  // the floor of 20 leaves an item 16 columns.
  width = std::max(width, kNarrowest);
  std::vector<std::string> clash, reach, change;
  for (const formulation::ConflictRow& c : why.conflict) {
    clash.push_back(clash_item(p, c));
    reach.push_back(reach_item(p, c));
  }
  for (const formulation::Relaxation& r : why.relaxation) change.push_back(change_item(p, r));
  if (!why.relaxed) change.push_back("none could be found");
  return list("These requirements and restrictions cannot all hold together:", clash, width) +
         "\n" + list("The best these feeds reach for each while the others hold:", reach, width) +
         "\n" + list("The least change that allows a ration:", change, width);
}

size_t output_width() {
  winsize size{};
  // A pipe or a file never reaches the ioctl, and a terminal that reports 0 columns counts as one
  // of unknown width.
  if (isatty(STDOUT_FILENO) == 0 || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 ||
      size.ws_col == 0)
    return kDefaultWidth;
  return size.ws_col;
}

}  // namespace mixmate::cli
