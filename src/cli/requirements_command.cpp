// mixmate requirements: the requirement model from options, the report's table or JSON on
// standard output and, with -o, the same .req file gauge writes.
#include <iostream>
#include <memory>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "cli/number_option.hpp"
#include "cli/output.hpp"
#include "cli/requirement_request.hpp"
#include "cli/requirement_table.hpp"
#include "cli/subcommands.hpp"
#include "requirements/plausible_inputs.hpp"
#include "requirements/requirement_set_file.hpp"

namespace mixmate::cli {

namespace {

using requirements::Input;

// The range an option's text must lie in to be read at all: the plausible range itself where
// a value outside it has no likelier reading, otherwise wide enough for the requirement
// model's check to name the unit the figure was likely typed in.
NumberRange plausible(Input input) {
  const requirements::PlausibleRange range = requirements::plausible_range(input);
  return {range.low, range.high, range.unit};
}
constexpr NumberRange kReadable{-1e6, 1e6, ""};
constexpr NumberRange kPregnancyRange{1, 1000, "days"};
constexpr NumberRange kMilkFatRange{0, 100, "g/kg"};        // 0 takes the default
constexpr NumberRange kDietLimitRange{0, 1000, "g/kg DM"};  // 0 takes the default

// "Milk fat (default 36.8; plausible 20 to 80 g/kg)"
std::string described(const std::string& what, Input input, const std::string& preset) {
  return what + " (default " + preset + "; plausible " + requirements::range_text(input) + ")";
}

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
    write_output(output_file_name(run.output, requirements::requirement_file_name),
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
  add_number_option(sub, "--weight", o.weight, plausible(Input::weight), "Live weight")->required();
  add_number_option(sub, "--gain", o.gain, kReadable,
                    "Daily weight change (" + requirements::range_text(Input::weight_change) + ")")
      ->required();
  add_number_option(sub, "--pregnant", o.pregnant, kPregnancyRange,
                    "Days since conception (a cow or heifer)");
  sub->add_option("--parity", o.parity, "Parity of a pregnant cow")
      ->check(CLI::IsMember({"first", "later"}));
  add_number_option(sub, "--milk", o.milk, plausible(Input::milk_yield),
                    "Milk yield (a lactating cow or heifer)");
  add_number_option(sub, "--milk-fat", o.milk_fat, kMilkFatRange,
                    described("Milk fat", Input::milk_fat, "36.8"));
  add_number_option(sub, "--fat-max", o.fat_max, kDietLimitRange,
                    described("Most fat in the diet", Input::fat_maximum, "50"));
  add_number_option(sub, "--fibre-min", o.fibre_min, kDietLimitRange,
                    described("Least fibre in the diet", Input::fibre_minimum, "150"));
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
