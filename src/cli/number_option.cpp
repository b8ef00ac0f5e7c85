// The text is read with from_chars, which takes "nan" and "inf" as numbers: they are refused
// by the finite check before any range test, so NaN never slips through a comparison.
#include "cli/number_option.hpp"

#include <charconv>
#include <cmath>
#include <memory>

#include "cli/failure.hpp"
#include "core/number_forms.hpp"

namespace mixmate::cli {

namespace {

std::optional<double> number_in(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The reason `text` is refused, or nothing when it is a number of the range.
std::optional<std::string> refusal(std::string_view option, std::string_view text,
                                   const NumberRange& range, bool whole) {
  const std::string shown = std::string(text) + " (" + range_text(range) + ")";
  const std::optional<double> value = number_in(text);
  if (!value || !std::isfinite(*value))
    return std::string(option) + (whole ? " is not a whole number: " : " is not a number: ") +
           shown;
  if (*value < range.low || *value > range.high)
    return std::string(option) + " is out of range: " + shown;
  if (whole && *value != std::floor(*value))
    return std::string(option) + " is not a whole number: " + shown;
  return std::nullopt;
}

}  // namespace

std::string range_text(const NumberRange& range) {
  std::string text = number_digits(range.low) + " to " + number_digits(range.high);
  if (!range.unit.empty()) text += " " + std::string(range.unit);
  return text;
}

double checked_number(std::string_view option, std::string_view text, const NumberRange& range,
                      bool whole) {
  if (const std::optional<std::string> reason = refusal(option, text, range, whole))
    throw CommandFailure(*reason);
  return *number_in(text);
}

namespace detail {

CLI::Option* add_checked(CLI::App* app, const std::string& names, const std::string& description,
                         const NumberRange& range, bool whole, std::function<void(double)> store) {
  auto name = std::make_shared<std::string>();
  CLI::Option* option = app->add_option(
      names,
      [name, range, whole, store](const CLI::results_t& texts) {
        const std::string& text = texts.back();  // the last of repeated values counts
        if (const std::optional<std::string> reason = refusal(*name, text, range, whole))
          throw CLI::ValidationError(*reason);
        store(*number_in(text));
        return true;
      },
      range.unit.empty() ? description : description + " (" + range_text(range) + ")");
  *name = option->get_name();
  option->type_name(whole ? "INT" : "NUMBER");
  return option;
}

}  // namespace detail

}  // namespace mixmate::cli
