// The comparison of two saved rations worked out: what changed, b - a, the estimated effect
// of each change on the cost and the marks of the largest.
#include "cli/ration_comparison.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/number_forms.hpp"
#include "formats/dry_matter.hpp"

namespace mixmate::cli {

namespace {

using formats::SavedFeed;
using formats::SavedRation;
using formats::SavedRow;

// Each threshold is half a unit of the last decimal shown: costs per kg DM are shown with two
// decimals, shares with one.
constexpr double kLeastEffect = 0.005;  // c/kg DM: smaller effects are not marked
constexpr double kSameShare = 0.05;     // g/kg DM

// A value that only one record has counts as a change; two missing values do not. The tolerance is
// 1e-9 for values up to 1 and relative to `a` above that, so 250 may move by 2.5e-7 and still be
// the same.
bool differ(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return true;
  return a && std::abs(*a - *b) > 1e-9 * std::max(1.0, std::abs(*a));
}

// The pointer leads into r.feeds, so the record must outlive it. If a name occurs twice, the first
// feed is the one found.
const SavedFeed* feed_named(const SavedRation& r, const std::string& name) {
  for (const SavedFeed& f : r.feeds)
    if (f.name == name) return &f;
  return nullptr;
}

// The `occurrence`-th row (from 0) labelled `label`: a ratio with a min and a max is two rows
// of one label, each matched with its like.
const SavedRow* row_labelled(const SavedRation& r, const std::string& label, int occurrence = 0) {
  // The count goes down only on a row whose label matches, because && stops before it otherwise.
  // With occurrence 1 the first match sees 1 and is passed over, and the second sees 0 and is
  // returned.
  for (const SavedRow& row : r.rows)
    if (row.label == label && occurrence-- == 0) return &row;
  return nullptr;
}

// A feed without dry matter has no cost per kg DM; 0 keeps the conversion from being asked for
// one.
double dm_cost(const SavedFeed& f) {
  return f.dm_g_per_kg > 0
             ? formats::dm_cost_from_fresh_price(f.price_fresh_per_tonne, f.dm_g_per_kg)
             : 0;
}

// b - a to ten significant digits: the figures are given to far fewer, so this keeps the
// difference exact without the noise of the subtraction (11.6 - 11.5 is 0.1).
std::optional<double> difference(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return std::nullopt;
  return std::strtod(significant_form(*b - *a, 10).c_str(), nullptr);
}

ComparedFigure figure(ComparedSection section, std::string label, std::optional<double> a,
                      std::optional<double> b, int decimals,
                      std::optional<double> effect = std::nullopt) {
  // The effect is rounded like the change, so the ranking and the output work from the same
  // number.
  if (effect) effect = std::strtod(significant_form(*effect, 10).c_str(), nullptr);
  return {section, std::move(label), a, b, difference(a, b), decimals, effect, false};
}

void feed_changes(const SavedRation& a, const SavedRation& b, std::vector<ComparedFigure>& out) {
  for (const SavedFeed& fa : a.feeds) {
    const SavedFeed* fb = feed_named(b, fa.name);
    if (fb == nullptr) continue;
    const double share = fa.share_g_per_kg_dm / 1000;
    if (differ(fa.price_fresh_per_tonne, fb->price_fresh_per_tonne))
      out.push_back(figure(ComparedSection::prices, fa.name, fa.price_fresh_per_tonne,
                           fb->price_fresh_per_tonne, 2, share * (dm_cost(*fb) - dm_cost(fa))));
    if (differ(fa.dm_g_per_kg, fb->dm_g_per_kg))
      out.push_back(figure(ComparedSection::analyses, fa.name + " DM g/kg fresh", fa.dm_g_per_kg,
                           fb->dm_g_per_kg, 1, share * (dm_cost(*fb) - dm_cost(fa))));
    // An analysis that `b` lacks is still listed, but with neither a change nor an effect.
    for (const auto& [label, va] : fa.analysis) {
      const auto found = fb->analysis.find(label);
      const std::optional<double> vb =
          found == fb->analysis.end() ? std::nullopt : std::optional(found->second);
      if (!differ(va, vb)) continue;
      std::optional<double> effect;
      const SavedRow* row = row_labelled(a, label);
      if (vb && row != nullptr) {
        // The sign comes from the kind of limit, not from the stored shadow cost: a richer feed
        // helps to meet a minimum and so lowers the cost. With a minimum's shadow cost at 0.05, an
        // analysis going from 120 to 130 and a share of 200 g/kg DM, the effect is -0.05 * 10 *
        // 0.2 = -0.1 c/kg DM. A row that does not bind gives an effect of 0, while a label without
        // a row gives none.
        const double shadow = row->binding ? std::abs(row->shadow_cost) : 0;
        effect = (row->min ? -1 : 1) * shadow * (*vb - va) * share;
      }
      out.push_back(figure(ComparedSection::analyses, fa.name + " " + label, va, vb, 2, effect));
    }
    // Changes of a feed's own limits carry no effect, so mark_largest passes them over.
    if (differ(fa.min, fb->min))
      out.push_back(figure(ComparedSection::limits, fa.name + " min g/kg DM", fa.min, fb->min, 1));
    if (differ(fa.max, fb->max))
      out.push_back(figure(ComparedSection::limits, fa.name + " max g/kg DM", fa.max, fb->max, 1));
  }
}

void row_changes(const SavedRation& a, const SavedRation& b, std::vector<ComparedFigure>& out) {
  for (size_t k = 0; k < a.rows.size(); ++k) {
    const SavedRow& ra = a.rows[k];
    int occurrence = 0;
    // Counts the earlier rows of the same label, so that the second such row of `a` is compared
    // with the second of `b` and not with the first again.
    for (size_t before = 0; before < k; ++before) occurrence += a.rows[before].label == ra.label;
    const SavedRow* rb = row_labelled(b, ra.label, occurrence);
    if (rb == nullptr) continue;
    const double shadow = ra.binding ? std::abs(ra.shadow_cost) : 0;
    if (differ(ra.min, rb->min)) {
      std::optional<double> effect;
      // Raising a binding minimum tightens the ration and costs more; raising a maximum loosens
      // it, hence the minus sign further down. At a shadow cost of 0.05, a rise of 2 gives +0.1
      // for a minimum and -0.1 for a maximum. A limit added or dropped has no difference to
      // multiply, so its effect stays empty.
      if (ra.min && rb->min) effect = shadow * (*rb->min - *ra.min);
      out.push_back(figure(ComparedSection::limits, ra.label + " min", ra.min, rb->min, 2, effect));
    }
    if (differ(ra.max, rb->max)) {
      std::optional<double> effect;
      if (ra.max && rb->max) effect = -shadow * (*rb->max - *ra.max);
      out.push_back(figure(ComparedSection::limits, ra.label + " max", ra.max, rb->max, 2, effect));
    }
  }
}

// Here a feed missing from one record counts as a share of 0, so feeds that came in or went out
// are listed too. The second loop takes only feeds `a` lacks, which keeps a feed of both records
// from being listed twice.
void share_changes(const SavedRation& a, const SavedRation& b, std::vector<ComparedFigure>& out) {
  for (const SavedFeed& fa : a.feeds) {
    const SavedFeed* fb = feed_named(b, fa.name);
    const double sb = fb ? fb->share_g_per_kg_dm : 0;
    if (std::abs(fa.share_g_per_kg_dm - sb) >= kSameShare)
      out.push_back(figure(ComparedSection::shares, fa.name, fa.share_g_per_kg_dm, sb, 1));
  }
  for (const SavedFeed& fb : b.feeds)
    if (feed_named(a, fb.name) == nullptr && fb.share_g_per_kg_dm >= kSameShare)
      out.push_back(figure(ComparedSection::shares, fb.name, 0.0, fb.share_g_per_kg_dm, 1));
}

void mark_largest(std::vector<ComparedFigure>& changes) {
  // These pointers lead into `changes`, so nothing may be added to it or moved in it until the
  // marks are set.
  std::vector<ComparedFigure*> ranked;
  for (ComparedFigure& c : changes)
    if (c.effect && std::abs(*c.effect) >= kLeastEffect) ranked.push_back(&c);
  // Savings and increases rank together by size, so -0.4 comes before 0.3. The stable sort leaves
  // equal effects in the order they were found, which settles who gets the last mark.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ComparedFigure* x, const ComparedFigure* y) {
                     return std::abs(*x->effect) > std::abs(*y->effect);
                   });
  for (size_t k = 0; k < ranked.size() && k < static_cast<size_t>(kMarkedChanges); ++k)
    ranked[k]->marked = true;
}

std::vector<std::string> names_only_in(const SavedRation& r, const SavedRation& other) {
  std::vector<std::string> names;
  for (const SavedFeed& f : r.feeds)
    if (feed_named(other, f.name) == nullptr) names.push_back(f.name);
  return names;
}

}  // namespace

bool RationComparison::any_marked() const {
  return std::any_of(changes.begin(), changes.end(),
                     [](const ComparedFigure& c) { return c.marked; });
}

// The initializer follows the order of RationComparison's fields, so the two must change together.
// The two cost figures stay out of `changes` and are never marked.
RationComparison compare_rations(const SavedRation& a, const SavedRation& b) {
  RationComparison out{
      a.name,
      a.saved,
      b.name,
      b.saved,
      figure(ComparedSection::cost, "c/kg DM", a.cost_per_kg_dm, b.cost_per_kg_dm, 2),
      figure(ComparedSection::cost, "c/head/day", a.cost_per_head_per_day, b.cost_per_head_per_day,
             1),
      {},
      names_only_in(a, b),
      names_only_in(b, a)};
  std::vector<ComparedFigure> found;
  feed_changes(a, b, found);
  row_changes(a, b, found);
  share_changes(a, b, found);
  // The marks must be set before the grouping, which copies each figure: a mark set on `found`
  // afterwards would not reach the result.
  mark_largest(found);
  // grouped by section, each in the order it was found
  for (const ComparedSection section : {ComparedSection::prices, ComparedSection::analyses,
                                        ComparedSection::limits, ComparedSection::shares})
    for (const ComparedFigure& c : found)
      if (c.section == section) out.changes.push_back(c);
  return out;
}

}  // namespace mixmate::cli
