#include "formats/dry_matter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/number_forms.hpp"

namespace mixmate::formats {

namespace {

// `value` to `digits` significant digits, as significant_form writes it, read back as strtod
// reads it (correctly rounded); the text of a negative zero, "0", reads as 0.
double read_back(double value, int digits) {
  char text[64];
  char* end =
      std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, digits).ptr;
  *end = '\0';
  double typed = 0;
  if (std::from_chars(text, end, typed).ec != std::errc{}) typed = std::strtod(text, nullptr);
  return typed == 0 ? 0 : typed;
}

// The decimal digits[0].digits[1..count) times ten to `exponent`, negative or not, read back
// correctly rounded; nothing where it cannot be read.
std::optional<double> decimal_value(bool negative, const char* digits, int count, int exponent) {
  char text[32];
  char* q = text;
  if (negative) *q++ = '-';
  *q++ = digits[0];
  if (count > 1) {
    *q++ = '.';
    q = std::copy(digits + 1, digits + count, q);
  }
  *q++ = 'e';
  q = std::to_chars(q, text + sizeof text, exponent).ptr;
  double value = 0;
  if (std::from_chars(text, q, value).ec != std::errc{}) return std::nullopt;
  return value;
}

// A finite figure other than zero to seven significant digits, as to_chars rounds it; from
// them the figure to fewer digits, without writing it out again for each count. The rounding
// of the seven digits goes the way the figure's own would, except where they end in exactly
// a half at that place: there the half itself, read back, is weighed against the figure.
class SevenDigits {
 public:
  explicit SevenDigits(double value) : magnitude_(std::abs(value)) {
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr;
    const char* p = text;  // [-]d.dddddde±xx
    negative_ = *p == '-';
    if (negative_) ++p;
    digits_[0] = p[0];
    std::copy(p + 2, p + 8, digits_ + 1);
    std::from_chars(p + (p[9] == '+' ? 10 : 9), end, exponent_);
  }

  // The figure to `count` (1 to 7) significant digits read back, correctly rounded; nothing
  // where the figure is that half to a double's precision, for to_chars to settle.
  std::optional<double> rounded(int count) const {
    char digits[7];
    std::copy(digits_, digits_ + 7, digits);
    int exponent = exponent_;
    if (count < 7 && digits_[count] >= '5') {
      bool up = std::any_of(digits_ + count + 1, digits_ + 7, [](char c) { return c != '0'; }) ||
                digits_[count] > '5';
      if (!up) {
        const std::optional<double> half = decimal_value(false, digits_, count + 1, exponent_);
        if (!half || *half == magnitude_) return std::nullopt;
        up = *half < magnitude_;
      }
      if (up) {
        int k = count - 1;
        for (; k >= 0 && digits[k] == '9'; --k) digits[k] = '0';
        if (k < 0) {
          digits[0] = '1';
          ++exponent;
        } else {
          ++digits[k];
        }
      }
    }
    return decimal_value(negative_, digits, count, exponent);
  }

 private:
  double magnitude_;
  bool negative_ = false;
  char digits_[7] = {};
  int exponent_ = 0;
};

// The digits and exponent of `value` to seven significant digits, which its file form
// shows: two finite figures other than zero have the same file form when these are the same.
std::string_view seven_digits(double value, char (&text)[32]) {
  return {text,
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr};
}

// Whether figures have the file form of `held`, whose seven digits are worked out once, when
// first needed.
class FileFormOf {
 public:
  explicit FileFormOf(double held) : held_(held) {}

  bool same(double value) {
    if (!std::isfinite(value) || !std::isfinite(held_) || value == 0 || held_ == 0)
      return file_form(value) == file_form(held_);
    // the same seven digits put two figures within about a millionth of each other
    if (std::abs(value - held_) > 1e-5 * std::abs(held_)) return false;
    if (held_digits_.empty()) held_digits_ = seven_digits(held_, held_text_);
    char text[32];
    return seven_digits(value, text) == held_digits_;
  }

 private:
  double held_;
  char held_text_[32] = {};
  std::string_view held_digits_;
};

}  // namespace

// A file holds the cost in its file form (seven significant digits), so a price stands for
// the cost when its own cost has the same file form. The decimals tried are read off the
// product's seven digits; it runs for each price a file holds.
double typed_fresh_price(float dm_cost, float dm) {
  const float product = fresh_price_from_dm_cost(dm_cost, dm);
  const bool ordinary = std::isfinite(product) && product != 0;
  const std::optional<SevenDigits> seven =
      ordinary ? std::optional<SevenDigits>(product) : std::nullopt;
  FileFormOf held(dm_cost);
  for (int digits = 1; digits <= 7; ++digits) {
    const std::optional<double> read_off = seven ? seven->rounded(digits) : std::nullopt;
    const double typed = read_off ? *read_off : read_back(product, digits);
    const float cost = dm_cost_from_fresh_price(static_cast<float>(typed), dm);
    if (cost == dm_cost && std::signbit(cost) == std::signbit(dm_cost)) return typed;
    if (held.same(cost)) return typed;
  }
  return product;
}

}  // namespace mixmate::formats
