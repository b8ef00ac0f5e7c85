#include "cli/ration_comparison.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/number_forms.hpp"
#include "formats/dry_matter.hpp"

namespace mixmate::cli {

namespace {

using formats::SavedFeed;
using formats::SavedRation;
using formats::SavedRow;

constexpr double kLeastEffect = 0.005;  // c/kg DM: smaller effects are not marked
constexpr double kSameShare = 0.05;     // g/kg DM

struct Change {
  std::string section;
  std::string label;
  std::optional<double> a, b;
  int decimals = 2;
  std::optional<double> effect;  // c/kg DM
  bool marked = false;
};

bool differ(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return true;
  return a && std::abs(*a - *b) > 1e-9 * std::max(1.0, std::abs(*a));
}

const SavedFeed* feed_named(const SavedRation& r, const std::string& name) {
  for (const SavedFeed& f : r.feeds)
    if (f.name == name) return &f;
  return nullptr;
}

// The `occurrence`-th row (from 0) labelled `label`: a ratio with a min and a max is two rows
// of one label, each matched with its like.
const SavedRow* row_labelled(const SavedRation& r, const std::string& label, int occurrence = 0) {
  for (const SavedRow& row : r.rows)
    if (row.label == label && occurrence-- == 0) return &row;
  return nullptr;
}

double dm_cost(const SavedFeed& f) {
  return f.dm_g_per_kg > 0
             ? formats::dm_cost_from_fresh_price(f.price_fresh_per_tonne, f.dm_g_per_kg)
             : 0;
}

std::string value(const std::optional<double>& v, int decimals) {
  return v ? fixed_form(*v, decimals, 12) : std::string(11, ' ') + "-";
}

// "+0.42" or "-1.20", right-aligned in `width` (0: as it is).
std::string signed_form(double value, int decimals, size_t width) {
  const std::string digits = fixed_form(std::abs(value), decimals, 0);
  std::string text(value < 0 && digits.find_first_not_of("0.") != std::string::npos ? "-" : "+");
  text += digits;
  if (width <= text.size()) return text;
  std::string out(width - text.size(), ' ');
  out += text;
  return out;
}

// The first `width` characters of `text`, right-aligned in `width`.
std::string right(const std::string& text, size_t width) {
  const std::string cut = text.substr(0, width - 1);
  std::string out(width - cut.size(), ' ');
  out += cut;
  return out;
}

std::string padded(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  text.resize(width, ' ');
  return text;
}

void feed_changes(const SavedRation& a, const SavedRation& b, std::vector<Change>& out) {
  for (const SavedFeed& fa : a.feeds) {
    const SavedFeed* fb = feed_named(b, fa.name);
    if (fb == nullptr) continue;
    const double share = fa.share_g_per_kg_dm / 1000;
    if (differ(fa.price_fresh_per_tonne, fb->price_fresh_per_tonne))
      out.push_back({"PRICES ($/t fresh)", fa.name, fa.price_fresh_per_tonne,
                     fb->price_fresh_per_tonne, 2, share * (dm_cost(*fb) - dm_cost(fa))});
    if (differ(fa.dm_g_per_kg, fb->dm_g_per_kg))
      out.push_back({"ANALYSES (per kg DM)", fa.name + " DM g/kg fresh", fa.dm_g_per_kg,
                     fb->dm_g_per_kg, 1, share * (dm_cost(*fb) - dm_cost(fa))});
    for (const auto& [label, va] : fa.analysis) {
      const auto found = fb->analysis.find(label);
      const std::optional<double> vb =
          found == fb->analysis.end() ? std::nullopt : std::optional(found->second);
      if (!differ(va, vb)) continue;
      std::optional<double> effect;
      const SavedRow* row = row_labelled(a, label);
      if (vb && row != nullptr) {
        const double shadow = row->binding ? std::abs(row->shadow_cost) : 0;
        effect = (row->min ? -1 : 1) * shadow * (*vb - va) * share;
      }
      out.push_back({"ANALYSES (per kg DM)", fa.name + " " + label, va, vb, 2, effect});
    }
    if (differ(fa.min, fb->min))
      out.push_back({"REQUIREMENTS AND LIMITS", fa.name + " min g/kg DM", fa.min, fb->min, 1, {}});
    if (differ(fa.max, fb->max))
      out.push_back({"REQUIREMENTS AND LIMITS", fa.name + " max g/kg DM", fa.max, fb->max, 1, {}});
  }
}

void row_changes(const SavedRation& a, const SavedRation& b, std::vector<Change>& out) {
  for (size_t k = 0; k < a.rows.size(); ++k) {
    const SavedRow& ra = a.rows[k];
    int occurrence = 0;
    for (size_t before = 0; before < k; ++before) occurrence += a.rows[before].label == ra.label;
    const SavedRow* rb = row_labelled(b, ra.label, occurrence);
    if (rb == nullptr) continue;
    const double shadow = ra.binding ? std::abs(ra.shadow_cost) : 0;
    if (differ(ra.min, rb->min)) {
      std::optional<double> effect;
      if (ra.min && rb->min) effect = shadow * (*rb->min - *ra.min);
      out.push_back({"REQUIREMENTS AND LIMITS", ra.label + " min", ra.min, rb->min, 2, effect});
    }
    if (differ(ra.max, rb->max)) {
      std::optional<double> effect;
      if (ra.max && rb->max) effect = -shadow * (*rb->max - *ra.max);
      out.push_back({"REQUIREMENTS AND LIMITS", ra.label + " max", ra.max, rb->max, 2, effect});
    }
  }
}

void share_changes(const SavedRation& a, const SavedRation& b, std::vector<Change>& out) {
  for (const SavedFeed& fa : a.feeds) {
    const SavedFeed* fb = feed_named(b, fa.name);
    const double sb = fb ? fb->share_g_per_kg_dm : 0;
    if (std::abs(fa.share_g_per_kg_dm - sb) >= kSameShare)
      out.push_back({"SHARES (g/kg DM)", fa.name, fa.share_g_per_kg_dm, sb, 1, {}});
  }
  for (const SavedFeed& fb : b.feeds)
    if (feed_named(a, fb.name) == nullptr && fb.share_g_per_kg_dm >= kSameShare)
      out.push_back({"SHARES (g/kg DM)", fb.name, 0.0, fb.share_g_per_kg_dm, 1, {}});
}

void mark_largest(std::vector<Change>& changes) {
  std::vector<Change*> ranked;
  for (Change& c : changes)
    if (c.effect && std::abs(*c.effect) >= kLeastEffect) ranked.push_back(&c);
  std::stable_sort(ranked.begin(), ranked.end(), [](const Change* x, const Change* y) {
    return std::abs(*x->effect) > std::abs(*y->effect);
  });
  for (size_t k = 0; k < ranked.size() && k < static_cast<size_t>(kMarkedChanges); ++k)
    ranked[k]->marked = true;
}

std::string line(const std::string& label, const std::optional<double>& a,
                 const std::optional<double>& b, int decimals) {
  std::string out = "  " + padded(label, 28) + value(a, decimals) + value(b, decimals);
  if (a && b) out += signed_form(*b - *a, decimals, 12);
  return out;
}

std::string names_only_in(const SavedRation& r, const SavedRation& other) {
  std::string names;
  for (const SavedFeed& f : r.feeds)
    if (feed_named(other, f.name) == nullptr) names += " " + f.name;
  return names.empty() ? "" : "Feeds only in " + r.name + ":" + names + "\n";
}

}  // namespace

std::string comparison_text(const SavedRation& a, const SavedRation& b) {
  std::string out = "COMPARED " + a.name + " (saved " + a.saved + ")\n    WITH " + b.name +
                    " (saved " + b.saved + ")\n";
  out += "\n";
  out += std::string(30, ' ');
  out += right(a.name, 12);
  out += right(b.name, 12);
  out += "      change\n";
  out += "COST\n" + line("c/kg DM", a.cost_per_kg_dm, b.cost_per_kg_dm, 2) + "\n" +
         line("c/head/day", a.cost_per_head_per_day, b.cost_per_head_per_day, 1) + "\n";
  std::vector<Change> changes;
  feed_changes(a, b, changes);
  row_changes(a, b, changes);
  share_changes(a, b, changes);
  mark_largest(changes);
  bool any_marked = false;
  for (const char* section : {"PRICES ($/t fresh)", "ANALYSES (per kg DM)",
                              "REQUIREMENTS AND LIMITS", "SHARES (g/kg DM)"}) {
    bool headed = false;
    for (const Change& c : changes) {
      if (c.section != section) continue;
      if (!headed) out += std::string(section) + "\n";
      headed = true;
      out += line(c.label, c.a, c.b, c.decimals);
      if (c.marked) {
        any_marked = true;
        out += "  * " + signed_form(*c.effect, 2, 0);
      }
      out += "\n";
    }
  }
  if (changes.empty()) out += "No price, analysis, requirement or share changed.\n";
  out += names_only_in(a, b) + names_only_in(b, a);
  if (any_marked)
    out += "* moved the cost most: the estimated effect in c/kg DM, from " + a.name +
           "'s shares\n  and shadow costs\n";
  return out;
}

}  // namespace mixmate::cli
