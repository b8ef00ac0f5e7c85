// The JSON form: costs in cents, prices in $ per tonne fresh, every ingredient of the file,
// the rows, the explanation of an infeasible problem (null otherwise).
// A break-even price of 0 or below is given as it is: the ingredient would come in at no
// positive price. A price range without a low end above 0 has null there: any lower price.
#include "cli/json_number.hpp"
#include "cli/report_formats.hpp"
#include "formats/json_writer.hpp"

namespace mixmate::cli {

namespace {

using formats::JsonWriter;
using formulation::IngredientRange;
using formulation::Price;

void fresh_or_null(JsonWriter& out, const std::optional<Price>& price) {
  if (price)
    out.number(price->fresh_cost);
  else
    out.null();
}

// A figure the result holds in single precision, in its shortest decimal form.
double single(double value) { return json_number(static_cast<float>(value)); }

void single_or_null(JsonWriter& out, bool known, double value) {
  if (known)
    out.number(single(value));
  else
    out.null();
}

// The price range of an ingredient in the ration, the break-even price of one out of it;
// both null without a ration.
void break_even(JsonWriter& out, const FormulationResult& r, size_t k) {
  if (!r.has_ration() || r.price_ranges[k].in_ration) {
    out.null();
    return;
  }
  fresh_or_null(out, r.price_ranges[k].lowest);  // none when refused or never entering
}
void price_range(JsonWriter& out, const FormulationResult& r, size_t k) {
  if (!r.has_ration()) {  // no ranges are held then
    out.null();
    return;
  }
  const IngredientRange& range = r.price_ranges[k];
  if (!range.in_ration || !range.refused.empty()) {
    out.null();
    return;
  }
  out.begin_array();
  if (formulation::has_positive_low_end(range))
    fresh_or_null(out, range.lowest);
  else
    out.null();
  fresh_or_null(out, range.highest);
  out.end();
}
void range_refused(JsonWriter& out, const FormulationResult& r, size_t k) {
  if (!r.has_ration() || r.price_ranges[k].refused.empty())
    out.null();
  else
    out.string(r.price_ranges[k].refused);
}

void ingredients(JsonWriter& out, const FormulationResult& r) {
  out.begin_array();
  for (size_t k = 0; k < r.ingredients.size(); ++k) {
    const formulation::IngredientCost& f = r.ingredients[k];
    const formulation::ResultEntry* entry = r.entry_of(static_cast<int>(k) + 1);
    out.begin_object();
    out.key("name").string(f.name);
    out.key("dm_g_per_kg").number(json_number(f.dry_matter));
    out.key("share_g_per_kg_dm").number(single(entry ? entry->dm_proportion : 0));
    out.key("fresh_kg_per_head_per_day").number(single(entry ? entry->fresh_amount : 0));
    out.key("price_fresh_per_tonne").number(json_number(static_cast<float>(f.price.fresh_cost)));
    break_even(out.key("break_even_fresh_per_tonne"), r, k);
    price_range(out.key("price_range_fresh_per_tonne"), r, k);
    out.key("too_small_to_weigh").boolean(entry != nullptr && !r.listed(static_cast<int>(k) + 1));
    out.key("never_enters").boolean(r.has_ration() && r.price_ranges[k].never_enters);
    range_refused(out.key("range_refused"), r, k);
    out.end();
  }
  out.end();
}

void rows(JsonWriter& out, const FormulationResult& r) {
  out.begin_array();
  for (const formulation::RowContent& f : r.row_contents) {
    out.begin_object();
    out.key("label").string(f.label);
    out.key("relation").string(formulation::relation_marker(f.relation));
    out.key("requirement").number(json_number(f.requirement));
    single_or_null(out.key("supplied"), r.has_ration(), f.content);
    out.key("shadow_cost").number(single(f.shadow_cost));
    out.key("binding").boolean(f.binding);
    out.key("over_supplied").boolean(f.over_supplied);
    out.end();
  }
  out.end();
}

// The labels of the conflicting rows and the smallest relaxation; null when the problem
// is not infeasible, or the rows can all hold after all, or no relaxation was found.
void explanation(JsonWriter& out, const FormulationResult& r) {
  const formulation::Infeasibility& why = r.infeasibility;
  if (!why.explained) {
    out.key("conflict").null();
    out.key("relaxation").null();
    return;
  }
  out.key("conflict").begin_array();
  for (const formulation::ConflictRow& c : why.conflict) out.string(c.label);
  out.end();
  if (!why.relaxed) {
    out.key("relaxation").null();
    return;
  }
  out.key("relaxation").begin_array();
  for (const formulation::Relaxation& x : why.relaxation) {
    out.begin_object();
    out.key("label").string(x.label);
    out.key("requirement").number(json_number(static_cast<float>(x.requirement)));
    out.key("reachable").number(x.relaxed);
    out.end();
  }
  out.end();
}

template <class List>
void numbers(JsonWriter& out, const List& list) {
  out.begin_array();
  for (const auto& value : list) out.number(value);
  out.end();
}

// The proof of the outcome: an optimum's basis, or the Farkas multipliers of each problem
// row; the shares in full precision beside the basis.
void certificate(JsonWriter& out, const FormulationResult& r) {
  if (r.has_ration()) {
    out.begin_object();
    out.key("basic_ingredients").begin_array();
    for (const int k : r.certificate.basic_ingredients) out.integer(k);
    out.end();
    out.key("basic_rows").begin_array();
    for (const int k : r.certificate.basic_rows) out.integer(k);
    out.end();
    out.key("shares").begin_array();
    for (size_t k = 0; k < r.ingredients.size(); ++k) {
      const formulation::ResultEntry* entry = r.entry_of(static_cast<int>(k) + 1);
      out.number(entry ? r.price_ranges[k].share : 0.0);
    }
    out.end();
    out.end();
    return;
  }
  if (r.outcome == formulation::SolveOutcome::infeasible && !r.certificate.farkas.empty()) {
    out.begin_object();
    numbers(out.key("farkas"), r.certificate.farkas);
    out.end();
    return;
  }
  out.null();
}

}  // namespace

std::string report_json(const FormulationProblem& problem, const FormulationResult& r) {
  JsonWriter out;
  out.begin_object();
  out.key("outcome").string(outcome_word(r.outcome));
  out.key("description").begin_array();
  for (int line = 1; line <= formulation::kDescriptionLines; ++line)
    out.string(problem.animal_description[line]);
  out.end();
  out.key("dm_intake_kg_per_head_per_day").number(json_number(r.dm_intake));
  const bool optimal = r.has_ration();
  single_or_null(out.key("cost_per_kg_dm"), optimal, r.minimum_dm_cost);
  single_or_null(out.key("cost_per_kg_fresh"), optimal, r.minimum_fresh_cost);
  single_or_null(out.key("cost_per_head_per_day"), optimal, r.daily_cost);
  single_or_null(out.key("fresh_kg_per_head_per_day"), optimal, r.total_fresh_intake);
  out.key("ingredients");
  ingredients(out, r);
  out.key("rows");
  rows(out, r);
  explanation(out, r);
  out.key("certificate");
  certificate(out, r);
  out.end();
  return std::move(out).text();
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
