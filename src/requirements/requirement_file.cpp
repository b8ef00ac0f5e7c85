// The requirement file's name rule and its bytes: one value a record for the nine items,
// then the intake and the description lines in one record.
#include "requirements/requirement_file.hpp"

#include <cctype>

#include "core/record_writer.hpp"

namespace mixmate::requirements {

namespace {

bool ends_in_req(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'r' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'e' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'q';
}

}  // namespace

std::string requirement_file_name(std::string_view answer) {
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  std::string name = answer.empty() ? std::string("REQ") : std::string(answer);
  if (!ends_in_req(name)) name += ".req";
  return name;
}

std::string requirement_file_bytes(const RequirementSet& set) {
  RecordWriter writer;
  for (const float item : set.items) {
    writer.number(item);
    writer.end_record();
  }
  writer.number(set.dm_intake);
  for (const std::string& line : set.animal_description) writer.text(line);
  writer.end_record();
  return writer.close();
}

}  // namespace mixmate::requirements
