// Values no feed can have and requirements no feed could supply: warnings, never refusals,
// given when a file is loaded or a table imported, by the programs and the command alike.
// Each warning names the ingredient (or the requirement) and the nutrient.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/chosen_file.hpp"
#include "formats/chosen_set.hpp"
#include "formats/feed_table.hpp"
#include "formats/ingredient_database.hpp"
#include "formats/limits.hpp"
#include "formats/requirement_file.hpp"

namespace mixmate::formats {

// The most a feed can hold of a component (component numbers 3 to 11): 50 MJ/kg DM of ME,
// 3000 g/kg DM of CP and RDP (non-protein nitrogen as protein equivalent: urea is near
// 2900), 1000 g/kg DM of the rest. 0 for the price and DM, which have no such ceiling here.
float plausible_ceiling(int component);

// "UREA: CP 3500 g/kg DM, but no feed has over 3000", one per value past its
// ceiling.
std::vector<std::string> implausible_values(std::string_view name,
                                            const std::array<float, kComponentCount + 1>& value);

// Every used slot's implausible values.
std::vector<std::string> database_warnings(const IngredientDatabase& db);
// Every chosen ingredient's implausible values.
std::vector<std::string> chosen_set_warnings(const ChosenSet& chosen);
// Every record's implausible values, as a chosen-ingredient file holds them.
std::vector<std::string> chosen_file_warnings(const ChosenFile& file);
// Each requirement above what any feed could supply: "requirement CP 3200 g/kg DM, but no feed
// has over 3000".
std::vector<std::string> requirement_warnings(const RequirementFile& file);

// What an import looks at besides: the implausible values, a DM under 100 g/kg fresh (or every
// feed's, when all look like percentages), RDP + UDP differing from CP by more than 10 %, and
// an extra column in g/kg DM above 1000 or in % above 100.
std::vector<std::string> table_warnings(const FeedTable& table);

// The first warning with the count of the rest, to fit a screen's message row of `width`
// columns: "UREA: CP 3500 g/kg DM, but no ... (and 2 more)"; empty when there is none.
std::string warning_line(const std::vector<std::string>& warnings, size_t width);

}  // namespace mixmate::formats
