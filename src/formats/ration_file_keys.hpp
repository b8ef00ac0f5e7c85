// What the ration file's reader and writer share: the keys each table takes and the
// shortest text of a number.
#pragma once

#include <string>
#include <string_view>

namespace mixmate::formats {

namespace ration_keys {
inline constexpr std::string_view top[] = {"table", "requirements", "animal", "feeds",
                                           "limit", "ratio",        "group",  "practical"};
inline constexpr std::string_view feed[] = {"min", "max", "min_share"};
inline constexpr std::string_view limit[] = {"nutrient", "min", "max"};
inline constexpr std::string_view ratio[] = {"numerator", "denominator", "min", "max"};
inline constexpr std::string_view group[] = {"name", "feeds", "min", "max"};
inline constexpr std::string_view practical[] = {"min_share",         "except",     "max_feeds",
                                                 "fill_max_fresh_kg", "node_limit", "time_limit"};
inline constexpr std::string_view animal[] = {"breed",    "roughage", "sex",      "weight",
                                              "gain",     "pregnant", "parity",   "milk",
                                              "milk_fat", "fat_max",  "fibre_min"};
}  // namespace ration_keys

// The shortest decimal text that reads back as the same double: "150", "1.5", "0.001".
std::string number_text(double value);

}  // namespace mixmate::formats
