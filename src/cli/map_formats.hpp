// The price map as CSV (one row per interval: from,to,cost_from,cost_to, then each
// ingredient's share in g/kg DM at the start of the interval), as JSON, and drawn as SVG.
#pragma once

#include <string>
#include <vector>

#include "cli/price_map.hpp"

namespace mixmate::cli {

std::string map_csv(const PriceMap& map, const std::vector<std::string>& names);
std::string map_json(const PriceMap& map, const std::vector<std::string>& names,
                     const std::string& unit);
// Each ingredient's share and the cost against the price or requirement, axes with units.
std::string map_svg(const PriceMap& map, const std::vector<std::string>& names,
                    const std::string& unit);

}  // namespace mixmate::cli
