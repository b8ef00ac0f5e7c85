// The paged grid's moves along a line and its free-column search.
#include "console/paged_grid.hpp"

namespace mixmate {

namespace {

// Both must agree: the line has the extra cell and the shape gives it a column.
bool has_extra(const PagedGridShape& shape, bool extra_cell) {
  return extra_cell && shape.extra_cell_column != 0;
}

int last_cursor(const PagedGridShape& shape, bool extra_cell) {
  return has_extra(shape, extra_cell) ? shape.extra_cell_column : shape.last_data_cursor();
}

bool on_extra_cell(const PagedGridShape& shape, GridSpot at) {
  return shape.extra_cell_column != 0 && at.cursor_column == shape.extra_cell_column;
}

}  // namespace

std::optional<GridSpot> step_left(const PagedGridShape& shape, GridSpot at, bool extra_cell) {
  // The extra cell's column need not be one kCellStep past the data cells, so the move goes to the
  // last data cursor by name, not by subtraction.
  if (on_extra_cell(shape, at)) return GridSpot{at.page, shape.last_data_cursor()};
  if (at.cursor_column > kCellStep) return GridSpot{at.page, at.cursor_column - kCellStep};
  if (at.page == 1) return std::nullopt;
  return GridSpot{at.page - 1, last_cursor(shape, extra_cell)};
}

std::optional<GridSpot> step_right(const PagedGridShape& shape, GridSpot at, bool extra_cell) {
  if (at.cursor_column < shape.last_data_cursor()) {
    return GridSpot{at.page, at.cursor_column + kCellStep};
  }
  if (at.cursor_column == shape.last_data_cursor() && has_extra(shape, extra_cell)) {
    return GridSpot{at.page, shape.extra_cell_column};
  }
  // Reached from the line's last cell, whether data or extra, so the move turns the page or is
  // refused on the last one.
  if (at.page == shape.pages()) return std::nullopt;
  return GridSpot{at.page + 1, kCellStep};
}

// Needs no shape, because the first cell stands at kCellStep on every page.
std::optional<GridSpot> home_left(GridSpot at) {
  if (at.cursor_column != kCellStep) return GridSpot{at.page, kCellStep};
  if (at.page == 1) return std::nullopt;
  return GridSpot{at.page - 1, kCellStep};
}

std::optional<GridSpot> home_right(const PagedGridShape& shape, GridSpot at, bool extra_cell) {
  const int last = last_cursor(shape, extra_cell);
  if (at.cursor_column != last) return GridSpot{at.page, last};
  if (at.page == shape.pages()) return std::nullopt;
  return GridSpot{at.page + 1, kCellStep};
}

// With 6 columns a page, column 8 is on page 7 / 6 + 1 = 2 with its cursor at 10 * (7 % 6 + 1) =
// 20.
GridSpot spot_of(const PagedGridShape& shape, int column) {
  return {shape.page_of(column), shape.cursor_column_of(column)};
}

// The last column is returned without asking is_free, so the caller cannot take the result as
// proof that it is free.
int first_free_after(const PagedGridShape& shape, int after,
                     const std::function<bool(int column)>& is_free) {
  for (int column = after + 1; column < shape.columns; ++column) {
    if (is_free(column)) return column;
  }
  return shape.columns;
}

}  // namespace mixmate
