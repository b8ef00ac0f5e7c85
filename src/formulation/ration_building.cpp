// Building the ration model of a file: each feed found in the table, each requirement, feed
// share, limit, ratio, group and the fill made a row, the practical levels set per feed.
#include "formulation/ration_building.hpp"

#include <cmath>

#include "formats/dry_matter.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate::formulation {

using formats::RationRefused;

namespace {

// MATRIX components in the order of blend's nutrient labels: Fat, ME, CP ... Fibr.
constexpr int kComponentOf[] = {
    formats::component::fat,  formats::component::me,  formats::component::cp,
    formats::component::rdp,  formats::component::udp, formats::component::ca,
    formats::component::phos, formats::component::mg,  formats::component::fibre};

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// Names are compared folded and the first match wins. A miss throws at the feed's own line and
// lists the table's names, so the returned index can be used without a further check.
int feed_index(const RationFeedTable& table, const formats::RationFeed& feed) {
  const std::string wanted = formats::folded(feed.name);
  for (size_t k = 0; k < table.feeds.size(); ++k)
    if (formats::folded(table.feeds[k].name) == wanted) return static_cast<int>(k);
  std::vector<std::string> names;
  for (const FeedContents& f : table.feeds) names.push_back(f.name);
  throw RationRefused(feed.line, "feed " + feed.name + " is not in " + table.name +
                                     "; the feeds there: " + joined(names));
}

int nutrient_index(const RationFeedTable& table, const std::string& name, int line) {
  for (size_t k = 0; k < table.nutrients.size(); ++k)
    if (formats::folded(table.nutrients[k]) == formats::folded(name)) return static_cast<int>(k);
  throw RationRefused(line, "nutrient " + name + " is not in " + table.name +
                                "; the nutrients: " + joined(table.nutrients));
}

// Points into the table's own feeds, so the table must outlive it and its feed list must not
// change meanwhile.
struct Chosen {
  std::vector<const FeedContents*> feeds;  // in the order of the file's [feeds]
};

Chosen chosen_feeds(const formats::RationFile& file, const RationFeedTable& table) {
  Chosen chosen;
  for (const formats::RationFeed& feed : file.feeds) {
    const FeedContents& found = table.feeds[static_cast<size_t>(feed_index(table, feed))];
    // Written as a negation so that a NaN dry matter is refused as well as zero or less. The fill
    // row and the fresh price rest on this check, as dry matter is a divisor there.
    if (!(found.dry_matter > 0) || !std::isfinite(found.dm_cost))
      throw RationRefused(feed.line, "feed " + feed.name + " has no dry matter in " + table.name);
    chosen.feeds.push_back(&found);
  }
  return chosen;
}

// One value per chosen feed, in [feeds] order, which is also the order of the model's columns. The
// index must come from nutrient_index on the same table.
std::vector<double> contents(const Chosen& chosen, int nutrient) {
  std::vector<double> out;
  for (const FeedContents* feed : chosen.feeds)
    out.push_back(feed->content[static_cast<size_t>(nutrient)]);
  return out;
}

// Must stay in step with the nutrient labels: position 1 is ME, the one entry here that is an
// energy and not a weight.
std::vector<std::string> matrix_units() {
  std::vector<std::string> units(formats::matrix_nutrients().size(), "g/kg DM");
  units[1] = "MJ/kg DM";  // ME
  return units;
}

double bound_or(const formats::Bound& bound, double absent) { return bound ? *bound : absent; }

// The place in [feeds] of a group's member; the reader refuses a member not chosen, and so
// does this for a file made otherwise.
size_t member_index(const formats::RationFile& file, const formats::FeedGroup& group,
                    const std::string& name) {
  for (size_t k = 0; k < file.feeds.size(); ++k)
    if (formats::folded(file.feeds[k].name) == formats::folded(name)) return k;
  throw RationRefused(group.line,
                      "group " + group.name + " names " + name + ", which is not in [feeds]");
}

}  // namespace

// ---- the rows -------------------------------------------------------------------------------

namespace {

void add_requirement_rows(const RationNeeds& needs, const Chosen& chosen,
                          const RationFeedTable& table, RationModel& model) {
  for (const auto& [label, value] : needs.values) {
    RationRow row;
    row.label = label;
    row.kind = RationRowKind::requirement;
    // Needs carry no line of the ration file, so 0 is passed as the line for a label that the
    // table does not have.
    row.unit = table.units[static_cast<size_t>(nutrient_index(table, label, 0))];
    row.coefficient = contents(chosen, nutrient_index(table, label, 0));
    (label == "Fat" ? row.upper : row.lower) = value;
    model.rows.push_back(std::move(row));
  }
}

void add_feed_rows(const formats::RationFile& file, RationModel& model) {
  const size_t n = file.feeds.size();
  for (size_t j = 0; j < n; ++j) {
    const formats::RationFeed& feed = file.feeds[j];
    // A feed with neither bound gets no row, so rows cannot be matched to feeds by position; the
    // label and line tie them together.
    if (!feed.min && !feed.max) continue;
    RationRow row;
    row.label = feed.name;
    row.kind = RationRowKind::feed;
    row.unit = "g/kg DM";
    row.coefficient.assign(n, 0);
    // The columns are shares of the ration's dry matter from 0 to 1, while bounds are in g/kg DM:
    // a share of 0.25 gives an activity of 250. Minimum and maximum can then share one row.
    row.coefficient[j] = 1000;
    row.lower = bound_or(feed.min, -kNoBound);
    row.upper = bound_or(feed.max, kNoBound);
    row.line = feed.line;
    model.rows.push_back(std::move(row));
  }
}

void add_limit_rows(const formats::RationFile& file, const Chosen& chosen,
                    const RationFeedTable& table, RationModel& model) {
  for (const formats::NutrientLimit& limit : file.limits) {
    const int k = nutrient_index(table, limit.nutrient, limit.line);
    RationRow row;
    // Takes the table's spelling, not the file's, and the suffix tells this row from the
    // requirement row of the same nutrient in messages.
    row.label = table.nutrients[static_cast<size_t>(k)] + " limit";
    row.unit = table.units[static_cast<size_t>(k)];
    row.coefficient = contents(chosen, k);
    row.lower = bound_or(limit.min, -kNoBound);
    row.upper = bound_or(limit.max, kNoBound);
    row.line = limit.line;
    model.rows.push_back(std::move(row));
  }
}

// num - r den >= 0 for the minimum r, <= 0 for the maximum: one row each.
void add_ratio_rows(const formats::RationFile& file, const Chosen& chosen,
                    const RationFeedTable& table, RationModel& model) {
  for (const formats::NutrientRatio& ratio : file.ratios) {
    const int a = nutrient_index(table, ratio.numerator, ratio.line);
    const int b = nutrient_index(table, ratio.denominator, ratio.line);
    // The bound is part of the coefficients, so a minimum of 1.5 and a maximum of 2 need different
    // rows; they share a label and differ in which side is set to 0.
    for (const bool at_least : {true, false}) {
      const formats::Bound& bound = at_least ? ratio.min : ratio.max;
      if (!bound) continue;
      RationRow row;
      row.label =
          table.nutrients[static_cast<size_t>(a)] + ":" + table.nutrients[static_cast<size_t>(b)];
      row.kind = RationRowKind::ratio;
      // Numerator, denominator and bound are kept beside the combined coefficients because the
      // explanation reports a ratio, which the activity of the row alone does not give.
      row.numerator = contents(chosen, a);
      row.denominator = contents(chosen, b);
      row.ratio = *bound;
      // For a minimum of 1.5, a feed with numerator 10 and denominator 2 gets 10 - 1.5 * 2 = 7 and
      // helps, while one with 3 and 4 gets -3 and must be offset by others.
      for (size_t j = 0; j < row.numerator.size(); ++j)
        row.coefficient.push_back(row.numerator[j] - *bound * row.denominator[j]);
      (at_least ? row.lower : row.upper) = 0;
      row.line = ratio.line;
      model.rows.push_back(std::move(row));
    }
  }
}

void add_group_rows(const formats::RationFile& file, RationModel& model) {
  for (const formats::FeedGroup& group : file.groups) {
    RationRow row;
    row.label = group.name;
    row.kind = RationRowKind::group;
    row.unit = "g/kg DM";
    // Feeds outside the group stay at 0. Members are assigned and not added, so a name given twice
    // still counts once.
    row.coefficient.assign(file.feeds.size(), 0);
    for (const std::string& name : group.feeds)
      row.coefficient[member_index(file, group, name)] = 1000;
    row.lower = bound_or(group.min, -kNoBound);
    row.upper = bound_or(group.max, kNoBound);
    row.line = group.line;
    model.rows.push_back(std::move(row));
  }
}

// Fresh kg per head per day: intake (kg DM) times the sum of x[j] * 1000 / DM[j].
void add_fill_row(const formats::RationFile& file, const Chosen& chosen, double intake,
                  RationModel& model) {
  // Without a maximum there is no fill row, and fill then has no effect on the model.
  if (!file.practical.fill_max_fresh_kg) return;
  RationRow row;
  row.label = "fill";
  row.kind = RationRowKind::fill;
  row.unit = "kg fresh/head/day";
  // With an intake of 20 kg DM, a feed of 250 g/kg dry matter gets 20 * 1000 / 250 = 80: fed alone
  // it is 80 kg fresh a day, at half the ration 40. chosen_feeds has already refused a zero dry
  // matter.
  for (const FeedContents* feed : chosen.feeds)
    row.coefficient.push_back(intake * 1000 / feed->dry_matter);
  row.upper = *file.practical.fill_max_fresh_kg;
  row.line = file.practical.fill_line;
  model.rows.push_back(std::move(row));
}

// Needs model.feeds filled already, one per feed of the file and in the same order, as it writes
// to them by index.
void set_practical_levels(const formats::RationFile& file, RationModel& model) {
  for (size_t j = 0; j < file.feeds.size(); ++j) {
    const formats::RationFeed& feed = file.feeds[j];
    // The order of the three steps sets the precedence: the general level first, then 0 for an
    // excepted feed, then the feed's own level, which wins even when the feed is also excepted.
    double level = file.practical.min_share.value_or(0);
    for (const std::string& name : file.practical.except)
      if (formats::folded(name) == formats::folded(feed.name)) level = 0;
    if (feed.min_share) level = *feed.min_share;
    // From g/kg DM to a share of the ration: 50 becomes 0.05, the scale of the feed columns.
    model.feeds[j].practical_level = level / 1000;
  }
  model.max_feeds = file.practical.max_feeds;
}

}  // namespace

RationModel build_ration_model(const formats::RationFile& file, const RationFeedTable& table,
                               const RationNeeds& needs) {
  // Runs before anything else, so an unknown feed or one without dry matter throws before a row is
  // built. The coefficient order of the rows follows from it.
  const Chosen chosen = chosen_feeds(file, table);
  RationModel model;
  // The last value is the practical level, left at 0 here until set_practical_levels fills it in
  // at the end.
  for (size_t j = 0; j < chosen.feeds.size(); ++j)
    model.feeds.push_back({file.feeds[j].name, chosen.feeds[j]->dm_cost,
                           chosen.feeds[j]->dry_matter, chosen.feeds[j]->fresh_price, 0});
  model.dm_intake = needs.intake;
  model.description = needs.description;
  add_requirement_rows(needs, chosen, table, model);
  add_feed_rows(file, model);
  add_limit_rows(file, chosen, table, model);
  add_ratio_rows(file, chosen, table, model);
  add_group_rows(file, model);
  add_fill_row(file, chosen, needs.intake, model);
  // Forces the shares to sum to 1. Without it the g/kg rows would no longer be per kg of ration.
  model.rows.push_back(tie_row(chosen.feeds.size()));
  set_practical_levels(file, model);
  return model;
}

// ---- tables, needs and blend's problem ------------------------------------------------------

RationFeedTable feed_table_of(const formats::IngredientDatabase& db, std::string name) {
  RationFeedTable table{std::move(name), formats::matrix_nutrients(), matrix_units(), {}};
  // Slots count from 1 and free ones are skipped, so a feed's place in the table is not its slot
  // number. A named slot without dry matter is still listed; chosen_feeds refuses it only when a
  // ration asks for it.
  for (int k = 1; k <= formats::kSlotCount; ++k) {
    if (db.is_free(k)) continue;
    FeedContents feed{db.name(k),
                      0,
                      db.value(formats::component::dm, k),
                      {},
                      db.value(formats::component::fw_cost, k)};
    // The 0 given above only holds the place: the cost is worked out once the price and dry matter
    // are in the record.
    feed.dm_cost = formats::dm_cost_from_fresh_price(feed.fresh_price, feed.dry_matter);
    for (const int c : kComponentOf) feed.content.push_back(db.value(c, k));
    table.feeds.push_back(std::move(feed));
  }
  return table;
}

RationFeedTable feed_table_of(const formats::FeedTable& csv, std::string name) {
  RationFeedTable table{std::move(name), formats::matrix_nutrients(), matrix_units(), {}};
  // Extra columns go after the MATRIX nutrients in names, units and, below, contents. The three
  // lists must grow in the same order, since one index from nutrient_index is used for all of
  // them.
  for (const formats::ExtraColumn& column : csv.extra_columns) {
    table.nutrients.push_back(column.name);
    table.units.push_back(column.unit);
  }
  for (const formats::TableFeed& row : csv.feeds) {
    const float dm = row.value[formats::component::dm];
    const float price = row.value[formats::component::fw_cost];
    FeedContents feed{row.name, formats::dm_cost_from_fresh_price(price, dm), dm, {}, price};
    for (const int c : kComponentOf) feed.content.push_back(row.value[static_cast<size_t>(c)]);
    // Appended after the loop over kComponentOf, to match the places the extra names took above.
    for (const float value : row.extra) feed.content.push_back(value);
    table.feeds.push_back(std::move(feed));
  }
  return table;
}

RationFeedTable feed_table_of(const formats::ChosenFile& file, std::string name) {
  RationFeedTable table{std::move(name), formats::matrix_nutrients(), matrix_units(), {}};
  for (int i = 1; i <= file.ingredient_count; ++i) {
    // Here the cost of dry matter is the given figure and the fresh price is derived, the reverse
    // of the other two tables. Fat is a field of its own in the record, so it is put first to line
    // up with the labels.
    const formats::ChosenRecord& r = file.at(i);
    FeedContents feed{r.name,
                      r.dm_cost,
                      r.dry_matter,
                      {r.fat},
                      formats::fresh_price_from_dm_cost(r.dm_cost, r.dry_matter)};
    for (const float value : r.nutrient) feed.content.push_back(value);
    table.feeds.push_back(std::move(feed));
  }
  return table;
}

RationNeeds needs_of(const formats::RequirementFile& file) {
  RationNeeds needs;
  const std::vector<std::string>& labels = formats::matrix_nutrients();
  // Fat must come first and the groups after it in order: seed_problem_of reads these values by
  // position, not by label.
  needs.values.emplace_back(labels[0], file.fat_maximum);
  for (size_t g = 0; g < formats::kNutrientGroups; ++g)
    needs.values.emplace_back(labels[g + 1], file.requirement[g]);
  needs.intake = file.dm_intake;
  needs.description = file.description;
  return needs;
}

RationNeeds needs_of(const formats::TypedRequirements& typed) {
  RationNeeds needs;
  needs.values = typed.values;
  needs.intake = typed.intake;
  // Stops at the shorter of the two: surplus typed lines are dropped and lines not given stay
  // empty.
  for (size_t k = 0; k < typed.description.size() && k < needs.description.size(); ++k)
    needs.description[k] = typed.description[k];
  return needs;
}

namespace {

// Tells whether blend's own form can hold the file without loss; anything it cannot state exactly
// turns the file away.
bool fits_blend(const formats::RationFile& file, const RationNeeds& needs) {
  if (!needs.complete()) return false;
  if (!file.limits.empty() || !file.ratios.empty() || !file.groups.empty()) return false;
  const formats::PracticalLevels& p = file.practical;
  if (p.min_share || p.max_feeds || p.fill_max_fresh_kg) return false;
  for (const formats::RationFeed& feed : file.feeds) {
    // A single signed number carries a feed's restriction, so it cannot hold both bounds. A
    // maximum of 0 is turned away too, because 0 there means no restriction and the feed would
    // become free.
    if (feed.min_share || (feed.min && feed.max) || (feed.max && *feed.max == 0)) return false;
    // The bounds are stored as float, so a value that changes on the way is refused: 12.5 comes
    // back the same, 0.1 does not. An absent bound counts as 0 and passes.
    for (const double value : {feed.min.value_or(0), feed.max.value_or(0)})
      if (static_cast<double>(static_cast<float>(value)) != value) return false;
  }
  return true;
}

}  // namespace

std::optional<FormulationProblem> seed_problem_of(const formats::RationFile& file,
                                                  const RationFeedTable& table,
                                                  const RationNeeds& needs) {
  // Tested before the feeds are looked up, so a file that does not fit returns nothing instead of
  // throwing. For one that fits, chosen_feeds can still throw RationRefused to the caller.
  if (!fits_blend(file, needs) || file.feeds.size() > formats::kMaxIngredients) return std::nullopt;
  const Chosen chosen = chosen_feeds(file, table);
  formats::ChosenFile ngr;
  ngr.ingredient_count = static_cast<int>(file.feeds.size());
  for (int i = 1; i <= ngr.ingredient_count; ++i) {
    const formats::RationFeed& feed = file.feeds[static_cast<size_t>(i - 1)];
    const FeedContents& from = *chosen.feeds[static_cast<size_t>(i - 1)];
    formats::ChosenRecord& r = ngr.at(i);
    r = {from.name, 0, from.dm_cost, from.dry_matter, static_cast<float>(from.content[0]), {}};
    // Only the group nutrients are copied, shifted by one since fat is at 0. Extra columns can be
    // left out, because fits_blend has turned away limits and ratios that might name them.
    for (size_t g = 0; g < formats::kNutrientGroups; ++g)
      r.nutrient[g] = static_cast<float>(from.content[g + 1]);
    // A minimum is stored as a positive number and a maximum as a negative one: min 100 gives 100,
    // max 300 gives -300. No bound, or a minimum of 0, gives zero and adds to neither count below.
    r.restriction =
        feed.min ? static_cast<float>(*feed.min) : -static_cast<float>(feed.max.value_or(0));
    ngr.max_restriction_count += r.restriction < 0 ? 1 : 0;
    ngr.min_restriction_count += r.restriction > 0 ? 1 : 0;
  }
  // Needs the counts gathered in the loop, so it comes after it and before any loading.
  if (formats::problem_limit_fault(ngr.ingredient_count, ngr.max_restriction_count,
                                   ngr.min_restriction_count))
    return std::nullopt;
  formats::RequirementFile req;
  req.fat_maximum = static_cast<float>(needs.values[0].second);
  for (size_t g = 0; g < formats::kNutrientGroups; ++g)
    req.requirement[g] = static_cast<float>(needs.values[g + 1].second);
  req.dm_intake = static_cast<float>(needs.intake);
  req.description = needs.description;
  FormulationProblem problem;
  discard_problem(problem);
  // Only the loading of the ingredients is guarded: a refusal there becomes an empty result, while
  // the model is built only after it has succeeded.
  try {
    build_ingredients(ngr, problem);
  } catch (const FileRefused&) {
    return std::nullopt;  // beyond what blend's loader takes: the general engine's
  }
  add_requirements(req, problem);
  construct_model(problem);
  return problem;
}

}  // namespace mixmate::formulation
