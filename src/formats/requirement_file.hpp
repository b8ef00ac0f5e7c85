// The requirement file (.REQ): nine records of one value (the fat maximum, then ME, CP, RDP,
// UDP, Ca, Phos, Mg and the fibre minimum) and a tenth with the dry-matter intake and the
// four description lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/file_refused.hpp"
#include "formats/limits.hpp"

namespace mixmate::formats {

struct RequirementFile {
  float fat_maximum = 0;                                     // g/kg DM
  std::array<float, kNutrientGroups> requirement{};          // ME .. fibre minimum, per kg DM
  float dm_intake = 0;                                       // kg DM per animal per day
  std::array<std::string, kDescriptionLines> description{};  // lines A to D
};

// The whole file, end-of-file byte included. Description lines are texts the file can keep.
std::string requirement_file_bytes(const RequirementFile& file);

// The file's fourteen items; what follows them is not read. Throws FileRefused: a read
// failure (13, 62) or a number out of range (6), with the item and line.
RequirementFile read_requirement_file(std::string_view contents);

}  // namespace mixmate::formats
