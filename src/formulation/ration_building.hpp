// From a ration file to the problem it states: the feed table it names (MATRIX, an .NGR or
// a CSV table, each made a list of feeds with their contents), the requirements it names,
// and the model built from them, or blend's own problem when the file fits blend.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/chosen_file.hpp"
#include "formats/feed_table.hpp"
#include "formats/ingredient_database.hpp"
#include "formats/ration_file.hpp"
#include "formats/requirement_file.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/ration_model.hpp"

namespace mixmate::formulation {

struct FeedContents {
  std::string name;
  float dm_cost = 0;            // c/kg of its DM
  float dry_matter = 0;         // g/kg fresh
  std::vector<double> content;  // one per nutrient of the table
  float fresh_price = 0;        // $/t fresh, as the table gives it
};

struct RationFeedTable {
  std::string name;                    // as the ration file gives it, for messages
  std::vector<std::string> nutrients;  // Fat, ME, CP, ... Fibr, then any extra columns
  std::vector<std::string> units;      // of each nutrient: "g/kg DM", "MJ/kg DM", ...
  std::vector<FeedContents> feeds;
};

// The named slots of a database; the cost of DM from FW cost and DM as larder makes it.
RationFeedTable feed_table_of(const formats::IngredientDatabase& db, std::string name);
// A CSV feed table with its extra columns, each nutrient in the unit its header gives.
RationFeedTable feed_table_of(const formats::FeedTable& csv, std::string name);
// The ingredients of an .NGR with the costs and contents it holds.
RationFeedTable feed_table_of(const formats::ChosenFile& file, std::string name);

// The requirements: the fat at most and each other nutrient at least, per kg DM, in blend's
// row order, with the intake and the description.
struct RationNeeds {
  std::vector<std::pair<std::string, double>> values;
  double intake = 0;
  std::array<std::string, formats::kDescriptionLines> description{};
  bool complete() const { return values.size() == 1 + formats::kNutrientGroups; }
};

RationNeeds needs_of(const formats::RequirementFile& file);
RationNeeds needs_of(const formats::TypedRequirements& typed);

// The model of the file. Throws formats::RationRefused: a feed or nutrient the table does not
// have (with the table's names), a feed without dry matter.
RationModel build_ration_model(const formats::RationFile& file, const RationFeedTable& table,
                               const RationNeeds& needs);

// Blend's problem for a file blend can hold: MATRIX or .NGR contents only, every requirement,
// at most one of min and max per feed, no other limit, within blend's capacity; otherwise
// nothing. It is loaded as blend loads an .NGR and a .req, so it solves to blend's numbers.
std::optional<FormulationProblem> seed_problem_of(const formats::RationFile& file,
                                                  const RationFeedTable& table,
                                                  const RationNeeds& needs);

}  // namespace mixmate::formulation
