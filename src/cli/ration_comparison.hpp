// Two saved rations side by side: the cost per kg DM and per head per day, and every price,
// analysis, requirement or limit and share that changed, the changes that moved the cost
// most marked with their estimated effect. The comparison is worked out once and written as
// text, JSON or CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/csv_text.hpp"
#include "formats/saved_ration.hpp"

namespace mixmate::cli {

// The estimated effect of a change on the cost, c/kg DM, is first order from the first
// record's ration: a price by the feed's share, a binding limit by its shadow cost, an
// analysis by the feed's share and the row's shadow cost. The largest kMarkedChanges
// effects are marked.
inline constexpr int kMarkedChanges = 3;

enum class ComparedSection { cost, prices, analyses, limits, shares };

// One figure of both records: a and b (none where a record lacks it), b - a where both have
// it; the effect and the mark of a change that moved the cost.
struct ComparedFigure {
  ComparedSection section = ComparedSection::cost;
  std::string label;
  std::optional<double> a, b, change;
  int decimals = 2;              // shown in the text
  std::optional<double> effect;  // c/kg DM
  bool marked = false;
};

struct RationComparison {
  std::string a_name, a_saved, b_name, b_saved;
  ComparedFigure cost_per_kg_dm, cost_per_head_per_day;
  std::vector<ComparedFigure> changes;  // in the order of the sections, then of the records
  std::vector<std::string> only_in_a, only_in_b;  // feeds
  bool any_marked() const;
};

RationComparison compare_rations(const formats::SavedRation& a, const formats::SavedRation& b);

// The section's word in JSON and CSV: "cost", "prices", "analyses", "limits", "shares".
const char* section_word(ComparedSection section);

std::string comparison_text(const RationComparison& comparison);
std::string comparison_text(const formats::SavedRation& a, const formats::SavedRation& b);
std::string comparison_json(const RationComparison& comparison);
std::string comparison_csv(const RationComparison& comparison, formats::LineEnd end);

}  // namespace mixmate::cli
