// The printer notice: the screen is kept as it was, the notice drawn over it for the wait
// and the kept screen put back when the wait ends.
#include "console/printer_notice.hpp"

namespace mixmate {

void PrinterNotice::place(int row, int column) {
  row_ = row;
  column_ = column;
}

void PrinterNotice::show() {
  before_ = screen_;
  shown_ = true;
  const ColourPair colours = colour_pair(settings_, Pair::highlight);
  screen_.locate(row_, column_);
  screen_.set_foreground(colours.fg);
  screen_.set_background(colours.bg);
  screen_.set_cursor_visible(false);
  screen_.put(kText);
}

bool PrinterNotice::wait(int ms) {
  if (!shown_) show();
  terminal_.present(screen_);
  try {
    const std::optional<Key> key = terminal_.poll_key(ms);
    return !key || !(key->is_char(keys::escape) || key->is_char(3));
  } catch (const Interrupted&) {
    return false;  // Ctrl-C cancels the job, not the program
  }
}

void PrinterNotice::done() {
  if (!shown_) return;
  screen_ = before_;
  shown_ = false;
}

}  // namespace mixmate
