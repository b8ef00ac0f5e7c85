// The shared console: a Screen, a Terminal, a Printer, the Files and the colour settings, with
// the operations every screen calls by name (clear, locate, colours, print, typed entry, menus,
// yes/no questions, waits, pause, file listing, file-name prompt, beep).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/colours.hpp"
#include "console/key.hpp"
#include "console/printer.hpp"
#include "console/printer_notice.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "core/files.hpp"

namespace mixmate {

// Whether typed entry writes "? " after its prompt.
enum class Prompt { with_question_mark, alone };

// Where a typed entry's text starts; the text keeps to that row.
struct EntryField {
  int row;
  int column;
};

// The cursor shapes the editors set, named for how they look (first to last scan line).
enum class Cursor {
  block,       // lines 0 to 8
  tall_block,  // lines 0 to 31
  low_bar,     // lines 6 to 8
};

class Console {
 public:
  static constexpr int kPauseMs = 1500;
  static constexpr size_t kMaxEntryLength = 255;

  Console(Terminal& terminal, Printer& printer, Files& files, ColourSettings settings = {});
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  const ColourSettings& settings() const { return settings_; }
  Printer& printer() { return printer_; }
  // Where the notice of a print job waiting for the printer shows.
  void printer_notice_at(int row, int column) { printer_notice_.place(row, column); }
  Terminal& terminal() { return terminal_; }
  Files& files() { return files_; }

  // Screen and position.
  void clear();
  void locate(int row, int column);
  void locate(int row, int column, bool cursor_on);
  void cursor(bool on);
  void cursor_shape(Cursor shape);  // shows the cursor too
  void cursor_normal_start();       // the first scan line back to 7, keeping the last line

  // Colours: a pair, or foreground and/or background numbers.
  void colours(Pair pair);
  void colour(int fg, int bg);
  void background(int bg);

  // Output at the current position in the current colours.
  void print(std::string_view text);
  void print_line(std::string_view text = {});  // text, then a line break
  void line_break();
  void tab(int column);
  // Locate, set a pair, print without a line break (the pair stays in force).
  void write_at(int row, int column, Pair pair, std::string_view text);

  // Keys. read_key shows the screen and waits (no processor use) until a key arrives.
  Key read_key();
  void discard_typeahead();

  // Typed entry: prompt, "? " unless Prompt::alone, an edited line ended by Enter, a line break.
  float input_number(std::string_view prompt = {}, Prompt form = Prompt::with_question_mark);
  std::string input_text(std::string_view prompt = {}, Prompt form = Prompt::with_question_mark);

  // Waits for a key whose digit value lies from 1 to `options`; other keys are ignored.
  int choice(int options);
  // First yes/no form: ignores every key but Y, y, N and n; true for yes.
  bool yes_no();
  // Second yes/no form, drawn at (23, 40) with its blinking reminder: true for yes.
  bool yes_no_second_form();
  // Prints `label` in label colours, returns to normal colours and waits for any key.
  void continue_wait(std::string_view label);
  // A short fixed wait with no output.
  void pause();
  void beep(int times = 1);

  // Lists the files matching `pattern` ("*.NGR") from the position; false when none match.
  bool list_files(std::string_view pattern);
  // Reads a text field like input_text and completes it with the default extension (".NGR"
  // for "NGR"); nothing when the user leaves the prompt with Escape.
  std::optional<std::string> file_name_prompt(std::string_view prompt,
                                              std::string_view extension_word,
                                              Prompt form = Prompt::with_question_mark);

  Terminal::Clock::time_point now() { return terminal_.now(); }
  void sleep(int ms) { terminal_.sleep(ms); }
  void present() { terminal_.present(screen_); }

 private:
  // The one line editor of typed entry: printable keys up to kMaxEntryLength, Backspace, Enter
  // (then a line break); the cursor shows while the line is typed. Escape abandons the line
  // (nothing, no line break) where `escape` says so, and is ignored elsewhere.
  enum class EscapeKey { ignored, abandons };
  std::optional<std::string> read_line(EscapeKey escape);
  // Shows an entry's text after it grew or lost its last character. A text longer than the
  // field's row has room for shows its end, so it never runs onto the rows below.
  void echo_entry(EntryField field, std::string_view line, bool grew);

  Terminal& terminal_;
  Printer& printer_;
  Files& files_;
  ColourSettings settings_;
  Screen screen_;
  PrinterNotice printer_notice_{terminal_, screen_, settings_};
};

}  // namespace mixmate
