// Help filled to a width: the terms of CLI11's help in their column, every description and
// usage line broken at blanks.
#include "cli/help_format.hpp"

#include <algorithm>

#include "cli/explanation_lists.hpp"
#include "core/word_wrap.hpp"

namespace mixmate::cli {

namespace {

constexpr size_t kTermColumn = 30;  // CLI11's own column for the descriptions

// The lines of `text`, split at its line ends.
std::vector<std::string> paragraphs(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The `<=` lets a line end at the very end of the text, or an empty text, still give a last
  // empty line. For "a\nb" the starts are 0 and 2, then 4, which is past the size 3 and ends the
  // loop.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

size_t help_width() { return std::clamp(output_width(), kNarrowestHelp, kWidestHelp); }

std::string filled_text(const std::string& text, size_t width, size_t indent) {
  std::string out;
  for (const std::string& paragraph : paragraphs(text)) {
    // The difference is unsigned, so `indent` must stay below `width`. The first line is broken at
    // the same reduced width though it gets no indent.
    const std::vector<std::string> lines = wrap_words(paragraph, width - indent);
    // A paragraph without words stays as a blank line instead of vanishing.
    if (lines.empty()) out += "\n";
    for (size_t k = 0; k < lines.size(); ++k)
      out += std::string(k == 0 ? 0 : indent, ' ') + lines[k] + "\n";
  }
  return out;
}

std::string help_entry(const std::string& term, const std::string& description, size_t column,
                       size_t width) {
  std::string out = "  " + term;
  // A width at or below the column would wrap around in the unsigned subtraction, so the room is
  // then 1.
  const size_t room = width > column ? width - column : 1;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs(description))
    for (const std::string& line : wrap_words(paragraph, room)) lines.push_back(line);
  if (lines.empty()) return out + "\n";
  // At column 17 a term of 14 characters fills 16 and keeps one blank before the description; one
  // of 15 reaches the column and stands alone on its line.
  if (out.size() >= column) {
    out += "\n";
  } else {
    out.resize(column, ' ');
    out += lines.front() + "\n";
    // The first line now stands beside the term, so the loop below must not print it again.
    lines.erase(lines.begin());
  }
  for (const std::string& line : lines) out += std::string(column, ' ') + line + "\n";
  return out;
}

FilledHelp::FilledHelp(size_t width) : width_(width) {
  // Width 80 gives column 30 and width 40 gives 15, so a narrow terminal keeps five eighths of its
  // line for descriptions. make_option and make_subcommand read it back through get_column_width.
  column_width(std::min(kTermColumn, width * 3 / 8));
}

std::string FilledHelp::make_option(const CLI::Option* option, bool is_positional) const {
  return help_entry(make_option_name(option, is_positional) + make_option_opts(option),
                    make_option_desc(option), get_column_width(), width_);
}

std::string FilledHelp::make_subcommand(const CLI::App* sub) const {
  return help_entry(sub->get_display_name(true), sub->get_description(), get_column_width(),
                    width_);
}

std::string FilledHelp::make_description(const CLI::App* app) const {
  const std::string description = CLI::Formatter::make_description(app);
  // The text from CLI11 ends in a line end, and filled_text adds its own; left in, it would count
  // as one more empty paragraph and print a further blank line.
  return description.empty() ? description
                             : filled_text(description.substr(0, description.size() - 1), width_);
}

std::string FilledHelp::make_usage(const CLI::App* app, std::string name) const {
  std::string usage = CLI::Formatter::make_usage(app, std::move(name));
  while (!usage.empty() && usage.back() == '\n') usage.pop_back();
  // With the label "Usage" the indent is 5 + 2 = 7, the length of "Usage: ", so continued lines
  // start under the command's name.
  return filled_text(usage, width_, get_label("Usage").size() + 2);
}

std::string FilledHelp::make_footer(const CLI::App* app) const {
  const std::string footer = app->get_footer();
  return footer.empty() ? footer : filled_text(footer, width_);
}

}  // namespace mixmate::cli
