// Writer and reader of the chosen-ingredient file; the reader checks the count and every
// item so that a damaged file is refused as a whole and never half-replaces the set.
#include "larder/chosen_file.hpp"

#include <cmath>
#include <string_view>

#include "core/error_condition.hpp"
#include "core/number_forms.hpp"
#include "core/item_reader.hpp"
#include "core/record_writer.hpp"

namespace mixmate::larder {

namespace {

// Components of the groups after the Fat values, in file order.
constexpr int kNutrientGroups[] = {component::me,  component::cp,   component::rdp,
                                   component::udp, component::ca,   component::phos,
                                   component::mg,  component::fibre};

// An FW cost of 120 with a DM of 80 is written as 120 / 80 * 100 = 150, and read_position turns
// 150 back into 120. The division needs a DM other than 0, which position_without_dry_matter lets
// a caller check first.
float dm_cost(const ChosenIngredient& p) {
  return p.value[component::fw_cost] / p.value[component::dm] * 100.0f;
}

// Puts one component of positions 1 to N in the file, each value in a record of its own;
// read_component takes them back in the same order.
void write_component(RecordWriter& out, const ChosenSet& chosen, int c) {
  for (int i = 1; i <= chosen.ingredient_count; ++i) {
    out.number(chosen.at(i).value[static_cast<size_t>(c)]);
    out.end_record();
  }
}

// A header number: a whole number from 0 to 30 (the ingredients, or the restrictions among them).
int read_count(ItemReader& in, std::string_view what) {
  const float count = in.number();
  // The bound has to hold before the count drives any loop over positions, and the floor test
  // refuses a fraction such as 2.5 instead of cutting it to 2.
  if (count < 0 || count > kChosenCapacity || count != std::floor(count))
    throw NotAnIngredientFile("its header gives" + embedded_form(count) + " " + std::string(what) +
                              ", 0 to 30 fit");
  return static_cast<int>(count);
}

void read_position(ItemReader& in, ChosenIngredient& p) {
  p.name = in.text();
  p.restriction = in.number();
  // The file gives the cost before the DM it depends on, so the cost waits in a local until the DM
  // has been read.
  const float cost = in.number();
  p.value[component::dm] = in.number();
  p.value[component::fw_cost] = cost * p.value[component::dm] / 100.0f;
}

void read_component(ItemReader& in, ChosenSet& chosen, int c) {
  for (int i = 1; i <= chosen.ingredient_count; ++i)
    chosen.at(i).value[static_cast<size_t>(c)] = in.number();
}

// The items carry no labels, so the order of these calls is the file format and must match
// chosen_file_bytes. N comes first because it sets how many items each later step takes. The set
// is a local, so a throw part way leaves the caller's set untouched.
ChosenSet read_items(ItemReader& in) {
  ChosenSet chosen;
  chosen.ingredient_count = read_count(in, "ingredients");
  chosen.max_restriction_count = read_count(in, "maximum restrictions");
  chosen.min_restriction_count = read_count(in, "minimum restrictions");
  for (int i = 1; i <= chosen.ingredient_count; ++i) read_position(in, chosen.at(i));
  read_component(in, chosen, component::fat);
  for (int c : kNutrientGroups) read_component(in, chosen, c);
  return chosen;
}

}  // namespace

int position_without_dry_matter(const ChosenSet& chosen) {
  for (int i = 1; i <= chosen.ingredient_count; ++i)
    if (chosen.at(i).value[component::dm] == 0) return i;
  return 0;
}

// With N = 2 this makes 21 records: the header, 2 position records, then 9 components of 2 values
// each. Any change in the order needs the same change in read_items.
std::string chosen_file_bytes(const ChosenSet& chosen) {
  RecordWriter out;
  out.number(chosen.ingredient_count);
  out.number(chosen.max_restriction_count);
  out.number(chosen.min_restriction_count);
  out.end_record();
  for (int i = 1; i <= chosen.ingredient_count; ++i) {
    const ChosenIngredient& p = chosen.at(i);
    out.text(p.name);
    out.number(p.restriction);
    out.number(dm_cost(p));
    out.number(p.value[component::dm]);
    out.end_record();
  }
  write_component(out, chosen, component::fat);
  for (int c : kNutrientGroups) write_component(out, chosen, c);
  return out.close();
}

ChosenSet read_chosen_file(const std::string& contents) {
  ItemReader in(contents);
  try {
    return read_items(in);
  } catch (const ErrorCondition& e) {
    // Reader errors become the one type callers are told to expect. The item that failed is not
    // yet counted, hence the + 1: after 4 items read, the message names item 5. A refusal from
    // read_count is not an ErrorCondition and passes through with its own text.
    throw NotAnIngredientFile(std::string(error_description(e.number())) + " at item " +
                              std::to_string(in.items_read() + 1) + ", line " +
                              std::to_string(in.line()));
  }
}

void mark_named_slots(IngredientDatabase& database, const ChosenSet& chosen) {
  for (int i = 1; i <= chosen.ingredient_count; ++i) {
    for (int k = 1; k <= kSlotCount; ++k) {
      // Names must match exactly. A name found in no slot marks nothing, and two positions with
      // the same name both mark the same first slot.
      if (database.name(k) != chosen.at(i).name) continue;
      database.set_marked(k, true);
      break;
    }
  }
}

}  // namespace mixmate::larder
