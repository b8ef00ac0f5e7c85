// The ingredient database, the content of MATRIX: 98 slots, each a name and 11 component
// values in their fixed order, with the rule that tells a free slot from a used one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/limits.hpp"

namespace mixmate::formats {

// Component numbers 1 to 11 in their fixed order.
namespace component {
inline constexpr int fw_cost = 1, dm = 2, me = 3, cp = 4, rdp = 5, udp = 6, ca = 7, phos = 8,
                     mg = 9, fibre = 10, fat = 11;
}

// "FW cost", "DM", "ME", ... "Fat" for component 1 to 11.
std::string_view component_label(int component);

struct IngredientSlot {
  std::string name;
  std::array<float, kComponentCount + 1> value{};  // [1..11]; [0] unused
};

struct IngredientDatabase {
  std::array<IngredientSlot, kSlotCount + 1> slot{};  // [1..98]; [0] unused

  IngredientDatabase();  // every slot free with its placeholder name (" 1" ... " 98")

  const std::string& name(int k) const { return slot[static_cast<size_t>(k)].name; }
  float value(int c, int k) const {
    return slot[static_cast<size_t>(k)].value[static_cast<size_t>(c)];
  }
  void set_name(int k, std::string text) { slot[static_cast<size_t>(k)].name = std::move(text); }
  void set_value(int c, int k, float x) {
    slot[static_cast<size_t>(k)].value[static_cast<size_t>(c)] = x;
  }
  // A slot is free when its name, read as a number (leading blanks skipped), is not 0.
  bool is_free(int k) const;
};

// The placeholder name of slot k: k written after one blank (" 5").
std::string placeholder_name(int k);

}  // namespace mixmate::formats
