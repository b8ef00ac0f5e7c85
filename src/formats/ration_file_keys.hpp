// What the ration file's reader and writer share: the keys each table takes and the
// shortest text of a number.
#pragma once

#include <string>
#include <vector>

namespace mixmate::formats {

namespace ration_keys {
inline const std::vector<std::string> top = {"table", "requirements", "animal", "feeds",
                                             "limit", "ratio",        "group",  "practical"};
inline const std::vector<std::string> feed = {"min", "max", "min_share"};
inline const std::vector<std::string> limit = {"nutrient", "min", "max"};
inline const std::vector<std::string> ratio = {"numerator", "denominator", "min", "max"};
inline const std::vector<std::string> group = {"name", "feeds", "min", "max"};
inline const std::vector<std::string> practical = {"min_share",         "except",     "max_feeds",
                                                   "fill_max_fresh_kg", "node_limit", "time_limit"};
inline const std::vector<std::string> animal = {"breed",    "roughage", "sex",      "weight",
                                                "gain",     "pregnant", "parity",   "milk",
                                                "milk_fat", "fat_max",  "fibre_min"};
}  // namespace ration_keys

// The shortest decimal text that reads back as the same double: "150", "1.5", "0.001".
std::string number_text(double value);

}  // namespace mixmate::formats
