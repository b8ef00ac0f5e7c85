// The paged grid both grid editors are made of: data columns shown a page at a time, a cell
// cursor 10 screen columns apart, the moves along a line, the free-column search, the jump
// sequences, the key loop and the number entry. Each editor keeps its own layout, its own
// rows and what a cell holds, and hands those in as parameters and small callbacks.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "console/grid_keys.hpp"
#include "console/key.hpp"

namespace mixmate {

class Console;

// Screen columns from one cell cursor to the next; data cell j of a page has its cursor at
// column kCellStep * j.
inline constexpr int kCellStep = 10;

// The horizontal shape: `columns` data columns, `per_page` of them on a page, and on some
// lines one more cell after the page's data cells at `extra_cell_column` (0: no such cell).
struct PagedGridShape {
  int columns;
  int per_page;
  int extra_cell_column = 0;

  int pages() const { return (columns + per_page - 1) / per_page; }
  int first_on_page(int page) const { return (page - 1) * per_page + 1; }
  int page_of(int column) const { return (column - 1) / per_page + 1; }
  int cursor_column_of(int column) const { return kCellStep * ((column - 1) % per_page + 1); }
  int last_data_cursor() const { return kCellStep * per_page; }
  // The data column under a data cell's cursor (not the extra cell).
  int column_under(int page, int cursor_column) const {
    return (page - 1) * per_page + cursor_column / kCellStep;
  }
};

// Where the cursor stands along a line.
struct GridSpot {
  int page;
  int cursor_column;

  friend bool operator==(const GridSpot&, const GridSpot&) = default;
};

// The moves along a line; each gives the new spot, or nothing when the move is refused (the
// editor beeps). `extra_cell` tells whether this line ends with the extra cell.
//   step_left: one cell left; from the first cell to the previous page's last cell.
//   step_right: one cell right; from the last cell to the next page's first cell.
//   home_left: to the first cell; when there, to the previous page's first cell.
//   home_right: to the last cell; when there, to the next page's first cell.
std::optional<GridSpot> step_left(const PagedGridShape& shape, GridSpot at, bool extra_cell);
std::optional<GridSpot> step_right(const PagedGridShape& shape, GridSpot at, bool extra_cell);
std::optional<GridSpot> home_left(GridSpot at);
std::optional<GridSpot> home_right(const PagedGridShape& shape, GridSpot at, bool extra_cell);
// The first page's first cell.
inline GridSpot first_spot() { return {1, kCellStep}; }
// The spot of data column `column`.
GridSpot spot_of(const PagedGridShape& shape, int column);

// The first column after `after` for which `is_free` holds, searching up to the last
// column; the last column when none before it is free.
int first_free_after(const PagedGridShape& shape, int after,
                     const std::function<bool(int column)>& is_free);

// The next extended key; ordinary keys are ignored while a jump waits.
KeyCode next_extended_key(GridKeys& keys);

// What the jump sequences do in an editor.
struct GridJumps {
  std::function<void(KeyCode arrow)> home_arrow;  // Home, then an arrow
  std::function<void()> far_left;                 // to the first page
  std::function<void()> far_right;                // to the first free column
};

// A jump begun by the extended key `first`: Home waits for an arrow (acted on), Home (the far
// jumps) or any other extended key (one beep); any other first key starts the far jumps,
// where the next extended key decides: Left, Right, or anything else (nothing happens).
void run_jump(Console& con, GridKeys& keys, KeyCode first, const GridJumps& jumps);

// What the key loop does with the keys it waits for.
struct GridKeyHandlers {
  std::function<void(KeyCode arrow)> arrow;  // acted on as soon as it arrives
  std::function<void(KeyCode first)> jump;   // an extended key that is not an arrow
  std::function<void(const Key& key)> other;
};

// Waits for keys and hands them on until "\" is typed; then forgets held arrows and sets the
// cursor's start line back to 7.
void run_grid_keys(Console& con, GridKeys& keys, const GridKeyHandlers& handlers);

// The number entry's rules where the two editors differ.
inline constexpr size_t kNoLengthLimit = std::numeric_limits<size_t>::max();
struct ValueEntryRules {
  size_t max_length;           // characters the entry holds, or kNoLengthLimit
  bool beep_at_refused_point;  // a refused "." beeps, or is ignored in silence
  bool delete_erases;          // Delete (127) empties the entry as Backspace does
};

// What one key does to an entry holding `text`.
enum class EntryAction { finish, erase, append, ignore, beep };

// A digit or "." starts a number entry.
bool starts_value(const Key& key);
// The text as a number: its leading part that forms one; an empty text or "." is 0.
float entry_value(const std::string& text);
// A "." joins the text when the text so far reads as 1 or more, so a fraction below 1 is
// typed with a leading point (.5); a second point joins too, and the value is then the
// leading number ("12..3" is 12). A digit that would make the value too large for a
// single-precision number is refused.
bool takes_point(const std::string& text);
EntryAction value_entry_action(const ValueEntryRules& rules, const std::string& text,
                               const Key& key);

// How an editor shows its entry: `show` after each key that changed or refused something,
// `erase` (may be empty) when Backspace empties the entry, before `show`.
struct ValueEntryView {
  std::function<void(const std::string& text)> show;
  std::function<void()> erase;
};

// Reads the keys of an entry whose text so far is `text` (shown already) until Return, and
// gives the text. Arrows pressed meanwhile are held for the grid.
std::string read_value_entry(Console& con, GridKeys& keys, const ValueEntryRules& rules,
                             const ValueEntryView& view, std::string text);

}  // namespace mixmate
