#include "cli/database_file.hpp"

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "core/error_condition.hpp"
#include "formats/file_refused.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

// The reader's fault with the file's own name and the record as line.
std::string located_fault(const std::string& name, const formats::FileRefused& refused) {
  if (refused.record() == 0)
    return located(name, 0, std::string(error_description(refused.number())));
  return located(name, refused.record(), refused.fault());
}

}  // namespace

formats::IngredientDatabase read_database(const std::string& name) {
  const std::string contents = read_input(name);
  try {
    return formats::read_matrix(contents);
  } catch (const formats::FileRefused& refused) {
    throw CommandFailure(located_fault(name, refused));
  }
}

}  // namespace mixmate::cli
