/*
 * The lock is taken in the constructor, so any HeldDatabase that exists already holds its file,
 * and read and write work on it through `files_`. A FileError in either leaves as a CommandFailure
 * carrying the name as it was given, not the split folder and file.
 */
#include "cli/held_database.hpp"

#include <filesystem>

#include "cli/failure.hpp"
#include "core/file_failures.hpp"

namespace mixmate::cli {

namespace {

// A bare "MATRIX" has an empty parent path and gets "."; "herd/MATRIX" gives "herd".
std::filesystem::path folder_of(const std::string& name) {
  const std::filesystem::path path(name);
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

[[noreturn]] void refuse_existing(const std::string& name) {
  throw CommandFailure(located(name, 0, "already there; give --replace to replace it"));
}

HeldDatabase::HeldDatabase(const std::string& name)
    : name_(name), file_(std::filesystem::path(name).filename().string()), files_(folder_of(name)) {
  take_lock();
}

void HeldDatabase::take_lock() {
  // larder's words for a MATRIX another has
  if (!files_.lock(file_)) throw CommandFailure(located(name_, 0, "it is in use elsewhere"));
}

bool HeldDatabase::exists() { return files_.exists(file_); }

std::string HeldDatabase::read() {
  try {
    return files_.read(file_);
  } catch (const FileError& e) {
    throw CommandFailure(located(name_, 0, e.reason()));
  }
}

void HeldDatabase::write(std::string_view bytes, bool replace) {
  try {
    // A false from create falls through to the `replace` rule, so a file that appears between
    // exists and create is treated like one that was there from the start.
    if (!exists() && files_.create(file_, bytes)) return;
    if (!replace) refuse_existing(name_);
    take_lock();  // one made meanwhile is held by its maker, or now by this
    files_.write(file_, bytes);
  } catch (const FileError& e) {
    throw CommandFailure(located(name_, 0, e.reason()));
  }
}

}  // namespace mixmate::cli
