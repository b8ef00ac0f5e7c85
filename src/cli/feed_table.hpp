// The ingredient database as a CSV table: one row per slot that holds anything (a name
// other than its placeholder, or a value), the database's units, an empty cell for no
// value. A table read back checks every cell and gives the same database.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/ingredient_database.hpp"

namespace mixmate::cli {

inline constexpr std::string_view kFeedTableHeader =
    "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat";

std::string feed_table(const formats::IngredientDatabase& db);

struct RefusedCell {
  int line = 0;
  std::string column;  // the header's name; empty when the fault is the whole line's
  std::string reason;
};

// The database the table holds (unlisted slots free, with their placeholder names), or
// every refused cell in `refused` (then the database returned is not to be used).
formats::IngredientDatabase read_feed_table(std::string_view text,
                                            std::vector<RefusedCell>& refused);

}  // namespace mixmate::cli
