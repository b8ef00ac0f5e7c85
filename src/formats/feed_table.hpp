// The feed table: feeds as rows of a CSV table, the columns `mixmate feeds export` writes
// (slot, name, price, DM and the nine nutrients of MATRIX) and any number of extra nutrient
// columns, each with its unit in the header ("NDF (g/kg DM)"). Reader and writer, and the
// passage to and from the ingredient database, which holds less than a table can.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/csv_text.hpp"
#include "formats/ingredient_database.hpp"
#include "formats/limits.hpp"

namespace mixmate::formats {

// The columns every table starts with, in this order.
inline constexpr std::string_view kFeedTableHeader =
    "slot,name,fw_cost,dm,me,cp,rdp,udp,ca,phos,mg,fibre,fat";
inline constexpr int kFeedTableFixedColumns = 13;

inline constexpr size_t kTableNameWidth = 40;  // a feed's name in a table
inline constexpr int kMaxTableFeeds = 5000;    // rows below the header
inline constexpr int kMaxExtraColumns = 64;
inline constexpr size_t kMaxColumnNameLength = 24;  // an extra column's name, and its unit
inline constexpr size_t kMaxCellBytes = 64;         // any cell; longer ones are refused
inline constexpr int kMaxReportedFaults = 20;       // faults listed before "and N more"
// The largest table the reader takes, in bytes: every row at its widest. Anything longer is
// refused before it is read.
inline constexpr size_t kMaxFeedTableBytes =
    static_cast<size_t>(kMaxTableFeeds + 1) *
    static_cast<size_t>(kFeedTableFixedColumns + kMaxExtraColumns) * (kMaxCellBytes + 1);

struct ExtraColumn {
  std::string name;  // "NDF": letters, digits and "_", starting with a letter
  std::string unit;  // "g/kg DM": the unit the header gives in parentheses
};

struct TableFeed {
  int slot = 0;  // the row's slot: a whole number, once in the table
  std::string name;
  // By component number (component::fw_cost ... component::fat), [0] unused: the price in
  // $/tonne fresh, DM in g/kg fresh, then ME in MJ/kg DM and the rest in g/kg DM.
  std::array<float, kComponentCount + 1> value{};
  std::vector<float> extra;  // one per extra column, in the column's unit
  int line = 0;              // the table's line it was read from; 0 when made otherwise
};

struct FeedTable {
  std::vector<ExtraColumn> extra_columns;
  std::vector<TableFeed> feeds;  // in the table's order

  // The index of the feed or extra column of that name, without regard to letter case; -1
  // when there is none.
  int find_feed(std::string_view name) const;
  int find_extra_column(std::string_view name) const;
};

// A refused cell or line: the line from 1, the column's header name (empty when the fault is
// the whole line's) and the reason.
struct TableFault {
  int line = 0;
  std::string column;
  std::string reason;
};

// The first faults (at most kMaxReportedFaults) and how many more were found.
struct TableFaults {
  std::vector<TableFault> listed;
  int more = 0;

  void add(TableFault fault);
  bool empty() const { return listed.empty(); }
  // "FILE:LINE:COLUMN: reason" for each listed fault, then "and N more faults" when any.
  std::vector<std::string> lines(std::string_view file) const;
};

// The table the text holds, or the faults in `faults` (then the table is not to be used).
// Every cell must be filled: a number (0 for none) or a name. Names are printable ASCII
// without the double quote, at most kTableNameWidth characters, and no two the same without
// regard to letter case. Reading stops past kMaxTableFeeds rows, and a text longer than
// kMaxFeedTableBytes is not read at all; faults past the first kMaxReportedFaults are counted,
// not kept.
FeedTable read_feed_table(std::string_view text, TableFaults& faults);

// The table as CSV, read back by read_feed_table to the same table. Values in their shortest
// form that reads back to the same single-precision number.
std::string feed_table_csv(const FeedTable& table, LineEnd end = LineEnd::lf);

// The slots of the database that hold anything (a name other than the placeholder, or a
// value), as a table without extra columns.
FeedTable feed_table_of(const IngredientDatabase& db);
// The database a table gives, or the faults for what MATRIX cannot hold (slots beyond 98,
// names beyond 8 characters, extra columns) and the names no program can make in MATRIX.
IngredientDatabase database_of(const FeedTable& table, TableFaults& faults);

// Why no program could have made this feed name (a control byte, a byte beyond ASCII, a
// double quote, too long for `width`); empty when it is a name larder or a table can hold.
std::string name_fault(std::string_view name, size_t width);

}  // namespace mixmate::formats
