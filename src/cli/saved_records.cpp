/*
 * Turns a solved ration into a record to keep, and writes and reads such records by name. Both
 * forms of saved_ration fill the same structure, one from the problem's arrays and its result, the
 * other from figures already gathered per feed and row. Neither sets the time: write_record does,
 * just before the record becomes text. Reading and writing pass the name through record_file_name,
 * so the spelling that wrote a record also finds it.
 */
#include "cli/saved_records.hpp"

#include <ctime>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/json_number.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

// The time in UTC as text, to the second. A four-digit year gives 20 characters, well within the
// 32 of the buffer.
std::string now_utc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The sizes are compared first because the subtraction is unsigned and would wrap round for a text
// shorter than the ending.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The rows whose values are a feed's analysis: fat and the eight nutrients.
std::vector<int> analysis_rows(const FormulationProblem& p) {
  // Fat is row 1; the nutrient rows come straight after the le_row_count rows, so their numbers
  // depend on the problem. With le_row_count 4 the first nutrient is row 5.
  std::vector<int> rows{1};
  for (int g = 0; g < kNutrientGroups; ++g) rows.push_back(p.le_row_count + 1 + g);
  return rows;
}

}  // namespace

std::string record_file_name(const std::string& name) {
  // The empty test must come first, since back() on an empty string is undefined.
  if (name.empty() || name.back() == '/')
    throw CommandFailure("a saved ration needs a name" + (name.empty() ? "" : ": " + name));
  return ends_with(name, ".json") ? name : name + ".json";
}

namespace {

// The record's own name: what was given, without the file's ".json".
std::string record_name(const std::string& name) {
  // Both "spring" and "spring.json" are recorded as "spring"; a folder in front stays part of the
  // name.
  return ends_with(name, ".json") ? name.substr(0, name.size() - 5) : name;
}

}  // namespace

formats::SavedRation saved_ration(const std::string& name, const FormulationProblem& p,
                                  const FormulationResult& r,
                                  const std::vector<std::string>& files) {
  formats::SavedRation s;
  s.name = record_name(name);
  s.files = files;
  for (int line = 1; line <= kDescriptionLines; ++line)
    s.description.push_back(p.animal_description[line]);
  // has_ration is asked first, so a solve that ended optimal but holds no ration is recorded as
  // out_of_range. An outcome matching none of the tests falls to iteration_limit.
  s.outcome = r.has_ration()                          ? "optimal"
              : r.outcome == SolveOutcome::optimal    ? "out_of_range"
              : r.outcome == SolveOutcome::infeasible ? "infeasible"
              : r.outcome == SolveOutcome::unbounded  ? "unbounded"
                                                      : "iteration_limit";
  s.dm_intake = json_number(r.dm_intake);
  // Without a ration the costs stay unset, while the intake above is recorded either way.
  if (r.has_ration()) {
    s.cost_per_kg_dm = json_number(r.minimum_dm_cost);
    s.cost_per_kg_fresh = json_number(r.minimum_fresh_cost);
    s.cost_per_head_per_day = json_number(r.daily_cost);
  }
  // The problem's arrays count feeds from 1 but r.ingredients counts from 0, hence j - 1 for the
  // price. The result must hold an entry for each of the problem's ingredients.
  for (int j = 1; j <= p.ingredient_count; ++j) {
    formats::SavedFeed f;
    f.name = p.ingredient_name[j];
    f.dm_g_per_kg = json_number(p.dry_matter[j]);
    f.price_fresh_per_tonne = r.ingredients[static_cast<size_t>(j - 1)].price.fresh_cost;
    if (r.has_ration())
      if (const ResultEntry* entry = r.entry_of(j)) {
        // Reached only for a feed with an entry in the result; any other feed keeps its share and
        // amount unset, not zero.
        f.share_g_per_kg_dm = json_number(entry->dm_proportion);
        f.fresh_kg_per_head_per_day = json_number(entry->fresh_amount);
      }
    // One signed number holds the restriction: 50 is recorded as a minimum of 50, -50 as a maximum
    // of 50, and 0 sets neither.
    if (p.restriction[j] > 0) f.min = json_number(p.restriction[j]);
    if (p.restriction[j] < 0) f.max = json_number(-p.restriction[j]);
    for (int row : analysis_rows(p))
      f.analysis[p.row_label[row]] = json_number(p.composition[row][j]);
    s.feeds.push_back(std::move(f));
  }
  for (const RowContent& row : r.row_contents) {
    const bool at_least = row.relation == Relation::at_least;
    const double requirement = json_number(row.requirement);
    // The values are matched by position: label, minimum, maximum, supplied, shadow cost, binding.
    // A new or moved field in SavedRow means changing this list too. A row has one limit here:
    // at_least fills the minimum, any other relation the maximum.
    s.rows.push_back({row.label, at_least ? std::optional(requirement) : std::nullopt,
                      at_least ? std::nullopt : std::optional(requirement),
                      r.has_ration() ? std::optional(json_number(row.content)) : std::nullopt,
                      json_number(row.shadow_cost), row.binding});
  }
  s.explanation = r.explanation;
  return s;
}

// The figures are taken over as they come, without json_number, and the feeds' analysis is left
// empty.
formats::SavedRation saved_ration(const std::string& name, const RationResult& r,
                                  const std::vector<std::string>& files) {
  formats::SavedRation s;
  s.name = record_name(name);
  s.files = files;
  s.description.assign(r.description.begin(), r.description.end());
  s.outcome = status_word(r.status);
  s.dm_intake = r.dm_intake;
  // A stopped solve records its costs as an optimal one does; for any other status they stay
  // unset.
  if (r.status == RationStatus::optimal || r.status == RationStatus::stopped) {
    s.cost_per_kg_dm = r.cost_per_kg_dm;
    s.cost_per_kg_fresh = r.cost_per_kg_fresh;
    s.cost_per_head_per_day = r.cost_per_head_per_day;
  }
  for (const RationFeedFigures& f : r.feeds) {
    formats::SavedFeed feed;
    feed.name = f.name;
    feed.dm_g_per_kg = f.dm_g_per_kg;
    feed.price_fresh_per_tonne = f.price_fresh_per_tonne;
    if (f.used) {
      feed.share_g_per_kg_dm = f.share_g_per_kg_dm;
      feed.fresh_kg_per_head_per_day = f.fresh_kg_per_head_per_day;
    }
    s.feeds.push_back(std::move(feed));
  }
  for (const RationRowFigures& row : r.rows) {
    formats::SavedRow saved;
    saved.label = row.label;
    // Both limits are copied, so a row may carry a minimum and a maximum at once. Which of them
    // binds is not kept, only whether one does.
    saved.min = row.min;
    saved.max = row.max;
    saved.supplied = row.supplied;
    saved.binding = row.binding != BindingSide::none;
    saved.shadow_cost = row.shadow_cost;
    s.rows.push_back(std::move(saved));
  }
  s.explanation = r.explanation;
  return s;
}

// The record is taken by value, so the time is set on this copy and the caller's stays as it was.
// A name that record_file_name refuses throws before write_output is called.
void write_record(const std::string& name, formats::SavedRation record) {
  record.saved = now_utc();
  write_output(record_file_name(name), formats::saved_ration_text(record));
}

formats::SavedRation read_record(const std::string& name) {
  const std::string file = record_file_name(name);
  // Only a refused record is reworded with file, line and reason; a failure of another type from
  // read_input passes through unchanged.
  try {
    return formats::read_saved_ration(read_input(file));
  } catch (const formats::RecordRefused& refused) {
    throw CommandFailure(located(file, refused.line(), refused.what()));
  }
}

}  // namespace mixmate::cli
