// The MATRIX file: the ingredient database as records of the data-file text form, written
// whole and read back with every record checked, so a damaged file never half-loads.
#pragma once

#include <string>
#include <string_view>

#include "formats/file_refused.hpp"
#include "formats/ingredient_database.hpp"

namespace mixmate::formats {

inline constexpr std::string_view kMatrixName = "MATRIX";

// The whole file: name records for every named slot, the terminating record 0,"" and a
// value record (component, slot, value) for every value other than 0. Names are texts the
// file can keep (file_text.hpp).
std::string matrix_bytes(const IngredientDatabase& db);

// The database a MATRIX file holds, from placeholders and zero values; names are cut to 8
// characters. A fault raises FileRefused with the number and, as reason, the file, the
// record and the fault ("MATRIX, record 3: text stands where a number belongs").
IngredientDatabase read_matrix(std::string_view contents);

}  // namespace mixmate::formats
