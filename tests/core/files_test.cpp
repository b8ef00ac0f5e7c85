// Files in the current directory: case-insensitive names, listing, the default-extension
// rule, crash-safe replacement and names with a path.
#include "core/files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/error_condition.hpp"
#include "support/harness.hpp"
#include "support/scratch_dir.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

using testing::Harness;
using testing::ScratchDir;

TEST(DefaultExtensionTest, CompletesNamesWithoutAThreeLetterExtension) {
  struct Case {
    const char* answer;
    const char* name;
  } cases[] = {{"", "NGR.NGR"}, {"HERD", "HERD.NGR"}, {"HERD.DAT", "HERD.DAT"}, {"A.B", "A.B.NGR"},
               {"feed.ngr", "feed.ngr"}, {".NG", ".NG"}, {"FEED.X", "FEED.X.NGR"}};
  for (const Case& c : cases) EXPECT_EQ(with_default_extension(c.answer, "NGR"), c.name) << c.answer;
}

TEST(FilesTest, NamesMatchWithoutRegardToCase) {
  ScratchDir dir;
  dir.write("feed.ngr", "x");
  EXPECT_EQ(find_file("FEED.NGR").value_or(""), "feed.ngr");
  EXPECT_EQ(read_file("Feed.Ngr"), "x");
  write_file("FEED.NGR", "y");
  EXPECT_EQ(dir.read("feed.ngr"), "y");
  EXPECT_FALSE(dir.exists("FEED.NGR"));
}

TEST(FilesTest, MissingFileAndNamesWithAPathRaiseTheirErrors) {
  ScratchDir dir;
  try {
    read_file("NONE.REQ");
    FAIL();
  } catch (const ErrorCondition& e) {
    EXPECT_EQ(e.number(), error::file_not_found);
  }
  for (const char* name : {"../x.NGR", "/etc/passwd", "", ".."}) {
    try {
      write_file(name, "x");
      FAIL() << name;
    } catch (const ErrorCondition& e) {
      EXPECT_EQ(e.number(), error::bad_file_name) << name;
    }
  }
}

TEST(FilesTest, FailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  dir.write("MATRIX", "old");
  std::filesystem::create_directory("sub");
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool enforced = ::access(".", W_OK) != 0;  // root ignores permissions
  if (enforced) {
    EXPECT_THROW(write_file("MATRIX", "new"), ErrorCondition);
    EXPECT_EQ(dir.read("MATRIX"), "old");
  }
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  write_file("MATRIX", "new");
  EXPECT_EQ(dir.read("MATRIX"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "only MATRIX and sub";
}

TEST(FileListingTest, SixFieldsARowInCapitals) {
  ScratchDir dir;
  for (const char* name : {"a.ngr", "B.NGR", "c.ngr", "d.ngr", "e.ngr", "f.ngr", "g.ngr", "other.req"}) dir.write(name, "");
  Harness h;
  h.con.locate(16, 1);
  EXPECT_TRUE(h.con.list_files("*.NGR"));
  EXPECT_ROW(h.con.screen(), 16, 1, "A       .NGR B       .NGR C       .NGR D       .NGR E       .NGR F       .NGR");
  EXPECT_ROW(h.con.screen(), 17, 1, "G       .NGR ");
  EXPECT_EQ(h.con.screen().row(), 18);
  EXPECT_EQ(h.con.screen().column(), 1);
}

TEST(FileListingTest, NoMatchIsReportedAndLongNamesShowInFull) {
  ScratchDir dir;
  Harness h;
  EXPECT_FALSE(h.con.list_files("*.req"));
  dir.write("longername.req", "");
  dir.write("noext", "");
  EXPECT_EQ(listing_field("longername.req"), "LONGERNAME.REQ");
  EXPECT_EQ(listing_field("noext"), "NOEXT       ");
  EXPECT_TRUE(h.con.list_files("*.REQ"));
  EXPECT_ROW(h.con.screen(), 1, 1, "LONGERNAME.REQ");
}

}  // namespace
}  // namespace mixmate

namespace mixmate {
namespace {

// Fails the system call with the given number (counting write, fsync, close and rename calls).
struct FailingCalls {
  static inline int calls = 0;
  static inline int fail_at = 0;
  static bool fails() { return ++calls == fail_at; }
  static long write(int fd, const void* data, unsigned long size) {
    if (fails()) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  }
  static int fsync(int fd) { return fails() ? (errno = EIO, -1) : ::fsync(fd); }
  static int close(int fd) {
    const int result = ::close(fd);
    return fails() ? (errno = EIO, -1) : result;
  }
  static int rename(const char* from, const char* to) { return fails() ? (errno = EIO, -1) : ::rename(from, to); }
};

TEST(CrashSafeWriteTest, AFailureAtAnyCallLeavesTheOldFileWhole) {
  testing::ScratchDir dir;
  const std::string old_content(10000, 'o');
  const std::string new_content(20000, 'n');
  const FileCalls real = file_calls();
  file_calls() = FileCalls{FailingCalls::write, FailingCalls::fsync, FailingCalls::close, FailingCalls::rename};
  int failures = 0;
  for (int fail_at = 1;; ++fail_at) {
    dir.write("MATRIX", old_content);
    FailingCalls::calls = 0;
    FailingCalls::fail_at = fail_at;
    try {
      write_file("MATRIX", new_content);
    } catch (const ErrorCondition&) {
      ++failures;
      EXPECT_EQ(dir.read("MATRIX"), old_content) << "failure at call " << fail_at;
      const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
      EXPECT_EQ(entries, 1) << "temporary file left after failure at call " << fail_at;
      continue;
    }
    EXPECT_EQ(dir.read("MATRIX"), new_content);
    break;
  }
  file_calls() = real;
  EXPECT_EQ(failures, 8);  // five writes of 4096 bytes or less, fsync, close, rename
}

}  // namespace
}  // namespace mixmate
