// A linear program (and optionally a basis to start from) as plain text, every number in
// full precision, so that a program the stress driver finds hard is kept as a fixture that
// solves bit for bit the same way.
//
//   program COLUMNS ROWS
//   column LOWER UPPER COST [integer]      one line per column, in order
//   row LOWER UPPER COLUMN:VALUE ...       one line per row, its non-zero entries
//   basis C... R...                        optional: B, L, U or F per column, then per row
//
// "inf" and "-inf" stand for missing bounds; a line starting with # is a comment.
#pragma once

#include <iosfwd>
#include <string>

#include "formulation/linear_program.hpp"

namespace mixmate::testing {

struct ProgramText {
  formulation::LinearProgram lp;
  formulation::LpBasis basis;  // empty when the text has none
};

void write_program_text(std::ostream& out, const formulation::LinearProgram& lp,
                        const formulation::LpBasis& basis = {});
// Throws std::runtime_error naming the line when the text is not a program.
ProgramText read_program_text(std::istream& in);
ProgramText read_program_file(const std::string& path);

}  // namespace mixmate::testing
