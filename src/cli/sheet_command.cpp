// mixmate sheet: the feeding sheet of a ration for a pen, in text, CSV or JSON, or printed
// through the printer destinations blend uses.
#include <memory>

#include "cli/failure.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/sheet_options.hpp"
#include "cli/sheet_source.hpp"
#include "cli/subcommands.hpp"
#include "core/printer_destination.hpp"

namespace mixmate::cli {

namespace {

// `crlf` matters only for CSV, and `print` is accepted only with the text format.
struct SheetRun {
  std::string feeds;
  std::string needs;
  SheetChoice choice;
  std::string format = "text";
  bool crlf = false;
  bool print = false;
};

// Loads the ration, works out the sheet, then sends it to the printer or to standard output, never
// both. Loading and calculation come before any output, so a refusal there leaves no partial
// sheet.
int run_sheet(const SheetRun& run) {
  SheetSource source = load_sheet_source(run.feeds, run.needs);
  source.heading.pen = run.choice.pen;
  const formulation::FeedingSheet sheet = sheet_of(source.feeds, run.choice);
  if (run.print) {
    // The format defaults to text, so --print alone passes; with csv or json it is refused before
    // a job is sent.
    if (run.format != "text") throw CommandFailure("--print takes the text form");
    try {
      // The form feed ends the page. It is added after visible() has run, so it reaches print_job
      // unaltered.
      print_job(visible(sheet_text(source.heading, sheet)) + "\f");
    } catch (const PrinterFailure& failure) {
      // Reworded as a CommandFailure, the type this command's other refusals have.
      throw CommandFailure(std::string("the printer: ") + failure.what());
    }
    return exit_status::produced;
  }
  if (run.format == "json")
    print_data(sheet_json(source.heading, sheet));
  else if (run.format == "csv")
    print_data(
        sheet_csv(source.heading, sheet, run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf));
  else
    print_text(sheet_text(source.heading, sheet));
  return exit_status::produced;
}

}  // namespace

void add_sheet_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<SheetRun>();
  CLI::App* sub = add_command(app, "sheet",
                              "The feeding sheet of a ration for a pen: the day in equal mixer "
                              "loads, each feed by the scale's reading");
  sub->add_option("FEEDS.NGR", run->feeds, "The chosen ingredients, or a ration file RATION.toml")
      ->required();
  // Not marked as required: when left out, load_sheet_source gets an empty name.
  sub->add_option("NEEDS.req", run->needs, "The requirements (not with a ration file)");
  // True asks for the full set of sheet options and makes --head compulsory.
  add_sheet_options(sub, run->choice, true);
  sub->add_option("--format", run->format, "text (80 columns), csv (one row per feed), or json")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  sub->add_flag("--crlf", run->crlf, "End CSV lines with CR LF instead of LF");
  sub->add_flag("--print", run->print,
                "Print the sheet where blend prints: PRINTER.TXT, or what MIXMATE_PRINTER names");
  sub->callback([run, &chosen] { chosen = [run] { return run_sheet(*run); }; });
}

}  // namespace mixmate::cli
