// Writer and reader of the chosen-ingredient file. The reader checks the counts and every
// item, so a damaged file is refused as a whole and never half-replaces what was held.
#include "formats/chosen_file.hpp"

#include <cmath>

#include "core/item_reader.hpp"
#include "core/record_writer.hpp"
#include "formats/file_text.hpp"

namespace mixmate::formats {

namespace {

// Turns a ChosenFile into data-file text and back. The text is a header of three counts, one
// record per ingredient, then the fat values and the nutrient groups, one value to a line. Items
// carry no labels, so reader and writer must keep the same order. The header comes first because
// its ingredient count bounds the loops that follow. A count is a whole number from 0 to
// kMaxIngredients; a NaN fails the comparisons.
bool is_count(float value) {
  return value >= 0 && value <= static_cast<float>(kMaxIngredients) && std::floor(value) == value;
}

void write_column(RecordWriter& out, const ChosenFile& file, float ChosenRecord::*field) {
  for (int i = 1; i <= file.ingredient_count; ++i) {
    out.number(file.at(i).*field);
    out.end_record();
  }
}

void write_group(RecordWriter& out, const ChosenFile& file, size_t group) {
  for (int i = 1; i <= file.ingredient_count; ++i) {
    out.number(file.at(i).nutrient[group]);
    out.end_record();
  }
}

// The three header numbers, read first and then checked as a whole.
void read_header(ItemReader& in, ChosenFile& file) {
  const float n = in.number();
  const float neg = in.number();
  const float pos = in.number();
  // Tested before is_count, which would also turn down 31, so that too many ingredients gets its
  // own error.
  if (n > kMaxIngredients)
    throw FileRefused(error::subscript_out_of_range, "the file holds more than 30 ingredients");
  if (!is_count(n)) throw FileRefused(error::bad_record_number, "the file holds no ingredients");
  if (!is_count(neg) || !is_count(pos))
    throw FileRefused(error::bad_record_number,
                      "the restriction counts of the file are not whole numbers");
  file.ingredient_count = static_cast<int>(n);
  file.max_restriction_count = static_cast<int>(neg);
  file.min_restriction_count = static_cast<int>(pos);
}

void read_record(ItemReader& in, ChosenRecord& record) {
  // Taken before the name is read, for the message below.
  const int line = in.line();
  record.name = in.text();
  // RecordWriter::text puts a name between quotes without escaping, so a quote inside it could not
  // be written back.
  if (record.name.find('"') != std::string::npos)
    throw FileRefused(error::type_mismatch,
                      "a name holds a double quote, which the file cannot keep"
                      " (line " +
                          std::to_string(line) + ")");
  record.restriction = in.number();
  record.dm_cost = in.number();
  record.dry_matter = in.number();
}

// Exactly eight groups of N values follow the Fat values, and nothing after them; with no
// ingredients the groups are empty.
void read_groups(ItemReader& in, ChosenFile& file) {
  if (file.ingredient_count == 0) return;
  // Runs one step past the last group: before each group there must be more to read, and at the
  // extra step nothing may be left. Two ingredients need 16 values here.
  for (size_t group = 0; group <= kNutrientGroups; ++group) {
    if (in.at_end() != (group == kNutrientGroups))
      throw FileRefused(error::bad_record_number,
                        "the file does not hold the 8 nutrient groups ME to Fibre");
    if (group == kNutrientGroups) return;
    for (int i = 1; i <= file.ingredient_count; ++i) file.at(i).nutrient[group] = in.number();
  }
}

void read_items(ItemReader& in, ChosenFile& file) {
  read_header(in, file);
  for (int i = 1; i <= file.ingredient_count; ++i) read_record(in, file.at(i));
  for (int i = 1; i <= file.ingredient_count; ++i) file.at(i).fat = in.number();
  read_groups(in, file);
}

}  // namespace

std::string chosen_file_bytes(const ChosenFile& file) {
  RecordWriter out;
  out.number(file.ingredient_count);
  out.number(file.max_restriction_count);
  out.number(file.min_restriction_count);
  out.end_record();
  for (int i = 1; i <= file.ingredient_count; ++i) {
    const ChosenRecord& record = file.at(i);
    // Checked before the name is appended, since RecordWriter::text copies it unchanged.
    require_file_text(record.name);
    out.text(record.name);
    out.number(record.restriction);
    out.number(record.dm_cost);
    out.number(record.dry_matter);
    out.end_record();
  }
  write_column(out, file, &ChosenRecord::fat);
  for (size_t group = 0; group < kNutrientGroups; ++group) write_group(out, file, group);
  // Each record is already ended, so close() adds just the end-of-file byte. Two ingredients give
  // 1 + 2 + 2 + 16 = 21 lines before it.
  return out.close();
}

ChosenFile read_chosen_file(std::string_view contents) {
  ItemReader in{std::string(contents)};
  ChosenFile file;
  try {
    read_items(in, file);
  } catch (const FileRefused&) {
    // Handlers are tried in order, so a refusal raised above keeps its own code and message
    // instead of going through refuse_read.
    throw;
  } catch (const ErrorCondition& e) {
    refuse_read(e);
  }
  return file;
}

}  // namespace mixmate::formats
