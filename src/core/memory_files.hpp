// Files held in memory, for tests: the same name rules as the real file system, folders as
// entries that cannot be read or written, and failures and foreign locks set by the test.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "core/files.hpp"

namespace mixmate {

class MemoryFiles final : public Files {
 public:
  // A file or a folder as it stands, under exactly this name.
  void put(std::string name, std::string content);
  void put_folder(std::string name);
  void remove(std::string_view name);
  // The contents of the file of exactly this name, if there is one.
  std::optional<std::string> contents(std::string_view name) const;
  // Every entry, files and folders, in name order.
  std::vector<std::string> names() const;

  // From now on every read (or write) fails with this error number and reason; 0 stops it.
  void fail_reads(int number, std::string reason = {});
  void fail_writes(int number, std::string reason = {});
  // Another holder has a lock on the file: lock() gives false.
  void lock_elsewhere(std::string name);
  // Whether this object holds the lock on the file.
  bool holds_lock(std::string_view name) const;

  bool exists(std::string_view name) override;
  bool is_file(std::string_view name) override;
  std::string read(std::string_view name) override;
  void write(std::string_view name, std::string_view content) override;
  std::vector<std::string> list(std::string_view pattern) override;
  bool lock(std::string_view name) override;

 private:
  struct Entry {
    std::string content;
    bool folder = false;
  };
  struct Fault {
    int number = 0;
    std::string reason;
  };

  // The entry that `name` means: the exact one if there, else one of another letter case.
  std::map<std::string, Entry>::iterator entry_for(std::string_view name);
  bool locked_by(const std::set<std::string>& holders, std::string_view name) const;

  std::map<std::string, Entry> entries_;
  Fault read_fault_;
  Fault write_fault_;
  std::set<std::string> locked_elsewhere_;
  std::set<std::string> locks_;
};

}  // namespace mixmate
