// The real file system: the files of one folder (the current directory for the programs).
#pragma once

#include <filesystem>
#include <map>

#include "core/files.hpp"

namespace mixmate {

// The system calls a write goes through; a test hands in others to fail any one of them.
struct WriteCalls {
  long (*write)(int fd, const void* data, unsigned long size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);

  static WriteCalls system();
};

class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder = ".", WriteCalls calls = WriteCalls::system());
  ~DiskFiles() override;
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;

  bool exists(std::string_view name) override;
  bool is_file(std::string_view name) override;
  std::string read(std::string_view name) override;
  void write(std::string_view name, std::string_view content) override;
  std::vector<std::string> list(std::string_view pattern) override;
  bool lock(std::string_view name) override;

  // Writes a new file only where no entry of that name is, in any letter case, and never over
  // one that appears meanwhile; the file is whole when it takes the name and is locked by this
  // object from then on. False, with nothing written, when an entry is there.
  bool create(std::string_view name, std::string_view content);

 private:
  // The entry that `name` means: the exact one if there, else one of another letter case.
  std::optional<std::string> entry_for(std::string_view name) const;
  void replace(const std::filesystem::path& target, std::string_view name, std::string_view content,
               int* kept_lock);

  std::filesystem::path folder_;
  WriteCalls calls_;
  std::map<std::string, int> locks_;  // entry name -> the descriptor that holds its lock
};

}  // namespace mixmate
