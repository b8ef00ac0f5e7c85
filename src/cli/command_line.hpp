// The mixmate command line: the launcher's options, the subcommands and their help, and
// the exit status of each (0 produced, 1 no ration, 2 usage error or unusable file).
#pragma once

namespace mixmate::cli {

int run(int argc, char** argv);

}  // namespace mixmate::cli
