// The hand-mix calculator's sums and its start: the checks that ingredients are chosen, the
// rebuild from the marks, and the loop of entry and results screens.
#include "larder/hand_mix.hpp"

#include "console/boxes.hpp"
#include "formats/dry_matter.hpp"
#include "larder/choose_screen.hpp"
#include "larder/hand_mix_screens.hpp"
#include "larder/selection_marks.hpp"

namespace mixmate::larder {

namespace {

constexpr ScreenText kNothingSelected[] = {
    {11, 13, Pair::label, "  NO INGREDIENTS HAVE BEEN SELECTED.  RETURN TO THE     "},
    {12, 13, Pair::label, "  PREVIOUS MENU AND SELECT SOME USING CHOICE NUMBER 1.  "},
};

void show_nothing_selected(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  draw_texts(con, kNothingSelected);
  con.locate(22, 44);
  con.continue_wait("Press any key to continue");
}

void show_no_amounts(Console& con) {
  con.colours(Pair::normal);
  con.clear();
  con.beep(2);
  con.write_at(12, 26, Pair::highlight, "NO AMOUNTS HAVE BEEN ENTERED");
  con.locate(23, 45);
  con.continue_wait(" Press any key to Continue ");
}

}  // namespace

// The sums stay undivided so that the results screen can divide them by dry or by fresh. One
// weight of 2 with DM 880 and a component value of 12 gives dry 2 x 880 / 1000 = 1.76 and
// component 2 x 880 x 12 / 1000 = 21.12, which is 12 per kg dry and 10.56 per kg fresh.
HandMixTotals hand_mix_totals(const ChosenSet& chosen, const FreshWeights& weights) {
  HandMixTotals t;
  for (int j = 1; j <= chosen.ingredient_count; ++j) {
    const auto& v = chosen.at(j).value;
    const float w = weights[static_cast<size_t>(j)];
    t.fresh += w;
    t.dry += formats::dry_weight_of(w, v[component::dm]);
    t.cost += w * v[component::fw_cost];
    for (int c = component::me; c <= component::fat; ++c)
      t.component[static_cast<size_t>(c)] +=
          w * v[component::dm] * v[static_cast<size_t>(c)] / 1000.0f;
  }
  return t;
}

void run_hand_mix(Console& con, LarderSession& session) {
  // Tested before the rebuild: while the chosen set is empty, marks alone do not start the
  // calculator.
  if (session.chosen.ingredient_count == 0) return show_nothing_selected(con);
  if (build_from_marks(session.chosen, session.database, session.marks) == BuildResult::too_many) {
    con.beep();  // the hand-mix is refused outright, so it sounds a bell
    show_too_many_screen(con);
    return run_choose_screen(con, session);
  }
  // The rebuild can change the count, so it is tested again before the entry screen opens.
  if (session.chosen.ingredient_count == 0) return show_nothing_selected(con);
  // Declared outside the loop so that the weights already typed are still there when "R" or the
  // no-amounts notice leads back to the entry screen.
  FreshWeights weights{};
  for (;;) {
    run_hand_mix_entry(con, session.chosen, weights);
    const HandMixTotals totals = hand_mix_totals(session.chosen, weights);
    // Weight entry accepts no minus sign, so the sum is 0 just when no weight above 0 was entered.
    if (totals.fresh == 0) {
      show_no_amounts(con);
    } else if (!show_hand_mix_results(con, totals)) {
      break;
    }
  }
  con.colours(Pair::normal);
}

}  // namespace mixmate::larder
