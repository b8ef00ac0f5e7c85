// Blend's problem as a ration model, and a ration model as a linear program.
#include "formulation/ration_model.hpp"

#include "formats/dry_matter.hpp"

namespace mixmate::formulation {

bool RationModel::has_integer_conditions() const {
  if (max_feeds) return true;
  for (const RationFeedColumn& feed : feeds)
    if (feed.practical_level > 0) return true;
  return false;
}

// Equal bounds make this an equality: the shares of all feeds sum to 1.
RationRow tie_row(size_t feeds) {
  RationRow tie;
  tie.label = "Tie";
  tie.kind = RationRowKind::tie;
  tie.coefficient.assign(feeds, 1.0);
  tie.lower = tie.upper = 1;
  return tie;
}

RationModel ration_model_of(const FormulationProblem& p) {
  RationModel model;
  for (int j = 1; j <= p.ingredient_count; ++j)
    model.feeds.push_back({p.ingredient_name[j], p.dm_cost[j], p.dry_matter[j],
                           formats::fresh_price_from_dm_cost(p.dm_cost[j], p.dry_matter[j]), 0});
  // Sets out the row layout: with le_row_count 3, row 1 is a requirement and rows 2 and 3 are
  // maxima on feeds; kNutrientGroups requirements follow, and the minima on feeds start at 3 +
  // kNutrientGroups + 1.
  const int restriction_first = 2, restriction_last = p.le_row_count;
  const int minimum_first = p.le_row_count + kNutrientGroups + 1;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    RationRow row;
    row.label = p.row_label[r];
    const bool restriction =
        (r >= restriction_first && r <= restriction_last) || r >= minimum_first;
    row.kind = restriction ? RationRowKind::feed : RationRowKind::requirement;
    // The test for a restriction matters for a feed that is itself named ME: its row is a share in
    // g/kg DM, not an energy.
    row.unit = row.label == "ME" && !restriction ? "MJ/kg DM" : "g/kg DM";
    for (int j = 1; j <= p.ingredient_count; ++j) row.coefficient.push_back(p.composition[r][j]);
    if (row_relation(p, r) == Relation::at_most)
      row.upper = p.requirement[r];
    else
      row.lower = p.requirement[r];
    model.rows.push_back(std::move(row));
  }
  model.rows.push_back(tie_row(model.feeds.size()));
  model.dm_intake = p.dm_intake;
  // The problem counts lines, like its feeds and rows, from 1; the model counts from 0.
  for (int line = 1; line <= kDescriptionLines; ++line)
    model.description[static_cast<size_t>(line - 1)] = p.animal_description[line];
  return model;
}

namespace {

// A cap on the number of feeds makes each feed need an indicator, since all uses must be counted;
// otherwise only a feed with a positive level does.
bool needs_indicator(const RationModel& model, int j) {
  return model.max_feeds || model.feeds[static_cast<size_t>(j)].practical_level > 0;
}

}  // namespace

// Must agree with the order in which linear_program_of adds these columns. With four feeds, no cap
// and levels on feeds 1 and 3, the answers are 4 and 5, and -1 for the other two.
int indicator_column(const RationModel& model, int j) {
  if (!needs_indicator(model, j)) return -1;
  int column = static_cast<int>(model.feeds.size());
  for (int k = 0; k < j; ++k) column += needs_indicator(model, k) ? 1 : 0;
  return column;
}

LinearProgram linear_program_of(const RationModel& model, bool integers) {
  LinearProgram lp;
  const int n = static_cast<int>(model.feeds.size());
  for (const RationFeedColumn& feed : model.feeds) lp.add_column(feed.dm_cost, 0, 1, feed.name);
  const bool with_indicators = integers && model.has_integer_conditions();
  if (with_indicators)
    for (int j = 0; j < n; ++j)
      if (needs_indicator(model, j))
        lp.add_column(0, 0, 1, "use " + model.feeds[static_cast<size_t>(j)].name, true);
  // The model's rows go in before any indicator row, so they keep their index; the explanation
  // looks up model.rows by the program's row number.
  for (const RationRow& row : model.rows) {
    std::vector<std::pair<int, double>> entries;
    for (int j = 0; j < n; ++j)
      if (row.coefficient[static_cast<size_t>(j)] != 0)
        entries.emplace_back(j, row.coefficient[static_cast<size_t>(j)]);
    lp.add_row(row.lower, row.upper, entries, row.label);
  }
  if (!with_indicators) return lp;
  std::vector<std::pair<int, double>> count;
  for (int j = 0; j < n; ++j) {
    const int z = indicator_column(model, j);
    if (z < 0) continue;
    const std::string& name = model.feeds[static_cast<size_t>(j)].name;
    // Share minus indicator is at most 0: an indicator of 0 forces the share to 0, and 1 leaves it
    // free up to 1.
    lp.add_row(-kNoBound, 0, {{j, 1}, {z, -1}}, name + " used");
    const double level = model.feeds[static_cast<size_t>(j)].practical_level;
    // With a level of 0.05 the share must be at least 0.05 when the indicator is 1, and the row
    // asks nothing when it is 0.
    if (level > 0) lp.add_row(0, kNoBound, {{j, 1}, {z, -level}}, name + " level");
    count.emplace_back(z, 1);
  }
  if (model.max_feeds) lp.add_row(-kNoBound, *model.max_feeds, count, "feeds");
  return lp;
}

// States a given choice of feeds through column bounds alone, with no indicators: a feed in use
// starts at its level, one not in use is held at 0. The cap on feeds is not checked here, and
// feeds past the end of in_use stay free.
LinearProgram linear_program_with_uses(const RationModel& model, const std::vector<bool>& in_use) {
  LinearProgram lp = linear_program_of(model, false);
  for (size_t j = 0; j < model.feeds.size() && j < in_use.size(); ++j) {
    const int c = static_cast<int>(j);
    if (in_use[j])
      lp.column_lower[c] = model.feeds[j].practical_level;
    else
      lp.column_upper[c] = 0;
  }
  return lp;
}

}  // namespace mixmate::formulation
