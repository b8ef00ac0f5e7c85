// Output that is written where it stands instead of replaced: standard output, and a target
// named on the command line that is a FIFO, a terminal or another character device (so
// "-o /dev/null" and "-o /dev/stdout" work as in every Unix tool). Every write is checked;
// a failure throws CommandFailure "WHAT: the system's reason".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mixmate::cli {

// Writes all of `bytes` to standard output; "standard output: No space left on device".
void write_standard_output(std::string_view bytes);

// Flushes what the streams hold for standard output and closes it, so that a failure the
// system reports only then is not missed; throws as above.
void finish_standard_output();

enum class TargetKind {
  file,     // a plain file, a link to one, or nothing yet: replaced through a rename
  stream,   // written in place
  refused,  // never written (a block device, a socket): `reason` says why
};

struct OutputTarget {
  TargetKind kind = TargetKind::file;
  std::string reason;
};

// What the output name (as given on the command line) leads to, following links.
OutputTarget output_target(const std::string& name);

// Writes `bytes` in place into the stream target `name`; a terminal is shown only what is
// visible. Throws CommandFailure "NAME: reason".
void write_stream(const std::string& name, std::string_view bytes);

}  // namespace mixmate::cli
