// Each subcommand adds itself to the command line with its options; when it is the one
// given, its callback leaves in `chosen` the work to run after parsing.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace mixmate::cli {

using Chosen = std::function<int()>;

// A subcommand with its own -h/--help.
CLI::App* add_command(CLI::App& app, const std::string& name, const std::string& description);

void add_requirements_command(CLI::App& app, Chosen& chosen);
void add_feeds_command(CLI::App& app, Chosen& chosen);
void add_formulate_command(CLI::App& app, Chosen& chosen);
void add_select_commands(CLI::App& app, Chosen& chosen);
void add_sweep_command(CLI::App& app, Chosen& chosen);
void add_ration_command(CLI::App& app, Chosen& chosen);
void add_verify_command(CLI::App& app, Chosen& chosen);
void add_sheet_command(CLI::App& app, Chosen& chosen);
void add_record_commands(CLI::App& app, Chosen& chosen);
void add_plan_command(CLI::App& app, Chosen& chosen);

}  // namespace mixmate::cli
