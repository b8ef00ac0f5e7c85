// Save and Load of chosen ingredients on the screen: the listing or the notice, the file-name
// rule, the bytes written, the refusals and messages, and what a load replaces and marks.
#include "larder/chosen_files_screen.hpp"

#include <gtest/gtest.h>

#include "core/files.hpp"
#include "formats/chosen_set_file.hpp"
#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::name_slots;
using fixtures::runs_dry;

// Calls save and load directly, with a keyboard script, a set of test files and a session of three
// named slots. save() and load() are true when the keys ran out at a prompt or message, and false
// when the call returned. choose() adds marks and builds the set from all marks, without the
// choosing screen; since building takes the values from the database at that moment, a test must
// change the database before it calls choose().
struct ChosenFilesTest : ::testing::Test {
  testing::Harness h;
  LarderSession session;
  ChosenFilesTest() { name_slots(session.database, {{3, "BARLEY"}, {8, "HAY"}, {12, "OATS"}}); }
  void choose(std::initializer_list<int> slots) {
    for (int k : slots) session.marks.set_marked(k, true);
    build_from_marks(session.chosen, session.database, session.marks);
  }
  bool save() {
    return runs_dry([&] { save_chosen_ingredients(h.con, session); });
  }
  bool load() {
    return runs_dry([&] { load_chosen_ingredients(h.con, session); });
  }
};

TEST_F(ChosenFilesTest, SaveWithoutFilesShowsTheNoticeAndThePrompt) {
  ASSERT_TRUE(save());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 9, 1, " ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS [.NGR] ");
  EXPECT_COLOURS(s, 9, 1, 64, 15, 4);
  EXPECT_ROW(s, 16, 1, "At present there are no INGREDIENT files");
  EXPECT_ROW(s, 17, 1, "in your current directory and you may choose any name ");
  EXPECT_ROW(s, 18, 1, "that you like");
  EXPECT_TRUE(testing::row_is_blank(s, 12));
  EXPECT_EQ(s.column(), 65);
}

TEST_F(ChosenFilesTest, ListingStandsUnderItsBox) {
  // The stored name is in small letters, but the listing shows it in capitals and padded to eight
  // characters before the extension; OTHER.TXT is left out.
  h.files.put("herd.ngr", "0,0,0\r\n\x1a");
  h.files.put("OTHER.TXT", "");
  ASSERT_TRUE(load());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 11, 16, "┌──────────────────────────────────────────────┐");
  EXPECT_ROW(s, 12, 16, "│ THESE ARE THE FILES IN THE CURRENT DIRECTORY │");
  EXPECT_COLOURS(s, 12, 16, 48, 15, 14);
  EXPECT_ROW(s, 16, 1, "HERD    .NGR ");
  EXPECT_TRUE(testing::row_is_blank(s, 17));
  EXPECT_ROW(s, 9, 1, " ENTER THE NAME OF THE FILE CONTAINING INGREDIENTS [.NGR] ");
  EXPECT_EQ(h.terminal.beeps(), 0);
}

TEST_F(ChosenFilesTest, FileNameRuleForSaveAndLoad) {
  choose({8});
  const struct {
    const char* typed;
    const char* file;
  } cases[] = {{"", "NGR.NGR"},
               {"HERD", "HERD.NGR"},
               {"HERD.DAT", "HERD.DAT"},
               {"A.B", "A.B.NGR"},
               {"  FEED,X", "FEED.NGR"}};
  // Each name is used for a save and then a load. HERD gets .NGR, HERD.DAT keeps its own
  // three-letter extension, A.B still gets .NGR added, and FEED,X loses its leading blanks and
  // everything from the comma. From the second case on, the set being saved is the one the
  // previous case loaded.
  for (const auto& c : cases) {
    h.terminal.type(c.typed);
    h.terminal.type("\r");
    ASSERT_FALSE(save()) << c.typed;
    ASSERT_TRUE(h.files.contents(c.file).has_value()) << c.typed;
    EXPECT_EQ(h.files.contents(c.file).value_or(""), formats::chosen_set_bytes(session.chosen));
    session.chosen = ChosenSet{};
    h.terminal.type(c.typed);
    h.terminal.type("\r");
    ASSERT_FALSE(load()) << c.typed;
    EXPECT_EQ(session.chosen.ingredient_count, 1) << c.typed;
  }
}

TEST_F(ChosenFilesTest, SavingNothingWritesThreeZeros) {
  h.terminal.type("EMPTY\r");
  ASSERT_FALSE(save());
  EXPECT_EQ(h.files.contents("EMPTY.NGR").value_or(""), "0,0,0\r\n\x1a");
  EXPECT_TRUE(testing::row_is_blank(h.con.screen(), 9));
}

TEST_F(ChosenFilesTest, ChosenGridEditsAreSavedNotTheDatabase) {
  choose({3});
  session.chosen.at(1).value[component::cp] = 123;
  h.terminal.type("HERD\r");
  ASSERT_FALSE(save());
  // With one ingredient each nutrient takes one line of the file, so the edited value stands alone
  // between two line ends.
  EXPECT_NE(h.files.contents("HERD.NGR").value_or("").find("\r\n123\r\n"), std::string::npos);
  EXPECT_EQ(session.database.value(component::cp, 3), 30.0f);
}

TEST_F(ChosenFilesTest, SaveRefusesAnIngredientWithoutDryMatterAndWritesNothing) {
  // The file holds the cost per dry matter, which cannot be worked out by dividing by a DM of 0.
  // No name is typed before the refusal, so it comes ahead of the file prompt.
  session.database.set_value(component::dm, 8, 0);
  choose({3, 8});
  ASSERT_TRUE(save());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 12, 14, "Cannot save the chosen ingredients: HAY has a DM of 0");
  EXPECT_ROW(s, 22, 40, "Press any key to continue");
  EXPECT_EQ(h.terminal.beeps(), 1);
  h.terminal.type(" ");  // the same refusal again, left with a key
  ASSERT_FALSE(save());
  EXPECT_TRUE(h.files.names().empty());
}

TEST_F(ChosenFilesTest, SaveRefusesASetBlendCannotLoadNamingTheLimit) {
  for (int k = 20; k < 50; ++k) {
    session.database.set_name(k, "FEED" + std::to_string(k));
    // All 30 ingredients need dry matter, or the refusal for a DM of 0 would apply as well and
    // could hide the limit.
    session.database.set_value(component::dm, k, 800);
    session.marks.set_marked(k, true);
  }
  build_from_marks(session.chosen, session.database, session.marks);
  const struct {
    int maxima, minima;
    const char* message;
    int column;
  } cases[] = {
      {10, 0, "Cannot save the chosen ingredients: at most 9 restricted ingredients", 7},
      {0, 8, "Cannot save the chosen ingredients: at most 21 ingredients with 8 restrictions", 2},
  };
  // The messages are centred on 80 columns: the first is 68 characters long and starts in column
  // 7, the second is 78 long and starts in column 2.
  for (const auto& c : cases) {
    clear_restrictions(session.chosen);
    for (int i = 1; i <= c.maxima + c.minima; ++i)
      session.chosen.at(i).restriction = i <= c.maxima ? -10.0f : 10.0f;
    // A negative restriction is a maximum and a positive one a minimum; recount() renews the two
    // totals on which the limits depend.
    session.chosen.recount();
    h.terminal.type(" ");
    ASSERT_FALSE(save()) << c.message;
    EXPECT_ROW(h.terminal.last_frame(), 12, c.column, c.message);
    EXPECT_TRUE(h.files.names().empty());
  }
}

TEST_F(ChosenFilesTest, FailedWriteOverADirectorySaysSoAndReturns) {
  choose({3});
  h.files.put_folder("HERD.NGR");
  h.terminal.type("HERD\ry");  // a folder of that name is there: replacing it is agreed, and fails
  ASSERT_TRUE(save());
  EXPECT_NE(h.terminal.last_frame().row_text(12).find("Cannot save HERD.NGR: "), std::string::npos);
  EXPECT_ROW(h.terminal.last_frame(), 22, 40, "Press any key to continue");
}

TEST_F(ChosenFilesTest, SavingOverAnExistingFileAsksFirstAndNoGoesBackToThePrompt) {
  choose({3});
  const std::string old_set = "0,0,0\r\n\x1a";
  h.files.put("herd.ngr", old_set);
  // Each run gets a new screen and keyboard, while the files are copied in and back out so that
  // the next run finds what the last one left. The pair holds whether the call still waited for a
  // key, and its last frame.
  auto save_typing = [&](std::string_view keys) {
    testing::Harness fresh;
    fresh.files = h.files;
    fresh.terminal.type(keys);
    const bool waits = runs_dry([&] { save_chosen_ingredients(fresh.con, session); });
    h.files = fresh.files;
    return std::make_pair(waits, fresh.terminal.last_frame());
  };

  const auto [asks, asked] = save_typing("HERD\rx");  // other keys are no answer
  ASSERT_TRUE(asks);
  EXPECT_ROW(asked, 10, 1, "FILE EXISTS - REPLACE IT (Y/N)?");
  EXPECT_COLOURS(asked, 10, 1, 31, 15, 4);

  const auto [prompts, again] = save_typing("HERD\rn");
  ASSERT_TRUE(prompts);
  EXPECT_ROW(again, 9, 1, " ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS [.NGR] ");
  EXPECT_EQ(again.column(), 65);
  EXPECT_TRUE(testing::row_is_blank(again, 10));
  EXPECT_ROW(again, 16, 1, "HERD    .NGR");
  EXPECT_EQ(h.files.contents("herd.ngr").value_or(""), old_set);

  EXPECT_FALSE(save_typing("HERD\ry").first);
  EXPECT_EQ(h.files.contents("herd.ngr").value_or(""), chosen_set_bytes(session.chosen));
  EXPECT_EQ(h.files.list("*.NGR").size(), 1u);
}

TEST_F(ChosenFilesTest, ALongNameKeepsToThePromptRow) {
  // Of 80 typed letters Backspace removes the last z, leaving 79. Columns 65 to 79 show the final
  // 15 of them, six a and nine z, and the cursor keeps column 80.
  h.terminal.type(std::string(70, 'a') + std::string(10, 'z') + "\b");
  ASSERT_TRUE(save());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 9, 1,
             " ENTER THE NAME OF THE FILE IN WHICH TO SAVE INGREDIENTS [.NGR] aaaaaazzzzzzzzz");
  EXPECT_EQ(s.column(), 80);
  EXPECT_TRUE(testing::row_is_blank(s, 10));
}

TEST_F(ChosenFilesTest, ALongNameThatCannotBeSavedStillShowsTheReason) {
  choose({3});
  h.files.fail_writes(61, "No space left on device");
  h.terminal.type(std::string(150, 'a') + "\r");
  ASSERT_TRUE(save());
  const Screen& s = h.terminal.last_frame();
  EXPECT_EQ(s.row_text(12), "Cannot save " + std::string(40, 'a') + "...: No space left on device");
  EXPECT_TRUE(testing::row_is_blank(s, 13));
}

TEST_F(ChosenFilesTest, EscapeAtThePromptsReturnsWithNothingDone) {
  choose({3});
  const ChosenSet before = session.chosen;
  h.terminal.type("HE\x1b");
  ASSERT_FALSE(save());
  EXPECT_TRUE(h.files.names().empty());
  h.terminal.type("HE\x1b");
  ASSERT_FALSE(load());
  EXPECT_EQ(session.chosen.at(1).name, before.at(1).name);
}

TEST_F(ChosenFilesTest, LoadWithoutFilesSaysSoBeforeThePrompt) {
  ASSERT_TRUE(load());
  // Saving shows a notice in row 16 when there are no files; loading gives two beeps instead and
  // still prompts.
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_TRUE(testing::row_is_blank(h.terminal.last_frame(), 16));
  EXPECT_ROW(h.terminal.last_frame(), 9, 59, "                      ");
}

TEST_F(ChosenFilesTest, MissingFileBeepsTwiceAndPromptsAgain) {
  // With a file to list, opening the screen is silent, so the two beeps counted below come from
  // the missing name.
  h.files.put("HERD.NGR", "0,0,0\r\n\x1a");
  h.terminal.type("NOPE\r");
  ASSERT_TRUE(load());
  const Screen& s = h.terminal.last_frame();
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_ROW(s, 9, 1, " ENTER THE NAME OF THE FILE CONTAINING INGREDIENTS [.NGR] ");
  EXPECT_EQ(s.row(), 9);
  EXPECT_EQ(s.column(), 59);
  EXPECT_ROW(s, 9, 59, std::string(22, ' '));
}

TEST_F(ChosenFilesTest, HeaderCountAbove30IsNotAnIngredientFile) {
  h.files.put("BIG.NGR", "31,0,0\r\n\x1a");
  choose({12});
  h.terminal.type("BIG\r");
  ASSERT_TRUE(load());
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_EQ(session.chosen.at(1).name, "OATS");
  EXPECT_EQ(h.terminal.last_frame().row(), 9);
}

TEST_F(ChosenFilesTest, ShortFileIsRefusedAndTheSetKept) {
  // The header promises two ingredients but one record follows. The HAY that could be read must
  // not reach the set, and Escape is needed to leave the prompt that comes back.
  h.files.put("SHORT.NGR", "2,0,0\r\n\"HAY\",0,1,800\r\n\x1a");
  choose({12});
  h.terminal.type("SHORT\r\x1b");
  ASSERT_FALSE(load());
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_EQ(session.chosen.ingredient_count, 1);
  EXPECT_EQ(session.chosen.at(1).name, "OATS");
}

TEST_F(ChosenFilesTest, LoadOfAValueNoFeedCanHaveShowsItUntilAKeyAndKeepsTheSet) {
  ChosenSet odd;
  odd.ingredient_count = 1;
  odd.at(1).name = "UREA";
  odd.at(1).value[component::dm] = 990;
  odd.at(1).value[component::cp] = 3100;
  h.files.put("ODD.NGR", formats::chosen_set_bytes(odd));
  h.terminal.type("ODD\r");
  ASSERT_TRUE(load());
  EXPECT_ROW(h.con.screen(), 12, 17, "UREA: CP 3100 g/kg DM, but no feed has over 3000");
  EXPECT_ROW(h.con.screen(), 22, 27, " Press any key to continue ");
  // The message is a notice and no refusal: UREA is already in the set while the screen waits for
  // the key.
  EXPECT_EQ(session.chosen.at(1).name, "UREA");
  testing::Harness after_key;
  after_key.files.put("ODD.NGR", formats::chosen_set_bytes(odd));
  after_key.terminal.type("ODD\r ");
  load_chosen_ingredients(after_key.con, session);
  EXPECT_TRUE(testing::row_is_blank(after_key.con.screen(), 12));
}

TEST_F(ChosenFilesTest, LoadReplacesTheSetEmptiesLaterPositionsAndAddsMarks) {
  ChosenSet five;
  five.ingredient_count = 5;
  for (int i = 1; i <= 5; ++i) {
    five.at(i).name = i == 2 ? "HAY" : i == 4 ? "BARLEY" : "ELSEWHERE" + std::to_string(i);
    five.at(i).value[component::dm] = 500;
    five.at(i).value[component::fw_cost] = 50;
  }
  five.at(2).restriction = -100;
  five.recount();
  h.files.put("FIVE.NGR", formats::chosen_set_bytes(five));
  for (int k = 20; k < 30; ++k) session.marks.set_marked(k, true);
  build_from_marks(session.chosen, session.database, session.marks);
  // Position 8 lies beyond the five that are loaded, so this restriction shows whether old
  // positions are cleared.
  session.chosen.at(8).restriction = 30;
  ASSERT_EQ(session.chosen.ingredient_count, 10);
  h.terminal.type("five.ngr\r");
  ASSERT_FALSE(load());
  EXPECT_EQ(session.chosen.ingredient_count, 5);
  EXPECT_EQ(session.chosen.at(2).restriction, -100.0f);
  // The file holds 50 / 500 * 100 = 10 as the cost per dry matter, and loading turns it back into
  // 50 with the DM of 500.
  EXPECT_NEAR(session.chosen.at(2).value[component::fw_cost], 50.0f, 1e-4);
  for (int i = 6; i <= 10; ++i) {
    EXPECT_EQ(session.chosen.at(i).name, "") << i;
    EXPECT_EQ(session.chosen.at(i).restriction, 0.0f) << i;
  }
  // The ten earlier marks stay and slots 3 and 8 join them, so after a load there can be more
  // marks, here 12, than ingredients in the set, here 5.
  for (int k = 1; k <= kSlotCount; ++k)
    EXPECT_EQ(session.marks.marked(k), k == 3 || k == 8 || (k >= 20 && k < 30)) << k;
  EXPECT_TRUE(testing::row_is_blank(h.con.screen(), 9));
}

}  // namespace
}  // namespace mixmate::larder
