// The text form of a ration file's answer: the description, how it was solved, the mix and
// its costs, every row with its limits, what the ration supplies and its shadow cost, the
// range of each binding limit, and the prices; for no ration the lines that explain it.
#include <algorithm>

#include "cli/ration_views.hpp"
#include "core/number_forms.hpp"
#include "core/text_columns.hpp"
#include "core/word_wrap.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

constexpr size_t kNarrowest = 20;  // a wrapped reason gets at least this much room

std::string fixed(double value, int width, int decimals) {
  return fixed_form(value, decimals, width);
}

std::string general(double value) { return significant_form(value, 6); }

// The first column: 13 wide, or one more than the longest feed name (and row label).
size_t feed_width(const RationResult& r) {
  size_t width = 13;
  for (const RationFeedFigures& f : r.feeds) width = std::max(width, f.name.size() + 1);
  return width;
}

size_t name_width(const RationResult& r) {
  size_t width = feed_width(r);
  for (const RationRowFigures& f : r.rows) width = std::max(width, f.label.size() + 1);
  return width;
}

std::string heading(const RationResult& r) {
  if (r.status == RationStatus::stopped)
    return "BEST RATION FOUND: " + r.reason + "; no ration costs less than " +
           fixed(r.best_bound, 0, 2) + " c/kg DM (gap " + fixed(r.gap * 100, 0, 3) + " %)\n";
  if (!r.integer) return "LEAST-COST RATION\n";
  return "LEAST-COST RATION with the practical levels, proven optimal (" + std::to_string(r.nodes) +
         (r.nodes == 1 ? " node)\n" : " nodes)\n");
}

std::string mix(const RationResult& r, size_t w) {
  std::string out = padded("FEED", w) + "  g/kg DM  g/kg fresh  kg fresh/head/day\n";
  for (const RationFeedFigures& f : r.feeds)
    if (f.used)
      out += padded(f.name, w) + fixed(f.share_g_per_kg_dm, 9, 1) +
             fixed(f.share_g_per_kg_fresh, 12, 1) + fixed(f.fresh_kg_per_head_per_day, 19, 3) +
             "\n";
  out += "\nCost of ration: " + fixed(r.cost_per_kg_dm, 0, 2) + " c/kg DM, " +
         fixed(r.cost_per_kg_fresh, 0, 2) + " c/kg fresh, " + fixed(r.cost_per_head_per_day, 0, 1) +
         " c/head/day\n";
  return out + "Intake: " + fixed(r.dm_intake, 0, 2) + " kg DM, " +
         fixed(r.fresh_kg_per_head_per_day, 0, 3) + " kg fresh per head per day\n\n";
}

std::string limits(const RationRowFigures& f) {
  if (f.min && f.max)
    return *f.min == *f.max ? "= " + general(*f.min) : general(*f.min) + " to " + general(*f.max);
  return f.min ? ">= " + general(*f.min) : "<= " + general(*f.max);
}

std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string rows(const RationResult& r, size_t w) {
  std::string out =
      padded("ROW", w) + padded("LIMIT", 28) + "   SUPPLIED  SHADOW COST c/kg DM/unit\n";
  for (const RationRowFigures& f : r.rows) {
    const char* side = f.binding == BindingSide::min   ? "  binding min"
                       : f.binding == BindingSide::max ? "  binding max"
                                                       : "";
    const std::string limit = limits(f) + (f.unit.empty() ? "" : " " + f.unit);
    out += trimmed(padded(f.label, w) + padded(limit, 28) +
                   (f.supplied ? fixed(*f.supplied, 11, 3) : std::string(11, ' ')) +
                   (f.binding != BindingSide::none ? fixed(f.shadow_cost, 13, 4) + side : "")) +
           "\n";
  }
  return out + "\n";
}

// `text` after `start`, filled at blanks to `width`, a line that runs on under its start.
std::string hanging(const std::string& start, const std::string& text, size_t width) {
  const size_t room = width > start.size() + kNarrowest ? width - start.size() : kNarrowest;
  std::string out;
  for (const std::string& line : wrap_words(text, room))
    out += (out.empty() ? start : std::string(start.size(), ' ')) + line + "\n";
  return out;
}

// A line of the explanation filled at blanks to `width`; what runs on stands four columns
// in from the line's own start.
std::string run_on(const std::string& line, size_t width) {
  const size_t indent = std::min(line.find_first_not_of(' '), line.size());
  const std::string start(indent, ' ');
  const std::vector<std::string> words =
      wrap_words(line, std::max(width, indent + kNarrowest) - indent);
  if (words.empty()) return "\n";
  std::string rest;
  for (size_t k = 1; k < words.size(); ++k) rest += (k > 1 ? " " : "") + words[k];
  return start + words[0] + "\n" + hanging(start + "    ", rest, width);
}

// The limit that binds, as the LIMIT column writes a one-sided limit.
std::string binding_limit(const RationRowFigures& f) {
  // a dual's sign that rounding put on a one-sided row's other side names the side it has
  const bool at_min = f.min && (f.binding == BindingSide::min || !f.max);
  const double value = at_min ? *f.min : *f.max;
  const char* relation = f.min && f.max && *f.min == *f.max ? "= " : at_min ? ">= " : "<= ";
  return relation + general(value) + (f.unit.empty() ? "" : " " + f.unit);
}

// `text` at the right of `width` columns, with a blank before it at least.
std::string right(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 1, ' ') + text;
}

std::string range_end(const std::optional<double>& value, size_t width) {
  return right(value ? fixed(*value, 0, 3) : "no limit", width);
}

// Each binding limit with the values it can move over while its shadow cost holds.
std::string limit_ranges(const RationResult& r, size_t w, size_t width) {
  std::string out;
  for (const RationRowFigures& f : r.rows) {
    if (f.binding == BindingSide::none) continue;
    const std::string start = padded(f.label, w) + padded(binding_limit(f), 28) + "  ";
    if (f.kind == RationRowKind::ratio)
      out += start + "none for a ratio\n";
    else if (f.limit_range)
      out += trimmed(start.substr(0, start.size() - 2) + range_end((*f.limit_range)[0], 24) +
                     range_end((*f.limit_range)[1], 12)) +
             "\n";
    else
      out += hanging(start, "could not be checked: " + f.limit_range_refused, width);
  }
  if (out.empty()) return "";
  return padded("ROW", w) + padded("BINDING LIMIT", 28) + "  SHADOW COST HOLDS FROM          TO\n" +
         out + "\n";
}

std::string final_lp_note(const RationResult& r, size_t width) {
  if (!r.integer) return "";
  std::string out;
  for (const std::string& line :
       wrap_words("Shadow costs, limit ranges and price ranges are those of the final LP with each "
                  "feed's use fixed.",
                  width))
    out += line + "\n";
  return out + "\n";
}

std::string price(const std::optional<double>& value) {
  return value ? fixed(*value, 11, 2) : std::string("          -");
}

// The words stand in for figures as in an .NGR's answer: a range that could not be checked,
// a feed that never enters or enters at no positive price, a low end of any lower price.
std::string price_words(const RationResult& r, const RationFeedFigures& f) {
  const auto& be = f.break_even_fresh_per_tonne;
  if (!f.range_refused.empty()) return "could not be checked: " + f.range_refused;
  if (r.integer && !f.used) return "kept out in the final LP";
  if (f.never_enters) return "never at any price";
  if (be && *be <= 0) return "not at any positive price";
  return "";
}

std::string price_figures(const RationFeedFigures& f) {
  const auto& be = f.break_even_fresh_per_tonne;
  const auto& range = f.price_range_fresh_per_tonne;
  if (!f.used || !range) return price(be);
  const std::optional<double>& low = (*range)[0];
  return price(std::nullopt) + " " + (low ? fixed(*low, 15, 2) : std::string("any lower price")) +
         " " + price((*range)[1]) + "  in the ration";
}

// A reason too long for the line goes on under itself, filled at blanks to `width`.
std::string prices(const RationResult& r, size_t w, size_t width) {
  std::string out = padded("FEED", w) + "  $/t fresh  break-even        range low  range high\n";
  for (const RationFeedFigures& f : r.feeds) {
    const std::string start = padded(f.name, w) + fixed(f.price_fresh_per_tonne, 11, 2);
    const std::string words = price_words(r, f);
    out += words.empty() ? start + price_figures(f) + "\n" : hanging(start + "  ", words, width);
  }
  return out;
}

std::string outcome_line(const RationResult& r) {
  switch (r.status) {
    case RationStatus::infeasible:
      return "NO FEASIBLE SOLUTION FOUND\n";
    case RationStatus::unbounded:
      return "SOLUTION UNBOUNDED\n";
    case RationStatus::undecided:
      return "NO RATION SETTLED: " + r.reason + "\n";
    default:
      return "";
  }
}

}  // namespace

std::string ration_text(const RationResult& r, size_t width) {
  std::string out;
  for (const std::string& line : r.description)
    if (!line.empty()) out += line + "\n";
  out += "\n";
  if (r.status != RationStatus::optimal && r.status != RationStatus::stopped) {
    out += outcome_line(r);
    if (!r.explanation.empty()) out += "\n";
    for (const std::string& line : r.explanation) out += run_on(line, width);
    return out;
  }
  const size_t w = name_width(r);
  return out + heading(r) + "\n" + mix(r, w) + rows(r, w) + limit_ranges(r, w, width) +
         final_lp_note(r, width) + prices(r, feed_width(r), width);
}

}  // namespace mixmate::cli
