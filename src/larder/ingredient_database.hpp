// The ingredient database as larder holds it: the database of the MATRIX file with the
// selection mark of each slot (marks move with their ingredients on insert/delete).
#pragma once

#include <array>

#include "formats/ingredient_database.hpp"

namespace mixmate::larder {

using formats::component_label;
using formats::IngredientSlot;
using formats::kComponentCount;
using formats::kSlotCount;
using formats::placeholder_name;
namespace component = formats::component;

struct IngredientDatabase : formats::IngredientDatabase {
  std::array<bool, kSlotCount + 1> mark{};  // [1..98]: chosen on the CHOOSE INGREDIENTS screen

  bool marked(int k) const { return mark[static_cast<size_t>(k)]; }
  void set_marked(int k, bool on) { mark[static_cast<size_t>(k)] = on; }
};

}  // namespace mixmate::larder
