// Every reader of a file a user may hand the system, fed the bad files users make: each is
// refused with a message that says what is wrong, never a crash, and a refused MATRIX
// leaves the database in memory as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "blend/loading_screen.hpp"
#include "core/error_condition.hpp"
#include "formats/chosen_set_file.hpp"
#include "formats/matrix_file.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate {
namespace {

// The message a reader gives for `contents`, or "" when it reads the file.
using Reader = std::function<void(const std::string&)>;

// Only ErrorCondition counts as a refusal. Any other exception passes through and fails the test
// that called, which is how a reader that breaks in some other way shows up. An ErrorCondition
// with an empty message is indistinguishable from a successful read.
std::string refusal(const Reader& read, const std::string& contents) {
  try {
    read(contents);
  } catch (const ErrorCondition& e) {
    return e.what();
  }
  return "";
}

// The literal is split after \x7f because a hex escape takes every hex digit that follows, and the
// E would otherwise become part of it.
constexpr char kJunkBytes[] =
    "\x7f"
    "ELF\x02\x01\x01\x00\xff\xfe\x00\x00\x13\x37";
// The bytes include zeros, so the length is passed explicitly; building from the pointer alone
// would stop at the first zero. The - 1 drops the terminator that the compiler adds to the
// literal.
const std::string kJunk(kJunkBytes, sizeof kJunkBytes - 1);

struct BadFile {
  const char* name;
  std::string contents;
};

// EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports each file that
// was wrongly accepted, by its name. The wording of the message is not compared, just that there
// is one.
void expect_all_refused(const Reader& read, std::initializer_list<BadFile> files) {
  for (const BadFile& file : files) {
    const std::string message = refusal(read, file.contents);
    EXPECT_FALSE(message.empty()) << file.name << " was read as if it were sound";
  }
}

TEST(BadInputTest, MatrixLoaderRefusesDamagedFilesAndKeepsTheDatabase) {
  formats::IngredientDatabase db;
  db.set_name(1, "KEEP");
  // The assignment happens after read_matrix has returned. When it throws, db is not touched, and
  // the last check of this test relies on that.
  const Reader read = [&](const std::string& c) { db = formats::read_matrix(c); };
  // Most cases keep the rest of the file well formed and spoil one thing, so that the refusal can
  // be traced to it. For example, "slot beyond 98" has a proper name record and the terminating
  // record, but numbers its slot 99.
  expect_all_refused(read,
                     {
                         {"empty", ""},
                         {"binary junk", kJunk},
                         {"cut in a name record", "1,\"MAIZE\"\r\n2,"},
                         {"cut before the terminating record", "1,\"MAIZE\"\r\n2,\"HAY\"\r\n"},
                         {"cut inside a value record", "1,\"MAIZE\"\r\n0,\"\"\r\n1,1"},
                         {"huge number", "1,\"MAIZE\"\r\n0,\"\"\r\n1,1,1E+39\r\n"},
                         {"slot beyond 98", "99,\"MAIZE\"\r\n0,\"\"\r\n"},
                         {"component beyond 11", "1,\"MAIZE\"\r\n0,\"\"\r\n12,1,5\r\n"},
                         {"negative slot", "1,\"MAIZE\"\r\n0,\"\"\r\n1,-1,5\r\n"},
                         {"name with a quote", "1,MAI\"ZE\r\n0,\"\"\r\n"},
                         {"unquoted name with a comma", "1,MAIZE, MEAL\r\n0,\"\"\r\n"},
                     });
  // Slot 1 is also the slot that most of the bad files name, so a file that had been accepted and
  // assigned would show here as "MAIZE" or as an empty name.
  EXPECT_EQ(db.name(1), "KEEP");
}

TEST(BadInputTest, LardersChosenFileReaderRefusesDamagedFiles) {
  // The result is thrown away, as only whether the call throws matters.
  const Reader read = [](const std::string& c) { formats::read_chosen_set(c); };
  // The counts sit just outside what is allowed: 31 is one above 30, and -1 one below zero. In
  // "shorter than its header" the first number promises two ingredients and one row follows.
  expect_all_refused(read,
                     {
                         {"empty", ""},
                         {"binary junk", kJunk},
                         {"count above 30", "31,0,0\r\n"},
                         {"negative count", "-1,0,0\r\n"},
                         {"huge count", "1E+39,0,0\r\n"},
                         {"shorter than its header", "2,0,0\r\n\"MAIZE\",0,14,860\r\n"},
                         {"text where a number belongs", "1,0,0\r\n\"MAIZE\",none,14,860\r\n"},
                     });
}

// Both readers fill the same problem object through a reference. The test looks at the refusals
// alone and says nothing about what problem holds after one.
TEST(BadInputTest, BlendsReadersRefuseDamagedFiles) {
  formulation::FormulationProblem problem;
  const Reader ingredients = [&](const std::string& c) {
    formulation::read_ingredient_file(c, problem);
  };
  // The two dry matter cases differ from each other in the last field of the ingredient row, 0 or
  // -860, and are followed by the full nine number lines. "Seven nutrient groups" has a usable row
  // with 860 but stops after 40 and 1 to 7, one line short.
  expect_all_refused(
      ingredients,
      {
          {"empty", ""},
          {"binary junk", kJunk},
          {"no ingredient", "0,0,0\r\n"},
          {"count above 30", "31,0,0\r\n"},
          {"restriction counts that disagree",
           "1,1,0\r\n\"MAIZE\",0,14,860\r\n40\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"},
          {"zero dry matter",
           "1,0,0\r\n\"MAIZE\",0,14,0\r\n40\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"},
          {"negative dry matter",
           "1,0,0\r\n\"MAIZE\",0,14,-860\r\n40\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"},
          {"seven nutrient groups",
           "1,0,0\r\n\"MAIZE\",0,14,860\r\n40\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"},
          {"huge number", "1,0,0\r\n\"MAIZE\",0,1E+39,860\r\n"},
      });
  const Reader requirements = [&](const std::string& c) {
    formulation::read_requirement_file(c, problem);
  };
  expect_all_refused(requirements, {
                                       {"empty", ""},
                                       {"binary junk", kJunk},
                                       {"cut after the fat maximum", "50\r\n"},
                                       {"text where a number belongs", "50\r\nhigh\r\n"},
                                       {"huge number", "50\r\n1E+39\r\n"},
                                   });
}

}  // namespace
}  // namespace mixmate

#include <filesystem>

#include "blend/loading_screen.hpp"
#include "console/console.hpp"
#include "console/printer.hpp"
#include "console/scripted_terminal.hpp"
#include "core/disk_files.hpp"
#include "larder/chosen_files_screen.hpp"
#include "larder/selection_marks.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

// A complete file for one ingredient: a count row, the ingredient row and nine number lines,
// closed by the DOS end-of-file byte. It has to be readable, since the tests below need a refusal
// to come from the file name and not from the contents.
const std::string kOneFeed =
    "1,0,0\r\n\"MAIZE\",0,14,860\r\n40\r\n13\r\n90\r\n50\r\n40\r\n1\r\n3\r\n1\r\n20\r\n\x1A";
const std::string kNeeds =
    "50\r\n10\r\n80\r\n40\r\n20\r\n1\r\n2\r\n1\r\n10\r\n8,\"A\",\"\",\"\",\"D\"\r\n\x1A";

// Creates the folder and hands back its path, so that a member initializer can do both in one
// expression. A folder that already exists is no error.
std::filesystem::path made_folder(const std::filesystem::path& path) {
  std::filesystem::create_directory(path);
  return path;
}

// A console on the real files of the folder "work", with a file one level up, outside it.
struct FolderWithAFileOutside {
  // Members are built in the order declared, and that order matters: scratch must exist before
  // work is made inside it, work before files opens on it, and the terminal, printer and files
  // before con takes them. Destruction runs in reverse, so the directory is removed last.
  testing::ScratchDir scratch;
  std::filesystem::path work = made_folder(scratch.path() / "work");
  ScriptedTerminal terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  DiskFiles files{work};
  Console con{terminal, printer, files};
  FolderWithAFileOutside() { scratch.write("OUTSIDE.NGR", kOneFeed); }
};

TEST(BadAnswerTest, BlendRefusesAFileNameWithAPathAndALongAnswer) {
  FolderWithAFileOutside folder;
  folder.scratch.write("work/FEED.NGR", kOneFeed);
  folder.scratch.write("work/NEEDS.REQ", kNeeds);
  // The script answers in order: a path to a file that does exist one level up, a 300-character
  // name, then the two good names. The first two must be refused at the ingredient question, or
  // FEED and NEEDS would reach the wrong prompts.
  folder.terminal.type("../OUTSIDE\r" + std::string(300, 'x') + "\rFEED\rNEEDS\r");
  formulation::FormulationProblem problem;
  blend::load_problem(folder.con, problem);
  // OUTSIDE.NGR has the same contents as FEED.NGR, so the stored name is what shows which of them
  // was taken.
  EXPECT_EQ(problem.ingredient_file_name, "FEED.NGR");
  EXPECT_EQ(folder.terminal.beeps(), 4);  // two for each refused answer
}

TEST(BadAnswerTest, LarderSavesNothingOutsideItsFolder) {
  FolderWithAFileOutside folder;
  larder::LarderSession session;
  session.database.set_name(1, "MAIZE");
  session.database.set_value(larder::component::dm, 1, 860);
  session.database.set_value(larder::component::fw_cost, 1, 120);
  session.marks.set_marked(1, true);
  // The chosen set is built from the database and the marks, so this comes after the values and
  // the mark are set. It gives the save one ingredient to write, so that an empty folder
  // afterwards is not just the result of having nothing to save.
  larder::build_from_marks(session.chosen, session.database, session.marks);
  folder.terminal.type("../HERD\r");
  folder.terminal.type(" ");
  // The screen may still be waiting for an answer when the typed keys run out, which ends the call
  // with ScriptExhausted. That is an accepted ending here, because the checks below look at the
  // disk and not at how the call finished.
  try {
    larder::save_chosen_ingredients(folder.con, session);
  } catch (const ScriptExhausted&) {
  }
  // From work, "../HERD" would land in the scratch folder as HERD.NGR. The second check also rules
  // out a save under the bare name inside work.
  EXPECT_FALSE(std::filesystem::exists(folder.scratch.path() / "HERD.NGR"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.work));
}

}  // namespace
}  // namespace mixmate
