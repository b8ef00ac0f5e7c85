// Writing and checked reading of the MATRIX file. A record is named by the line it starts
// on, which is its record number in every file larder writes.
#include "formats/matrix_file.hpp"

#include <cmath>

#include "core/error_condition.hpp"
#include "core/item_reader.hpp"
#include "core/number_forms.hpp"
#include "core/record_writer.hpp"
#include "formats/file_text.hpp"

namespace mixmate::formats {

namespace {

[[noreturn]] void refuse(int number, int record, const std::string& fault) {
  throw FileRefused(number, kMatrixName, record, fault);
}

// A whole number from 1 to `last`, or the fault named after `what`.
int index_in_range(float x, int last, int record, const char* what) {
  if (x != std::floor(x) || x < 1 || x > static_cast<float>(last)) {
    refuse(
        error::subscript_out_of_range, record,
        std::string(what) + " number" + embedded_form(x) + " is not 1 to " + std::to_string(last));
  }
  return static_cast<int>(x);
}

// Name records up to the terminating one. A record with a third field on its line is a
// value record: the terminating record is missing. An empty name leaves the placeholder,
// as a save writes no record for it.
void read_names(ItemReader& in, int& record, IngredientDatabase& db) {
  for (;;) {
    if (in.at_end()) {
      refuse(error::input_past_end, in.line(),
             "the file ends before the terminating record 0,\"\"");
    }
    record = in.line();
    const float index = in.number();
    std::string name = in.text();
    if (index == 0) return;
    const int k = index_in_range(index, kSlotCount, record, "slot");
    if (!in.at_end() && in.line() == record) {
      refuse(error::input_past_end, record,
             "value records stand where name records belong (no terminating record 0,\"\")");
    }
    if (name.find('"') != std::string::npos) {
      refuse(error::type_mismatch, record,
             "a name holds a double quote, which the file cannot keep");
    }
    if (name.size() > kNameWidth) name.resize(kNameWidth);
    if (!name.empty()) db.set_name(k, std::move(name));
  }
}

void read_values(ItemReader& in, int& record, IngredientDatabase& db) {
  while (!in.at_end()) {
    record = in.line();
    const int c = index_in_range(in.number(), kComponentCount, record, "component");
    const int k = index_in_range(in.number(), kSlotCount, record, "slot");
    db.set_value(c, k, in.number());
  }
}

}  // namespace

std::string matrix_bytes(const IngredientDatabase& db) {
  RecordWriter out;
  for (int k = 1; k <= kSlotCount; ++k) {
    if (db.name(k).empty()) continue;
    require_file_text(db.name(k));
    out.number(k);
    out.text(db.name(k));
    out.end_record();
  }
  out.number(0);
  out.text("");
  out.end_record();
  for (int c = 1; c <= kComponentCount; ++c) {
    for (int k = 1; k <= kSlotCount; ++k) {
      if (db.value(c, k) == 0) continue;
      out.number(c);
      out.number(k);
      out.number(db.value(c, k));
      out.end_record();
    }
  }
  return out.close();
}

IngredientDatabase read_matrix(std::string_view contents) {
  IngredientDatabase loaded;
  ItemReader in{std::string(contents)};
  int record = 1;
  try {
    read_names(in, record, loaded);
    read_values(in, record, loaded);
  } catch (const FileRefused&) {
    throw;
  } catch (const ErrorCondition& e) {
    refuse(e.number(), record, read_fault(e.number()));
  }
  return loaded;
}

}  // namespace mixmate::formats
