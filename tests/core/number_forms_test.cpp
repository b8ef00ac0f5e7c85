// Number text forms: digits, plain/embedded/file forms, pictures and number parsing.
#include "core/number_forms.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace mixmate {
namespace {

// The name becomes the last part of the test's own name, so it has to be unique in the table and
// hold only letters, digits and underscores. The three texts are compared whole, blanks included.
struct FormCase {
  const char* name;
  double value;
  const char* plain;
  const char* embedded;
  const char* file;
};

// The rows sit on both sides of the change to exponent form. A whole number of seven digits,
// 9999999, stays plain, while 1e7 becomes 1E+07. A fraction stays plain up to seven decimal
// places, as .0012345 does, but 0.00012345 would need eight and becomes 1.2345E-04. 12345678 has
// one digit too many and is rounded to seven. The values written with an f reach the double field
// already widened, so 0.1f arrives slightly above 0.1 and still has to read .1.
const FormCase kForms[] = {
    {"zero", 0, " 0 ", " 0", "0"},
    {"one_half", 0.5, " .5 ", " .5", ".5"},
    {"minus_one_quarter", -0.25, "-.25 ", "-.25", "-.25"},
    {"ten_million", 1e7, " 1E+07 ", " 1E+07", "1E+07"},
    {"seven_digit_whole", 9999999, " 9999999 ", " 9999999", "9999999"},
    {"one_ten_millionth", 1e-7, " .0000001 ", " .0000001", ".0000001"},
    {"seven_places", 0.0012345, " .0012345 ", " .0012345", ".0012345"},
    {"one_hundred_millionth", 1e-8, " 1E-08 ", " 1E-08", "1E-08"},
    {"minus_two_hundred", -200, "-200 ", "-200", "-200"},
    {"dry_matter_cost", 120.5f / 860 * 100, " 14.01163 ", " 14.01163", "14.01163"},
    {"float_tenth", 0.1f, " .1 ", " .1", ".1"},
    {"eight_digits_rounded", 12345678, " 1.234568E+07 ", " 1.234568E+07", "1.234568E+07"},
    {"small_with_digits", 0.00012345, " 1.2345E-04 ", " 1.2345E-04", "1.2345E-04"},
    {"milk_fat", 36.8f, " 36.8 ", " 36.8", "36.8"},
};

class NumberFormTest : public ::testing::TestWithParam<FormCase> {};

// The three forms differ only in blanks. The plain form has a sign position in front, blank or
// minus, and one blank behind. The embedded form drops the blank behind, and the file form drops
// the blank sign position too. So 0.5 gives " .5 ", " .5" and ".5", while -200 gives "-200 ",
// "-200" and "-200".
TEST_P(NumberFormTest, PlainEmbeddedAndFileForms) {
  const FormCase& c = GetParam();
  EXPECT_EQ(plain_form(c.value), c.plain);
  EXPECT_EQ(embedded_form(c.value), c.embedded);
  EXPECT_EQ(file_form(c.value), c.file);
}

// Naming each instance after its row makes a failure show the row, such as one_half, in place of
// an index.
INSTANTIATE_TEST_SUITE_P(Examples, NumberFormTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
  const char* name;
  double value;
  const char* picture;
  const char* shown;
};

// The picture sets the field's width: "####.##" is seven characters, so 3.14 gets three blanks in
// front and a minus uses up one of them. A number too wide is written in full behind a %, as
// 20000.00 is with its eight characters. The width is judged after rounding: 99.95 in "##.#"
// becomes 100.0, five characters for a field of four, and so gets the %.
const PictureCase kPictures[] = {
    {"pi", M_PI, "####.##", "   3.14"},
    {"twenty_thousand_overflows", 20000, "####.##", "%20000.00"},
    {"negative_takes_a_position", -3.14159, "####.##", "  -3.14"},
    {"zero_with_leading_digit", 0, "####.##", "   0.00"},
    {"rounds_to_tenth", 12.46, "####.#", "  12.5"},
    {"one_thousand_in_tenths", 1000, "###.#", "%1000.0"},
    {"fits_exactly", 999.94, "###.#", "999.9"},
    {"three_decimals", 8.5227, "###.###", "  8.523"},
    {"leading_text_kept", 54.857, "            ####.##", "              54.86"},
    {"negative_zero_has_no_sign", -0.001, "###.##", "  0.00"},
    {"negative_too_wide", -1000, "###.#", "%-1000.0"},
    // a half rounds away from zero; a float value is taken as its shortest decimal form
    {"quarter_rounds_up", 0.25, "##.#", " 0.3"},
    {"negative_quarter_rounds_down", -0.25, "##.#", "-0.3"},
    {"typed_float_half", 12.45f, "####.#", "  12.5"},
    {"double_half", 12.45, "####.#", "  12.5"},
    {"float_half_in_hundredths", 1.005f, "#.##", "1.01"},
    {"half_to_whole", 2.5, "###", "  3"},
    {"negative_half_to_whole", -2.5, "###", " -3"},
    {"half_below_the_first_digit", 0.05, "#.#", "0.1"},
    {"below_half_below_the_first_digit", 0.04, "#.#", "0.0"},
    {"small_negative_loses_its_sign", -0.04, "#.#", "0.0"},
    {"just_below_half_stays", 0.2499999, "#.#", "0.2"},
    {"carry_widens_the_number", 99.95, "##.#", "%100.0"},
    {"carry_through_nines", 9.995f, "##.##", "10.00"},
    {"half_without_leading_zero", 0.125, ".##", ".13"},
};

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

// Blanks standing before the first # belong to the result as they are. In leading_text_kept,
// twelve of them come first and then 54.86 right-aligned in its own seven characters.
TEST_P(PictureTest, RoundsAndAlignsInItsField) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(picture_form(c.value, c.picture), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Examples, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty or blank text reads as 0, and D marks an exponent as E does, so 2.5d-1 is 0.25. The two
// ends of the range are treated differently: a number too small for a float is accepted as 0,
// while one too large is refused. Text left over after the number, such as the a in 12a, refuses
// the whole.
TEST(ParseNumberTest, AcceptsNumbersAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {
      {"", true, 0},        {"   ", true, 0},        {" 12.5 ", true, 12.5f},
      {".5", true, 0.5f},   {"-3", true, -3},        {"+4", true, 4},
      {"1E3", true, 1000},  {"2.5d-1", true, 0.25f}, {"1.", true, 1},
      {"abc", false, 0},    {"12a", false, 0},       {"1 2", false, 0},
      {"12,5", false, 0},   {".", false, 0},         {"-", false, 0},
      {"1E+39", false, 0},  {"1e", false, 0},        {"1E-400", true, 0},
      {"-2e-50", true, 0},  {"1E400", false, 0},     {"3.402823E38", true, 3.402823E38f},
      {"3.5E38", false, 0}, {"1e-45", true, 1e-45f},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a text that is accepted without its value being stored fails the
    // comparison below. For a refused text the value is not looked at.
    float value = -99;
    EXPECT_EQ(parse_number(c.text, value), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_FLOAT_EQ(value, c.value) << "'" << c.text << "'";
    }
  }
}

// The reader rounds every number as the C library's strtod does, then to single precision.
TEST(ParseNumberTest, RoundsAsStrtodDoes) {
  // The fixed seed makes the engine give the same sequence on each run, so a failing text can be
  // met again.
  std::mt19937 random(7);
  // The exponents run past both ends of single precision, so the texts include numbers that vanish
  // to 0 and numbers too large for a float.
  std::uniform_int_distribution<int> digit(0, 9), length(1, 12), exponent(-50, 40);
  for (int n = 0; n < 20000; ++n) {
    std::string text = n % 3 == 0 ? "-" : "";
    // The point falls between 0 and the number of digits. With three digits, 0 gives .ddd and 2
    // gives dd.d, while 3 is never reached by the loop below and leaves a whole number without a
    // point.
    const int digits = length(random), point = length(random) % (digits + 1);
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    if (n % 2 == 0) text.append("E").append(std::to_string(exponent(random)));
    float value = 0;
    const double expected = std::strtod(text.c_str(), nullptr);
    // The reader refuses numbers beyond the float range, so there is no value to compare. Skipping
    // them also keeps the cast below defined, since converting a double that a float cannot cover
    // is undefined.
    if (std::abs(expected) > std::numeric_limits<float>::max()) continue;
    ASSERT_TRUE(parse_number(text, value)) << text;
    // The comparison is exact because EXPECT_FLOAT_EQ allows a few units in the last place and
    // would let a wrongly rounded last bit pass.
    EXPECT_EQ(value, static_cast<float>(expected)) << text;
  }
}

TEST(OutputFormTest, ShortestFixedAndSignificantForms) {
  // a float keeps its own shortest decimal, not that of the double it widens to
  EXPECT_EQ(shortest_form(16.466667f), "16.466667");
  // Widening to double keeps the float's exact value but loses the knowledge that eight digits
  // were enough to identify it. The double overload therefore needs many more digits, so callers
  // have to pass the float itself to get the short text.
  EXPECT_EQ(shortest_form(static_cast<double>(16.466667f)), "16.46666717529297");
  EXPECT_EQ(shortest_form(0.1), "0.1");
  EXPECT_EQ(shortest_form(-2.0f), "-2");
  EXPECT_EQ(shortest_form(1e-7f), "1e-07");
  EXPECT_EQ(shortest_form(-0.0f), "0");  // a computed zero has no sign in CSV
  EXPECT_EQ(shortest_form(-0.0), "0");
  EXPECT_EQ(shortest_form(-1e-300), "-1e-300");  // a tiny value keeps its sign
  // A width of 0 adds no padding, and a larger one fills with blanks on the left. Halves go to the
  // even digit here, so 2.5 to no decimals is 2, whereas picture_form gives 3. A negative value
  // that rounds to nothing loses its sign, but -0.006 rounds to -0.01 and keeps it.
  const struct {
    double value;
    int decimals, width;
    const char* text;
  } fixed[] = {
      {3.14159, 2, 0, "3.14"},  {2.5, 0, 0, "2"},        {-0.004, 2, 0, "0.00"},
      {-1e-17, 1, 6, "   0.0"}, {-0.006, 2, 0, "-0.01"}, {12.5, 1, 7, "   12.5"},
  };
  for (const auto& c : fixed)
    EXPECT_EQ(fixed_form(c.value, c.decimals, c.width), c.text) << c.value;
  EXPECT_EQ(significant_form(123456.789, 10), "123456.789");
  EXPECT_EQ(significant_form(1.0 / 3.0, 10), "0.3333333333");
  EXPECT_EQ(significant_form(-0.0, 10), "0");
  EXPECT_EQ(significant_form(1e20, 10), "1e+20");
}

// The fixed and 7-digit forms round exactly as printf's "%.*f" and "%.6e" do, over values of
// every size and sign, exact binary halves at the rounding digit (which go to the even
// digit) and decimal halves that a double holds just above or below.
TEST(OutputFormTest, FixedAndSevenDigitFormsRoundAsPrintfDoes) {
  std::vector<double> values = {0.5,       1.5,      2.5,        0.125,     0.375,     -2.5,
                                1.005,     2.675,    -0.015,     1234567.5, 1234568.5, 0.1234565,
                                9999999.5, 99999995, -999.99995, 5e-324,    1e300};
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (int k = 0; k < 4000; ++k) values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
  // Few of these are exact halves in binary. 0.125, at k = 12, is one and goes to the even digit
  // as 0.12; the others lie just above or below their half and must round by the value really
  // held.
  for (int k = 0; k < 2000; ++k) values.push_back((k + 0.5) / 100);  // x.xx5
  for (double value : values) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      // The longest text comes from 1e300 with four decimals: 301 digits, a point and 4 more,
      // which fits with the closing null.
      char text[400];
      std::snprintf(text, sizeof text, "%.*f", decimals, value);
      std::string expected = text;
      // A text made up only of minus, zeros and point is a negative zero. printf writes -0.015 to
      // one decimal as -0.0, while fixed_form gives 0.0, so the sign is taken off the expected
      // text before comparing.
      if (expected.starts_with('-') && expected.find_first_not_of("-0.") == std::string::npos)
        expected.erase(0, 1);
      ASSERT_EQ(fixed_form(value, decimals), expected) << value << " to " << decimals;
    }
    char seven[32];
    std::snprintf(seven, sizeof seven, "%.6e", value);
    // Both texts are read back and compared as numbers, so only the seven digits and the size
    // count, not the layout that number_digits chooses.
    ASSERT_EQ(std::strtod(number_digits(value).c_str(), nullptr), std::strtod(seven, nullptr))
        << value;
  }
}

}  // namespace
}  // namespace mixmate
