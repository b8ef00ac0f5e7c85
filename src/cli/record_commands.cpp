// mixmate show and mixmate compare: saved rations printed as formulate printed them, and two
// of them side by side, as text, JSON or CSV.
#include <memory>

#include "cli/failure.hpp"
#include "cli/output.hpp"
#include "cli/ration_comparison.hpp"
#include "cli/saved_records.hpp"
#include "cli/subcommands.hpp"

namespace mixmate::cli {

namespace {

// CLI11 writes the parsed options into these members through references, so the struct has to
// outlive the parsing.
struct ShowRun {
  std::string name;
  std::string format = "text";
};

struct CompareRun {
  std::string first;
  std::string second;
  std::string format = "text";
  // Reaches only the CSV form; with text or json the flag is accepted and changes nothing.
  bool crlf = false;
};

int run_show(const ShowRun& run) {
  const formats::SavedRation record = read_record(run.name);
  if (run.format == "json") {
    // The saved JSON goes out alone. The line naming the record and its source files belongs to
    // the text form only.
    print_data(record.json);
  } else {
    std::string head = "Saved " + record.saved + " as " + record.name + " from";
    for (const std::string& file : record.files) head += " " + file;
    print_text(head + "\n\n" + record.text);
  }
  // The status follows the record's cost, not the printing: a record without one ends in no_ration
  // though it has just been printed.
  return record.cost_per_kg_dm ? exit_status::produced : exit_status::no_ration;
}

// Both records are read before anything is printed. Once printed, the comparison ends in produced
// even where a record holds no ration, unlike run_show.
int run_compare(const CompareRun& run) {
  const formats::SavedRation first = read_record(run.first);
  const formats::SavedRation second = read_record(run.second);
  const RationComparison comparison = compare_rations(first, second);
  if (run.format == "json")
    print_data(comparison_json(comparison));
  else if (run.format == "csv")
    print_data(
        comparison_csv(comparison, run.crlf ? formats::LineEnd::crlf : formats::LineEnd::lf));
  else
    print_text(comparison_text(comparison));
  return exit_status::produced;
}

}  // namespace

void add_record_commands(CLI::App& app, Chosen& chosen) {
  // Shared because the options and the callback refer to it after this function has returned; the
  // copies held by the lambdas keep it alive until the command has run.
  auto show = std::make_shared<ShowRun>();
  CLI::App* shown = add_command(app, "show",
                                "A saved ration (formulate --save), as formulate "
                                "printed it, without the files it came from");
  shown->add_option("NAME", show->name, "The record: NAME.json")->required();
  shown->add_option("--format", show->format, "text (80 columns) or json")
      ->check(CLI::IsMember({"text", "json"}));
  // Parsing only stores the work in `chosen`, and the caller runs it later. `chosen` is captured
  // by reference, so it must still exist when the callback fires.
  shown->callback([show, &chosen] { chosen = [show] { return run_show(*show); }; });

  auto compare = std::make_shared<CompareRun>();
  CLI::App* compared = add_command(app, "compare",
                                   "Two saved rations side by side: what changed and what moved "
                                   "the cost most");
  compared->add_option("A", compare->first, "The first record (A.json)")->required();
  compared->add_option("B", compare->second, "The second record (B.json)")->required();
  // Other words are rejected while parsing, so the last branch of run_compare can only mean text.
  compared
      ->add_option("--format", compare->format,
                   "text (80 columns), json, or csv (one row per figure that changed)")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  compared->add_flag("--crlf", compare->crlf, "End CSV lines with CR LF instead of LF");
  compared->callback([compare, &chosen] { chosen = [compare] { return run_compare(*compare); }; });
}

}  // namespace mixmate::cli
