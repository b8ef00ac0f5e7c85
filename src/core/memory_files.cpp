// Files in memory: entries by name, found without regard to letter case, and the failures
// the real file system gives for a folder, a missing file and a name with a path.
#include "core/memory_files.hpp"

#include <algorithm>

#include "core/error_condition.hpp"
#include "core/file_failures.hpp"

namespace mixmate {

void MemoryFiles::put(std::string name, std::string content) {
  // Replaces the entry of exactly this spelling, even a folder. "A" and "a" can therefore stand
  // side by side, which write() would not bring about.
  entries_[std::move(name)] = Entry{std::move(content)};
}

void MemoryFiles::put_folder(std::string name) { entries_[std::move(name)] = Entry{{}, true}; }

void MemoryFiles::remove(std::string_view name) { entries_.erase(std::string(name)); }

std::optional<std::string> MemoryFiles::contents(std::string_view name) const {
  // Looks up the exact spelling and ignores a fault set by fail_reads, so stored contents can be
  // checked while read() fails.
  const auto found = entries_.find(std::string(name));
  if (found == entries_.end() || found->second.folder) return std::nullopt;
  return found->second.content;
}

std::vector<std::string> MemoryFiles::names() const {
  std::vector<std::string> all;
  for (const auto& [name, entry] : entries_) all.push_back(name);
  return all;
}

void MemoryFiles::fail_reads(int number, std::string reason) {
  read_fault_ = Fault{number, std::move(reason)};
}
void MemoryFiles::fail_writes(int number, std::string reason) {
  write_fault_ = Fault{number, std::move(reason)};
}
void MemoryFiles::lock_elsewhere(std::string name) { locked_elsewhere_.insert(std::move(name)); }
bool MemoryFiles::holds_lock(std::string_view name) const { return locked_by(locks_, name); }

bool MemoryFiles::locked_by(const std::set<std::string>& holders, std::string_view name) const {
  // The sets are ordered by exact spelling, so a find would miss "matrix" for "MATRIX"; each name
  // is compared instead.
  return std::any_of(holders.begin(), holders.end(),
                     [&](const std::string& held) { return same_name(held, name); });
}

std::map<std::string, MemoryFiles::Entry>::iterator MemoryFiles::entry_for(std::string_view name) {
  // A name that is not plain finds nothing, even if put() stored it. So exists() and is_file()
  // give false for it.
  if (!is_plain_file_name(name)) return entries_.end();
  // The exact spelling wins when several differ only in case. Otherwise the first in map order is
  // taken: "Matrix" finds "MATRIX" before "matrix".
  if (const auto exact = entries_.find(std::string(name)); exact != entries_.end()) return exact;
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const auto& entry) { return same_name(entry.first, name); });
}

bool MemoryFiles::exists(std::string_view name) { return entry_for(name) != entries_.end(); }

bool MemoryFiles::is_file(std::string_view name) {
  const auto found = entry_for(name);
  return found != entries_.end() && !found->second.folder;
}

std::string MemoryFiles::read(std::string_view name) {
  // Must come before the lookup, which gives no entry for a path and would turn Bad file name into
  // a file not found.
  require_plain_file_name(name);
  const auto found = entry_for(name);
  if (found == entries_.end()) raise_file_error(error::file_not_found, name, {});
  if (found->second.folder) raise_file_error(error::bad_file_name, name, "a folder, not a file");
  // Checked last, so a missing file or a folder still raises its own error while a fault is set.
  if (read_fault_.number != 0) raise_file_error(read_fault_.number, name, read_fault_.reason);
  return found->second.content;
}

void MemoryFiles::write(std::string_view name, std::string_view content) {
  require_plain_file_name(name);
  const auto found = entry_for(name);
  if (found != entries_.end() && found->second.folder)
    raise_file_error(error::bad_file_name, name, "a folder, not a file");
  // Raised before anything changes, so a failed write leaves the old content. Unlike in read(), a
  // name not there yet fails too.
  if (write_fault_.number != 0) raise_file_error(write_fault_.number, name, write_fault_.reason);
  if (found != entries_.end()) {
    // Only the content changes and the entry keeps its spelling: writing "matrix" over "MATRIX"
    // adds no second entry.
    found->second.content = content;
  } else {
    entries_[std::string(name)] = Entry{std::string(content)};
  }
}

std::vector<std::string> MemoryFiles::list(std::string_view pattern) {
  std::vector<std::string> found;
  for (const auto& [name, entry] : entries_)
    if (!entry.folder && name[0] != '.' && name_matches(pattern, name)) found.push_back(name);
  // The map yields names in byte order, with "Z" before "a", so they are sorted again without
  // regard to case.
  sort_names(found);
  return found;
}

bool MemoryFiles::lock(std::string_view name) {
  const auto found = entry_for(name);
  // Nothing is recorded here, so holds_lock() stays false although the answer is true.
  if (found == entries_.end()) return true;
  if (locked_by(locked_elsewhere_, name)) return false;
  // Keeps the entry's own spelling; locking again under another letter case adds nothing to the
  // set.
  locks_.insert(found->first);
  return true;
}

}  // namespace mixmate
