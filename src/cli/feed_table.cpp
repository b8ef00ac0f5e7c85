// Values are written in their shortest form that reads back to the same single-precision
// number, so the MATRIX written from a table read back holds the same bytes.
#include "cli/feed_table.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "cli/csv.hpp"
#include "core/number_forms.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

using formats::IngredientDatabase;
using formats::kComponentCount;
using formats::kSlotCount;

// Indexed by cell: slot and name take cells 0 and 1, so component c is in cell c + 1.
constexpr std::array<std::string_view, kComponentCount + 3> kColumns{
    "slot", "name", "fw_cost", "dm", "me",    "cp",  "rdp",
    "udp",  "ca",   "phos",    "mg", "fibre", "fat", ""};
constexpr size_t kCells = kComponentCount + 2;

// The largest value each component may hold: $/tonne, g/kg fresh, MJ/kg DM, g/kg DM (crude
// protein and RDP as protein equivalent, which for urea is near 2900).
constexpr std::array<float, kComponentCount + 1> kLargest{0,    1e6f, 1000, 50,   3000, 3000,
                                                          1000, 1000, 1000, 1000, 1000, 1000};

bool holds_anything(const IngredientDatabase& db, int k) {
  if (db.name(k) != formats::placeholder_name(k)) return true;
  for (int c = 1; c <= kComponentCount; ++c)
    if (db.value(c, k) != 0) return true;
  return false;
}

// Zero becomes an empty cell, which RowReader::value() reads back as 0. The shortest form of a
// float fits well within 32 characters, so the error to_chars() could return is not looked at.
std::string value_cell(float value) {
  if (value == 0) return "";
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Reads the cells of one record and adds each fault to the list shared by the whole table. The
// methods report and return instead of throwing, so one pass can list several faults in a row. It
// holds references only: the record and the list must outlive it.
struct RowReader {
  const CsvRecord& record;
  std::vector<RefusedCell>& refused;

  void refuse(size_t cell, std::string reason) const {
    refused.push_back({record.line, std::string(kColumns[cell]), std::move(reason)});
  }
  int slot(std::array<bool, kSlotCount + 1>& seen) const;
  bool name(int k, std::string& out) const;
  float value(int c) const;
};

// Gives the slot, or 0 when it is refused. The number must fill the cell: "12a" stops at the "a"
// and is refused. Duplicates are found by number, not by text, so "07" after "7" is given twice.
int RowReader::slot(std::array<bool, kSlotCount + 1>& seen) const {
  const std::string& text = record.cells[0];
  int k = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (error != std::errc() || end != text.data() + text.size() || k < 1 || k > kSlotCount) {
    refuse(0, "a slot is a whole number from 1 to 98, not \"" + text + "\"");
    return 0;
  }
  if (seen[static_cast<size_t>(k)]) {
    refuse(0, "slot " + text + " is given twice");
    return 0;
  }
  seen[static_cast<size_t>(k)] = true;
  return k;
}

// A placeholder name is excused from the letter rule only in its own slot; with k = 0, a refused
// slot, no name is excused. `out` is set only when the name passes.
bool RowReader::name(int k, std::string& out) const {
  const std::string& text = record.cells[1];
  const bool placeholder = k != 0 && text == formats::placeholder_name(k);
  if (!placeholder && (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0)) {
    refuse(1, "a name starts with a letter");
    return false;
  }
  if (text.size() > formats::kNameWidth) {
    refuse(1, "a name has at most 8 characters");
    return false;
  }
  // A byte from 128 up is refused whether char is signed (negative, so below the blank) or
  // unsigned (above the tilde).
  for (const char c : text) {
    if (c < ' ' || c > '~' || c == '"') {
      refuse(1, "a name holds only printable characters other than the double quote");
      return false;
    }
  }
  out = text;
  return true;
}

// An me of 60 is component 3: it is read from cell 4, compared with kLargest[3], which is 50, and
// refused. The number is returned even then, so the caller must go by the list of refusals.
float RowReader::value(int c) const {
  const size_t cell = static_cast<size_t>(c) + 1;
  const std::string& text = record.cells[cell];
  if (text.empty()) return 0;
  float x = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
  // from_chars() also reads the words "inf" and "nan". The isfinite() test has to come before the
  // range test, since both comparisons there are false for a NaN.
  if (error == std::errc::result_out_of_range) {
    refuse(cell, "the number " + text + " is out of range");
  } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) {
    refuse(cell, "\"" + text + "\" is not a number");
  } else if (x < 0 || x > kLargest[static_cast<size_t>(c)]) {
    refuse(cell, text + " is outside 0 to " + number_digits(kLargest[static_cast<size_t>(c)]));
  }
  return x;
}

void read_row(const CsvRecord& record, IngredientDatabase& db,
              std::array<bool, kSlotCount + 1>& seen, std::vector<RefusedCell>& refused) {
  // RowReader indexes the cells without checking, so a row of another length is refused whole
  // before one is made.
  if (record.cells.size() != kCells) {
    refused.push_back(
        {record.line, "", "has " + std::to_string(record.cells.size()) + " cells, the header 13"});
    return;
  }
  const RowReader row{record, refused};
  // The slot comes first because the name check needs it. Name and values are still read when it
  // is refused, so their faults are listed too; only the writes to the database depend on k.
  const int k = row.slot(seen);
  std::string name;
  const bool named = row.name(k, name);
  for (int c = 1; c <= kComponentCount; ++c) {
    const float x = row.value(c);
    if (k != 0) db.set_value(c, k, x);
  }
  if (k != 0 && named) db.set_name(k, name);
}

}  // namespace

std::string feed_table(const IngredientDatabase& db) {
  std::string out = std::string(kFeedTableHeader) + "\r\n";
  for (int k = 1; k <= kSlotCount; ++k) {
    if (!holds_anything(db, k)) continue;
    std::vector<std::string> fields{std::to_string(k), db.name(k)};
    for (int c = 1; c <= kComponentCount; ++c) fields.push_back(value_cell(db.value(c, k)));
    out += csv_record(fields);
  }
  return out;
}

IngredientDatabase read_feed_table(std::string_view text, std::vector<RefusedCell>& refused) {
  IngredientDatabase db;
  std::vector<CsvRecord> records;
  try {
    records = read_csv(text);
  } catch (const CsvSyntaxError& e) {
    // The fault may lie beyond the last column, which has no name to give; the column is then left
    // empty.
    refused.push_back(
        {e.line(), e.cell() < kCells ? std::string(kColumns[e.cell()]) : "", e.what()});
    return db;
  }
  if (records.empty() || csv_record(records[0].cells) != std::string(kFeedTableHeader) + "\r\n") {
    refused.push_back({1, "", "the header must be " + std::string(kFeedTableHeader)});
    return db;
  }
  // Shared by the rows so that a slot given twice is found; index 0 is unused.
  std::array<bool, kSlotCount + 1> seen{};
  for (size_t i = 1; i < records.size(); ++i) read_row(records[i], db, seen, refused);
  return db;
}

}  // namespace mixmate::cli
