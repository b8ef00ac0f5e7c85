// The limits every program shares: the database's slots, the chosen set and the problem blend
// can hold, and the widths of names and labels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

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
// The simplex tableau has n + NEG + 2 POS columns of ingredients, slacks, surpluses and
// artificials besides its fixed ones; 37 keeps it within its 58 columns.
inline constexpr int kMaxTableauWidth = 37;

inline constexpr size_t kNameWidth = 8;        // names after a MATRIX load, and on every screen
inline constexpr size_t kLabelWidth = 4;       // labels of problem rows
inline constexpr size_t kMaxTextLength = 255;  // longest text item of the data-file form

// What keeps a set of `ingredients` with `maxima` and `minima` restrictions from being one
// problem: "at most 9 restricted ingredients" or "at most N ingredients with M restrictions";
// nothing when it fits.
std::optional<std::string> problem_limit_fault(int ingredients, int maxima, int minima);

}  // namespace mixmate::formats
