#include "cli/database_file.hpp"

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "core/error_condition.hpp"
#include "formats/matrix_file.hpp"

namespace mixmate::cli {

namespace {

// The reader's detail "MATRIX, record N: fault" with the file's own name and the record as line.
std::string located_fault(const std::string& name, const ErrorCondition& e) {
  const std::string prefix = std::string(formats::kMatrixName) + ", record ";
  const std::string& detail = e.detail();
  if (!detail.starts_with(prefix))
    return located(name, 0, std::string(error_description(e.number())));
  const size_t colon = detail.find(": ", prefix.size());
  if (colon == std::string::npos) return located(name, 0, detail);
  return name + ":" + detail.substr(prefix.size(), colon - prefix.size()) + detail.substr(colon);
}

}  // namespace

formats::IngredientDatabase read_database(const std::string& name) {
  const std::string contents = read_input(name);
  try {
    return formats::read_matrix(contents);
  } catch (const ErrorCondition& e) {
    throw CommandFailure(located_fault(name, e));
  }
}

}  // namespace mixmate::cli
