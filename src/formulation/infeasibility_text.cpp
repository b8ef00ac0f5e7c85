// The explanation of an infeasible problem as lines of plain text: the conflicting rows with
// what the feeds reach and the changes of the smallest relaxation, most telling first.
#include "formulation/infeasibility_text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/number_forms.hpp"
#include "core/word_wrap.hpp"
#include "formulation/row_kinds.hpp"

namespace mixmate::formulation {

namespace {

struct Ranked {
  double weight = 0;  // how far short, relative to the requirement
  std::string text;
  bool changed = false;  // the smallest relaxation changes this row
};

// A value in the row's unit: MJ/kg to two decimals, g/kg to one.
std::string figure(const FormulationProblem& p, int r, double value) {
  std::string text = picture_form(value, shown_decimals(p, r) == 2 ? "######.##" : "#######.#");
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

double relative(double change, double requirement) {
  return std::fabs(change) / (requirement != 0 ? std::fabs(requirement) : 1.0);
}

const char* bound_words(Relation relation) {
  return relation == Relation::at_most ? " at most " : " at least ";
}

std::string row_text(const FormulationProblem& p, const ConflictRow& c) {
  return c.label + bound_words(c.relation) + figure(p, c.row, c.requirement) + " " +
         row_unit(p, c.row);
}

// "while ME and CP hold", or "while the other 4 rows hold" when the labels do not fit.
std::string others_text(const Infeasibility& why, const ConflictRow& c, size_t room) {
  std::vector<std::string> labels;
  for (const ConflictRow& other : why.conflict)
    if (other.row != c.row) labels.push_back(other.label);
  if (labels.empty()) return "";
  std::string text = " while " + labels.front();
  for (size_t k = 1; k < labels.size(); ++k)
    text += (k + 1 == labels.size() ? " and " : ", ") + labels[k];
  text += labels.size() == 1 ? " holds" : " hold";
  if (text.size() <= room) return text;
  return " while the other " + std::to_string(labels.size()) + " rows hold";
}

Ranked conflict_line(const FormulationProblem& p, const Infeasibility& why, const ConflictRow& c,
                     size_t width) {
  std::string text = row_text(p, c);
  if (!c.reachable) return {0, text + ": cannot be met with the other rows"};
  text += c.relation == Relation::at_most ? ": the least these feeds give is "
                                          : ": the most these feeds give is ";
  text += figure(p, c.row, *c.reachable);
  return {relative(*c.reachable - c.requirement, c.requirement),
          text + others_text(why, c, width - std::min(width, text.size()))};
}

// Minimum shares of ingredients alone that add up to more than the whole ration.
bool only_minimum_shares(const Infeasibility& why) {
  return why.conflict.size() > 1 &&
         std::all_of(why.conflict.begin(), why.conflict.end(), [](const ConflictRow& c) {
           return c.restriction && c.relation == Relation::at_least;
         });
}

// The phrases, each with its number, filled into lines: "Hay at least 150.0 g/kg and Maiz
// at least 900.0 g/kg: together 1050.0 g/kg," and "more than the whole ration of 1000.0 g/kg".
std::string shares_text(const FormulationProblem& p, const Infeasibility& why, size_t width) {
  std::vector<std::string> phrases;
  double total = 0;
  for (const ConflictRow& c : why.conflict) {
    phrases.push_back((phrases.empty() ? "" : "and ") + row_text(p, c));
    total += c.requirement;
  }
  phrases.back() += ":";
  const int row = why.conflict.front().row;
  phrases.push_back("together " + figure(p, row, total) + " g/kg,");
  phrases.push_back("more than the whole ration of " + figure(p, row, 1000) + " g/kg");
  std::string text = phrases.front();
  size_t line_start = 0;
  for (size_t k = 1; k < phrases.size(); ++k) {
    const bool fits = text.size() - line_start + 1 + phrases[k].size() <= width;
    if (!fits) line_start = text.size() + 1;
    text += (fits ? " " : "\n") + phrases[k];
  }
  return text;
}

std::vector<Ranked> conflict_lines(const FormulationProblem& p, const Infeasibility& why,
                                   size_t width) {
  if (only_minimum_shares(why)) return {{1, shares_text(p, why, width)}};
  std::vector<Ranked> lines;
  for (const ConflictRow& c : why.conflict) lines.push_back(conflict_line(p, why, c, width));
  return lines;
}

Ranked relaxation_line(const FormulationProblem& p, const Relaxation& r) {
  const bool lower = r.relation == Relation::at_least;
  std::string text = std::string("Least change: ") + (lower ? "lower " : "raise ") + r.label;
  if (is_restriction_row(p, r.row)) text += lower ? " minimum" : " maximum";
  text += " from " + figure(p, r.row, r.requirement) + " to " + figure(p, r.row, r.relaxed) + " " +
          row_unit(p, r.row);
  return {relative(r.relaxed - r.requirement, r.requirement), text};
}

void by_weight(std::vector<Ranked>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const Ranked& a, const Ranked& b) {
    return a.changed != b.changed ? a.changed : a.weight > b.weight;
  });
}

void mark_changed(std::vector<Ranked>& lines, const Infeasibility& why) {
  if (lines.size() != why.conflict.size()) return;  // the minimum shares in one sentence
  for (size_t k = 0; k < lines.size(); ++k)
    for (const Relaxation& r : why.relaxation)
      lines[k].changed = lines[k].changed || r.row == why.conflict[k].row;
}

}  // namespace

std::vector<std::string> explanation_lines(const FormulationProblem& p, const Infeasibility& why,
                                           size_t width) {
  if (!why.explained) return {};
  std::vector<Ranked> conflict = conflict_lines(p, why, width);
  std::vector<Ranked> changes;
  for (const Relaxation& r : why.relaxation) changes.push_back(relaxation_line(p, r));
  mark_changed(conflict, why);
  by_weight(conflict);
  by_weight(changes);
  std::vector<Ranked> order{conflict.front()};
  if (!changes.empty()) order.push_back(changes.front());
  order.insert(order.end(), conflict.begin() + 1, conflict.end());
  if (!changes.empty()) order.insert(order.end(), changes.begin() + 1, changes.end());
  std::vector<std::string> lines;
  for (const Ranked& item : order) {
    std::istringstream text(item.text);
    for (std::string line; std::getline(text, line);)
      for (const std::string& filled : wrap_words(line, width)) lines.push_back(filled);
  }
  return lines;
}

}  // namespace mixmate::formulation
