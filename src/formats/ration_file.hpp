// The ration file (.toml): the problem as a person writes it. The feed table, the
// requirements, the chosen feeds with their shares, the nutrient limits, ratios and groups,
// and the practical levels, each item with the line it stands on for messages.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/chosen_file.hpp"

namespace mixmate::formats {

// A ration file that cannot be used: the line of the key or value at fault (0 for the file
// as a whole) and what is wrong with it.
class RationRefused : public std::runtime_error {
 public:
  RationRefused(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

using Bound = std::optional<double>;

struct RationFeed {
  std::string name;  // as written; compared case-blind
  Bound min, max;    // g/kg of ration DM
  Bound min_share;   // this feed's practical level, g/kg DM, over the file's default
  int line = 0;
};

struct NutrientLimit {
  std::string nutrient;
  Bound min, max;  // the nutrient's unit per kg of ration DM
  int line = 0;
};

struct NutrientRatio {
  std::string numerator, denominator;
  Bound min, max;
  int line = 0;
};

struct FeedGroup {
  std::string name;
  std::vector<std::string> feeds;
  Bound min, max;  // g/kg of ration DM from the group's feeds together
  int line = 0;
};

// The answers of `mixmate requirements`, as the [animal] table gives them.
struct AnimalAnswers {
  std::string breed, roughage, sex, parity;
  Bound weight, gain, pregnant, milk, milk_fat, fat_max, fibre_min;
  int line = 0;
};

// Requirements typed in: at most the fat, at least each other nutrient given, per kg DM.
struct TypedRequirements {
  std::vector<std::pair<std::string, double>> values;  // (label, value) in blend's row order
  double intake = 0;                                   // kg DM per head per day
  std::vector<std::string> description;                // up to four lines
  int line = 0;
};

struct RequirementFileName {
  std::string name;
  int line = 0;
};

using RequirementSource = std::variant<RequirementFileName, AnimalAnswers, TypedRequirements>;

struct PracticalLevels {
  Bound min_share;                  // g/kg DM: a feed in the ration is there at this or more
  std::vector<std::string> except;  // feeds without the default level
  std::optional<int> max_feeds;
  Bound fill_max_fresh_kg;  // fresh weight eaten per head per day at most
  // Limits of the search for the practical levels: nodes (LP solves) and seconds; absent,
  // the search's own (100000 nodes, 10 s).
  std::optional<int> node_limit;
  Bound time_limit;
  int line = 0, min_share_line = 0, max_feeds_line = 0, fill_line = 0;
};

struct RationFile {
  std::string table = "MATRIX";  // MATRIX or a CSV feed table
  int table_line = 0;
  RequirementSource requirements;
  std::vector<RationFeed> feeds;  // in file order
  std::vector<NutrientLimit> limits;
  std::vector<NutrientRatio> ratios;
  std::vector<FeedGroup> groups;
  PracticalLevels practical;
};

// Blend's nutrient labels in its row order: Fat, ME, CP, RDP, UDP, Ca, Phos, Mg, Fibr.
const std::vector<std::string>& matrix_nutrients();

// Reads a ration file. Checks what the file alone can show: the keys, the kinds of the
// values, minima above maxima, shares beyond 0 to 1000, a ratio of a nutrient to itself,
// feeds named twice, group and practical feeds that are not chosen. Throws RationRefused.
RationFile read_ration_file(std::string_view text);

// The file as text, with comments that show where each kind of limit goes; reading it back
// gives the same RationFile (lines aside).
std::string ration_file_text(const RationFile& file);

// The ration file of a chosen-ingredient file with a requirement file: the .NGR as the feed
// table, each ingredient a feed with its restriction as a min or max. Throws RationRefused
// when two ingredients share a name (case-blind).
RationFile ration_file_for(const ChosenFile& chosen, std::string table, std::string requirements);

// Lower-case copy, for the case-blind comparison of names.
std::string folded(std::string_view name);

}  // namespace mixmate::formats
