// The help of the command and of every subcommand, filled to the width of the terminal (at
// most 80 columns, and 80 when standard output is not a terminal): each option and command
// is a term with its description beside it, the description broken at blanks onto lines of
// its own column.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace mixmate::cli {

inline constexpr size_t kWidestHelp = 80;
inline constexpr size_t kNarrowestHelp = 40;  // below this a help line holds too few words

// The width help is filled to: the terminal's, within kNarrowestHelp .. kWidestHelp.
size_t help_width();

// "  TERM" padded to `column`, then the description filled to `width` on lines that start at
// `column`; a term that reaches the column has the description on the lines below it.
std::string help_entry(const std::string& term, const std::string& description, size_t column,
                       size_t width);

// Text filled to `width`, each of its lines a paragraph of its own, broken at blanks; the
// lines after the first of a paragraph start with `indent` blanks.
std::string filled_text(const std::string& text, size_t width, size_t indent = 0);

// CLI11's help, every line within the width.
class FilledHelp : public CLI::Formatter {
 public:
  explicit FilledHelp(size_t width);

  std::string make_option(const CLI::Option* option, bool is_positional) const override;
  std::string make_subcommand(const CLI::App* sub) const override;
  std::string make_description(const CLI::App* app) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_footer(const CLI::App* app) const override;

 private:
  size_t width_;
};

}  // namespace mixmate::cli
