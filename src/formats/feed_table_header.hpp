// The header line of a feed table: the fixed columns in their order (without regard to letter
// case), then extra nutrient columns written "NAME (UNIT)", e.g. "NDF (g/kg DM)".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/csv_text.hpp"
#include "formats/feed_table.hpp"

namespace mixmate::formats {

struct TableHeader {
  size_t cells = 0;
  std::vector<ExtraColumn> extra_columns;

  // The name of the column of cell `cell` (from 0) as faults give it; empty past the last.
  std::string column_name(size_t cell) const;
};

// "slot", "name", "fw_cost" ... "fat".
std::vector<std::string> split_fixed_header();

// The header read from the reader's first record; its faults go to `faults`.
TableHeader read_table_header(CsvReader& reader, TableFaults& faults);

}  // namespace mixmate::formats
