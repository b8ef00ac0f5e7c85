// mixmate feeds export / import: the database as a CSV table and back. An import writes
// nothing unless every cell is accepted, and replaces an existing database only when told.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/database_file.hpp"
#include "cli/failure.hpp"
#include "cli/feed_table_files.hpp"
#include "cli/file_access.hpp"
#include "cli/held_database.hpp"
#include "cli/output.hpp"
#include "cli/stream_output.hpp"
#include "cli/subcommands.hpp"
#include "formats/feed_table.hpp"
#include "formats/matrix_file.hpp"
#include "formats/plausible_values.hpp"

namespace mixmate::cli {

namespace {

// The options of one feeds command. `database` is what export reads and what import writes;
// `table` serves import only, `output` and `crlf` export only.
struct FeedsRun {
  std::string database = std::string(formats::kMatrixName);
  std::string table;
  std::string output;
  bool replace = false;
  bool crlf = false;
};

// The whole text is made before any output, so a name refused by exportable_table() leaves no
// partial table behind.
int export_table(const FeedsRun& run) {
  const formats::IngredientDatabase db = read_database(run.database);
  const std::string table = formats::feed_table_csv(
      exportable_table(db, run.database), run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf);
  if (run.output.empty())
    print_data(table);
  else
    write_output(run.output, table);
  return exit_status::produced;
}

// The database about to be replaced, for the summary; a damaged one is replaced all the same.
std::optional<formats::IngredientDatabase> readable_database(const std::string& name) {
  try {
    return read_database(name);
  } catch (const CommandFailure&) {
    return std::nullopt;
  }
}

int import_table(const FeedsRun& run) {
  formats::TableFaults faults;
  const formats::FeedTable table = formats::read_feed_table(read_table_input(run.table), faults);
  // database_of() is called only for a table read without faults and can add faults of its own, so
  // the one check below covers both steps.
  const formats::IngredientDatabase db =
      faults.empty() ? formats::database_of(table, faults) : formats::IngredientDatabase{};
  if (!faults.empty()) {
    for (const std::string& line : faults.lines(run.table)) print_error(line);
    print_error(run.database + " is left as it was");
    return exit_status::unusable;
  }
  for (const std::string& warning : formats::table_warnings(table))
    print_error(run.table + ": warning: " + warning);
  // A target that is not a plain file has no earlier database to compare or protect, so --replace
  // is not asked for and no summary is printed among the bytes.
  if (output_target(run.database).kind != TargetKind::file) {
    write_output(run.database, formats::matrix_bytes(db));  // a stream, or refused
    return exit_status::produced;
  }
  HeldDatabase target(run.database);  // held from the first look to the write
  const bool exists = target.exists();
  if (!run.replace && exists) refuse_existing(run.database);
  // Read before the write: afterwards the file holds the new database, and the summary would
  // compare it with itself.
  const std::optional<formats::IngredientDatabase> before =
      exists ? readable_database(run.database) : std::nullopt;
  target.write(formats::matrix_bytes(db), run.replace);
  print_text(import_summary(before, db) + "\n");
  return exit_status::produced;
}

}  // namespace

// Parsing only fills the options and stores the action in `chosen`; nothing is read or written
// until that is called. The options are written through references into *run, so the callbacks
// share ownership of it to keep it alive after this function returns. `chosen` is held by
// reference and must outlive the parsing.
void add_feeds_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<FeedsRun>();
  CLI::App* feeds =
      add_command(app, "feeds", "The ingredient database (MATRIX) as a CSV table, out and in");
  // Exactly one of export and import must follow.
  feeds->require_subcommand(1);
  CLI::App* out =
      add_command(*feeds, "export", "Write the database as CSV (to standard output without -o)");
  out->add_option("MATRIX", run->database, "The database file (default MATRIX)");
  out->add_option("-o,--output", run->output, "The CSV file to write");
  out->add_flag("--crlf", run->crlf, "End lines with CR LF instead of LF");
  out->callback([run, &chosen] { chosen = [run] { return export_table(*run); }; });
  CLI::App* in =
      add_command(*feeds, "import", "Write a database from a CSV table, every cell checked");
  in->add_option("FILE.csv", run->table, "The table to read")->required();
  // Bound to `database`, not `output`, so that an import without -o writes to the default MATRIX.
  in->add_option("-o,--output", run->database, "The database file to write (default MATRIX)");
  in->add_flag("--replace", run->replace, "Replace an existing database");
  in->callback([run, &chosen] { chosen = [run] { return import_table(*run); }; });
}

}  // namespace mixmate::cli
