// The ration's figures against the exact optimum: the cost, each share (in full precision and
// as listed), each row's dual, what each row supplies and its shadow cost (per unit of the
// ratio for a ratio row) must be those of the proved basis, to the tolerances of an .NGR's
// proof.
#include "cli/ration_proof.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "cli/exact_lp_proof.hpp"

namespace mixmate::cli {

namespace {

using formulation::BasisStatus;
using formulation::RationModel;
using formulation::RationRowKind;
using Json = nlohmann::json;

constexpr double kListed = 0.1;  // g/kg DM: a smaller share is not listed in the ration

// Gives a shared null when the key is missing or `object` is no object, so lookups can be chained
// without checks between them. Otherwise the reference points into `object`, which must outlive
// it.
const Json& member(const Json& object, const char* key) {
  static const Json none;
  return object.is_object() && object.contains(key) ? object[key] : none;
}

double number(const Json& value) { return value.is_number() ? value.get<double>() : 0.0; }

// An item that is not a number becomes 0 rather than being dropped, which keeps later items at the
// index of their feed or row.
std::vector<double> numbers(const Json& list) {
  std::vector<double> out;
  if (list.is_array())
    for (const Json& item : list) out.push_back(number(item));
  return out;
}

// A missing list gives an empty result, but an unknown word throws: no status could stand in for
// it without changing the basis.
std::vector<BasisStatus> statuses(const Json& list) {
  std::vector<BasisStatus> out;
  if (!list.is_array()) return out;
  for (const Json& word : list) {
    const std::string w = word.is_string() ? word.get<std::string>() : "";
    if (w == "basic")
      out.push_back(BasisStatus::basic);
    else if (w == "lower")
      out.push_back(BasisStatus::at_lower);
    else if (w == "upper")
      out.push_back(BasisStatus::at_upper);
    else if (w == "free")
      out.push_back(BasisStatus::free_at_zero);
    else
      throw std::invalid_argument("a status of the basis is not basic, lower, upper or free");
  }
  return out;
}

// The tolerance is relative above 1 and absolute below: at 1e-6 an exact 250 allows 0.00025 either
// way, an exact 0.02 allows 0.000001. A NaN claim compares false and so fails.
bool close(double claimed, const mpq_class& exact_value, double relative) {
  const double value = exact_value.get_d();
  return std::fabs(claimed - value) <= relative * std::max(1.0, std::fabs(value));
}

// Each double converts to a rational without rounding, so the sum is exact for the coefficients as
// stored. Entries beyond the shorter list are ignored.
mpq_class dot(const std::vector<double>& a, const std::vector<mpq_class>& x) {
  mpq_class sum = 0;
  for (size_t j = 0; j < a.size() && j < x.size(); ++j)
    if (a[j] != 0) sum += mpq_class(a[j]) * x[j];
  return sum;
}

// Checks the number of feeds in use alone; the use of each feed is enforced through the linear
// program check_ration builds from the same list. The size test has to come first for that list to
// match the feeds.
std::string practical_levels_hold(const RationModel& model, const RationClaim& claim) {
  if (claim.feeds_in_use.size() != model.feeds.size()) return "no use given for each feed";
  const auto in_use = std::count(claim.feeds_in_use.begin(), claim.feeds_in_use.end(), true);
  if (model.max_feeds && in_use > *model.max_feeds)
    return "more feeds are in use than the ration file allows";
  return {};
}

std::string feed_figures(const RationModel& model, const RationClaim& claim,
                         const ExactOptimum& proof) {
  // Both lists are indexed by feed below, so their sizes are settled before the loop.
  if (claim.shares.size() != model.feeds.size() ||
      claim.shares_g_per_kg_dm.size() != model.feeds.size())
    return "no share for each feed";
  for (size_t j = 0; j < model.feeds.size(); ++j) {
    const std::string& name = model.feeds[j].name;
    // The proof holds shares as parts of one: 0.25 becomes 250 g/kg DM.
    const mpq_class g_per_kg = proof.x[j] * 1000;
    if (!close(claim.shares[j], proof.x[j], 1e-6))
      return "the share of " + name + " is not that of the basis";
    const double listed = claim.shares_g_per_kg_dm[j];
    // A listed 0 is accepted while the exact share is under the listing limit: 0.04 g/kg may be
    // shown as 0, 0.3 may not. Any other listed figure must match the exact one.
    if (listed != 0 ? !close(listed, g_per_kg, 1e-6) : g_per_kg.get_d() >= kListed + 1e-9)
      return "the share of " + name + " in g/kg DM is not that of the basis";
  }
  return {};
}

// Duals are compared for all rows, the tie included, with their signs. The second loop then
// follows the answer's own row list, which is why it needs a separate index.
std::string row_figures(const RationModel& model, const RationClaim& claim,
                        const ExactOptimum& proof) {
  if (claim.row_duals.size() != model.rows.size()) return "no dual for each row";
  for (size_t r = 0; r < model.rows.size(); ++r)
    if (!close(claim.row_duals[r], proof.y[r], 1e-5))
      return "the dual of " + model.rows[r].label + " is not that of the basis";
  size_t k = 0;  // the answer's rows leave the tie out
  for (size_t r = 0; r < model.rows.size(); ++r) {
    const formulation::RationRow& row = model.rows[r];
    // Skipping without advancing k keeps the answer's figures lined up with the model's rows.
    if (row.kind == RationRowKind::tie) continue;
    if (k >= claim.shadow_costs.size() || k >= claim.supplied.size())
      return "no figures for row " + row.label;
    mpq_class per_unit = 1, supplied = proof.activity[r];
    if (row.kind == RationRowKind::ratio) {
      // A ratio row's dual is per unit of its linear form; times the denominator's value it is per
      // unit of the ratio. With a denominator of 0.8, a dual of 2 gives a shadow cost of 1.6, and
      // a numerator of 0.2 gives a supplied ratio of 0.25.
      per_unit = dot(row.denominator, proof.x);
      // A rational division by zero would be an error, so without a positive denominator the row's
      // activity stands.
      if (per_unit > 0) supplied = dot(row.numerator, proof.x) / per_unit;
    }
    // The answer states shadow costs without a sign; the sign was already compared with the duals
    // above.
    const mpq_class shadow = abs(proof.y[r] * per_unit);
    if (!close(claim.shadow_costs[k], shadow, 1e-5))
      return "the shadow cost of " + row.label + " is not that of the basis";
    if (claim.supplied[k] && !close(*claim.supplied[k], supplied, 1e-6))
      return "what the ration supplies of " + row.label + " is not that of the basis";
    ++k;
  }
  return {};
}

// Cheap tests on the claim come before the exact proof, and the proof's figures are read only once
// it reports no violation. The first fault found is the one returned.
std::string check_ration(const RationModel& model, const RationClaim& claim) {
  if (claim.basis.empty()) return "the answer holds no basis of a ration file's program";
  std::string fault;
  if (claim.practical_levels) fault = practical_levels_hold(model, claim);
  if (!fault.empty()) return fault;
  const formulation::LinearProgram lp =
      claim.practical_levels ? formulation::linear_program_with_uses(model, claim.feeds_in_use)
                             : formulation::linear_program_of(model, false);
  const ExactOptimum proof = prove_optimum(lp, claim.basis);
  if (!proof.violation.empty()) return proof.violation;
  if (!close(claim.cost_per_kg_dm, proof.objective, 1e-6))
    return "the cost is not that of the ration";
  fault = feed_figures(model, claim, proof);
  return fault.empty() ? row_figures(model, claim, proof) : fault;
}

}  // namespace

RationClaim ration_claim_from_json(const std::string& text) {
  // Parsing with exceptions off yields a discarded value for bad JSON. That is no object, so the
  // test below refuses it as "not an answer".
  const Json json = Json::parse(text, nullptr, false);
  if (!member(json, "outcome").is_string() || !member(json, "rows").is_array())
    throw std::invalid_argument("not an answer");
  RationClaim c;
  c.outcome = json["outcome"].get<std::string>();
  // Only the presence of the object matters here; its contents are not read.
  c.practical_levels = member(json, "practical_levels").is_object();
  c.cost_per_kg_dm = number(member(json, "cost_per_kg_dm"));
  for (const Json& feed : member(json, "ingredients"))
    c.shares_g_per_kg_dm.push_back(number(member(feed, "share_g_per_kg_dm")));
  for (const Json& row : json["rows"]) {
    c.shadow_costs.push_back(number(member(row, "shadow_cost")));
    const Json& supplied = member(row, "supplied");
    // A missing figure stays empty rather than 0, and row_figures then has nothing to compare for
    // that row.
    c.supplied.push_back(supplied.is_number() ? std::optional<double>(supplied.get<double>())
                                              : std::nullopt);
  }
  const Json& proof = member(json, "certificate");
  // Anything but true counts as not in use, and still holds its feed's place.
  for (const Json& used : member(proof, "feeds_in_use"))
    c.feeds_in_use.push_back(used.is_boolean() && used.get<bool>());
  c.shares = numbers(member(proof, "shares"));
  c.row_duals = numbers(member(proof, "row_duals"));
  c.basis.column_status = statuses(member(member(proof, "basis"), "feeds"));
  c.basis.row_status = statuses(member(member(proof, "basis"), "rows"));
  c.farkas = numbers(member(proof, "farkas"));
  return c;
}

std::string first_ration_violation(const RationModel& model, const RationClaim& claim) {
  // Claim and model must agree on practical levels before anything else, since that choice decides
  // which program the figures are checked against.
  if (claim.practical_levels != model.has_integer_conditions())
    return claim.practical_levels ? "the answer has practical levels the ration file has not"
                                  : "the answer leaves out the ration file's practical levels";
  // A stopped search is checked like an optimal one: its basis is proved for the feeds it fixed in
  // use.
  if (claim.outcome == "optimal" || claim.outcome == "stopped") return check_ration(model, claim);
  if (claim.outcome != "infeasible")
    return "the outcome \"" + claim.outcome + "\" is not one that can be proved";
  if (claim.farkas.empty())
    return claim.practical_levels
               ? "that no ration meets the practical levels is the search's finding, which "
                 "leaves no certificate to check"
               : "the answer holds no Farkas multipliers";
  // The multipliers are tested on the program without fixed uses, even when the claim has
  // practical levels.
  return prove_infeasible(formulation::linear_program_of(model, false), claim.farkas);
}

}  // namespace mixmate::cli
