// Fixture files for blend's tests, written through the format writers.
#include "fixtures.hpp"

#include "formats/chosen_file.hpp"
#include "formats/requirement_file.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// A file of more ingredients than a file can hold: the first 30, under a header that gives
// them all.
std::string with_count(const std::string& bytes, size_t count) {
  return std::to_string(count) + bytes.substr(bytes.find(','));
}

// Drops the last `count` records of a file, or repeats its last record `-count` times.
std::string with_records_changed(std::string bytes, int count) {
  bytes.pop_back();  // the end-of-file byte
  const size_t last = bytes.rfind("\r\n", bytes.size() - 3) + 2;
  const std::string last_record = bytes.substr(last);
  for (; count < 0; ++count) bytes += last_record;
  for (; count > 0; --count) bytes.erase(bytes.rfind("\r\n", bytes.size() - 3) + 2);
  return bytes + "\x1A";
}

}  // namespace

std::string ngr_file(const std::vector<Feed>& feeds, int groups) {
  int neg = 0;
  int pos = 0;
  for (const Feed& f : feeds) {
    if (f.restriction < 0) ++neg;
    if (f.restriction > 0) ++pos;
  }
  return ngr_file(feeds, neg, pos, groups);
}

std::string ngr_file(const std::vector<Feed>& feeds, int neg, int pos, int groups) {
  if (feeds.size() > kMaxIngredients)
    return with_count(ngr_file({feeds.begin(), feeds.begin() + kMaxIngredients}, neg, pos, groups),
                      feeds.size());
  formats::ChosenFile file;
  file.ingredient_count = static_cast<int>(feeds.size());
  file.max_restriction_count = neg;
  file.min_restriction_count = pos;
  for (size_t i = 0; i < feeds.size(); ++i) {
    const Feed& f = feeds[i];
    file.record[i + 1] = {f.name, f.restriction, f.dm_cost, f.dry_matter, f.fat, f.nutrients};
  }
  const std::string bytes = formats::chosen_file_bytes(file);
  if (groups == kNutrientGroups || feeds.empty()) return bytes;
  return with_records_changed(bytes, (kNutrientGroups - groups) * static_cast<int>(feeds.size()));
}

std::string req_file(const Needs& needs) {
  formats::RequirementFile file;
  file.fat_maximum = needs.values[0];
  for (size_t g = 0; g < file.requirement.size(); ++g) file.requirement[g] = needs.values[g + 1];
  file.dm_intake = needs.dm_intake;
  file.description = needs.description;
  return formats::requirement_file_bytes(file);
}

FormulationProblem load_problem(const std::vector<Feed>& feeds, const Needs& needs) {
  FormulationProblem p;
  read_ingredient_file(ngr_file(feeds), p);
  read_requirement_file(req_file(needs), p);
  construct_model(p);
  return p;
}

}  // namespace mixmate::testing
