// The JSON form of a ration file's answer: the keys of an .NGR's answer (costs in cents,
// prices in $ per tonne fresh; the table's single-precision figures in their shortest form),
// each row also with its kind, unit, min, max and the limit
// that binds, and how the answer was found.
#include <nlohmann/json.hpp>

#include "cli/json_number.hpp"
#include "cli/ration_views.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace formulation;

Json or_null(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }
// An empty string means that there is no text to give, and is written as null.
Json or_null(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json feeds(const RationResult& r) {
  Json all = Json::array();
  for (const RationFeedFigures& f : r.feeds) {
    const auto& range = f.price_range_fresh_per_tonne;
    // nlohmann reads a braced list of pairs that each start with a string as an object, and
    // ordered_json keeps the keys in the order written here. The price range is null as a whole
    // when there is none, while a range with one open end is an array with null at that end.
    all.push_back(
        {{"name", f.name},
         {"dm_g_per_kg", f.dm_g_per_kg},
         {"share_g_per_kg_dm", f.share_g_per_kg_dm},
         {"share_g_per_kg_fresh", f.share_g_per_kg_fresh},
         {"fresh_kg_per_head_per_day", f.fresh_kg_per_head_per_day},
         {"price_fresh_per_tonne", f.price_fresh_per_tonne},
         {"practical_level_g_per_kg", f.practical_level_g_per_kg},
         {"break_even_fresh_per_tonne", or_null(f.break_even_fresh_per_tonne)},
         {"price_range_fresh_per_tonne",
          range ? Json::array({or_null((*range)[0]), or_null((*range)[1])}) : Json(nullptr)},
         {"never_enters", f.never_enters},
         {"range_refused", or_null(f.range_refused)}});
  }
  return all;
}

Json side(BindingSide s) {
  return s == BindingSide::min ? Json("min") : s == BindingSide::max ? Json("max") : Json(nullptr);
}

Json rows(const RationResult& r) {
  Json all = Json::array();
  for (const RationRowFigures& f : r.rows) {
    const std::string relation = relation_word(f);
    Json requirement = nullptr;  // the one limit of a ">=" or "<=" row, as an .NGR's rows give it
    // Reading the limits without a check relies on relation_word giving ">=" only for a row with a
    // min and "<=" only for one with a max. With another relation the requirement stays null, and
    // the limits are read from "min" and "max".
    if (relation == ">=") requirement = *f.min;
    if (relation == "<=") requirement = *f.max;
    // A row whose supply is not known is never called over-supplied, even when it does not bind.
    const bool at_limit = f.binding != BindingSide::none;
    all.push_back({{"label", f.label},
                   {"kind", kind_word(f.kind)},
                   {"relation", relation},
                   {"requirement", requirement},
                   {"min", or_null(f.min)},
                   {"max", or_null(f.max)},
                   {"unit", f.unit.empty() ? Json(nullptr) : Json(f.unit)},
                   {"supplied", or_null(f.supplied)},
                   {"shadow_cost", f.shadow_cost},
                   {"binding", at_limit},
                   {"binding_limit", side(f.binding)},
                   {"limit_range", f.limit_range ? Json::array({or_null((*f.limit_range)[0]),
                                                                or_null((*f.limit_range)[1])})
                                                 : Json(nullptr)},
                   {"limit_range_refused", or_null(f.limit_range_refused)},
                   {"over_supplied", !at_limit && f.supplied.has_value()}});
  }
  return all;
}

// Null means that the result holds no relaxation; one that is there but has no limits gives an
// empty array.
Json relaxation(const RationResult& r) {
  if (!r.relaxation) return nullptr;
  Json all = Json::array();
  for (const RelaxedLimit& x : *r.relaxation)
    all.push_back({{"label", x.label},
                   {"limit", side(x.side)},
                   {"requirement", x.limit},
                   {"reachable", x.relaxed}});
  return all;
}

// Null when the problem had no practical levels to search. The bound and the gap are given only
// for a search that stopped early.
Json search(const RationResult& r) {
  if (!r.integer) return nullptr;
  return {
      {"nodes", r.nodes},
      {"proven", r.status == RationStatus::optimal},
      {"best_bound", r.status == RationStatus::stopped ? Json(r.best_bound) : Json(nullptr)},
      {"gap", r.status == RationStatus::stopped ? Json(r.gap) : Json(nullptr)},
      {"analysis",
       "shadow costs, limit ranges and price ranges of the final LP with each feed's use fixed"}};
}

const char* status_name(BasisStatus s) {
  switch (s) {
    case BasisStatus::basic:
      return "basic";
    case BasisStatus::at_lower:
      return "lower";
    case BasisStatus::at_upper:
      return "upper";
    case BasisStatus::free_at_zero:
      return "free";
  }
  // Reached only by a value outside the enumeration. With no default in the switch, a compiler can
  // still warn when a new status is left out.
  return "basic";
}

Json statuses(const std::vector<BasisStatus>& all) {
  Json words = Json::array();
  for (BasisStatus s : all) words.push_back(status_name(s));
  return words;
}

// The proof of the outcome on the linear program the figures come from, its rows those of
// "rows" and then the tie of the shares: a ration's values, duals and basis (with the feeds
// in use that fix that program, for practical levels), or the Farkas multipliers of no ration.
Json certificate(const RationResult& r, bool ration) {
  // The two proofs exclude each other: the basis is given only with a ration, the Farkas
  // multipliers only when the outcome is infeasible. An outcome with neither, or one whose vectors
  // are empty, gives null.
  const RationCertificate& c = r.certificate;
  if (ration && !c.basis.empty()) {
    Json in_use = nullptr;
    // A null here tells a plain linear program from a search, which lists one flag for each entry
    // of in_use.
    if (r.integer) {
      in_use = Json::array();
      for (bool used : c.in_use) in_use.push_back(used);
    }
    // The values and column statuses are cut to the first r.feeds.size() entries, so both vectors
    // must hold at least that many and start with the feeds in the order of "ingredients". The
    // signed type suits the iterator arithmetic.
    const auto feeds = static_cast<std::ptrdiff_t>(r.feeds.size());
    return {{"feeds_in_use", in_use},
            {"shares", std::vector<double>(c.x.begin(), c.x.begin() + feeds)},
            {"row_duals", c.row_dual},
            {"basis",
             {{"feeds",
               statuses({c.basis.column_status.begin(), c.basis.column_status.begin() + feeds})},
              {"rows", statuses(c.basis.row_status)}}}};
  }
  if (r.status == RationStatus::infeasible && !c.farkas.empty()) return {{"farkas", c.farkas}};
  return nullptr;
}

}  // namespace

std::string ration_json(const RationResult& r) {
  const bool ration = r.status == RationStatus::optimal || r.status == RationStatus::stopped;
  // The cost figures are plain doubles with no way to say "unknown", so without a ration they are
  // written as null and not as whatever number they hold. A stopped search counts as a ration, as
  // it does in formulate_ration_file.
  const auto figure = [ration](double value) { return ration ? Json(value) : Json(nullptr); };
  Json out;
  out["outcome"] = status_word(r.status);
  out["reason"] = r.reason.empty() ? Json(nullptr) : Json(r.reason);
  out["practical_levels"] = search(r);
  out["description"] = r.description;
  // Going back to single precision lets the shortest form be found for that type: 20.1 held as a
  // float is about 20.10000038 when read as a double.
  out["dm_intake_kg_per_head_per_day"] = json_number(static_cast<float>(r.dm_intake));
  out["cost_per_kg_dm"] = figure(r.cost_per_kg_dm);
  out["cost_per_kg_fresh"] = figure(r.cost_per_kg_fresh);
  out["cost_per_head_per_day"] = figure(r.cost_per_head_per_day);
  out["fresh_kg_per_head_per_day"] = figure(r.fresh_kg_per_head_per_day);
  // Feeds and rows are written whatever the outcome, so a reader must look at "outcome" before
  // taking their figures as a ration.
  out["ingredients"] = feeds(r);
  out["rows"] = rows(r);
  // An infeasible problem gives its conflict as it stands, even when empty; null is kept for the
  // other outcomes.
  out["conflict"] = r.status == RationStatus::infeasible ? Json(r.conflict) : Json(nullptr);
  out["relaxation"] = relaxation(r);
  out["explanation"] = r.explanation;
  out["certificate"] = certificate(r, ration);
  return formats::json_text(out);
}

}  // namespace mixmate::cli
