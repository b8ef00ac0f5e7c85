// mixmate feeds export / import: the database as a CSV table and back. An import writes
// nothing unless every cell is accepted, and replaces an existing database only when told.
#include <iostream>
#include <memory>

#include "cli/database_file.hpp"
#include "cli/failure.hpp"
#include "cli/feed_table.hpp"
#include "cli/file_access.hpp"
#include "cli/matrix_presence.hpp"
#include "cli/output.hpp"
#include "cli/subcommands.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

struct FeedsRun {
  std::string database = std::string(formats::kMatrixName);
  std::string table;
  std::string output;
  bool replace = false;
};

int export_table(const FeedsRun& run) {
  const std::string table = feed_table(read_database(run.database));
  if (run.output.empty())
    print_data(table);
  else
    write_output(run.output, table);
  return exit_status::produced;
}

bool database_exists(const std::string& name) {
  if (name == formats::kMatrixName) return matrix_presence() != MatrixPresence::none;
  return output_exists(name);
}

int import_table(const FeedsRun& run) {
  std::vector<RefusedCell> refused;
  const formats::IngredientDatabase db = read_feed_table(read_input(run.table), refused);
  for (const RefusedCell& cell : refused)
    print_error(run.table + ":" + std::to_string(cell.line) +
                (cell.column.empty() ? "" : ":" + cell.column) + ": " + cell.reason);
  if (!refused.empty()) {
    print_error(run.database + " is left as it was");
    return exit_status::unusable;
  }
  if (!run.replace && database_exists(run.database))
    throw CommandFailure(located(run.database, 0, "already there; give --replace to replace it"));
  write_output(run.database, formats::matrix_bytes(db));
  return exit_status::produced;
}

}  // namespace

void add_feeds_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<FeedsRun>();
  CLI::App* feeds =
      add_command(app, "feeds", "The ingredient database (MATRIX) as a CSV table, out and in");
  feeds->require_subcommand(1);
  CLI::App* out =
      add_command(*feeds, "export", "Write the database as CSV (to standard output without -o)");
  out->add_option("MATRIX", run->database, "The database file (default MATRIX)");
  out->add_option("-o,--output", run->output, "The CSV file to write");
  out->callback([run, &chosen] { chosen = [run] { return export_table(*run); }; });
  CLI::App* in =
      add_command(*feeds, "import", "Write a database from a CSV table, every cell checked");
  in->add_option("FILE.csv", run->table, "The table to read")->required();
  in->add_option("-o,--output", run->database, "The database file to write (default MATRIX)");
  in->add_flag("--replace", run->replace, "Replace an existing database");
  in->callback([run, &chosen] { chosen = [run] { return import_table(*run); }; });
}

}  // namespace mixmate::cli
