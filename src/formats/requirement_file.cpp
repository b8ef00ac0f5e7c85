// Writer and reader of the requirement file.
#include "formats/requirement_file.hpp"

#include "core/item_reader.hpp"
#include "core/record_writer.hpp"
#include "formats/file_text.hpp"

namespace mixmate::formats {

// Writes and reads a requirement as plain items told apart only by position, so both functions
// must run through the fields in the same order. The writer alone places the record ends; the
// reader takes item after item.
std::string requirement_file_bytes(const RequirementFile& file) {
  RecordWriter out;
  out.number(file.fat_maximum);
  out.end_record();
  for (const float value : file.requirement) {
    out.number(value);
    out.end_record();
  }
  out.number(file.dm_intake);
  // No record end comes before these lines, so they share the intake's record.
  for (const std::string& line : file.description) {
    require_file_text(line);
    out.text(line);
  }
  out.end_record();
  return out.close();
}

RequirementFile read_requirement_file(std::string_view contents) {
  ItemReader in{std::string(contents)};
  RequirementFile file;
  try {
    file.fat_maximum = in.number();
    for (float& value : file.requirement) value = in.number();
    file.dm_intake = in.number();
    for (std::string& line : file.description) line = in.text();
  } catch (const ErrorCondition& e) {
    refuse_read(e);
  }
  return file;
}

}  // namespace mixmate::formats
