// The limits every program shares: the database's slots, the chosen set and the problem blend
// can hold, and the widths of names and labels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/item_reader.hpp"

namespace mixmate::formats {

inline constexpr int kSlotCount = 98;       // database slots
inline constexpr int kComponentCount = 11;  // FW cost, DM, ME ... Fat
inline constexpr int kMaxIngredients = 30;  // chosen ingredients, and blend's columns
inline constexpr int kNutrientGroups = 8;   // ME, CP, RDP, UDP, Ca, Phos, Mg, Fibre
inline constexpr int kDescriptionLines = 4;

// Problem rows: Fat, the eight nutrients, "Tie" and "Excl", and one row per restriction.
inline constexpr int kMaxRows = 20;
inline constexpr int kFixedRows = 1 + kNutrientGroups + 2;
inline constexpr int kMaxRestricted = kMaxRows - kFixedRows;  // 9
// The simplex tableau's columns: the basis, one per ingredient, a surplus per ">=" row, a slack
// or an artificial per row, and the right-hand side. The fixed rows with the basis and the
// right-hand side take 21, each maximum adds one and each minimum two, so n + NEG + 2 POS
// is at most 37.
inline constexpr int kMaxTableauColumns = 58;
inline constexpr int kMaxTableauWidth = kMaxTableauColumns - 21;

inline constexpr size_t kNameWidth = 8;   // names after a MATRIX load, and on every screen
inline constexpr size_t kLabelWidth = 4;  // labels of problem rows
inline constexpr size_t kMaxTextLength = ItemReader::kMaxTextLength;  // longest text item

// Whether more ingredients are restricted than the problem has rows for.
constexpr bool too_many_restricted(int maxima, int minima) {
  return maxima + minima > kMaxRestricted;
}

// What keeps a set of `ingredients` with `maxima` and `minima` restrictions from being one
// problem: "at most 9 restricted ingredients" or "at most N ingredients with M restrictions";
// nothing when it fits.
std::optional<std::string> problem_limit_fault(int ingredients, int maxima, int minima);

}  // namespace mixmate::formats
