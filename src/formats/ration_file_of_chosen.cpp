// The ration file that states what blend solves for an .NGR and a .req.
#include "formats/ration_file.hpp"

namespace mixmate::formats {

// Turns each chosen record into a feed in the same order, after refusing names that match
// case-blind, and names the table and requirement file.
RationFile ration_file_for(const ChosenFile& chosen, std::string table, std::string requirements) {
  RationFile file;
  file.table = std::move(table);
  file.requirements = RequirementFileName{std::move(requirements), 0};
  for (int i = 1; i <= chosen.ingredient_count; ++i) {
    const ChosenRecord& r = chosen.at(i);
    for (const RationFeed& other : file.feeds)
      if (folded(other.name) == folded(r.name))
        throw RationRefused(
            0, "two ingredients are called " + r.name + "; a ration file names each feed once");
    RationFeed feed{r.name, {}, {}, {}, 0};
    // The sign picks the side: 200 becomes min 200, -150 becomes max 150, and 0 leaves both bounds
    // absent.
    if (r.restriction > 0) feed.min = r.restriction;
    if (r.restriction < 0) feed.max = -r.restriction;
    file.feeds.push_back(feed);
  }
  return file;
}

}  // namespace mixmate::formats
