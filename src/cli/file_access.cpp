#include "cli/file_access.hpp"

#include <filesystem>

#include "cli/failure.hpp"
#include "cli/stream_output.hpp"
#include "core/disk_files.hpp"
#include "core/file_failures.hpp"
#include "core/files.hpp"

namespace mixmate::cli {

namespace {

// A failure of the file `name` as the command line gave it.
[[noreturn]] void refuse(const std::string& name, const FileError& e) {
  throw CommandFailure(located(name, 0, e.reason()));
}

// The folder a name points into and the plain name there: "farm/HERD.NGR" is HERD.NGR in
// farm/, a plain name is in the current folder. Either is then read and written as the
// programs do: case-blind, through a temporary file, through links, keeping the mode.
struct Place {
  std::filesystem::path folder;
  std::string file;
};

Place place_of(const std::string& name) {
  const std::filesystem::path path(name);
  if (!path.has_parent_path()) return {".", name};
  return {path.parent_path(), path.filename().string()};
}

}  // namespace

std::string read_input(const std::string& name) {
  const Place place = place_of(name);
  try {
    DiskFiles files(place.folder);
    return files.read(place.file);
  } catch (const FileError& e) {
    refuse(name, e);
  }
}

void write_output(const std::string& name, std::string_view bytes) {
  const OutputTarget target = output_target(name);
  if (target.kind == TargetKind::refused) throw CommandFailure(located(name, 0, target.reason));
  if (target.kind == TargetKind::stream) return write_stream(name, bytes);
  const Place place = place_of(name);
  try {
    DiskFiles files(place.folder);
    files.write(place.file, bytes);
  } catch (const FileError& e) {
    refuse(name, e);
  }
}

bool output_exists(const std::string& name) {
  const Place place = place_of(name);
  DiskFiles files(place.folder);
  return files.exists(place.file);
}

std::string input_file_name(const std::string& name, std::string_view extension_word) {
  const Place place = place_of(name);
  const std::string completed = with_default_extension(place.file, extension_word);
  if (completed == place.file || output_exists(name)) return name;
  return (place.folder == "." && name == place.file) ? completed
                                                     : (place.folder / completed).string();
}

std::string found_file_name(const std::string& name) {
  const Place place = place_of(name);
  if (!is_plain_file_name(place.file)) return name;
  DiskFiles files(place.folder);
  if (!files.exists(place.file)) return name;
  std::string found;
  for (const std::string& entry : files.list("*")) {
    if (entry == place.file) return name;  // the exact name wins over another letter case
    if (same_name(entry, place.file) && found.empty()) found = entry;
  }
  if (found.empty()) return name;
  return place.folder == "." && name == place.file ? found : (place.folder / found).string();
}

std::string output_file_name(const std::string& name,
                             const std::function<std::string(const std::string&)>& completed) {
  return output_target(name).kind == TargetKind::stream ? name : completed(name);
}

}  // namespace mixmate::cli
