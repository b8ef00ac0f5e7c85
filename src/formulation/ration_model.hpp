// The general ration problem: feeds with their costs and contents, rows of any kind
// (a requirement, a nutrient limit, a ratio kept linear, a group share, the fill, a feed's
// share, the tie of the shares to 1) and the integer conditions of practical levels. Blend's
// problem maps into it, and it maps to one LinearProgram for the general engine.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/limits.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

struct RationFeedColumn {
  std::string name;
  double dm_cost = 0;      // c/kg of its DM: the objective
  double dry_matter = 0;   // g/kg fresh weight
  double fresh_price = 0;  // $/t fresh, as the table gives it (the cost is made from it)
  // A feed in the ration is there at this share of the DM or more (0: no practical level).
  double practical_level = 0;
};

enum class RationRowKind { requirement, nutrient, ratio, group, fill, feed, tie };

// One row: lower <= sum_j coefficient[j] * x[j] <= upper, x[j] the feed's share of the DM.
// A ratio row num - r * den >= 0 (or <= 0) keeps `ratio` = r and the denominator's content,
// so the views can show the ratio itself and its shadow cost per unit of ratio.
struct RationRow {
  std::string label;
  RationRowKind kind = RationRowKind::nutrient;
  std::vector<double> coefficient;
  double lower = -kNoBound, upper = kNoBound;
  double ratio = 0;
  std::vector<double> numerator, denominator;  // ratio rows only
  std::string unit;  // of the activity and the limits: "g/kg DM", "MJ/kg DM", ...; none for a ratio
  int line = 0;      // in the ration file; 0 when the row has none
};

struct RationModel {
  std::vector<RationFeedColumn> feeds;
  std::vector<RationRow> rows;
  std::optional<int> max_feeds;
  double dm_intake = 0;  // kg DM per head per day
  std::array<std::string, formats::kDescriptionLines> description{};

  bool has_integer_conditions() const;
};

// The "Tie" row: the shares of `feeds` feeds sum to 1.
RationRow tie_row(size_t feeds);

// Blend's problem as a ration problem: its "<=" and ">=" rows in problem order ("Fat",
// restrictions, nutrients) and the "Tie"; the all-zero "Excl" row adds nothing.
RationModel ration_model_of(const FormulationProblem& problem);

// The linear program: one column per feed (its share, 0 to 1) and one row per model row, in
// order. With `integers` each feed with a practical level, and each feed at all when there is
// a most number of feeds, gets an indicator column after the feeds (x <= z, x >= level z)
// and the count row sum z <= K last.
LinearProgram linear_program_of(const RationModel& model, bool integers);

// The final LP of a ration with practical levels: linear_program_of(model, false) with each
// feed in use held at its practical level or more, and each feed out of use at 0.
LinearProgram linear_program_with_uses(const RationModel& model, const std::vector<bool>& in_use);

// The indicator column of feed j in linear_program_of(model, true), or -1.
int indicator_column(const RationModel& model, int j);

}  // namespace mixmate::formulation
