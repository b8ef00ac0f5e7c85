// Draws the restricted positions: "NO INGREDIENTS HAVE BEEN RESTRICTED", or the heading and
// the lines "nn  NAME  < 200 g/kg"; rows 13 to 21 hold them, so rows 22 and 23 stay free.
#include "larder/restricted_list.hpp"

#include <cmath>
#include <vector>

#include "core/number_forms.hpp"
#include "formats/limits.hpp"

namespace mixmate::larder {

namespace {

constexpr int kFirstRow = 13;
constexpr int kRowsAvailable = 9;  // rows 13 to 21
constexpr int kNarrowWidth = 20;   // four columns of 20 when the list is long
constexpr size_t kNameLength = formats::kNameWidth;
constexpr size_t kNarrowValueLength = 7;

std::vector<int> restricted_positions(const ChosenSet& chosen) {
  std::vector<int> found;
  for (int i = 1; i <= kChosenCapacity; ++i)
    if (chosen.at(i).restriction != 0) found.push_back(i);
  return found;
}

char limit_sign(float restriction) { return restriction < 0 ? '<' : '>'; }

// One line in the full form: number at column 20, name at 25, the limit at 40.
void draw_full_line(Console& con, int row, int i, const ChosenIngredient& p) {
  con.write_at(row, 20, Pair::highlight, plain_form(i));
  con.write_at(row, 25, Pair::highlight, p.name.substr(0, kNameLength));
  con.write_at(row, 40, Pair::highlight,
               std::string(1, limit_sign(p.restriction))
                   .append(plain_form(std::fabs(p.restriction)))
                   .append("g/kg"));
}

// One entry of a narrow column: "nn NAME     <200".
void draw_narrow_entry(Console& con, int row, int column, int i, const ChosenIngredient& p) {
  std::string number = std::to_string(i);
  number.insert(0, 2 - number.size(), ' ');
  std::string name = p.name.substr(0, kNameLength);
  name.resize(kNameLength, ' ');
  const std::string limit = number_digits(std::fabs(p.restriction)).substr(0, kNarrowValueLength);
  con.write_at(row, column, Pair::highlight,
               number + " " + name + " " + limit_sign(p.restriction) + limit);
}

}  // namespace

void draw_restricted_list(Console& con, const ChosenSet& chosen) {
  const std::vector<int> positions = restricted_positions(chosen);
  if (positions.empty()) {
    con.write_at(12, 23, Pair::highlight, "NO INGREDIENTS HAVE BEEN RESTRICTED");
    return;
  }
  con.write_at(12, 17, Pair::highlight, "THE FOLLOWING INGREDIENTS HAVE BEEN RESTRICTED");
  const bool narrow = positions.size() > kRowsAvailable;
  for (size_t n = 0; n < positions.size(); ++n) {
    const int i = positions[n];
    const int row = kFirstRow + static_cast<int>(n % kRowsAvailable);
    if (narrow) {
      draw_narrow_entry(con, row, 1 + kNarrowWidth * static_cast<int>(n / kRowsAvailable), i,
                        chosen.at(i));
    } else {
      draw_full_line(con, row, i, chosen.at(i));
    }
  }
}

}  // namespace mixmate::larder
