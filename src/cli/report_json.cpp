// The JSON form: costs in cents, prices in $ per tonne fresh, every ingredient of the file,
// the rows, the explanation of an infeasible problem (null otherwise) and the mixer sheet.
// A break-even price of 0 or below is given as it is: the ingredient would come in at no
// positive price.
#include <nlohmann/json.hpp>

#include "cli/json_number.hpp"
#include "cli/report_formats.hpp"

namespace mixmate::cli {

namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json price_range(const IngredientFigures& f) {
  if (!f.price_range_fresh_per_tonne) return nullptr;
  return Json::array(
      {or_null((*f.price_range_fresh_per_tonne)[0]), or_null((*f.price_range_fresh_per_tonne)[1])});
}

// A figure the result holds in single precision, in its shortest decimal form.
double single(double value) { return json_number(static_cast<float>(value)); }

Json ingredients(const RationReport& r) {
  Json all = Json::array();
  for (const IngredientFigures& f : r.ingredients)
    all.push_back({{"name", f.name},
                   {"dm_g_per_kg", json_number(f.dm_g_per_kg)},
                   {"share_g_per_kg_dm", single(f.share_g_per_kg_dm)},
                   {"fresh_kg_per_head_per_day", single(f.fresh_kg_per_head_per_day)},
                   {"price_fresh_per_tonne", json_number(f.price_fresh_per_tonne)},
                   {"break_even_fresh_per_tonne", or_null(f.break_even_fresh_per_tonne)},
                   {"price_range_fresh_per_tonne", price_range(f)}});
  return all;
}

Json rows(const RationReport& r) {
  Json all = Json::array();
  for (const RowFigures& f : r.rows)
    all.push_back({{"label", f.label},
                   {"relation", formulation::relation_marker(f.relation)},
                   {"requirement", json_number(f.requirement)},
                   {"supplied", f.supplied ? Json(single(*f.supplied)) : Json(nullptr)},
                   {"shadow_cost", single(f.shadow_cost)},
                   {"binding", f.binding},
                   {"over_supplied", f.over_supplied}});
  return all;
}

Json explanation(const RationReport& r, Json& out) {
  out["conflict"] = or_null(r.conflict);
  if (!r.relaxation) return out["relaxation"] = nullptr;
  Json all = Json::array();
  for (const RelaxedRow& x : *r.relaxation)
    all.push_back({{"label", x.label},
                   {"requirement", json_number(x.requirement)},
                   {"reachable", x.reachable}});
  return out["relaxation"] = all;
}

Json load(const std::vector<LoadLine>& lines) {
  Json all = Json::array();
  for (const LoadLine& line : lines) all.push_back({{"name", line.name}, {"kg", line.kg}});
  return all;
}

Json mixer(const MixerSheet& s) {
  return {{"head", s.head},
          {"capacity_kg", s.capacity_kg},
          {"day_kg", s.day_kg},
          {"full_loads", s.full_loads},
          {"full_load", load(s.full_load)},
          {"last_load", load(s.last_load)}};
}

}  // namespace

std::string report_json(const RationReport& r, const std::optional<MixerSheet>& sheet) {
  Json out;
  out["outcome"] = outcome_word(r.outcome);
  out["description"] = r.description;
  out["dm_intake_kg_per_head_per_day"] = json_number(r.dm_intake);
  const bool optimal = r.outcome == formulation::SolveOutcome::optimal;
  out["cost_per_kg_dm"] = optimal ? Json(single(r.cost_per_kg_dm)) : Json(nullptr);
  out["cost_per_kg_fresh"] = optimal ? Json(single(r.cost_per_kg_fresh)) : Json(nullptr);
  out["cost_per_head_per_day"] = optimal ? Json(single(r.cost_per_head_per_day)) : Json(nullptr);
  out["fresh_kg_per_head_per_day"] =
      optimal ? Json(single(r.fresh_kg_per_head_per_day)) : Json(nullptr);
  out["ingredients"] = ingredients(r);
  out["rows"] = rows(r);
  explanation(r, out);
  if (sheet) out["mixer"] = mixer(*sheet);
  return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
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
