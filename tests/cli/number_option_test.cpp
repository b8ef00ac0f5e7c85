// The checked numeric options: what each kind of option accepts and refuses, parsed as the
// command parses them, with the range in every refusal.
#include "cli/number_option.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/failure.hpp"

namespace mixmate::cli {
namespace {

// Runs argument lists through a real CLI11 parse and looks at both what was stored and what was
// refused. parse() registers three options that differ in their storage (optional double, optional
// int, plain float) and returns the variables with the error text, so a test can tell a refusal
// that stored nothing from one that left a value behind. checked_number is tested apart, as it
// reports through CommandFailure and not through the parser.
constexpr NumberRange kCapacity{1, 100000, "kg"};
constexpr NumberRange kGain{-2, 3, "kg/day"};

struct Parsed {
  std::optional<double> mixer;
  std::optional<int> head;
  // Lies outside the range -2 to 3, so finding 7 afterwards proves that nothing was stored.
  float gain = 7;
  std::string error;  // empty when the parse succeeded
};

Parsed parse(std::vector<std::string> args) {
  CLI::App app;
  Parsed p;
  // The options hold references into p, so p must stay in place until the parse is over.
  add_number_option(&app, "--mixer", p.mixer, kCapacity, "Mixer capacity");
  add_number_option(&app, "--head", p.head, NumberRange{1, 100000, "head"}, "Head");
  add_number_option(&app, "--gain", p.gain, kGain, "Gain");
  args.insert(args.begin(), "mixmate");
  // Pointers are taken after the insert, which may move the strings. args must not change again
  // before the parse.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    p.error = e.what();
  }
  return p;
}

TEST(NumberOptionTest, RefusesWhatIsNotAFiniteNumberOfTheRange) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--mixer", "nan"}, "--mixer is not a number: nan (1 to 100000 kg)"},
      {{"--mixer", "-nan"}, "--mixer is not a number: -nan (1 to 100000 kg)"},
      {{"--mixer", "inf"}, "--mixer is not a number: inf (1 to 100000 kg)"},
      {{"--mixer", "1e999"}, "--mixer is not a number: 1e999 (1 to 100000 kg)"},
      {{"--mixer", "1e-300"}, "--mixer is out of range: 1e-300 (1 to 100000 kg)"},
      {{"--mixer", "250kg"}, "--mixer is not a number: 250kg (1 to 100000 kg)"},
      {{"--mixer", ""}, "--mixer is not a number:  (1 to 100000 kg)"},
      {{"--mixer", "0x10"}, "--mixer is not a number: 0x10 (1 to 100000 kg)"},
      {{"--head", "1.5"}, "--head is not a whole number: 1.5 (1 to 100000 head)"},
      {{"--head", "0"}, "--head is out of range: 0 (1 to 100000 head)"},
      {{"--head", "1e30"}, "--head is out of range: 1e30 (1 to 100000 head)"},
      {{"--gain", "-2.5"}, "--gain is out of range: -2.5 (-2 to 3 kg/day)"},
  };
  // 1e999 overflows and counts as no number, whereas 1e-300 is read and then found below 1. After
  // a refusal the targets must be untouched.
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.error, c.error) << c.args[1];
    EXPECT_FALSE(p.mixer.has_value()) << c.args[1];
    EXPECT_FALSE(p.head.has_value()) << c.args[1];
    EXPECT_EQ(p.gain, 7) << c.args[1];
  }
}

TEST(NumberOptionTest, StoresNumbersOfTheRangeIncludingItsEnds) {
  // 1e5 is accepted for a whole-number option because its value is whole, and -2 is taken as a
  // value although it starts like an option.
  const Parsed p = parse({"--mixer", "1", "--head", "1e5", "--gain", "-2"});
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.mixer, 1.0);
  EXPECT_EQ(p.head, 100000);
  EXPECT_EQ(p.gain, -2.0f);
  const Parsed q = parse({"--mixer", "+250.5", "--gain", "3"});
  EXPECT_EQ(q.error, "");
  EXPECT_EQ(q.mixer, 250.5);
  EXPECT_EQ(q.gain, 3.0f);
}

TEST(NumberOptionTest, CheckedNumberRefusesWithTheOptionAndTheRange) {
  // The first argument is put into the message as given, so it can name the ingredient along with
  // the option.
  EXPECT_EQ(checked_number("--max UREA", "10", {0, 1000, "g/kg"}), 10.0);
  try {
    checked_number("--max UREA", "nan", {0, 1000, "g/kg"});
    ADD_FAILURE() << "nan accepted";
  } catch (const CommandFailure& failure) {
    EXPECT_STREQ(failure.what(), "--max UREA is not a number: nan (0 to 1000 g/kg)");
    EXPECT_EQ(failure.status(), exit_status::unusable);
  }
}

}  // namespace
}  // namespace mixmate::cli
