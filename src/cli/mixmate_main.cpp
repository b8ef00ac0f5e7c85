/*
 * Hands the arguments to run and returns its result as exit status.
 */
#include "cli/command_line.hpp"

int main(int argc, char** argv) { return mixmate::cli::run(argc, argv); }
