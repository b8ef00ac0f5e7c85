// A database file (MATRIX) the command writes, held under the lock larder holds on it for
// the whole read-modify-write: while larder (or another writer) has it, nothing is read for
// the change and nothing is written. The lock moves to the new file in the save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/disk_files.hpp"

namespace mixmate::cli {

class HeldDatabase {
 public:
  // Takes the lock on the file `name` (as given on the command line). Throws CommandFailure
  // "NAME: it is in use elsewhere" when another holds it.
  explicit HeldDatabase(const std::string& name);

  // Whether any entry of that name is there (a file, a folder, a link to nothing).
  bool exists();
  // The file's bytes, read under the lock.
  std::string read();
  // Replaces the file (`replace`) or writes it where none is; a file that appears meanwhile is
  // replaced only with `replace`, else "NAME: already there; give --replace to replace it".
  void write(std::string_view bytes, bool replace);

 private:
  void take_lock();

  std::string name_;
  std::string file_;  // the plain name in `files_`' folder
  DiskFiles files_;
};

// The refusal of an existing database without --replace.
[[noreturn]] void refuse_existing(const std::string& name);

}  // namespace mixmate::cli
