// The loading screen on key scripts: the name rules, the recoveries from a missing, short
// or unusable file, and the notice when no file of a kind exists.
#include "blend/loading_screen.hpp"

#include <gtest/gtest.h>

#include "blend/uses_formulation.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/formulation_problem.hpp"
#include "shell/hand_over.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;

// Runs load_problem on files and keystrokes that each test puts into a Harness beforehand, then
// checks the problem it filled, the screen and the beeps. The ingredient file is asked for first
// and the requirement file second, so one string of keys answers both prompts in that order. A
// script that runs dry makes the call throw ScriptExhausted, which the tests use to freeze the
// screen at a prompt or a pause. A run can also end in a HandOver to another program, which
// hand_over_target turns into a name to compare.
const std::string kNgr = testing::ngr_file(testing::ration_feeds());
const std::string kReq = testing::req_file(testing::ration_needs());

struct NameCase {
  const char* on_disk;
  const char* typed;
  // The name the problem records, which keeps the case as typed: "feed.ngr" finds FEED.NGR on disk
  // but stays in lower case.
  const char* opened;
};

TEST(LoadingScreenTest, NamesTakeTheDefaultExtensionUnlessTheyEndInOne) {
  // An empty answer gives NGR.NGR. "A.B" has a dot but does not end in .NGR, so the extension is
  // still added.
  const NameCase cases[] = {
      {"NGR.NGR", "", "NGR.NGR"},           {"FEED.NGR", "FEED", "FEED.NGR"},
      {"FEED.NGR", "FEED.NGR", "FEED.NGR"}, {"FEED.NGR", "feed.ngr", "feed.ngr"},
      {"A.B.NGR", "A.B", "A.B.NGR"},
  };
  for (const NameCase& c : cases) {
    Harness h;
    h.files.put(c.on_disk, kNgr);
    h.files.put("REQ.REQ", kReq);
    // The first return ends the ingredient name; the second is an empty answer to the requirement
    // prompt, which opens REQ.REQ.
    h.terminal.type(std::string(c.typed) + "\r\r");
    FormulationProblem p;
    load_problem(h.con, p);
    EXPECT_EQ(p.ingredient_file_name, c.opened) << c.typed;
    EXPECT_EQ(p.requirement_file_name, "REQ.REQ");
    EXPECT_EQ(p.ingredient_count, 4) << c.typed;
    EXPECT_EQ(h.terminal.beeps(), 0) << c.typed;
  }
}

TEST(LoadingScreenTest, ShowsTitleListingsAndPrompt) {
  Harness h;
  h.files.put("HERD.NGR", kNgr);
  h.files.put("herd.req", kReq);
  // With no second name typed, the script runs out at the requirement prompt and leaves that
  // screen to be examined.
  h.terminal.type("HERD\r");
  FormulationProblem p;
  EXPECT_THROW(load_problem(h.con, p), ScriptExhausted);
  const Screen& s = h.con.screen();
  EXPECT_ROW(s, 1, 8, "╔═══");
  EXPECT_ROW(s, 3, 8, "║ THIS ROUTINE CALCULATES THE MIXTURE OF FEED INGREDIENTS WHICH");
  EXPECT_ROW(s, 7, 8, "║    requirements of your animals.");
  EXPECT_ROW(s, 7, 72, "║");
  EXPECT_COLOURS(s, 5, 8, 65, 15, 14);
  EXPECT_ROW(s, 14, 1, "ENTER NAME OF FILE CONTAINING REQUIREMENTS [.REQ]? ");
  EXPECT_COLOURS(s, 14, 1, 51, 15, 4);
  EXPECT_ROW(s, 16, 1,
             "These are the files in the current directory which have animal requirements; ");
  // The file was stored as "herd.req"; the listing shows it in capitals, with the name padded to
  // eight columns before the extension.
  EXPECT_ROW(s, 17, 1, "HERD    .REQ");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(s, 18));
}

TEST(LoadingScreenTest, MissingOrShortFileWarnsAndAsksAgain) {
  Harness h;
  h.files.put("GOOD.NGR", kNgr);
  h.files.put("SHORT.NGR", kNgr.substr(0, kNgr.size() / 2));
  h.files.put("R.REQ", kReq);
  h.files.put("SHORT.REQ", kReq.substr(0, 10));
  h.terminal.type("NOPE\rSHORT\rGOOD\rSHORT\rR\r");
  FormulationProblem p;
  load_problem(h.con, p);
  // Three answers fail (NOPE, then SHORT at each prompt) at two beeps apiece. A failure repeats
  // only its own prompt: GOOD is not asked for again after the short requirement file.
  EXPECT_EQ(h.terminal.beeps(), 6);
  EXPECT_EQ(p.ingredient_file_name, "GOOD.NGR");
  EXPECT_EQ(p.requirement_file_name, "R.REQ");
  EXPECT_EQ(p.ingredient_count, 4);
  EXPECT_FLOAT_EQ(p.requirement[2], 10.5f);
}

TEST(LoadingScreenTest, ALongNameKeepsToThePromptRow) {
  Harness h;
  h.files.put("GOOD.NGR", kNgr);
  // No return is typed, so the name is still being edited when the keys run out. The prompt fills
  // columns 1 to 50, and of the 128 characters only the last 29 show, in columns 51 to 79: one 'a'
  // and the 28 'z's.
  h.terminal.type(std::string(100, 'a') + std::string(28, 'z'));
  FormulationProblem p;
  EXPECT_THROW(load_problem(h.con, p), ScriptExhausted);
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 14, 1,
             "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]? " + std::string(1, 'a') +
                 std::string(28, 'z'));
  EXPECT_TRUE(::mixmate::testing::row_is_blank(s, 15));
}

TEST(LoadingScreenTest, MissingFileWarningIsErasedWhenThePromptReturns) {
  Harness h;
  h.files.put("GOOD.NGR", kNgr);
  h.terminal.type("NOPE\r");
  FormulationProblem p;
  EXPECT_THROW(load_problem(h.con, p), ScriptExhausted);
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_ROW(h.con.screen(), 14, 1, "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]? ");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h.con.screen(), 15));
}

// Unlike the warning for a missing file, the reason stays on row 15 while the prompt is back on
// row 14.
TEST(LoadingScreenTest, UnusableFileIsRefusedWithItsReason) {
  std::vector<testing::Feed> no_dry_matter = testing::ration_feeds();
  no_dry_matter[2].dry_matter = 0;
  std::vector<testing::Feed> too_wide(30, testing::ration_feeds()[0]);
  // Eight restrictions lower the limit to 21 ingredients, so these 30 are too many.
  for (size_t i = 0; i < 8; ++i) too_wide[i].restriction = 10;
  const struct {
    std::string file;
    const char* warning;
  } cases[] = {
      {testing::ngr_file(no_dry_matter), "Warning  -  an ingredient has no dry matter (DM 0)"},
      {testing::ngr_file(too_wide),
       "Warning  -  too many ingredients: at most 21 ingredients with 8 restrictions"},
      {"1,0,0\r\n\"MAIZE\",0,1E400,860\r\n",
       "Warning  -  a number is out of range at item 6, line 2"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.files.put("BAD.NGR", c.file);
    h.terminal.type("BAD\r");
    FormulationProblem p;
    EXPECT_THROW(load_problem(h.con, p), ScriptExhausted);
    EXPECT_EQ(h.terminal.beeps(), 2);
    EXPECT_ROW(h.con.screen(), 15, 1, c.warning);
    EXPECT_ROW(h.con.screen(), 14, 1, "ENTER NAME OF FILE CONTAINING INGREDIENTS [.NGR]? ");
  }
}

TEST(LoadingScreenTest, AValueNoFeedCanHaveIsShownUntilAKeyThenLoadingGoesOn) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  // Index 1 is CP here because nutrients start at ME, while in the needs below it is ME because
  // fat comes first.
  feeds[2].nutrients[1] = 3500;  // Soya's CP
  feeds[1].fat = 1200;
  testing::Needs needs = testing::ration_needs();
  needs.values[1] = 60;  // ME
  const struct {
    // The space after a return is the key that ends the pause, not the start of the next name.
    // Maize comes before soya in the file, so its fat is the value named and soya's CP is the "1
    // more".
    const char* keys;
    const char* warning;
  } waits[] = {
      {"ODD\r", "Warning  -  Maize: Fat 1200 g/kg DM, but no feed has over 1000 (and 1 more)"},
      {"ODD\r ODD\r", "Warning  -  requirement ME 60 MJ/kg DM, but no feed has over 50"},
  };
  for (const auto& wait : waits) {
    Harness h;
    h.files.put("ODD.NGR", testing::ngr_file(feeds));
    h.files.put("ODD.REQ", testing::req_file(needs));
    h.terminal.type(wait.keys);
    FormulationProblem p;
    EXPECT_THROW(load_problem(h.con, p), ScriptExhausted);
    EXPECT_ROW(h.con.screen(), 15, 1, wait.warning);
    EXPECT_ROW(h.con.screen(), 14, 1, " Press any key to continue ");
  }
  Harness h;
  h.files.put("ODD.NGR", testing::ngr_file(feeds));
  h.files.put("ODD.REQ", testing::req_file(needs));
  h.terminal.type("ODD\r ODD\r ");
  FormulationProblem p;
  load_problem(h.con, p);
  // One beep for each of the two warnings, against two for a file that is refused.
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_EQ(p.ingredient_count, 4);
  // The odd value is loaded as it stands; the warning does not change it.
  EXPECT_FLOAT_EQ(p.requirement[2], 60);
}

// Runs the loading screen and gives the program it handed over to, or "(none)".
std::string hand_over_target(Harness& h) {
  FormulationProblem p;
  try {
    load_problem(h.con, p);
  } catch (const HandOver& over) {
    // Only HandOver is caught, so a script that runs dry fails the test instead of passing for
    // "(none)".
    return over.target;
  }
  return "(none)";
}

TEST(LoadingScreenTest, NoFileOfAKindSaysSoAndHandsOverToHub) {
  for (const bool with_ngr : {false, true}) {
    Harness h;
    if (with_ngr) h.files.put("HERD.NGR", kNgr);
    // With no ingredient file the notice comes before any name is typed, so "x" is the key that
    // dismisses it. With HERD.NGR present, the first prompt must be answered before the missing
    // requirement files are noticed.
    h.terminal.type(with_ngr ? "HERD\rx" : "x");
    const std::string target = hand_over_target(h);
    EXPECT_EQ(target, "hub");
    EXPECT_EQ(h.terminal.keys_left(), 0u);
    const Screen& s = h.con.screen();
    EXPECT_ROW(s, 17, 1, "No such files on current directory                      ");
    EXPECT_ROW(s, 18, 1, "You will have to return to an earlier section of        ");
    EXPECT_ROW(s, 19, 1, "the package - Press any key to return to Main menu      ");
  }
}

TEST(LoadingScreenTest, EscapeAtEitherPromptHandsOverToHub) {
  // Escape is tried in the middle of a name and at an empty second prompt. It has to stay last in
  // each literal, since \x would take in any hex digits that followed.
  for (const char* typed : {"HER\x1b", "HERD\r\x1b"}) {
    Harness h;
    h.files.put("HERD.NGR", kNgr);
    h.files.put("HERD.REQ", kReq);
    h.terminal.type(typed);
    const std::string target = hand_over_target(h);
    EXPECT_EQ(target, "hub") << typed;
    EXPECT_EQ(h.terminal.keys_left(), 0u) << typed;
    EXPECT_TRUE(::mixmate::testing::row_is_blank(h.con.screen(), 14)) << typed;
  }
}

}  // namespace
}  // namespace mixmate::blend
