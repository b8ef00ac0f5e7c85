// The file-name prompt of the report, the question before an existing file is replaced, and
// the writing of the requirement file; a failed write says why on row 24 and asks for the
// name again, so the requirements are kept.
#include "gauge/store_requirements.hpp"

#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/files.hpp"
#include "gauge/question_screen.hpp"
#include "gauge/report_rows.hpp"
#include "gauge/report_screen.hpp"
#include "gauge/uses_requirements.hpp"
#include "requirements/requirement_set_file.hpp"

namespace mixmate::gauge {

namespace {

constexpr int kAnswerRow = 23;
constexpr int kAnswerColumn = 40;
constexpr size_t kMessageWidth = Screen::kColumns - kLabelColumn + 1;  // row 24 from column 10

std::string ask_file_name(Console& con) {
  con.write_at(22, 10, Pair::label, " Name the file in which to store these requirements ");
  con.colours(Pair::normal);
  blank_to_end_of_row(con, kAnswerRow, kAnswerColumn);
  con.locate(kAnswerRow, kAnswerColumn);
  return requirement_file_name(con.input_text("", Prompt::alone));
}

// True when no file has the name, or the user agrees to replace it: the question stands
// over the name prompt in its colours, the answer where the name was typed.
bool may_replace(Console& con, const std::string& name) {
  if (!con.files().exists(name)) return true;
  blank_to_end_of_row(con, 22, 10);
  con.write_at(22, 10, Pair::label, "FILE EXISTS - REPLACE IT (Y/N)?");
  con.colours(Pair::normal);
  blank_to_end_of_row(con, kAnswerRow, kAnswerColumn);
  con.colours(Pair::highlight);  // the reminder keeps this bright white foreground
  return con.yes_no_second_form();
}

}  // namespace

std::optional<std::string> write_requirement_file(Files& files, const std::string& name,
                                                  const RequirementSet& set) {
  try {
    files.write(name, formats::requirement_file_bytes(requirement_file(set)));
    return std::nullopt;
  } catch (const FileError& failure) {
    return failure.reason();
  }
}

std::string store_requirements(Console& con, const RequirementSet& set) {
  for (;;) {
    const std::string name = ask_file_name(con);
    if (!may_replace(con, name)) continue;
    const std::optional<std::string> failure = write_requirement_file(con.files(), name, set);
    if (!failure) {
      say_on_message_row(con, "");
      return name;
    }
    say_on_message_row(con, file_message("Cannot write ", name, *failure, kMessageWidth));
  }
}

}  // namespace mixmate::gauge
