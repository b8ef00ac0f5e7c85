// Files named on the command line: a plain name is looked up in the current folder without
// regard to letter case, as the programs do; a name with a folder is taken as it stands.
// Writes go to a temporary file beside the target, then a rename; a FIFO, a terminal or
// another character device is written in place, a block device or a socket refused, so that
// no such entry is ever replaced by a file. Failures throw
// CommandFailure (status 2) with "FILE: reason".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mixmate::cli {

std::string read_input(const std::string& name);
void write_output(const std::string& name, std::string_view bytes);
// True when a file (or any entry) of that name is there.
bool output_exists(const std::string& name);
// An input file as blend takes a typed name: without an extension it gets "." and the word
// ("STEER" is STEER.NGR), unless a file of the name as given is there.
std::string input_file_name(const std::string& name, std::string_view extension_word);
// The name of the file that `name` finds, in the letter case it has on disk ("steer.req" for
// "STEER.REQ"), with the folder as given; `name` itself when no entry matches.
std::string found_file_name(const std::string& name);

// The name an output is written to: a FIFO, a terminal or a device (and a name of one of the
// command's own streams, /dev/stdout) as given; any other name `completed` by its kind's
// default extension.
std::string output_file_name(const std::string& name,
                             const std::function<std::string(const std::string&)>& completed);

}  // namespace mixmate::cli
