// The real file system's writes and locks: a failure at any system call keeps the old file,
// links and permissions are kept, leftover temporaries of the file are removed, every name
// that fits a folder entry can be written, and a lock holds across a save.
#include "core/disk_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "core/error_condition.hpp"
#include "core/temporary_names.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// Runs DiskFiles on real scratch folders: a test arranges files, links, modes or pipes, saves or
// locks, and then looks at content, mode and the number of entries. A save writes a temporary
// beside its target and renames it over, so the entry count shows a temporary left behind.
// Replacement system calls handed in as WriteCalls make a chosen call fail or run a second save
// inside the first; their state is static and must be set before the save. Child processes stand
// in where other rights or another process's lock matter.
size_t entries(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Keeps the permission, set-id and sticky bits and drops the file type, so the result compares
// directly with values such as 0600. A link is followed to its target.
mode_t mode_of(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// Runs `check` in a child process without the powers of root (which ignores permissions).
bool unprivileged(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to go first: once the user is no longer root, the process may not change its
    // group. A child that cannot give up root ends with 2 instead of running the check with too
    // much power.
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    // The child leaves by _exit on each path, so it neither runs the remaining tests a second time
    // nor flushes output buffers copied from the parent.
    try {
      ::_exit(check() ? 0 : 1);
    } catch (...) {
      ::_exit(3);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Only exit status 0 counts as yes. A check that returned false, one that threw, and a child
  // killed by a signal all come out as false, so `check` must return its verdict: an expectation
  // failing inside the child would not reach the parent's results.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Fails the system call with the given number (counting write, fsync, close and rename calls).
struct FailingCalls {
  // One count runs across all four functions and is never reset here; the test sets it to 0 before
  // each save.
  static inline int calls = 0;
  static inline int fail_at = 0;
  // Counts first and then compares, so exactly one call fails and the clean-up calls after it go
  // through. With fail_at at 0 nothing fails, as the count is at least 1.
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
    // The descriptor is really closed even when a failure is reported, so the rounds of the test
    // leak none.
    const int result = ::close(fd);
    return fails() ? (errno = EIO, -1) : result;
  }
  static int rename(const char* from, const char* to) {
    return fails() ? (errno = EIO, -1) : ::rename(from, to);
  }
};

TEST(CrashSafeWriteTest, AFailureAtAnyCallLeavesTheOldFileWhole) {
  ScratchDir dir;
  const std::string old_content(10000, 'o');
  const std::string new_content(20000, 'n');
  DiskFiles files(dir.path(), WriteCalls{FailingCalls::write, FailingCalls::fsync,
                                         FailingCalls::close, FailingCalls::rename});
  int failures = 0;
  // Each round moves the failure one call later. The loop has no bound of its own: it ends with
  // the first save that has fewer calls than fail_at and therefore succeeds.
  for (int fail_at = 1;; ++fail_at) {
    dir.write("MATRIX", old_content);
    FailingCalls::calls = 0;
    FailingCalls::fail_at = fail_at;
    try {
      files.write("MATRIX", new_content);
    } catch (const ErrorCondition&) {
      ++failures;
      EXPECT_EQ(dir.read("MATRIX"), old_content) << "failure at call " << fail_at;
      EXPECT_EQ(entries(dir.path()), 1u) << "temporary file left after failure at call " << fail_at;
      continue;
    }
    EXPECT_EQ(dir.read("MATRIX"), new_content);
    break;
  }
  // 20000 bytes are four blocks of 4096 and a last one of 3616, which makes the five writes; with
  // the three other calls, rounds 1 to 8 fail and round 9 succeeds.
  EXPECT_EQ(failures, 8);  // five writes of 4096 bytes or less, fsync, close, rename
}

// A save that, just before its own rename, lets a second save of the same file run whole.
struct InterleavedCalls {
  static inline DiskFiles* other = nullptr;
  static long write(int fd, const void* data, unsigned long size) {
    return ::write(fd, data, size);
  }
  static int rename(const char* from, const char* to) {
    // The pointer is cleared before the second save starts, so that save runs once only, and the
    // test can tell from the null pointer that it did run. By now the first save's temporary is
    // complete but not yet renamed, the moment at which a second save could take it for a
    // leftover.
    if (DiskFiles* second = std::exchange(other, nullptr)) second->write("MATRIX", "second");
    return ::rename(from, to);
  }
};

TEST(DiskFilesTest, TwoSavesOfOneFileAtOnceBothSucceed) {
  ScratchDir dir;
  dir.write("MATRIX", "old");
  DiskFiles second(dir.path());
  DiskFiles first(dir.path(),
                  WriteCalls{InterleavedCalls::write, ::fsync, ::close, InterleavedCalls::rename});
  InterleavedCalls::other = &second;
  EXPECT_NO_THROW(first.write("MATRIX", "first"));
  EXPECT_EQ(InterleavedCalls::other, nullptr) << "the second save ran inside the first";
  EXPECT_EQ(dir.read("MATRIX"), "first") << "the save that renamed last";
  EXPECT_EQ(entries(dir.path()), 1u) << "no temporary is left";
}

TEST(DiskFilesTest, ATemporaryALiveWriterHoldsIsNoLeftover) {
  ScratchDir dir;
  dir.write(".MATRIX.a1B2c3", "being written");
  // flock belongs to the open file, not to the process, so this descriptor shuts out one that
  // DiskFiles opens itself, just as another process would.
  const int held = ::open((dir.path() / ".MATRIX.a1B2c3").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  DiskFiles(dir.path()).write("MATRIX", "new");
  EXPECT_TRUE(dir.exists(".MATRIX.a1B2c3"));
  ::close(held);
  // Closing the descriptor dropped the lock, so the same file now counts as a leftover and this
  // save removes it.
  DiskFiles(dir.path()).write("MATRIX", "newer");
  EXPECT_FALSE(dir.exists(".MATRIX.a1B2c3")) << "its writer has ended";
}

TEST(DiskFilesTest, CreateWritesOnlyWhereNoEntryIsAndHoldsTheNewFile) {
  ScratchDir dir;
  {
    DiskFiles files(dir.path());
    EXPECT_TRUE(files.create("MATRIX", "sample"));
    EXPECT_EQ(dir.read("MATRIX"), "sample");
    // A second DiskFiles is needed to see the lock, because a holder may take its own lock again.
    EXPECT_FALSE(DiskFiles(dir.path()).lock("MATRIX")) << "the new file is held";
    EXPECT_FALSE(files.create("matrix", "again"));
  }
  EXPECT_TRUE(DiskFiles(dir.path()).lock("MATRIX")) << "held until its creator ends";
  fs::create_symlink("nowhere", dir.path() / "herd.ngr");
  EXPECT_FALSE(DiskFiles(dir.path()).create("HERD.NGR", "x")) << "a dangling link is an entry";
  // Creating through the link would have made its target; the link must be refused without being
  // followed.
  EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
  EXPECT_EQ(dir.read("MATRIX"), "sample");
  EXPECT_EQ(entries(dir.path()), 2u);
}

// A file is read whole whatever its size, and so is one that tells no size when opened (a
// file of /proc, larger than the first room made for it).
TEST(DiskFilesTest, AFileIsReadWholeAtAnySize) {
  ScratchDir dir;
  // The sizes lie on and around a 4096-byte block, plus an empty file and one of many blocks.
  for (const size_t size : {0, 1, 4095, 4096, 4097, 100000}) {
    std::string bytes(size, 'x');
    // Every seventh byte gets a changing letter, and the pattern repeats only after 182 bytes, so
    // a block lost, doubled or put in the wrong place shows in the comparison.
    for (size_t k = 0; k < size; k += 7) bytes[k] = static_cast<char>('a' + k % 26);
    DiskFiles(dir.path()).write("FEEDS.NGR", bytes);
    EXPECT_EQ(DiskFiles(dir.path()).read("FEEDS.NGR"), bytes) << size << " bytes";
  }
  const std::string maps = DiskFiles("/proc/self").read("smaps");
  EXPECT_GT(maps.size(), 4096u);
  EXPECT_EQ(maps.back(), '\n');
}

TEST(DiskFilesTest, FailedWriteInAReadOnlyFolderKeepsTheOldFile) {
  ScratchDir dir;
  dir.write("MATRIX", "old");
  const fs::path folder = dir.path();
  // Everyone may write the file itself, so the refusal can come only from the folder, where no
  // temporary can be made.
  fs::permissions(dir.path() / "MATRIX", fs::perms::all);
  // Others keep read and search rights, because the child may run as another user and still has to
  // find and read the file.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  EXPECT_TRUE(unprivileged([&] {
    DiskFiles files(folder);
    try {
      files.write("MATRIX", "new");
    } catch (const ErrorCondition& e) {
      return e.number() == error::disk_write_protect && files.read("MATRIX") == "old";
    }
    return false;
  }));
  // Gives the write permission back, without which the folder's content could not be removed
  // afterwards.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(dir.read("MATRIX"), "old");
  EXPECT_EQ(entries(folder), 1u);
}

TEST(DiskFilesTest, AFileWithoutWritePermissionIsNotReplaced) {
  ScratchDir dir;
  dir.write("herd.ngr", "old");
  fs::permissions(dir.path() / "herd.ngr", fs::perms::owner_read | fs::perms::others_read);
  const fs::path folder = dir.path();
  // With the folder open to all, a rename over the file would succeed whatever the file's mode.
  // The refusal therefore has to come from a look at the file itself before it is replaced.
  fs::permissions(folder, fs::perms::all);
  const auto refused = [&] {
    try {
      DiskFiles(folder).write("HERD.NGR", "new");
    } catch (const ErrorCondition& e) {
      return e.number() == error::disk_write_protect &&
             e.detail() == "HERD.NGR: no permission to write it";
    }
    return false;
  };
  // Holds for root as well, although the system would let root write the file.
  EXPECT_TRUE(refused()) << "as this user";
  EXPECT_TRUE(unprivileged(refused)) << "as a user without the file";
  fs::permissions(dir.path() / "herd.ngr", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(unprivileged(refused)) << "as a user the owner's permission does not cover";
  EXPECT_EQ(dir.read("herd.ngr"), "old");
  EXPECT_EQ(entries(folder), 1u);
}

TEST(DiskFilesTest, AFileThatMayNotBeReadSaysSo) {
  ScratchDir dir;
  dir.write("MATRIX", "secret");
  fs::permissions(dir.path() / "MATRIX", fs::perms::none);
  const fs::path folder = dir.path();
  // The folder is open so that the name is found; the error then comes from opening the file and
  // not from the search.
  fs::permissions(folder, fs::perms::all);
  EXPECT_TRUE(unprivileged([&] {
    try {
      DiskFiles(folder).read("MATRIX");
    } catch (const ErrorCondition& e) {
      return e.number() == error::bad_file_mode && e.detail() == "MATRIX: no permission to read it";
    }
    return false;
  }));
}

TEST(DiskFilesTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  ScratchDir dir;
  fs::create_directory(dir.path() / "shared");
  dir.write("shared/MATRIX", "old");
  fs::create_directory(dir.path() / "work");
  fs::create_symlink("../shared/MATRIX", dir.path() / "work" / "MATRIX");
  DiskFiles files(dir.path() / "work");
  // The link's relative target counts from the folder of the link. The temporary has to stand in
  // the target's folder, because a rename cannot cross file systems and the link may lead to
  // another one.
  files.write("matrix", "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "work" / "MATRIX"));
  EXPECT_EQ(dir.read("shared/MATRIX"), "new");
  EXPECT_EQ(entries(dir.path() / "work"), 1u) << "the temporary stood beside the target";
  EXPECT_EQ(entries(dir.path() / "shared"), 1u);

  fs::create_symlink("nowhere/MATRIX", dir.path() / "dangling");
  // A link to nothing is still an entry of the folder, so its name is taken.
  EXPECT_TRUE(DiskFiles(dir.path()).exists("DANGLING"));
  EXPECT_EQ(entries(dir.path() / "shared"), 1u);
}

TEST(DiskFilesTest, SavingKeepsTheModeAndANewFileGetsTheUmasksMode) {
  ScratchDir dir;
  dir.write("herd.ngr", "old");
  fs::permissions(dir.path() / "herd.ngr", fs::perms::owner_read | fs::perms::owner_write);
  DiskFiles files(dir.path());
  files.write("HERD.NGR", "new");
  // The save puts a new file in place of the old one, so the mode has to be carried over;
  // otherwise a private file could become readable to others.
  EXPECT_EQ(mode_of(dir.path() / "herd.ngr"), 0600u);

  // The mask belongs to the whole process, so it is put back right after the save. 0666 without
  // the bits of 027 gives the 0640 expected below.
  const mode_t before = ::umask(027);
  files.write("new.req", "x");
  ::umask(before);
  EXPECT_EQ(mode_of(dir.path() / "new.req"), 0640u);
}

TEST(DiskFilesTest, ASaveRemovesLeftoverTemporariesOfThatFileOnly) {
  ScratchDir dir;
  // A leftover is a dot, the file's name, a dot and six letters or digits.
  const char* leftovers[] = {".MATRIX.a1B2c3", ".MATRIX.ZZZZZZ"};
  // Each name misses that pattern in one point: three characters, seven characters, another file's
  // name, no leading dot, a hyphen.
  const char* others[] = {".MATRIX.abc", ".MATRIX.abcdefg", ".HERD.NGR.a1B2c3", "MATRIX.a1B2c3",
                          ".MATRIX.a1-2c3"};
  for (const char* name : leftovers) dir.write(name, "torn");
  for (const char* name : others) dir.write(name, "keep");
  // "folder" has six letters, so the name fits the pattern; it is kept because it is a directory.
  fs::create_directory(dir.path() / ".MATRIX.folder");
  DiskFiles(dir.path()).write("MATRIX", "new");
  for (const char* name : leftovers) EXPECT_FALSE(dir.exists(name)) << name;
  for (const char* name : others) EXPECT_TRUE(dir.exists(name)) << name;
  EXPECT_TRUE(dir.exists(".MATRIX.folder"));

  // The name has 254 characters; two dots and six more would make 262, over the limit of 255 for a
  // folder entry.
  const std::string long_name = std::string(250, 'h') + ".ngr";  // its temporaries are shortened
  std::string leftover = temporary_template(long_name);
  // The last six characters of the template are the variable part, filled here as a real temporary
  // would have them.
  leftover.replace(leftover.size() - 6, 6, "q9W8e7");
  dir.write(leftover, "torn");
  DiskFiles(dir.path()).write(long_name, "new");
  EXPECT_FALSE(dir.exists(leftover));
}

TEST(DiskFilesTest, EveryNameThatFitsAFolderEntryCanBeWrittenAndSavedAgain) {
  ScratchDir dir;
  DiskFiles files(dir.path());
  // A temporary's name is 8 characters longer than its file's: at 247 it just fits into 255, from
  // 248 on it has to be shortened.
  for (const size_t length : {5, 240, 245, 247, 248, 251, 255}) {
    const std::string name = std::string(length - 4, 'a') + ".req";
    files.write(name, "first");
    files.write(name, "second");
    EXPECT_EQ(files.read(name), "second") << length;
  }
  EXPECT_EQ(files.list("*.req").size(), 7u);
  EXPECT_EQ(entries(dir.path()), 7u) << "no temporary file is left";
  try {
    // One character more than a folder entry can hold.
    files.write(std::string(256, 'a'), "x");
    FAIL();
  } catch (const ErrorCondition& e) {
    EXPECT_EQ(e.number(), error::bad_file_name);
  }
}

TEST(DiskFilesTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.NGR").c_str(), 0600), 0);
  try {
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a waiting
    // open would hang the test instead of failing it.
    DiskFiles(dir.path()).read("pipe.ngr");
    FAIL();
  } catch (const ErrorCondition& e) {
    EXPECT_EQ(e.number(), error::bad_file_name);
    EXPECT_EQ(e.detail(), "pipe.ngr: not a plain file");
  }
}

// A save never turns a FIFO or a device into a file, whether named or reached through a
// link, and leaves no temporary beside it (the device node is the test's own, made as root).
TEST(DiskFilesTest, ATargetThatIsNotAPlainFileIsNeverReplaced) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.csv").c_str(), 0600), 0);
  fs::create_symlink("pipe.csv", dir.path() / "MATRIX");
  std::vector<std::string> targets{"pipe.csv", "MATRIX"};
  // Making a device node needs root and may be refused even then; in that case the test goes on
  // with the other two targets.
  if (::geteuid() == 0 &&
      ::mknod((dir.path() / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
    targets.push_back("null");
  for (const std::string& name : targets) {
    try {
      DiskFiles(dir.path()).write(name, "new");
      ADD_FAILURE() << name << " was written";
    } catch (const ErrorCondition& e) {
      EXPECT_EQ(e.number(), error::bad_file_name);
      EXPECT_EQ(e.detail(), name + ": not a plain file");
    }
  }
  // lstat looks at the entry itself, so a file put in its place would show.
  struct stat info {};
  EXPECT_TRUE(::lstat((dir.path() / "pipe.csv").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "MATRIX"));
  if (targets.size() == 3) {
    EXPECT_TRUE(::lstat((dir.path() / "null").c_str(), &info) == 0 && S_ISCHR(info.st_mode));
  }
  // Each target is one entry of the folder, so any further entry would be a temporary.
  EXPECT_EQ(entries(dir.path()), targets.size()) << "no temporary is left";
}

TEST(DiskFilesTest, ALockShutsOutOtherHoldersAcrossSavesUntilItsHolderEnds) {
  ScratchDir dir;
  EXPECT_TRUE(DiskFiles(dir.path()).lock("MATRIX")) << "no file, nothing to hold";
  dir.write("MATRIX", "old");
  {
    DiskFiles first(dir.path());
    ASSERT_TRUE(first.lock("matrix"));
    EXPECT_TRUE(first.lock("MATRIX")) << "taken again by its holder";
    DiskFiles second(dir.path());
    EXPECT_FALSE(second.lock("MATRIX"));
    // The rename puts a new file under the name, while the old lock stays with the replaced one.
    // The save has to hold the new file as well, or the next try by `second` would succeed.
    first.write("MATRIX", "new");
    EXPECT_FALSE(second.lock("MATRIX")) << "the saved file is locked too";
    EXPECT_EQ(second.read("MATRIX"), "new") << "a lock does not stop reading";
  }
  EXPECT_TRUE(DiskFiles(dir.path()).lock("MATRIX"));
}

// While one holder saves over and over, another never gets the lock: not even on a file it
// opened just before a save renamed the new one over it.
TEST(DiskFilesTest, NoLockIsTakenOnAFileItsHolderHasJustReplaced) {
  ScratchDir dir;
  dir.write("MATRIX", "0");
  int said[2], go[2];  // the saver says "ready" and "done"; it ends when `go` is closed
  ASSERT_EQ(::pipe(said), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t saver = ::fork();
  if (saver == 0) {
    ::close(go[1]);
    DiskFiles holder(dir.path());
    if (!holder.lock("MATRIX")) ::_exit(2);
    [[maybe_unused]] ssize_t ignored = ::write(said[1], "r", 1);
    // Many saves give the other side many chances to open the file just before it is replaced. A
    // lock on that old file would be free to take but would guard nothing, so it must not count as
    // the lock on the name.
    for (int save = 1; save <= 400; ++save) holder.write("MATRIX", std::to_string(save));
    ignored = ::write(said[1], "d", 1);
    char byte = 0;
    // Returns 0 when the parent closes go[1]. The child closed its own copy at the start; with
    // that still open the read would never end.
    ignored = ::read(go[0], &byte, 1);  // holds the lock until the other side has stopped
    ::_exit(0);
  }
  ::close(go[0]);
  char byte = 0;
  // Waits for the "r", so that no try is made before the saver holds the lock.
  ASSERT_EQ(::read(said[0], &byte, 1), 1);
  int taken = 0, tries = 0;
  // A poll without waiting returns 0 while the pipe is empty, so the tries go on until the "d"
  // arrives. Each uses a DiskFiles of its own that ends with the statement, so a lock taken by
  // mistake is not kept for the next try.
  for (pollfd done{said[0], POLLIN, 0}; ::poll(&done, 1, 0) == 0; ++tries)
    if (DiskFiles(dir.path()).lock("MATRIX")) ++taken;
  ::close(go[1]);
  int status = 0;
  ::waitpid(saver, &status, 0);
  ::close(said[0]);
  ::close(said[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(taken, 0) << "in " << tries << " tries";
  EXPECT_TRUE(DiskFiles(dir.path()).lock("MATRIX")) << "free once its holder has ended";
}

TEST(DiskFilesTest, AProgramStartedByExecKeepsNoLock) {
  ScratchDir dir;
  dir.write("MATRIX", "old");
  // Outlives the block below, because the child is still running when the lock is tried and is
  // ended only after that.
  pid_t child = 0;
  {
    DiskFiles holder(dir.path());
    ASSERT_TRUE(holder.lock("MATRIX"));
    holder.write("MATRIX", "new");  // the lock moves to the new file
    int exec_done[2];
    // The child's write end closes by itself when exec succeeds. Once the parent has closed its
    // own copy, its read returns 0 at that moment, which shows without a delay that the exec is
    // over.
    ASSERT_EQ(::pipe2(exec_done, O_CLOEXEC), 0);
    child = ::fork();
    if (child == 0) {
      ::execl("/bin/sleep", "sleep", "5", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(exec_done[1]);
    char byte = 0;
    EXPECT_EQ(::read(exec_done[0], &byte, 1), 0) << "the pipe closes when the child execs";
    ::close(exec_done[0]);
  }
  // A forked child shares the flock through its inherited descriptors, and the lock lasts until
  // the last copy is closed. The sleep is still running here, so the lock is free only if both the
  // first file's descriptor and the saved file's were closed by the exec.
  EXPECT_TRUE(DiskFiles(dir.path()).lock("MATRIX")) << "the lock went on with the hand-over";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace mixmate
