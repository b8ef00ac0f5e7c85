// The MATRIX file: the ingredient database as records of the data-file text form, written
// whole and read back with every record checked, so a damaged file never half-loads.
#pragma once

#include <string>
#include <string_view>

#include "larder/ingredient_database.hpp"

namespace mixmate::larder {

inline constexpr std::string_view kMatrixName = "MATRIX";
inline constexpr size_t kStoredNameLength = 8;

// The whole file: name records for every named slot, the terminating record 0,"" and a
// value record (component, slot, value) for every value other than 0.
std::string matrix_bytes(const IngredientDatabase& db);

// Fills `db` (from placeholders and zero values) with the contents of a MATRIX file. A fault
// raises ErrorCondition with the number and, as detail, the file, the record and the fault;
// `db` is then left unchanged.
void read_matrix(const std::string& contents, IngredientDatabase& db);

}  // namespace mixmate::larder
