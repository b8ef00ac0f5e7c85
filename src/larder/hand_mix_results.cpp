// The hand-mix results screen: the composition of 1 kg of the mixture on a dry matter and a
// fresh weight basis and its two costs; the dry matter figures stay blank without dry matter.
#include <string>

#include "console/boxes.hpp"
#include "core/number_forms.hpp"
#include "larder/hand_mix_screens.hpp"

namespace mixmate::larder {

namespace {

constexpr std::string_view kResultPicture = "###.##";

constexpr ScreenText kHeadings[] = {
    {3, 20, Pair::highlight, "COMPOSITION OF 1kg OF SELECTED MIXTURE"},
    {6, 25, Pair::highlight, "On dry matter basis"},
    {6, 50, Pair::highlight, "On fresh weight basis"},
};

constexpr ScreenText kContinueLabel[] = {
    {22, 20, Pair::label, " Press <SPACE> to continue or 'R' to modify the mixture "},
};

// The ratio with its picture, or nothing when the divisor is 0.
std::string ratio_text(float amount, float total) {
  if (total == 0) return {};
  return picture_form(amount / total, kResultPicture);
}

void draw_results(Console& con, const HandMixTotals& t) {
  con.colours(Pair::normal);
  con.clear();
  draw_texts(con, kHeadings);
  for (int c = component::me; c <= component::fat; ++c) {
    const int row = c + 5;
    const float amount = t.component[static_cast<size_t>(c)];
    con.write_at(row, 10, Pair::highlight, component_label(c));
    con.write_at(row, 30, Pair::normal, ratio_text(amount, t.dry));
    con.write_at(row, 55, Pair::normal, ratio_text(amount, t.fresh));
  }
  con.write_at(19, 10, Pair::normal, "DRY MATTER COST ($/tonne)   = " + ratio_text(t.cost, t.dry));
  con.write_at(20, 10, Pair::normal,
               "FRESH WEIGHT COST ($/tonne) = " + ratio_text(t.cost, t.fresh));
  draw_texts(con, kContinueLabel);
  con.colours(Pair::normal);
}

}  // namespace

bool show_hand_mix_results(Console& con, const HandMixTotals& totals) {
  draw_results(con, totals);
  for (;;) {
    const Key key = con.read_key();
    if (key.is_char(' ')) return false;
    if (key.is_char('R') || key.is_char('r')) return true;
  }
}

}  // namespace mixmate::larder
