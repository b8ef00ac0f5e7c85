// The requirement file's name rule and its contents from the requirement set.
#include "requirements/requirement_set_file.hpp"

#include <cctype>

namespace mixmate::requirements {

namespace {

bool ends_in_req(std::string_view name) {
  // The size is unsigned, so a shorter name would make the subtraction below wrap round.
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'r' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'e' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'q';
}

}  // namespace

// Blanks go before the ending is tested; otherwise "diet.req " would gain a second ".req". Leading
// blanks are kept.
std::string requirement_file_name(std::string_view answer) {
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  std::string name = answer.empty() ? std::string("REQ") : std::string(answer);
  if (!ends_in_req(name)) name += ".req";
  return name;
}

formats::RequirementFile requirement_file(const RequirementSet& set) {
  formats::RequirementFile file;
  file.fat_maximum = set.items[fat_maximum];
  // Items from energy onwards are copied by position, so their order in Item must match the order
  // of the file's array, and that array may hold at most eight values: g = 7 already reads the
  // last item, the fibre minimum.
  for (size_t g = 0; g < file.requirement.size(); ++g) file.requirement[g] = set.items[energy + g];
  file.dm_intake = set.dm_intake;
  for (size_t line = 0; line < file.description.size(); ++line)
    file.description[line] = set.animal_description[line];
  return file;
}

}  // namespace mixmate::requirements
