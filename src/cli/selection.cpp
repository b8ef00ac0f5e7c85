/*
 * Builds a set of chosen ingredients from names, or renews the figures of an existing one. A
 * selection goes from names to marked slots, from marks to a set, then takes its restrictions and
 * is checked last for dry matter. A refresh looks up each position's name again and works on a
 * copy until nothing can be refused. Refusals are thrown as CommandFailure, so a caller gets a
 * finished set or none.
 */
#include "cli/selection.hpp"

#include <optional>

#include "cli/failure.hpp"
#include "core/choice_list.hpp"
#include "core/files.hpp"
#include "core/number_forms.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/dry_matter.hpp"
#include "formats/limits.hpp"

namespace mixmate::cli {

namespace {

using formats::ChosenSet;
using formats::IngredientDatabase;

// Slots count from 1, which leaves 0 free to mean not found. When two slots share a name, the
// lower one is used.
int slot_named(const IngredientDatabase& db, const std::string& name) {
  for (int k = 1; k <= formats::kSlotCount; ++k)
    if (!db.is_free(k) && same_name(db.name(k), name)) return k;
  return 0;
}

// The pointer leads into `chosen` itself, so restrict can set the limit through it; null means the
// name is not in the set.
formats::ChosenIngredient* position_named(ChosenSet& chosen, const std::string& name) {
  for (int i = 1; i <= chosen.ingredient_count; ++i)
    if (same_name(chosen.at(i).name, name)) return &chosen.at(i);
  return nullptr;
}

std::vector<std::string> database_names(const IngredientDatabase& db) {
  std::vector<std::string> names;
  for (int k = 1; k <= formats::kSlotCount; ++k)
    if (!db.is_free(k)) names.push_back(db.name(k));
  return names;
}

std::vector<std::string> chosen_names(const ChosenSet& chosen) {
  std::vector<std::string> names;
  for (int i = 1; i <= chosen.ingredient_count; ++i) names.push_back(chosen.at(i).name);
  return names;
}

// The limits formulate holds a chosen set to, refused in the words it would use.
void check_problem_limits(const ChosenSet& chosen) {
  const std::optional<std::string> fault = formats::problem_limit_fault(chosen);
  if (!fault) return;
  // Picks the heading for the fault. The counts must be current, so recount has to run before this
  // check.
  const bool restricted =
      chosen.max_restriction_count + chosen.min_restriction_count > formats::kMaxRestricted;
  throw CommandFailure((restricted ? "too many restrictions: " : "too many ingredients: ") +
                       *fault);
}

void restrict(ChosenSet& chosen, const std::vector<Restriction>& restrictions) {
  for (const Restriction& r : restrictions) {
    formats::ChosenIngredient* p = position_named(chosen, r.name);
    if (p == nullptr)
      throw CommandFailure("a restriction of " + r.name + ", which is not selected" +
                           choice_list("selected", chosen_names(chosen)));
    // Written as a negated test so that NaN is refused too. 1000 passes; 0 does not, because a
    // stored 0 means unrestricted.
    if (!(r.grams > 0 && r.grams <= 1000))
      throw CommandFailure("the limit of " + r.name + " is not above 0 and up to 1000 g/kg");
    // A position has a single signed limit, so a minimum and a maximum for one ingredient also
    // count as twice. A maximum of 100 is stored as -100.
    if (p->restriction != 0) throw CommandFailure(r.name + " is restricted twice");
    p->restriction = r.minimum ? r.grams : -r.grams;
  }
  chosen.recount();
  check_problem_limits(chosen);
}

// The figures a position's record and groups hold, in their file form.
std::vector<std::string> stored_figures(const formats::ChosenIngredient& p) {
  // The DM cost is worked out from fresh price and dry matter, then the components follow from dm
  // on. Comparing written forms means a difference too small to show in the file is no change.
  std::vector<std::string> figures{file_form(formats::dm_cost_from_fresh_price(
      p.value[formats::component::fw_cost], p.value[formats::component::dm]))};
  for (int c = formats::component::dm; c <= formats::kComponentCount; ++c)
    figures.push_back(file_form(p.value[static_cast<size_t>(c)]));
  return figures;
}

}  // namespace

ChosenSet select_ingredients(const IngredientDatabase& db, const std::vector<std::string>& names,
                             const std::vector<Restriction>& restrictions) {
  // Marks belong to slots, so naming an ingredient twice selects it once, and the order typed is
  // lost.
  formats::SlotMarks marks;
  for (const std::string& name : names) {
    const int k = slot_named(db, name);
    if (k == 0)
      throw CommandFailure("the database has no ingredient called " + name +
                           choice_list("it has", database_names(db)));
    marks.set_marked(k, true);
  }
  std::optional<ChosenSet> chosen = formats::chosen_from_marks(db, marks);
  if (!chosen) throw CommandFailure("at most 30 ingredients can be selected");
  restrict(*chosen, restrictions);
  // Positions count from 1, so 0 says that no ingredient lacks dry matter.
  if (const int i = formats::position_without_dry_matter(*chosen); i != 0)
    throw CommandFailure(chosen->at(i).name + " has a DM of 0");
  return *chosen;
}

RefreshResult refresh_selection(ChosenSet& chosen, const IngredientDatabase& db) {
  RefreshResult result;
  // Changes go to a copy, because a name missing further on must leave the caller's set whole.
  ChosenSet refreshed = chosen;
  for (int i = 1; i <= refreshed.ingredient_count; ++i) {
    formats::ChosenIngredient& p = refreshed.at(i);
    const int k = slot_named(db, p.name);
    if (k == 0) throw CommandFailure("the database has no ingredient called " + p.name);
    // Must be taken before the values are replaced, or nothing would ever differ.
    const std::vector<std::string> before = stored_figures(p);
    p.value = db.slot[static_cast<size_t>(k)].value;
    p.database_slot = k;
    if (stored_figures(p) != before) result.changed.push_back(p.name);
  }
  if (const int i = formats::position_without_dry_matter(refreshed); i != 0)
    throw CommandFailure(refreshed.at(i).name + " has a DM of 0");
  chosen = refreshed;
  return result;
}

}  // namespace mixmate::cli
