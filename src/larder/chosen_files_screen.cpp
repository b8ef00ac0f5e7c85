// The Save and Load screens of chosen ingredients: listing, prompt, the question before an
// existing file is replaced, and the messages for a set that cannot be saved, a failed write,
// a missing file and a file that is not a set.
#include "larder/chosen_files_screen.hpp"

#include <algorithm>

#include "console/boxes.hpp"
#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/files.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/plausible_values.hpp"
#include "larder/implausible_notice.hpp"
#include "larder/selection_marks.hpp"

namespace mixmate::larder {

namespace {

constexpr std::string_view kSavePrompt =
    " ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS [.NGR] ";
constexpr std::string_view kLoadPrompt =
    " ENTER THE NAME OF THE FILE CONTAINING INGREDIENTS [.NGR] ";
constexpr int kMessageColumn = 59;
constexpr int kMessageWidth = 22;  // "Not an ingredient file" ends in column 80

constexpr ScreenText kNoFiles[] = {
    {16, 1, Pair::normal, "At present there are no INGREDIENT files"},
    {17, 1, Pair::normal, "in your current directory and you may choose any name "},
    {18, 1, Pair::normal, "that you like"},
};

// Clears the screen and lists the .NGR files under their box; false when there are none.
bool list_chosen_files(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  con.locate(16, 1);
  if (!con.list_files("*.NGR")) return false;
  draw_box(con, 11, 16, 48, BoxStyle::single_line, Pair::title,
           {"THESE ARE THE FILES IN THE CURRENT DIRECTORY"});
  con.colours(Pair::normal);
  return true;
}

// A message after the name prompt: shown with two beeps for a moment, then blanked.
void flash_prompt_message(Console& con, std::string_view message) {
  con.write_at(9, kMessageColumn, Pair::normal, message);
  con.beep(2);
  con.pause();
  con.write_at(9, kMessageColumn, Pair::normal, std::string(kMessageWidth, ' '));
}

std::optional<std::string> prompt_for_name(Console& con, std::string_view prompt) {
  con.locate(9, 1, true);
  con.colours(Pair::label);
  std::optional<std::string> name = con.file_name_prompt(prompt, "NGR", Prompt::alone);
  con.colours(Pair::normal);
  return name;
}

// True when no file has the name, or the user agrees to replace it: the question stands under
// the answer in the prompt's colours.
bool may_replace(Console& con, const std::string& name) {
  if (!con.files().exists(name)) return true;
  con.locate(con.screen().row(), 1);
  con.colours(Pair::label);
  con.print("FILE EXISTS - REPLACE IT (Y/N)?");
  con.colours(Pair::normal);
  return con.yes_no();
}

// A save that cannot be done: the reason on a cleared screen, until a key is pressed.
void show_save_failure(Console& con, std::string message) {
  message.resize(std::min<size_t>(message.size(), Screen::kColumns));
  con.colours(Pair::normal);
  con.clear();
  con.beep();
  con.write_at(12, static_cast<int>((Screen::kColumns - message.size()) / 2) + 1, Pair::highlight,
               message);
  con.locate(22, 40);
  con.continue_wait("Press any key to continue");
}

// "Cannot save NAME: reason" in a screen's width, the name shortened if need be.
std::string write_failure(const std::string& name, const FileError& e) {
  return file_message("Cannot save ", name, e.reason(), Screen::kColumns);
}

// The file's set, or nothing after a message on the prompt row.
std::optional<ChosenSet> read_set(Console& con, const std::string& name) {
  try {
    return formats::read_chosen_set(con.files().read(name));
  } catch (const formats::FileRefused&) {
    flash_prompt_message(con, "Not an ingredient file");
  } catch (const ErrorCondition& e) {
    const bool missing = e.number() == error::file_not_found || e.number() == error::bad_file_name;
    flash_prompt_message(con, missing ? "File does not exist" : "Cannot read the file");
  }
  return std::nullopt;
}

}  // namespace

void save_chosen_ingredients(Console& con, LarderSession& session) {
  const ChosenSet& chosen = session.chosen;
  if (const int i = position_without_dry_matter(chosen); i != 0)
    return show_save_failure(
        con, "Cannot save the chosen ingredients: " + chosen.at(i).name + " has a DM of 0");
  if (const std::optional<std::string> fault = problem_limit_fault(chosen))
    return show_save_failure(con, "Cannot save the chosen ingredients: " + *fault);
  std::optional<std::string> name;
  do {
    if (!list_chosen_files(con)) draw_texts(con, kNoFiles);
    name = prompt_for_name(con, kSavePrompt);
  } while (name && !may_replace(con, *name));
  con.colours(Pair::normal);
  con.clear();
  if (!name) return;
  try {
    con.files().write(*name, formats::chosen_set_bytes(chosen));
  } catch (const FileError& e) {
    show_save_failure(con, write_failure(*name, e));
  }
}

void load_chosen_ingredients(Console& con, LarderSession& session) {
  if (!list_chosen_files(con)) flash_prompt_message(con, "File does not exist");
  for (;;) {
    const std::optional<std::string> name = prompt_for_name(con, kLoadPrompt);
    if (!name) break;
    if (std::optional<ChosenSet> loaded = read_set(con, *name)) {
      session.chosen = *loaded;
      mark_named_slots(session.marks, session.database, session.chosen);
      con.colours(Pair::normal);
      con.clear();
      show_implausible_values(con, 12, formats::chosen_set_warnings(session.chosen));
      break;
    }
  }
  con.colours(Pair::normal);
  con.clear();
}

}  // namespace mixmate::larder
