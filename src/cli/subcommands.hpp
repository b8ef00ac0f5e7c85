// Each subcommand adds itself to the command line with its options; when it is the one
// given, its callback leaves in `chosen` the work to run after parsing.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mixmate::cli {

using Chosen = std::function<int()>;

// The names of the commands, help among them.
inline constexpr std::string_view kCommandNames[] = {
    "help",   "requirements", "feeds", "formulate", "select",  "refresh", "sweep",
    "ration", "verify",       "sheet", "show",      "compare", "plan"};

// formulate's plainest form, FEEDS.NGR NEEDS.req or a ration file with at most --format
// text, json or csv, as its work, read without building the command line, which was a good
// part of so short a run: the same work as CLI11 reads from the same arguments. Nothing for
// any other arguments, which CLI11 reads.
std::optional<Chosen> plain_formulate(int argc, char** argv);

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
