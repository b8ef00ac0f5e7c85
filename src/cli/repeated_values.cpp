#include "cli/repeated_values.hpp"

namespace mixmate::cli {

namespace {

// "--min" or "--max" alone (its value follows) or with its value ("--max=UREA=10").
std::string run_option(const std::string& arg, bool& value_follows) {
  for (const std::string option : {"--min", "--max"}) {
    value_follows = arg == option;
    if (value_follows || arg.starts_with(option + "=")) return option;
  }
  return "";
}

bool is_restriction_value(const std::string& arg) {
  return !arg.empty() && arg[0] != '-' && arg.find('=') != std::string::npos;
}

}  // namespace

std::vector<std::string> spread_repeated_values(int argc, const char* const* argv) {
  std::vector<std::string> spread;
  std::string option;  // the option whose run of values goes on; empty when none
  bool value_follows = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      for (; i < argc; ++i) spread.emplace_back(argv[i]);
      break;
    }
    if (value_follows) {  // the option's own value, whatever it is
      spread.push_back(arg);
      value_follows = false;
      if (!is_restriction_value(arg)) option.clear();
      continue;
    }
    if (!option.empty() && is_restriction_value(arg)) {
      spread.push_back(option);
      spread.push_back(arg);
      continue;
    }
    option = run_option(arg, value_follows);
    spread.push_back(arg);
  }
  return spread;
}

}  // namespace mixmate::cli
