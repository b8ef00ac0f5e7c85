// What every Files does, the real file system and the in-memory one alike: names without
// regard to case, names that are refused, folders, missing files and listings.
#include "core/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/disk_files.hpp"
#include "core/error_condition.hpp"
#include "core/file_failures.hpp"
#include "core/memory_files.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

// Checks the rules for names on their own, then runs one set of tests on both kinds of Files:
// FilesContract builds a DiskFiles on a scratch folder when its parameter is true and a
// MemoryFiles when it is false. The tests act through the Files interface, while put_file and
// put_folder hide how each kind is filled. error_of keeps the parts of the last FileError for the
// expectations after it. The last test fits messages about files into a given width.
TEST(DefaultExtensionTest, CompletesNamesWithoutAThreeLetterExtension) {
  // Three characters after the dot count as an extension, so HERD.DAT stays, while A.B and FEED.X
  // get .NGR added. Two answers stand apart: the empty one becomes NGR.NGR, and .NG is left as it
  // is.
  struct Case {
    const char* answer;
    const char* name;
  } cases[] = {{"", "NGR.NGR"},         {"HERD", "HERD.NGR"},     {"HERD.DAT", "HERD.DAT"},
               {"A.B", "A.B.NGR"},      {"feed.ngr", "feed.ngr"}, {".NG", ".NG"},
               {"FEED.X", "FEED.X.NGR"}};
  for (const Case& c : cases)
    EXPECT_EQ(with_default_extension(c.answer, "NGR"), c.name) << c.answer;
}

TEST(PlainFileNameTest, NamesThatLeaveTheFolderOrAreOnlyDotsAreRefused) {
  // Dots are fine as long as the name holds something else too.
  for (const char* name : {"MATRIX", "herd.ngr", ".hidden", "a..b", "...x"})
    EXPECT_TRUE(is_plain_file_name(name)) << name;
  for (const char* name : {"", ".", "..", "...", "....", "../x.NGR", "/etc/passwd", "sub/x"})
    EXPECT_FALSE(is_plain_file_name(name)) << name;
  // The length is given because a plain C string would end at the zero byte and leave "a", which
  // is a good name.
  EXPECT_FALSE(is_plain_file_name(std::string("a\0b", 3)));
}

// The same folder contents on the real file system or in memory.
class FilesContract : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      files_ = std::make_unique<DiskFiles>(dir_.path());
    } else {
      files_ = std::make_unique<MemoryFiles>();
    }
  }
  Files& files() { return *files_; }
  // Fills the folder without going through write(), so a test of reading does not rest on the code
  // for saving. The cast gives null for a DiskFiles, and the content then goes to the scratch
  // folder.
  void put_file(const std::string& name, const std::string& content) {
    if (auto* memory = dynamic_cast<MemoryFiles*>(files_.get())) return memory->put(name, content);
    dir_.write(name, content);
  }
  void put_folder(const std::string& name) {
    if (auto* memory = dynamic_cast<MemoryFiles*>(files_.get())) return memory->put_folder(name);
    std::filesystem::create_directory(dir_.path() / name);
  }
  // A call that succeeds returns 0 and leaves the stored parts of an earlier error as they were,
  // so they are to be read right after a failure. Exceptions other than FileError pass through and
  // fail the test.
  int error_of(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const FileError& e) {
      detail_ = e.detail();
      file_ = e.file();
      reason_ = e.reason();
      return e.number();
    }
    return 0;
  }

  // Declared before files_ and so destroyed after it: the DiskFiles is gone before its folder is.
  testing::ScratchDir dir_;
  std::unique_ptr<Files> files_;
  std::string detail_;
  std::string file_;
  std::string reason_;
};

TEST_P(FilesContract, NamesMatchWithoutRegardToCase) {
  put_file("feed.ngr", "x");
  EXPECT_TRUE(files().exists("FEED.NGR"));
  EXPECT_TRUE(files().is_file("FEED.NGR"));
  EXPECT_FALSE(files().is_file("OTHER.NGR"));
  EXPECT_EQ(files().read("Feed.Ngr"), "x");
  // Writing under another spelling must replace feed.ngr; a second file FEED.NGR beside it would
  // show in the listing below.
  files().write("FEED.NGR", "y");
  EXPECT_EQ(files().read("feed.ngr"), "y");
  EXPECT_EQ(files().list("*"), std::vector<std::string>{"feed.ngr"}) << "the file keeps its name";
}

TEST_P(FilesContract, MissingFilesNamesWithAPathAndFoldersRaiseTheirErrors) {
  EXPECT_EQ(error_of([&] { files().read("NONE.REQ"); }), error::file_not_found);
  EXPECT_EQ(file_, "NONE.REQ");
  EXPECT_EQ(reason_, "File not found") << "without a reason of its own, the description";
  // None of these can be read, yet the error is a bad name and not a missing file: the name is
  // judged before any search.
  for (const char* name : {"../x.NGR", "/etc/passwd", "", "..", "..."}) {
    EXPECT_EQ(error_of([&] { files().write(name, "x"); }), error::bad_file_name) << name;
    EXPECT_EQ(error_of([&] { files().read(name); }), error::bad_file_name) << name;
  }
  put_folder("MATRIX");
  EXPECT_TRUE(files().exists("matrix"));
  EXPECT_FALSE(files().is_file("matrix")) << "a folder is there but is not a file";
  EXPECT_EQ(error_of([&] { files().read("MATRIX"); }), error::bad_file_name);
  // The detail is the name as the caller gave it, a colon and the reason; file() and reason() give
  // the two parts separately.
  EXPECT_EQ(detail_, "MATRIX: a folder, not a file");
  EXPECT_EQ(file_, "MATRIX");
  EXPECT_EQ(reason_, "a folder, not a file");
  EXPECT_EQ(error_of([&] { files().write("MATRIX", "x"); }), error::bad_file_name);
  EXPECT_EQ(detail_, "MATRIX: a folder, not a file");
}

TEST_P(FilesContract, ListingsHoldMatchingFilesInOrderWithoutCase) {
  for (const char* name : {"b.ngr", "A.NGR", "c.NgR", "d.req", ".hidden.ngr"}) put_file(name, "");
  put_folder("folder.ngr");
  // .hidden.ngr and the folder match the pattern as text but are left out.
  EXPECT_EQ(files().list("*.NGR"), (std::vector<std::string>{"A.NGR", "b.ngr", "c.NgR"}));
  EXPECT_EQ(files().list("?.req"), std::vector<std::string>{"d.req"});
  EXPECT_TRUE(files().list("*.txt").empty());
}

// Bool() gives false and true, and the function turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(DiskAndMemory, FilesContract, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Disk" : "Memory"; });

TEST(FileMessageTest, ALongNameIsCutSoTheReasonStaysAndTheWidthHolds) {
  EXPECT_EQ(file_message("Cannot write ", "herd.req", "Disk full", 71),
            "Cannot write herd.req: Disk full");
  const std::string long_name = std::string(240, 'a') + ".req";
  const std::string message =
      file_message("Cannot write ", long_name, "No space left on device", 71);
  // The start takes 13 characters, the dots and colon with its blank 5, the reason 23, which
  // leaves 30 of the name's 244.
  EXPECT_EQ(message.size(), 71u);
  EXPECT_TRUE(message.starts_with("Cannot write aaaa")) << message;
  EXPECT_TRUE(message.ends_with("...: No space left on device")) << message;
  // Here 12, 1, 2 and 100 characters make 115, and a shorter name cannot save enough, so the
  // reason is cut as well.
  EXPECT_EQ(file_message("Cannot save ", "X", std::string(100, 'r'), 80).size(), 80u);
}

}  // namespace
}  // namespace mixmate
