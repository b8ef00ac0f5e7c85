// The JSON form: costs in cents, prices in $ per tonne fresh, every ingredient of the file,
// the rows, the explanation of an infeasible problem (null otherwise).
// A break-even price of 0 or below is given as it is: the ingredient would come in at no
// positive price. A price range without a low end above 0 has null there: any lower price.
#include <nlohmann/json.hpp>

#include "cli/json_number.hpp"
#include "cli/report_formats.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

using Json = nlohmann::ordered_json;
using formulation::IngredientRange;
using formulation::Price;

Json fresh_or_null(const std::optional<Price>& price) {
  return price ? Json(price->fresh_cost) : Json(nullptr);
}

// A figure the result holds in single precision, in its shortest decimal form.
double single(double value) { return json_number(static_cast<float>(value)); }

// The price range of an ingredient in the ration, the break-even price of one out of it;
// both null without a ration.
Json break_even(const FormulationResult& r, size_t k) {
  if (!r.has_ration() || r.price_ranges[k].in_ration) return nullptr;
  return fresh_or_null(r.price_ranges[k].lowest);  // none when refused or never entering
}
Json price_range(const FormulationResult& r, size_t k) {
  if (!r.has_ration()) return nullptr;  // no ranges are held then
  const IngredientRange& range = r.price_ranges[k];
  if (!range.in_ration || !range.refused.empty()) return nullptr;
  return Json::array(
      {formulation::has_positive_low_end(range) ? fresh_or_null(range.lowest) : Json(nullptr),
       fresh_or_null(range.highest)});
}
Json never_enters(const FormulationResult& r, size_t k) {
  return r.has_ration() && r.price_ranges[k].never_enters;
}
Json range_refused(const FormulationResult& r, size_t k) {
  if (!r.has_ration() || r.price_ranges[k].refused.empty()) return nullptr;
  return r.price_ranges[k].refused;
}

// Each item is built key by key: the nested initializer lists of the library copy every
// value several times over.
Json ingredients(const FormulationResult& r) {
  Json all = Json::array();
  for (size_t k = 0; k < r.ingredients.size(); ++k) {
    const formulation::IngredientCost& f = r.ingredients[k];
    const formulation::ResultEntry* entry = r.entry_of(static_cast<int>(k) + 1);
    Json item = Json::object();
    item["name"] = f.name;
    item["dm_g_per_kg"] = json_number(f.dry_matter);
    item["share_g_per_kg_dm"] = single(entry ? entry->dm_proportion : 0);
    item["fresh_kg_per_head_per_day"] = single(entry ? entry->fresh_amount : 0);
    item["price_fresh_per_tonne"] = json_number(static_cast<float>(f.price.fresh_cost));
    item["break_even_fresh_per_tonne"] = break_even(r, k);
    item["price_range_fresh_per_tonne"] = price_range(r, k);
    item["too_small_to_weigh"] = entry != nullptr && !r.listed(static_cast<int>(k) + 1);
    item["never_enters"] = never_enters(r, k);
    item["range_refused"] = range_refused(r, k);
    all.push_back(std::move(item));
  }
  return all;
}

Json rows(const FormulationResult& r) {
  Json all = Json::array();
  for (const formulation::RowContent& f : r.row_contents) {
    Json item = Json::object();
    item["label"] = f.label;
    item["relation"] = formulation::relation_marker(f.relation);
    item["requirement"] = json_number(f.requirement);
    item["supplied"] = r.has_ration() ? Json(single(f.content)) : Json(nullptr);
    item["shadow_cost"] = single(f.shadow_cost);
    item["binding"] = f.binding;
    item["over_supplied"] = f.over_supplied;
    all.push_back(std::move(item));
  }
  return all;
}

// The labels of the conflicting rows and the smallest relaxation; null when the problem
// is not infeasible, or the rows can all hold after all, or no relaxation was found.
void explanation(const FormulationResult& r, Json& out) {
  const formulation::Infeasibility& why = r.infeasibility;
  if (!why.explained) {
    out["conflict"] = nullptr;
    out["relaxation"] = nullptr;
    return;
  }
  Json conflict = Json::array();
  for (const formulation::ConflictRow& c : why.conflict) conflict.push_back(c.label);
  out["conflict"] = conflict;
  if (!why.relaxed) {
    out["relaxation"] = nullptr;
    return;
  }
  Json all = Json::array();
  for (const formulation::Relaxation& x : why.relaxation)
    all.push_back({{"label", x.label},
                   {"requirement", json_number(static_cast<float>(x.requirement))},
                   {"reachable", x.relaxed}});
  out["relaxation"] = all;
}

// The proof of the outcome: an optimum's basis, or the Farkas multipliers of each problem
// row; the shares in full precision beside the basis.
Json certificate(const FormulationResult& r) {
  if (r.has_ration()) {
    Json shares = Json::array();
    for (size_t k = 0; k < r.ingredients.size(); ++k) {
      const formulation::ResultEntry* entry = r.entry_of(static_cast<int>(k) + 1);
      shares.push_back(entry ? r.price_ranges[k].share : 0.0);
    }
    return {{"basic_ingredients", r.certificate.basic_ingredients},
            {"basic_rows", r.certificate.basic_rows},
            {"shares", shares}};
  }
  if (r.outcome == formulation::SolveOutcome::infeasible && !r.certificate.farkas.empty())
    return {{"farkas", r.certificate.farkas}};
  return nullptr;
}

Json description(const FormulationProblem& p) {
  Json lines = Json::array();
  for (int line = 1; line <= formulation::kDescriptionLines; ++line)
    lines.push_back(p.animal_description[line]);
  return lines;
}

}  // namespace

std::string report_json(const FormulationProblem& problem, const FormulationResult& r) {
  Json out;
  out["outcome"] = outcome_word(r.outcome);
  out["description"] = description(problem);
  out["dm_intake_kg_per_head_per_day"] = json_number(r.dm_intake);
  const bool optimal = r.has_ration();
  out["cost_per_kg_dm"] = optimal ? Json(single(r.minimum_dm_cost)) : Json(nullptr);
  out["cost_per_kg_fresh"] = optimal ? Json(single(r.minimum_fresh_cost)) : Json(nullptr);
  out["cost_per_head_per_day"] = optimal ? Json(single(r.daily_cost)) : Json(nullptr);
  out["fresh_kg_per_head_per_day"] = optimal ? Json(single(r.total_fresh_intake)) : Json(nullptr);
  out["ingredients"] = ingredients(r);
  out["rows"] = rows(r);
  explanation(r, out);
  out["certificate"] = certificate(r);
  return formats::json_text(std::move(out));
}

std::string outcome_word(formulation::SolveOutcome outcome) {
  switch (outcome) {
    case formulation::SolveOutcome::optimal:
      return "optimal";
    case formulation::SolveOutcome::infeasible:
      return "infeasible";
    case formulation::SolveOutcome::unbounded:
      return "unbounded";
    case formulation::SolveOutcome::iteration_limit:
      return "iteration_limit";
  }
  return "infeasible";
}

}  // namespace mixmate::cli
