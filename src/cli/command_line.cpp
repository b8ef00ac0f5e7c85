// Parsing with CLI11. The top level keeps the launcher's own help text; every subcommand
// has CLI11's help, also reached through "mixmate help COMMAND".
#include "cli/command_line.hpp"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <new>
#include <string_view>

#include "cli/failure.hpp"
#include "cli/help_format.hpp"
#include "cli/launcher.hpp"
#include "cli/output.hpp"
#include "cli/repeated_values.hpp"
#include "cli/stream_output.hpp"
#include "cli/subcommands.hpp"
#include "core/choice_list.hpp"

namespace mixmate::cli {

namespace {

struct TopLevel {
  bool sample = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> help_topic;  // a command and its subcommands: feeds import
  bool help_command = false;
};

void add_help_command(CLI::App& app, TopLevel& top) {
  CLI::App* help = add_command(app, "help", "Show the help of mixmate or of one command");
  help->add_option("COMMAND", top.help_topic,
                   "The command to explain, with its subcommand where it has them "
                   "(feeds import)");
  help->callback([&top] { top.help_command = true; });
}

// The command named by the first argument, when it is one of these: only its options are
// built, as building every command's options was a good part of a short run, and the help
// command only when a later argument names it. The launcher's own flags alone, or no
// argument at all, need no command. For anything else (help, a misspelt command, a flag with
// more) every command is built, so the help and the error messages see them all.
class NamedFirst {
 public:
  NamedFirst(int argc, char** argv) : first_(argc > 1 ? argv[1] : "") {
    static constexpr std::string_view kCommands[] = {
        "requirements", "feeds", "formulate", "select", "refresh", "sweep", "ration", "verify"};
    static constexpr std::string_view kLauncherFlags[] = {"--sample", "-h", "--help", "-V",
                                                          "--version"};
    known_ = std::find(std::begin(kCommands), std::end(kCommands), first_) != std::end(kCommands);
    flags_only_ = std::all_of(argv + 1, argv + argc, [](std::string_view arg) {
      return std::find(std::begin(kLauncherFlags), std::end(kLauncherFlags), arg) !=
             std::end(kLauncherFlags);
    });
    help_named_ =
        std::any_of(argv + 1, argv + argc, [](std::string_view arg) { return arg == "help"; });
  }
  bool wants(std::initializer_list<std::string_view> names) const {
    if (flags_only_) return false;
    return !known_ || std::find(names.begin(), names.end(), first_) != names.end();
  }
  bool wants_help() const { return !flags_only_ && (!known_ || help_named_); }

 private:
  std::string_view first_;
  bool known_ = false;
  bool flags_only_ = false;
  bool help_named_ = false;
};

// The help of the command at the end of `path`, the same as its --help gives; a name that
// is no command there gets the list of those that are.
int show_help(const CLI::App& app, const std::vector<std::string>& path) {
  if (path.empty()) {
    std::cout << launcher_usage(this_installation(), help_width());
    return exit_status::produced;
  }
  const CLI::App* at = &app;
  std::string prefix = "mixmate";
  for (size_t k = 0; k < path.size(); ++k) {
    std::vector<std::string> names;
    const CLI::App* next = nullptr;
    for (const CLI::App* sub : at->get_subcommands([](const CLI::App*) { return true; })) {
      names.push_back(sub->get_name());
      if (sub->get_name() == path[k]) next = sub;
    }
    if (next == nullptr) {
      const std::string parent = k == 0 ? "" : path[k - 1];
      if (k > 0 && names.empty())
        print_error("no command called " + path[k] + ": " + parent + " has no subcommands.");
      else
        print_error("no command called " + path[k] + (k == 0 ? "" : " in " + parent) +
                    choice_list("there are", names) + ".");
      return exit_status::unusable;
    }
    if (k + 1 < path.size()) prefix += " " + path[k];
    at = next;
  }
  std::cout << at->help(prefix);
  return exit_status::produced;
}

int launch(const TopLevel& top, int argc) {
  if (top.help) {
    std::cout << launcher_usage(this_installation(), help_width());
    return exit_status::produced;
  }
  if (top.version) {
    std::cout << "mixmate " << MIXMATE_VERSION << "\n";
    return exit_status::produced;
  }
  if (top.sample) return copy_sample(this_installation());
  if (argc > 1) {
    std::cerr << "mixmate: give one of --sample, --help, --version or a command.\n";
    return exit_status::unusable;
  }
  return start_package(this_installation());
}

// After a parse error: the commands that could have been meant, where the error arose at a
// command that takes one (" (there are: export, import)" after "feeds exprt"), else nothing.
std::string commands_meant(const CLI::App& app) {
  const CLI::App* at = &app;
  while (!at->get_subcommands().empty()) at = at->get_subcommands().front();
  std::vector<std::string> names;
  for (const CLI::App* sub : at->get_subcommands([](const CLI::App*) { return true; }))
    names.push_back(sub->get_name());
  return choice_list("there are", names);
}

int parse_and_run(CLI::App& app, TopLevel& top, Chosen& chosen, int argc, char** argv) {
  try {
    std::vector<std::string> args = spread_repeated_values(argc, argv);
    std::reverse(args.begin(), args.end());  // the order CLI11 takes a vector in
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();  // the help of the subcommand given
    return exit_status::produced;
  } catch (const CLI::ParseError& e) {
    print_error(std::string(e.what()) + commands_meant(app) + "\nTry 'mixmate help'.");
    return exit_status::unusable;
  }
  if (top.help_command) return show_help(app, top.help_topic);
  if (chosen) return chosen();
  return launch(top, argc);
}

}  // namespace

CLI::App* add_command(CLI::App& app, const std::string& name, const std::string& description) {
  CLI::App* sub = app.add_subcommand(name, description);
  sub->set_help_flag("-h,--help", "Show this help and exit");
  return sub;
}

namespace {

// The status of a command's work, after the end of standard output; a failure is reported.
int finished(const Chosen& work) {
  try {
    const int status = work();
    finish_standard_output();  // a write that failed late is still a failure
    return status;
  } catch (const CommandFailure& failure) {
    print_error(failure.what());
    return failure.status();
  } catch (const std::bad_alloc&) {
    print_error("out of memory; nothing was written");
    return exit_status::unusable;
  }
}

}  // namespace

int run(int argc, char** argv) {
  // over a file-size limit a write fails with EFBIG, reported as any other failed write
  std::signal(SIGXFSZ, SIG_IGN);
  if (const std::optional<Chosen> plain = plain_formulate(argc, argv)) return finished(*plain);
  CLI::App app{"Least-cost feed formulation for cattle", "mixmate"};
  app.set_help_flag();
  app.formatter(std::make_shared<FilledHelp>(help_width()));  // the subcommands inherit it
  TopLevel top;
  Chosen chosen;
  app.add_flag("--sample", top.sample);
  app.add_flag("-h,--help", top.help);
  app.add_flag("-V,--version", top.version);
  app.require_subcommand(0, 1);
  const NamedFirst named(argc, argv);
  if (named.wants_help()) add_help_command(app, top);
  if (named.wants({"requirements"})) add_requirements_command(app, chosen);
  if (named.wants({"feeds"})) add_feeds_command(app, chosen);
  if (named.wants({"formulate"})) add_formulate_command(app, chosen);
  if (named.wants({"select", "refresh"})) add_select_commands(app, chosen);
  if (named.wants({"sweep"})) add_sweep_command(app, chosen);
  if (named.wants({"ration"})) add_ration_command(app, chosen);
  if (named.wants({"verify"})) add_verify_command(app, chosen);
  if (named.wants({"sheet"})) add_sheet_command(app, chosen);
  if (named.wants({"show", "compare"})) add_record_commands(app, chosen);
  if (named.wants({"plan"})) add_plan_command(app, chosen);
  return finished([&] { return parse_and_run(app, top, chosen, argc, argv); });
}

}  // namespace mixmate::cli
