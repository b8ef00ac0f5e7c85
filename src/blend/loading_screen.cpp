// The loading screen: title, listing, prompt and read for the ingredient file and then the
// requirement file; a missing, short or unusable file gives a warning and the prompt again.
#include "blend/loading_screen.hpp"

#include <array>
#include <string>

#include "blend/uses_formulation.hpp"
#include "console/boxes.hpp"
#include "console/console.hpp"
#include "core/error_condition.hpp"
#include "formats/plausible_values.hpp"
#include "formulation/problem_file.hpp"
#include "formulation/problem_loading.hpp"
#include "formulation/problem_plausibility.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::blend {

namespace {

constexpr int kPromptRow = 14;
constexpr int kWarningRow = 15;
constexpr int kListingRow = 16;

struct Stage {
  std::string_view heading;
  std::string_view pattern;
  std::string_view prompt;
  std::string_view extension;
};

constexpr Stage kIngredientStage{"These are the ingredients files in the current directory",
                                 "*.NGR", "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]",
                                 "NGR"};
constexpr Stage kRequirementStage{
    "These are the files in the current directory which have animal requirements; ", "*.req",
    "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]", "REQ"};

void draw_title(Console& con) {
  draw_box(con, 1, 8, 65, BoxStyle::double_line, Pair::title,
           {"", " THIS ROUTINE CALCULATES THE MIXTURE OF FEED INGREDIENTS WHICH",
            " SATISFY THE NEEDS OF YOUR CATTLE AT THE LEAST COST",
            "    Before you use it you should have chosen your ingredients",
            "    from the Ingredient Database and have calculated the  feed",
            "    requirements of your animals.", ""},
           BoxAlign::as_given);
  con.colours(Pair::normal);
}

[[noreturn]] void no_files_notice(Console& con) {
  con.print_line("No such files on current directory                      ");
  con.print_line("You will have to return to an earlier section of        ");
  con.print_line("the package - Press any key to return to Main menu      ");
  con.read_key();
  hand_over("hub");
}

// The heading and the names of one kind of file, over whatever an earlier listing left.
void list_stage_files(Console& con, const Stage& stage) {
  for (int row = kListingRow; row < 25; ++row)
    con.write_at(row, 1, Pair::normal, std::string(80, ' '));
  con.locate(kListingRow, 1);
  con.print_line(stage.heading);
  bool found = false;
  try {
    found = con.list_files(stage.pattern);
  } catch (const ErrorCondition&) {
    con.clear();
    throw;
  }
  if (!found) no_files_notice(con);
  con.line_break();
}

// The name typed at the stage's prompt; Escape leaves blend for the main menu.
std::string ask_file_name(Console& con, const Stage& stage) {
  con.locate(kPromptRow, 1);
  con.cursor_shape(Cursor::block);
  con.colours(Pair::label);
  const std::optional<std::string> name = con.file_name_prompt(stage.prompt, stage.extension);
  con.colours(Pair::normal);
  if (!name) {
    con.clear();
    hand_over("hub");
  }
  con.locate(kPromptRow, 1);
  con.print_line(std::string(79, ' '));
  return *name;
}

// A warning under the prompt (cut to its row), then two beeps after the pause.
void warn(Console& con, std::string_view message) {
  con.locate(kWarningRow, 1);
  con.print(message.substr(0, Screen::kColumns - 1));
  con.pause();
  con.beep(2);
}

// Asks until a file of the stage reads. The missing-file warning is erased when the prompt
// comes back; the reason a file is refused stays there until the next name is typed.
template <typename Read>
void load_stage(Console& con, const Stage& stage, Read read) {
  bool reason_shown = false;
  for (;;) {
    if (!reason_shown) con.write_at(kWarningRow, 1, Pair::normal, std::string(29, ' '));
    list_stage_files(con, stage);
    const std::string name = ask_file_name(con, stage);
    if (reason_shown) con.write_at(kWarningRow, 1, Pair::normal, std::string(79, ' '));
    reason_shown = false;
    try {
      read(name);
      return;
    } catch (const FileRefused& refused) {
      reason_shown = !refused.is_read_failure();
      warn(con, "Warning  -  " + (reason_shown ? refused.reason() : "no such file name"));
    } catch (const ErrorCondition&) {
      warn(con, "Warning  -  no such file name");
    }
  }
}

// A file that read but holds a value no feed can have: the first such value (and the count of
// the rest) on the warning row until a key is pressed; both rows are blank again after.
void show_implausible_values(Console& con, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  const std::string lead = "Warning  -  ";
  con.write_at(kWarningRow, 1, Pair::normal,
               lead + formats::warning_line(warnings, Screen::kColumns - 1 - lead.size()));
  con.beep();
  con.locate(kPromptRow, 1);
  con.continue_wait(" Press any key to continue ");
  for (const int row : {kPromptRow, kWarningRow})
    con.write_at(row, 1, Pair::normal, std::string(Screen::kColumns - 1, ' '));
}

}  // namespace

void load_problem(Console& con, FormulationProblem& problem) {
  con.colours(Pair::normal);
  con.clear();
  con.cursor(false);
  draw_title(con);
  load_stage(con, kIngredientStage,
             [&](const std::string& name) { load_ingredient_file(con.files(), name, problem); });
  show_implausible_values(con, ingredient_warnings(problem));
  load_stage(con, kRequirementStage,
             [&](const std::string& name) { load_requirement_file(con.files(), name, problem); });
  show_implausible_values(con, requirement_warnings(problem));
  construct_model(problem);
}

}  // namespace mixmate::blend
