// Reading checks every cell of a row before the next and keeps only the table, so memory
// stays near what the table holds; values are written in their shortest form that reads back
// to the same single-precision number.
#include "formats/feed_table.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "core/files.hpp"
#include "core/number_forms.hpp"
#include "formats/feed_table_header.hpp"
#include "formats/ration_file.hpp"

namespace mixmate::formats {

namespace {

// The largest value a cell may hold: $/tonne, g/kg fresh (no more than the whole), then the
// nutrients. A nutrient past what any feed holds is read and warned of (plausible_values.hpp);
// only values past any use are refused.
constexpr float kLargestNutrient = 1e9f;
// Used as a bound on both sides: an extra column may hold negative values, the fixed components
// may not.
constexpr float kLargestExtra = kLargestNutrient;

constexpr float largest_value(int c) {
  return c == component::fw_cost ? 1e6f : c == component::dm ? 1000 : kLargestNutrient;
}

// Reads the cells of one row. A bad cell is reported and a stand-by value returned, so one pass
// finds the faults of the whole row. It holds references only and must not outlive the record,
// header and fault list it was made from.
struct RowReader {
  const CsvRecord& record;
  const TableHeader& header;
  TableFaults& faults;

  void refuse(size_t cell, std::string reason) const {
    faults.add({record.line, header.column_name(cell), std::move(reason)});
  }
  bool filled(size_t cell) const;
  int slot() const;
  std::string name(int slot) const;
  float number(size_t cell, float lowest, float highest) const;
};

bool RowReader::filled(size_t cell) const {
  if (!record.cells[cell].empty()) return true;
  refuse(cell, cell == 1 ? "an empty cell; every feed has a name"
                         : "an empty cell; write 0 where there is none");
  return false;
}

// Gives 0 after a fault, which name() takes as no known slot. from_chars skips no blanks and stops
// at the first character that is not a digit, so " 5" fails outright and "5x" fails on the end
// test.
int RowReader::slot() const {
  const std::string& text = record.cells[0];
  if (!filled(0)) return 0;
  int k = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (error != std::errc() || end != text.data() + text.size() || k < 1 || k > kMaxTableFeeds) {
    refuse(0, "a slot is a whole number from 1 to " + std::to_string(kMaxTableFeeds) + ", not \"" +
                  text + "\"");
    return 0;
  }
  return k;
}

std::string RowReader::name(int slot) const {
  const std::string& text = record.cells[1];
  if (!filled(1)) return {};
  // The placeholder of the row's own slot skips name_fault, so a slot that feed_table_of wrote for
  // its values alone can be read back. Another slot's placeholder is judged as an ordinary name.
  if (slot != 0 && text == placeholder_name(slot)) return text;
  const std::string fault = name_fault(text, kTableNameWidth);
  if (!fault.empty()) {
    refuse(1, fault);
    return {};
  }
  return text;
}

float RowReader::number(size_t cell, float lowest, float highest) const {
  const std::string& text = record.cells[cell];
  if (!filled(cell)) return 0;
  float x = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
  // 1e39 is a well-formed number but too large for a float, so it gets its own reason. from_chars
  // also accepts "inf" and "nan", which the isfinite test below turns away.
  if (error == std::errc::result_out_of_range) {
    refuse(cell, "the number " + text + " is out of range");
  } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) {
    refuse(cell, "\"" + text + "\" is not a number");
  } else if (x < lowest || x > highest) {
    refuse(cell, text + " is outside " + number_digits(lowest) + " to " + number_digits(highest));
  }
  return x;
}

// The row as a feed; its faults go to `faults`.
TableFeed read_row(const CsvRecord& record, const TableHeader& header, TableFaults& faults) {
  TableFeed feed;
  feed.line = record.line;
  // With a different number of cells the columns cannot be matched, so the row gets this one fault
  // and keeps slot 0 and no values.
  if (record.cells.size() != header.cells) {
    faults.add({record.line, "",
                "has " + std::to_string(record.cells.size()) +
                    (record.cells.size() == 1 ? " cell" : " cells") + ", the header " +
                    std::to_string(header.cells)});
    return feed;
  }
  const RowReader row{record, header, faults};
  feed.slot = row.slot();
  feed.name = row.name(feed.slot);
  // Component c stands in cell c + 1, after slot and name: component 1 in cell 2, component 11 in
  // cell 12.
  for (int c = 1; c <= kComponentCount; ++c)
    feed.value[static_cast<size_t>(c)] =
        row.number(static_cast<size_t>(c) + 1, 0, largest_value(c));
  // Pushed in header order, so extra[e] belongs to extra_columns[e].
  for (size_t e = 0; e < header.extra_columns.size(); ++e)
    feed.extra.push_back(row.number(kFeedTableFixedColumns + e, -kLargestExtra, kLargestExtra));
  return feed;
}

// Slots and names once each; names without regard to letter case.
void check_repeats(const FeedTable& table, TableFaults& faults) {
  // Needs a table read without faults: the slot is used as an index, and two rows whose slots
  // could not be read would both hold 0 and count as a repeat.
  std::vector<bool> slot_seen(kMaxTableFeeds + 1, false);
  std::unordered_map<std::string, int> line_of_name;
  for (const TableFeed& feed : table.feeds) {
    if (slot_seen[static_cast<size_t>(feed.slot)])
      faults.add({feed.line, "slot", "slot " + std::to_string(feed.slot) + " is given twice"});
    slot_seen[static_cast<size_t>(feed.slot)] = true;
    const auto [first, added] = line_of_name.emplace(folded(feed.name), feed.line);
    if (!added)
      faults.add({feed.line, "name",
                  "\"" + feed.name + "\" is on line " + std::to_string(first->second) +
                      " already (names are the same without regard to letter case)"});
  }
}

std::string value_cell(float value) { return shortest_form(value); }

// A slot is left out of the table only when it has its placeholder name and all its values are 0;
// a named feed with no figures is kept.
bool holds_anything(const IngredientDatabase& db, int k) {
  if (db.name(k) != placeholder_name(k)) return true;
  for (int c = 1; c <= kComponentCount; ++c)
    if (db.value(c, k) != 0) return true;
  return false;
}

}  // namespace

// The result is an index into `feeds` from 0, not a slot number; -1 when no name matches.
int FeedTable::find_feed(std::string_view name) const {
  for (size_t i = 0; i < feeds.size(); ++i)
    if (same_name(feeds[i].name, name)) return static_cast<int>(i);
  return -1;
}

int FeedTable::find_extra_column(std::string_view name) const {
  for (size_t i = 0; i < extra_columns.size(); ++i)
    if (same_name(extra_columns[i].name, name)) return static_cast<int>(i);
  return -1;
}

void TableFaults::add(TableFault fault) {
  // Past the limit faults are only counted, so a badly broken table cannot make the list grow
  // without end.
  if (listed.size() < static_cast<size_t>(kMaxReportedFaults))
    listed.push_back(std::move(fault));
  else
    ++more;
}

std::vector<std::string> TableFaults::lines(std::string_view file) const {
  std::vector<std::string> out;
  for (const TableFault& f : listed)
    out.push_back(std::string(file) + ":" + std::to_string(f.line) +
                  (f.column.empty() ? "" : ":" + f.column) + ": " + f.reason);
  if (more > 0)
    out.push_back("and " + std::to_string(more) + " more fault" + (more == 1 ? "" : "s"));
  return out;
}

std::string name_fault(std::string_view name, size_t width) {
  if (name.empty()) return "an empty name";
  for (const char c : name) {
    // Where char is signed, a byte above 127 would be negative and be taken for a control
    // character.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return "a name holds a control character, which no program types";
    if (u > 0x7f) return "a name holds a character beyond ASCII, which no program types";
    if (c == '"') return "a name holds a double quote, which the data files cannot keep";
  }
  // Only ASCII is left at this point, so the size in bytes is the number of characters.
  if (name.size() > width) return "a name has at most " + std::to_string(width) + " characters";
  return {};
}

// Use the table only when `faults` is still empty afterwards: rows with bad cells stay in it, with
// 0 or an empty name in place of what could not be read.
FeedTable read_feed_table(std::string_view text, TableFaults& faults) {
  FeedTable table;
  if (text.size() > kMaxFeedTableBytes) {
    faults.add(
        {1, "", "a feed table has at most " + std::to_string(kMaxFeedTableBytes) + " bytes"});
    return table;
  }
  const size_t most_cells = kFeedTableFixedColumns + kMaxExtraColumns;
  CsvReader reader(text, most_cells, kMaxCellBytes);
  // The header is taken from the same reader, so the loop below starts at the first row after it.
  // Without a good header the cells have no meaning, and reading ends.
  const TableHeader header = read_table_header(reader, faults);
  if (!faults.empty()) return table;
  table.extra_columns = header.extra_columns;
  CsvRecord record;
  for (;;) {
    try {
      if (!reader.next(record)) break;
    } catch (const CsvSyntaxError& e) {
      faults.add({e.line(), header.column_name(e.cell()), e.what()});
      // Reading goes on at the next line to find further faults. An unclosed quote has already
      // used up the text, so there the next call ends the loop.
      reader.skip_line();
      continue;
    }
    // Tested once a further record has been read, so a table of exactly the limit passes and the
    // fault names the first row too many.
    if (table.feeds.size() == static_cast<size_t>(kMaxTableFeeds)) {
      faults.add({record.line, "",
                  "a feed table has at most " + std::to_string(kMaxTableFeeds) + " feeds"});
      break;
    }
    table.feeds.push_back(read_row(record, header, faults));
  }
  if (faults.empty()) check_repeats(table, faults);
  return table;
}

std::string feed_table_csv(const FeedTable& table, LineEnd end) {
  std::vector<std::string> header = split_fixed_header();
  for (const ExtraColumn& column : table.extra_columns)
    header.push_back(column.name + " (" + column.unit + ")");
  std::string out = csv_record(header, end);
  for (const TableFeed& feed : table.feeds) {
    std::vector<std::string> fields{std::to_string(feed.slot), feed.name};
    for (int c = 1; c <= kComponentCount; ++c)
      fields.push_back(value_cell(feed.value[static_cast<size_t>(c)]));
    // Each feed needs as many extra values as the table has extra columns, or read_row would
    // refuse the written row for its cell count.
    for (const float x : feed.extra) fields.push_back(value_cell(x));
    out += csv_record(fields, end);
  }
  return out;
}

FeedTable feed_table_of(const IngredientDatabase& db) {
  FeedTable table;
  for (int k = 1; k <= kSlotCount; ++k) {
    if (!holds_anything(db, k)) continue;
    table.feeds.push_back({k, db.name(k), db.slot[static_cast<size_t>(k)].value, {}, 0});
  }
  return table;
}

// Reports everything the database cannot hold but still returns what it could fill, so check
// `faults` before using the result. Slots the table does not name stay as a new database has them.
IngredientDatabase database_of(const FeedTable& table, TableFaults& faults) {
  IngredientDatabase db;
  for (const ExtraColumn& column : table.extra_columns)
    faults.add({1, column.name, "MATRIX holds no column " + column.name + "; leave it out"});
  for (const TableFeed& feed : table.feeds) {
    if (feed.slot > kSlotCount) {
      faults.add({feed.line, "slot",
                  "slot " + std::to_string(feed.slot) + ": MATRIX holds slots 1 to " +
                      std::to_string(kSlotCount)});
      continue;
    }
    // A name that is too long is reported and still stored below; a slot's own placeholder is
    // exempt from the width.
    if (feed.name != placeholder_name(feed.slot) && feed.name.size() > kNameWidth)
      faults.add({feed.line, "name",
                  "\"" + feed.name + "\": a name in MATRIX has at most " +
                      std::to_string(kNameWidth) + " characters"});
    db.slot[static_cast<size_t>(feed.slot)] = {feed.name, feed.value};
  }
  return db;
}

}  // namespace mixmate::formats
