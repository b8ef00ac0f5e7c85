// Screen tests of larder's frame: start-up and the MATRIX load, the ingredients and database
// menus, save with its question, the column commands, and the hand-over to hub.
#include "larder/larder_menus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/error_condition.hpp"
#include "core/memory_files.hpp"
#include "formats/matrix_file.hpp"
#include "larder/matrix_screens.hpp"
#include "shell/hand_over.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

// Slot k costs 100 + k, so a column can be recognised after a move and its record found in the
// file: HAY in slot 2 is written as 1,2,102. Slots 7 to 98 stay free, which leaves room for an
// insert.
IngredientDatabase sample_database() {
  IngredientDatabase db;
  const char* names[] = {"MAIZE", "HAY", "OATS", "BARLEY", "SOYA", "UREA"};
  for (int k = 1; k <= 6; ++k) {
    db.set_name(k, names[k - 1]);
    db.set_value(1, k, 100.0F + static_cast<float>(k));
    db.set_value(2, k, 850);
  }
  return db;
}

// The scripted terminal, keeping every frame shown, so that the waits shown while a file is
// read or written can be checked afterwards.
class RecordingTerminal : public ScriptedTerminal {
 public:
  void present(const Screen& screen) override {
    // The frame is copied before it is passed on, because last_frame alone would lose a waiting
    // box that is overdrawn a moment later.
    frames.push_back(screen);
    ScriptedTerminal::present(screen);
  }
  // True when some frame showed `text` at (row, column).
  bool showed(int row, int column, std::string_view text) const {
    // Looks through the frames of all runs made with this terminal, not only those of the latest
    // call.
    for (const Screen& frame : frames) {
      if (testing::row_has(frame, row, column, text)) return true;
    }
    return false;
  }
  std::vector<Screen> frames;
};

// The members are built in the order they are declared, and the console is built from the
// terminal, printer and files, so it has to stay last.
struct RecordingHarness {
  RecordingTerminal terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  MemoryFiles files;
  Console con{terminal, printer, files};
};

class LarderMenusTest : public ::testing::Test {
 protected:
  // MATRIX is in place before any test body runs. A test that needs another file, or none, must
  // change it before start_larder reads it.
  void SetUp() override { h.files.put("MATRIX", matrix_bytes(sample_database())); }

  // Starts larder and runs the scripted keys until the hand-over to hub.
  void run_to_hub() {
    // Leaving for hub is done by throwing HandOver, so a plain return of the menu is a failure.
    // Any other exception, such as the one for a script that is too short, is not caught here and
    // fails the test.
    start_larder(h.con, session);
    try {
      run_ingredients_menu(h.con, session);
      FAIL() << "the menu returned";
    } catch (const HandOver& hand) {
      EXPECT_EQ(hand.target, "hub");
    }
  }
  const Screen& screen() const { return h.con.screen(); }

  RecordingHarness h;
  LarderSession session;
};

// Runs the scripted keys from start-up until the script runs dry, leaving the screen as
// the user sees it at that wait.
#define RUN_UNTIL_DRY()                                                  \
  do {                                                                   \
    start_larder(h.con, session);                                        \
    EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted); \
  } while (false)

TEST_F(LarderMenusTest, StartShowsTheTitleAndTheLoadingBoxThenTheMenuBelowTheTitle) {
  // Neither 0, x nor 4 is a choice of this menu, so they must have no effect before the 3 leaves
  // it.
  h.terminal.type("0x43");
  run_to_hub();
  EXPECT_TRUE(h.terminal.showed(11, 20, "║ LOADING FILE FROM DISK - PLEASE WAIT║"));
  // The box must already be on the first frame shown, since the user has to see it while the file
  // is being read.
  EXPECT_COLOURS(h.terminal.frames.front(), 10, 20, 39, 15, 4);
  EXPECT_ROW(screen(), 10, 20, std::string(10, ' ')) << "the loading box is blanked";
  EXPECT_ROW(screen(), 2, 14, "║ ROUTINE TO STORE DETAILS OF FEEDS AND TO SELECT ║");
  EXPECT_ROW(screen(), 3, 14, "║      INGREDIENTS TO INCLUDE IN FEED MIX         ║");
  EXPECT_COLOURS(screen(), 1, 14, 51, 15, 14);
  EXPECT_ROW(screen(), 11, 30, "║ INGREDIENTS MENU ║");
  EXPECT_ROW(screen(), 16, 26, "│ (1) INGREDIENT DATABASE │");
  EXPECT_ROW(screen(), 18, 26, "│ (3) RETURN TO MAIN MENU │");
  EXPECT_ROW(screen(), 19, 26, "└─────────────Choose Option");
  EXPECT_COLOURS(screen(), 19, 40, 13, 15, 4);
  EXPECT_COLOURS(screen(), 16, 26, 27, 14, 5);
  EXPECT_FALSE(screen().cursor_visible());
  EXPECT_EQ(session.database.name(1), "MAIZE");
  EXPECT_EQ(session.database.value(1, 6), 106.0F);
}

TEST_F(LarderMenusTest, AValueNoFeedCanHaveIsShownAfterTheLoadUntilAKey) {
  // The name list ends with the 0 record, and each value record after it gives component, slot and
  // value. The third component is ME, so this oil has an ME of 60, above the 50 named in the
  // message.
  h.files.put("MATRIX", "1,\"OIL\"\r\n0,\"\"\r\n2,1,990\r\n3,1,60\r\n\x1A");
  // The space dismisses the notice and the 3 leaves the menu. The load only warns, so the database
  // is used as it is.
  h.terminal.type(" 3");
  run_to_hub();
  EXPECT_TRUE(h.terminal.showed(11, 19, "OIL: ME 60 MJ/kg DM, but no feed has over 50"));
  EXPECT_TRUE(h.terminal.showed(22, 27, " Press any key to continue "));
  EXPECT_ROW(screen(), 11, 30, "║ INGREDIENTS MENU ║");
  EXPECT_EQ(h.terminal.beeps(), 1);
}

TEST_F(LarderMenusTest, DamagedMatrixStopsBeforeTheMenuNamingFileAndRecord) {
  // The name and the 0 record that ends the names count as records 1 and 2, so the bad slot number
  // 120 is in record 3.
  h.files.put("MATRIX", "1,\"HAY\"\r\n0,\"\"\r\n1,120,5\r\n\x1A");
  try {
    start_larder(h.con, session);
    FAIL() << "loaded a slot above 98";
  } catch (const ErrorCondition& e) {
    EXPECT_EQ(e.number(), error::subscript_out_of_range);
    EXPECT_EQ(e.detail(), "MATRIX, record 3: slot number 120 is not 1 to 98");
  }
  EXPECT_TRUE(testing::row_is_blank(screen(), 11)) << "the loading box is removed";
  // A failed load must leave the damaged file byte for byte as it was, so that it can still be
  // repaired.
  EXPECT_EQ(h.files.contents("MATRIX").value_or(""), "1,\"HAY\"\r\n0,\"\"\r\n1,120,5\r\n\x1A");
}

TEST_F(LarderMenusTest, WithoutMatrixTheDatabaseChoiceOffersAnEmptyDatabaseAndNoGoesToHub) {
  h.files.remove("MATRIX");
  h.terminal.type("1x");  // x is no answer
  // Start-up does not fail when the file is missing. The question comes only when choice 1 asks
  // for the database.
  start_larder(h.con, session);
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_ROW(screen(), 12, 12, "THERE IS NO INGREDIENT DATABASE (MATRIX) IN THIS DIRECTORY");
  EXPECT_COLOURS(screen(), 12, 12, 58, 15, 1);
  EXPECT_ROW(screen(), 14, 16, " START AN EMPTY DATABASE ? TYPE 'Y(es)' or 'N(o)' ");
  EXPECT_COLOURS(screen(), 14, 16, 50, 15, 4);
  EXPECT_EQ(h.terminal.beeps(), 1);

  // A new call begins at the ingredients menu again, whatever screen the last one stopped on. So
  // the 1 has to be typed once more before the n.
  h.terminal.type("1n");
  try {
    run_ingredients_menu(h.con, session);
    FAIL() << "the menu returned";
  } catch (const HandOver& hand) {
    EXPECT_EQ(hand.target, "hub");
  }
  EXPECT_FALSE(h.files.exists("MATRIX"));
}

TEST_F(LarderMenusTest, AnEmptyDatabaseIsSavedOnlyWhenAsked) {
  h.files.remove("MATRIX");
  h.terminal.type("1y");
  RUN_UNTIL_DRY();
  EXPECT_ROW(screen(), 2, 1, "║ INGREDIENT DATABASE ║");
  EXPECT_TRUE(session.database.is_free(1));
  EXPECT_TRUE(session.database.is_free(98));
  // The backslash leaves the grid, 5 leaves the database menu and 3 leaves for hub. An empty
  // database that was accepted but not edited does not count as unsaved.
  h.terminal.type("\\53");  // nothing typed: leaves without a question
  EXPECT_THROW(run_ingredients_menu(h.con, session), HandOver);
  EXPECT_FALSE(h.files.exists("MATRIX"));

  LarderSession typed;
  testing::Harness again;
  // The first 1 and y open an empty database, 5 and Return fill the active cell, the backslash
  // opens the database menu and 1 with y saves.
  again.terminal.type("1y5\r\\1y");  // a FW cost in slot 1, then the database saved
  start_larder(again.con, typed);
  EXPECT_THROW(run_ingredients_menu(again.con, typed), ScriptExhausted);
  // Comparing with the bytes made from the session shows that the file holds just what is in
  // memory.
  EXPECT_EQ(again.files.contents("MATRIX").value_or(""), matrix_bytes(typed.database));
  EXPECT_EQ(typed.database.value(1, 1), 5.0f);
}

TEST_F(LarderMenusTest, DatabaseMenuIsDrawnOverTheGridWithTheCursorAboveTheActiveColumn) {
  h.terminal.type("1");
  h.terminal.press(KeyCode::right, 2);
  h.terminal.type("\\");
  RUN_UNTIL_DRY();
  EXPECT_ROW(screen(), 2, 24, std::string(57, ' '));
  EXPECT_ROW(screen(), 10, 24, "║ MENU FOR INGREDIENT DATABASE ║");
  EXPECT_ROW(screen(), 15, 17, "│ (1) REPLACE DATABASE WITH CURRENT DATABASE │");
  EXPECT_ROW(screen(), 19, 17, "│ (5) RETURN TO INGREDIENTS MENU             │");
  EXPECT_ROW(screen(), 20, 48, " Choose Option ");
  EXPECT_COLOURS(screen(), 20, 48, 15, 15, 4);
  EXPECT_ROW(screen(), 8, 31, "OATS") << "the grid stays under the menu";
  EXPECT_TRUE(screen().cursor_visible());
  EXPECT_EQ(screen().row(), 7);
  // The active column is slot 3, whose grid cursor column is 30. The menu puts the cursor 3
  // further right, on row 7 just above the names.
  EXPECT_EQ(screen().column(), 33);
}

TEST_F(LarderMenusTest, LaterMenusComeOnAClearedScreenWithoutTheTitle) {
  h.terminal.type("1\\5");
  RUN_UNTIL_DRY();
  EXPECT_TRUE(testing::row_is_blank(screen(), 2));
  EXPECT_ROW(screen(), 11, 30, "║ INGREDIENTS MENU ║");
  // The 2 opens the selection menu and the 7 comes back from it, which is a second way to reach
  // the ingredients menu without the title.
  h.terminal.type("27");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_TRUE(testing::row_is_blank(screen(), 2));
  EXPECT_ROW(screen(), 11, 30, "║ INGREDIENTS MENU ║");
}

TEST_F(LarderMenusTest, DatabaseKeepsItsPageUntilTheSelectionMenuIsShown) {
  h.terminal.type("1");
  h.terminal.press(KeyCode::right, 14);  // page 3
  // From slot 1, 14 moves right reach slot 15, the first column of page 3. Choice 4 goes back to
  // the grid, which must open on that page.
  h.terminal.type("\\4");
  RUN_UNTIL_DRY();
  EXPECT_EQ(session.grid.page, 3);
  EXPECT_ROW(screen(), 8, 11, " 15");
  EXPECT_EQ(session.grid.cursor_column, 10);
  // The page is kept in the session, so it survives the end of one menu call and the start of the
  // next.
  h.terminal.type("1");  // the ingredients menu again (a new run of it), then the database
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_EQ(session.grid.page, 3);
  // Here the way back to the database leads through the selection menu, and that visit is what
  // sets the page to 1.
  h.terminal.type("\\5271");  // database menu 5, selection menu and back, the database again
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_EQ(session.grid.page, 1);
  EXPECT_ROW(screen(), 8, 11, "MAIZE");
}

TEST_F(LarderMenusTest, SaveAsksBeforeOverwritingTheFile) {
  h.terminal.type("1\\1");
  RUN_UNTIL_DRY();
  EXPECT_ROW(screen(), 12, 13, "ARE YOU SURE YOU WISH TO OVERWRITE THE EXISTING FILE ");
  EXPECT_COLOURS(screen(), 12, 13, 53, 15, 1);
  EXPECT_ROW(screen(), 14, 30, " TYPE 'Y(es)' or 'N(o)' ");
  EXPECT_COLOURS(screen(), 14, 30, 24, 15, 4);
  EXPECT_EQ(h.terminal.beeps(), 1);
}

TEST_F(LarderMenusTest, SaveOnNoWritesNothingAndOnYesWritesTheEditedDatabase) {
  const std::string before = h.files.contents("MATRIX").value_or("");
  h.terminal.type("1");
  h.terminal.press(KeyCode::right);
  // After the first n the grid is shown again, so the second backslash opens the database menu
  // once more. The 5 and 3 then lead to the question about unsaved changes, which the last n
  // answers.
  h.terminal.type("0\r\\1xn\\53n");  // FW cost of HAY set to 0; x is ignored; no, twice
  run_to_hub();
  EXPECT_EQ(h.files.contents("MATRIX").value_or(""), before);

  // The edit is typed again because RUN_UNTIL_DRY starts larder anew and loads the unchanged file
  // over the first one.
  h.terminal.type("1");
  h.terminal.press(KeyCode::right);
  h.terminal.type("0\r\\1Y");
  RUN_UNTIL_DRY();
  EXPECT_TRUE(h.terminal.showed(12, 22, "║ SAVING FILE ON DISK - PLEASE WAIT ║"));
  EXPECT_ROW(screen(), 2, 1, "║ INGREDIENT DATABASE ║") << "the grid again after the save";
  const std::string after = h.files.contents("MATRIX").value_or("");
  EXPECT_EQ(after, matrix_bytes(session.database));
  // The old file had a cost record for HAY, so its absence afterwards comes from the save and not
  // from the sample data.
  EXPECT_NE(before.find("\r\n1,2,102\r\n"), std::string::npos);
  EXPECT_EQ(after.find("\r\n1,2,"), std::string::npos) << "the 0 value lost its record";
}

// Loading and saving without an edit must reproduce the file exactly, so that a save never alters
// data the user did not touch.
TEST_F(LarderMenusTest, SaveRightAfterStartWritesTheSameBytes) {
  const std::string before = h.files.contents("MATRIX").value_or("");
  h.terminal.type("1\\1y");
  RUN_UNTIL_DRY();
  EXPECT_EQ(h.files.contents("MATRIX").value_or(""), before);
}

TEST_F(LarderMenusTest, FailedSaveSaysSoKeepsThePreviousFileAndReturnsToTheGrid) {
  IngredientDatabase db = sample_database();
  // The first pass stops at the failure message to check its text. The second has one more key,
  // which dismisses the message and must lead back to the grid.
  for (int pass = 1; pass <= 2; ++pass) {
    testing::Harness run;
    run.files.put("MATRIX", "previous");
    run.files.fail_writes(error::disk_full, "No space left on device");
    LarderSession started;
    started.database = db;
    // start_larder is skipped here, so the test itself records what was loaded. Without this the
    // file would seem changed elsewhere, and another question would come before the write.
    started.matrix.seen = "previous";  // as loaded
    run.terminal.type(pass == 1 ? "1\\1Y" : "1\\1Y ");
    EXPECT_THROW(run_ingredients_menu(run.con, started), ScriptExhausted);
    if (pass == 1) {
      EXPECT_ROW(run.con.screen(), 12, 1, "Cannot save MATRIX: No space left on device");
      EXPECT_EQ(run.terminal.beeps(), 3);  // the question's beep and two for the failure
    } else {
      EXPECT_ROW(run.con.screen(), 2, 1, "║ INGREDIENT DATABASE ║");
    }
    EXPECT_EQ(run.files.contents("MATRIX"), "previous");
    // No other file may be left behind by the failed write, only the untouched MATRIX.
    EXPECT_EQ(run.files.names(), std::vector<std::string>{"MATRIX"});
  }
}

// MATRIX replaced by another program (an import, an editor) while this larder had it loaded,
// and a MATRIX made while a larder without one ran: the save asks first; N keeps the other
// program's file, Y replaces it, and the next save asks nothing.
TEST_F(LarderMenusTest, SaveAsksBeforeReplacingAMatrixChangedOrMadeElsewhere) {
  IngredientDatabase theirs = sample_database();
  theirs.set_name(1, "WHEAT");
  for (const bool had_matrix : {true, false}) {
    // larder started, MATRIX replaced behind it, then the keys: to the question and `then`
    const auto run = [&](const std::string& then) {
      // The harness is held by pointer because its console is built from its other members.
      // Returning the pair moves the pointer while the harness itself stays where it is.
      auto r = std::make_unique<RecordingHarness>();
      if (had_matrix) r->files.put("MATRIX", matrix_bytes(sample_database()));
      LarderSession started;
      start_larder(r->con, started);
      // The order matters: the file is replaced after the load, so its bytes no longer match what
      // this larder saw.
      r->files.put("MATRIX", matrix_bytes(theirs));
      // Without a MATRIX one more y is needed, to accept the empty database before the grid opens.
      r->terminal.type((had_matrix ? "1\\1Y" : "1y\\1Y") + then);
      EXPECT_THROW(run_ingredients_menu(r->con, started), ScriptExhausted);
      return std::make_pair(std::move(r), matrix_bytes(started.database));
    };
    const auto [asked, unused] = run("");
    const Screen& shown = asked->con.screen();
    EXPECT_ROW(shown, 12, 14, "MATRIX HAS BEEN CHANGED ELSEWHERE SINCE IT WAS LOADED");
    EXPECT_COLOURS(shown, 12, 14, 53, 15, 1);
    EXPECT_ROW(shown, 14, 13, " REPLACE IT WITH THIS DATABASE ? TYPE 'Y(es)' or 'N(o)' ");
    EXPECT_COLOURS(shown, 14, 13, 56, 15, 4);
    // the overwrite question's beep and this one's (and the empty database offer's)
    EXPECT_EQ(asked->terminal.beeps(), had_matrix ? 2 : 3);

    // After the n the file must still hold the other program's bytes, and the user is back in the
    // grid with the own database still loaded.
    const auto [kept, ignored] = run("n");
    EXPECT_EQ(kept->files.contents("MATRIX"), matrix_bytes(theirs)) << had_matrix;
    EXPECT_ROW(kept->con.screen(), 2, 1, "║ INGREDIENT DATABASE ║") << "the grid again after N";

    // After the first y the backslash, 1 and Y save once more. If the change question came again,
    // the script would end on it and the grid would not be on the screen.
    const auto [replaced, ours] = run("y\\1Y");
    EXPECT_EQ(replaced->files.contents("MATRIX"), ours) << had_matrix;
    EXPECT_ROW(replaced->con.screen(), 2, 1, "║ INGREDIENT DATABASE ║")
        << "no question the 2nd time";
  }
}

TEST_F(LarderMenusTest, InsertMovesTheColumnWithItsMarkAndShowsPleaseWait) {
  // RUN_UNTIL_DRY is not used because the mark has to be set between start-up and the menu.
  start_larder(h.con, session);
  session.marks.set_marked(5, true);
  h.terminal.type("1");
  h.terminal.press(KeyCode::right, 4);  // SOYA, slot 5
  h.terminal.type("\\2");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_TRUE(h.terminal.showed(22, 32, " PLEASE WAIT "));
  // The new free slot takes the place of the active column, and SOYA moves from 5 to 6 together
  // with its mark.
  EXPECT_EQ(session.database.name(5), " 5");
  EXPECT_FALSE(session.marks.marked(5));
  EXPECT_EQ(session.database.name(6), "SOYA");
  EXPECT_TRUE(session.marks.marked(6));
  EXPECT_EQ(session.database.name(7), "UREA");
  EXPECT_ROW(screen(), 8, 51, " 5        SOYA");
}

TEST_F(LarderMenusTest, InsertWhileSlot98IsInUseBeepsAndMovesNothing) {
  IngredientDatabase db = sample_database();
  // The name alone makes slot 98 count as in use, and an insert would push it out of the database.
  // So the command is refused and the grid comes back with a message.
  db.set_name(98, "LAST");
  h.files.put("MATRIX", matrix_bytes(db));
  h.terminal.type("1\\2");
  RUN_UNTIL_DRY();
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_EQ(session.database.name(1), "MAIZE");
  EXPECT_EQ(session.database.name(98), "LAST");
  EXPECT_NE(screen().row_text(22).find("SLOT 98 IS IN USE - DELETE A COLUMN FIRST"),
            std::string::npos);
  EXPECT_ROW(screen(), 2, 1, "║ INGREDIENT DATABASE ║");
}

TEST_F(LarderMenusTest, DeleteAsksAndRemovesTheActiveColumnOnYes) {
  start_larder(h.con, session);
  session.marks.set_marked(3, true);
  h.terminal.type("1");
  h.terminal.press(KeyCode::right);  // HAY, slot 2
  h.terminal.type("\\3");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_ROW(screen(), 22, 17, "ARE YOU SURE YOU WANT TO DELETE THIS COLUMN ?");
  EXPECT_COLOURS(screen(), 22, 17, 45, 15, 1);
  h.terminal.type("xn");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_EQ(session.database.name(2), "HAY");

  // The previous call ended while it waited for a key, so the keys open the database and move to
  // HAY again.
  h.terminal.type("1");
  h.terminal.press(KeyCode::right);
  h.terminal.type("\\3Y");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_TRUE(h.terminal.showed(22, 31, "  PLEASE WAIT  "));
  EXPECT_EQ(session.database.name(2), "OATS");
  // OATS stood in slot 3 with a mark. Deleting slot 2 moves both one to the left.
  EXPECT_TRUE(session.marks.marked(2)) << "the mark stays with OATS";
  EXPECT_EQ(session.database.name(98), "98");
  EXPECT_ROW(screen(), 8, 21, "OATS");
}

TEST_F(LarderMenusTest, ReturnToMainMenuWithoutEditsHandsOverAtOnce) {
  h.terminal.type("1\\1y\\53");  // saved, so nothing is left unsaved
  run_to_hub();
  EXPECT_EQ(h.terminal.beeps(), 1);  // the save's question only
}

TEST_F(LarderMenusTest, LeavingWithUnsavedEditsAsksEscapeStaysNoLeavesThemUnsaved) {
  // The first 1 opens the database and the 7 with Return is the new cost. The 5 and 3 then try to
  // leave, which brings up the question.
  h.terminal.type("17\r\\53x");  // FW cost of MAIZE typed as 7; x is no answer
  RUN_UNTIL_DRY();
  EXPECT_ROW(screen(), 12, 14, "THE INGREDIENT DATABASE HAS CHANGES THAT ARE NOT SAVED");
  EXPECT_COLOURS(screen(), 12, 14, 54, 15, 1);
  EXPECT_ROW(screen(), 14, 10, " SAVE THEM IN MATRIX ? TYPE 'Y(es)' or 'N(o)', <Esc> TO STAY ");
  EXPECT_COLOURS(screen(), 14, 10, 61, 15, 4);

  h.terminal.type("\x1b");
  EXPECT_THROW(run_ingredients_menu(h.con, session), ScriptExhausted);
  EXPECT_ROW(screen(), 16, 26, "│ (1) INGREDIENT DATABASE");

  // The edit and the knowledge that it is unsaved live in the session, so choosing 3 in a new call
  // asks again. The n leaves without writing, and the file still equals the sample.
  h.terminal.type("3n");
  EXPECT_THROW(run_ingredients_menu(h.con, session), HandOver);
  EXPECT_EQ(h.files.contents("MATRIX").value_or(""), matrix_bytes(sample_database()));
}

TEST_F(LarderMenusTest, MatrixThatIsAFolderOrMayNotBeReadSaysWhy) {
  struct Case {
    int number;
    const char* detail;
  };
  h.files.remove("MATRIX");
  h.files.put_folder("MATRIX");
  // Both cases go through the same start-up. The first meets the folder, and the second meets the
  // unreadable file prepared at the end of the first pass.
  for (const Case& c : {Case{error::bad_file_name, "MATRIX: a folder, not a file"},
                        Case{error::bad_file_mode, "MATRIX: no permission to read it"}}) {
    try {
      start_larder(h.con, session);
      FAIL() << c.detail;
    } catch (const ErrorCondition& e) {
      EXPECT_EQ(e.number(), c.number);
      // The reason set up below has no file name in it, while the expected text has one, so the
      // load has to put MATRIX in front.
      EXPECT_EQ(e.detail(), c.detail);
    }
    // These two lines prepare the second case: a real file takes the folder's place, and then
    // reading it is made to fail.
    h.files.put("MATRIX", matrix_bytes(sample_database()));
    h.files.fail_reads(error::bad_file_mode, "no permission to read it");
  }
}

TEST_F(LarderMenusTest, LarderHoldsMatrixWhileItHasTheDatabase) {
  h.terminal.type("3");
  run_to_hub();
  // The lock is still held after the hand-over was thrown, so leaving the menu does not give
  // MATRIX up.
  EXPECT_TRUE(h.files.holds_lock("MATRIX"));
  EXPECT_EQ(session.matrix.use, MatrixUse::own);
}

TEST_F(LarderMenusTest, MatrixInUseElsewhereMayBeLookedAtButNotSaved) {
  h.files.lock_elsewhere("MATRIX");
  const std::string before = *h.files.contents("MATRIX");
  // The x dismisses the notice shown at start-up and the 1 then opens the database. Editing in
  // memory is allowed, and only the save is refused.
  h.terminal.type("x1");
  h.terminal.press(KeyCode::right);
  h.terminal.type("0\r\\1");  // FW cost of HAY set to 0, then REPLACE DATABASE
  RUN_UNTIL_DRY();
  EXPECT_TRUE(
      h.terminal.showed(11, 12, "║ DATABASE IN USE ELSEWHERE - YOU MAY LOOK BUT NOT SAVE ║"));
  EXPECT_TRUE(h.terminal.showed(22, 27, " Press any key to continue "));
  EXPECT_TRUE(h.terminal.showed(2, 14, "║ ROUTINE TO STORE DETAILS OF FEEDS AND TO SELECT ║"));
  EXPECT_EQ(session.matrix.use, MatrixUse::look_only);
  EXPECT_EQ(session.database.name(1), "MAIZE") << "the database is there to look at";
  EXPECT_ROW(screen(), 12, 1, "Cannot save MATRIX: it is in use elsewhere");
  EXPECT_ROW(screen(), 14, 1, "The previous file has been kept.");
  EXPECT_EQ(h.terminal.beeps(), 3) << "one for the notice, two for the refusal; no question";
  EXPECT_EQ(h.files.contents("MATRIX"), before);
}

TEST_F(LarderMenusTest, SaveOfAMatrixTakenElsewhereSinceStartUpIsRefused) {
  h.files.lock_elsewhere("MATRIX");  // made and taken by another larder after this one started
  // start_larder is not called, so this hold knows nothing of a MATRIX. The save itself has to
  // find out that the file is taken.
  MatrixHold matrix;
  IngredientDatabase edited = sample_database();
  edited.set_name(1, "WHEAT");
  h.terminal.type("y ");
  save_database(h.con, edited, matrix);
  // The refused save also changes the state of the hold, from then on marking this database as one
  // that may only be looked at.
  EXPECT_EQ(matrix.use, MatrixUse::look_only);
  EXPECT_ROW(screen(), 12, 1, "Cannot save MATRIX: it is in use elsewhere");
  EXPECT_EQ(h.files.contents("MATRIX"), matrix_bytes(sample_database()));
  EXPECT_EQ(h.terminal.beeps(), 2) << "no question first";
}

TEST_F(LarderMenusTest, LeavingWithUnsavedEditsAndYesSavesThemLikeReplace) {
  // The same keys as in the test of unsaved edits lead to the question. Here y must write the file
  // first and only then go on to hub, which run_to_hub checks.
  h.terminal.type("17\r\\53y");
  run_to_hub();
  EXPECT_TRUE(h.terminal.showed(12, 22, "║ SAVING FILE ON DISK - PLEASE WAIT ║"));
  EXPECT_EQ(h.files.contents("MATRIX").value_or(""), matrix_bytes(session.database));
  EXPECT_EQ(session.database.value(1, 1), 7.0f);
}

}  // namespace
}  // namespace mixmate::larder
