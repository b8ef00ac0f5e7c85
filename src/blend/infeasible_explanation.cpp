// The explanation of an infeasible problem on the six screen rows above the post-solve menu.
#include "blend/infeasible_explanation.hpp"

#include "console/console.hpp"

namespace mixmate::blend {

std::vector<std::string> screen_lines(const std::vector<std::string>& lines) {
  if (lines.size() <= kExplanationRows) return lines;
  std::vector<std::string> shown(lines.begin(), lines.begin() + kExplanationRows - 1);
  shown.push_back(std::to_string(lines.size() - shown.size()) +
                  " more lines in the printout (choice 1)");
  return shown;
}

void show_infeasible_explanation(Console& con, const FormulationResult& result) {
  const std::vector<std::string> lines = screen_lines(result.explanation);
  for (size_t k = 0; k < lines.size(); ++k)
    con.write_at(12 + static_cast<int>(k), 1, Pair::normal, lines[k]);
}

}  // namespace mixmate::blend
