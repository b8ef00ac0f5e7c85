// mixmate requirements: the requirement model from options, the report's table or JSON on
// standard output and, with -o, the same .req file gauge writes.
#include <iostream>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/output.hpp"
#include "cli/requirement_request.hpp"
#include "cli/requirement_table.hpp"
#include "cli/subcommands.hpp"
#include "requirements/requirement_set_file.hpp"

namespace mixmate::cli {

namespace {

struct RequirementsRun {
  RequirementOptions options;
  std::string output;
  std::string format = "text";
};

int run_requirements(const RequirementsRun& run) {
  std::string notes;
  const auto set = requirement_set_for(run.options, notes);
  std::cerr << notes;  // texts of this command only
  if (!set) {
    print_error("No requirement can be computed for this description");
    return exit_status::no_ration;
  }
  if (!run.output.empty())
    write_output(requirements::requirement_file_name(run.output),
                 formats::requirement_file_bytes(requirements::requirement_file(*set)));
  print_text(run.format == "json" ? requirement_table_json(*set) : requirement_table_text(*set));
  return exit_status::produced;
}

void add_description_options(CLI::App* sub, RequirementOptions& o) {
  sub->add_option("--breed", o.breed, "Size of the breed")
      ->required()
      ->check(CLI::IsMember({"large", "medium", "small"}));
  sub->add_option("--roughage", o.roughage, "How the roughage is fed")
      ->required()
      ->check(CLI::IsMember({"coarse", "fine"}));
  sub->add_option("--sex", o.sex, "Sex of the animal")
      ->required()
      ->check(CLI::IsMember({"castrate", "female", "male"}));
  sub->add_option("--weight", o.weight, "Live weight, kg (50 to 1000)")->required();
  sub->add_option("--gain", o.gain, "Daily weight change, kg/day (-2 to 3)")->required();
  sub->add_option("--pregnant", o.pregnant, "Days since conception (a cow or heifer)");
  sub->add_option("--parity", o.parity, "Parity of a pregnant cow")
      ->check(CLI::IsMember({"first", "later"}));
  sub->add_option("--milk", o.milk, "Milk yield, kg/day (a lactating cow or heifer)");
  sub->add_option("--milk-fat", o.milk_fat, "Milk fat, g/kg (default 36.8)");
  sub->add_option("--fat-max", o.fat_max, "Most fat in the diet, g/kg DM (default 50)");
  sub->add_option("--fibre-min", o.fibre_min, "Least fibre in the diet, g/kg DM (default 150)");
}

}  // namespace

void add_requirements_command(CLI::App& app, Chosen& chosen) {
  auto run = std::make_shared<RequirementsRun>();
  CLI::App* sub = add_command(app, "requirements",
                              "The requirements of a class of cattle, as gauge computes them");
  add_description_options(sub, run->options);
  sub->add_option("-o,--output", run->output, "Write the requirement file (.req) gauge writes");
  sub->add_option("--format", run->format, "Output on the screen")
      ->check(CLI::IsMember({"text", "json"}));
  sub->callback([run, &chosen] { chosen = [run] { return run_requirements(*run); }; });
}

}  // namespace mixmate::cli
