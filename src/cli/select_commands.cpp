// mixmate select and mixmate refresh: .NGR files from the database (MATRIX in the current
// folder) by ingredient name, written as larder writes them.
#include <iostream>
#include <memory>

#include "cli/database_file.hpp"
#include "cli/failure.hpp"
#include "cli/feed_table_files.hpp"
#include "cli/file_access.hpp"
#include "cli/load_warnings.hpp"
#include "cli/output.hpp"
#include "cli/selection.hpp"
#include "cli/subcommands.hpp"
#include "core/files.hpp"
#include "core/number_forms.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formats/plausible_values.hpp"

namespace mixmate::cli {

namespace {

// Shared by both commands: select fills the names, limits and output, refresh only `file`.
struct SelectRun {
  std::vector<std::string> names;
  std::vector<std::string> minimum;
  std::vector<std::string> maximum;
  std::string output;
  std::string file;
};

// "NAME=G" as a restriction.
Restriction restriction(const std::string& option, bool minimum) {
  // Splits at the last '=', so the name itself may hold one: "A=B=100" restricts "A=B" to 100.
  // Only the number's form is checked here; its range is checked when the restriction is applied.
  const size_t equals = option.rfind('=');
  float grams = 0;
  if (equals == std::string::npos || !parse_number(option.substr(equals + 1), grams))
    throw CommandFailure((minimum ? "--min " : "--max ") + option +
                         ": give NAME=G (g/kg of ration DM)");
  return {option.substr(0, equals), grams, minimum};
}

// The limits are parsed before the database is read, so a malformed one stops the command at once.
// Minimums go in ahead of maximums whatever their order on the command line, which decides which
// bad restriction is reported first.
int run_select(const SelectRun& run) {
  std::vector<Restriction> restrictions;
  for (const std::string& option : run.minimum) restrictions.push_back(restriction(option, true));
  for (const std::string& option : run.maximum) restrictions.push_back(restriction(option, false));
  const formats::IngredientDatabase db = read_database(std::string(formats::kMatrixName));
  warn_of(std::string(formats::kMatrixName), formats::database_warnings(db));
  const formats::ChosenSet chosen = select_ingredients(db, run.names, restrictions);
  // The whole file is built in memory first. A refused name or restriction has thrown by now, so
  // an existing output file is still as it was.
  const std::string bytes = formats::chosen_set_bytes(chosen);
  if (run.output.empty())
    print_data(bytes);
  else
    write_output(
        output_file_name(run.output,
                         [](const std::string& n) { return with_default_extension(n, "NGR"); }),
        bytes);
  return exit_status::produced;
}

// Turns a refusal by the file reader into a CommandFailure that names the file.
formats::ChosenSet read_selection(const std::string& name) {
  try {
    return formats::read_chosen_set(read_input(name));
  } catch (const formats::FileRefused& refused) {
    throw CommandFailure(located(name, 0, refused.reason()));
  }
}

// Reads the set, renews it in memory and writes it back to the same file. A refusal from
// refresh_selection throws before the write, which leaves the file alone.
int run_refresh(const SelectRun& run) {
  const std::string file = input_file_name(run.file, "NGR");
  formats::ChosenSet chosen = read_selection(file);
  const formats::IngredientDatabase db = read_database(std::string(formats::kMatrixName));
  warn_of(std::string(formats::kMatrixName), formats::database_warnings(db));
  const RefreshResult result = refresh_selection(chosen, db);
  // With no changed ingredient the file is not written at all, but the summary is still printed.
  if (!result.changed.empty()) write_output(file, formats::chosen_set_bytes(chosen));
  print_text(change_summary(chosen.ingredient_count, result.changed) + "\n");
  return exit_status::produced;
}

}  // namespace

void add_select_commands(CLI::App& app, Chosen& chosen) {
  // The options write into this object after the function has returned, so it is shared: each
  // callback holds a pointer and keeps it alive until the command has run.
  auto run = std::make_shared<SelectRun>();
  CLI::App* select =
      add_command(app, "select", "An .NGR of named database ingredients with restrictions");
  select->add_option("NAME", run->names, "Ingredient names as in MATRIX")->required();
  select
      ->add_option("--min", run->minimum,
                   "At least G g/kg of the ration DM of ingredient NAME (--min A=100 B=50)")
      ->type_name("NAME=G")
      ->allow_extra_args(false);
  select
      ->add_option("--max", run->maximum,
                   "At most G g/kg of the ration DM of ingredient NAME (--max A=10 B=300)")
      ->type_name("NAME=G")
      ->allow_extra_args(false);
  select->add_option("-o,--output", run->output,
                     "The .NGR file to write (standard output without)");
  // Parsing only stores what to run in `chosen`; the work starts when that is called. `chosen` is
  // held by reference and must outlive the parsing.
  select->callback([run, &chosen] { chosen = [run] { return run_select(*run); }; });
  CLI::App* refresh =
      add_command(app, "refresh", "An .NGR's prices and analyses taken anew from MATRIX");
  refresh->add_option("FILE.NGR", run->file, "The chosen-ingredient file, rewritten in place")
      ->required();
  refresh->callback([run, &chosen] { chosen = [run] { return run_refresh(*run); }; });
}

}  // namespace mixmate::cli
