// The price map of one ingredient, or the map of one requirement's value: the intervals of
// the swept value on which the ration keeps its make-up, each with its mix and its cost.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mixmate::formulation {

enum class SweepKind { price, requirement };

// A value of the swept figure solved on its own: the least cost and the mix there.
struct SweepPoint {
  double at = 0;              // the swept value
  double cost = 0;            // c/kg of ration dry matter
  std::vector<double> share;  // g/kg of ration DM of each ingredient, in problem order
};

// One interval of the swept value. On a price map the mix is the same all along it; on a
// requirement map each share runs in a straight line from share_from to share_to, as does
// the cost on both maps. On a curved map (below) the interval is a piece over which the
// ration's make-up stays the same, and its cost and shares are known at its points only.
struct SweepInterval {
  double from = 0;  // $ per tonne fresh, or the row's unit
  double to = 0;
  bool has_ration = true;  // false: no mixture meets every row anywhere on the interval
  double cost_from = 0;    // c/kg of ration dry matter, at `from` and at `to`
  double cost_to = 0;
  std::vector<double> share_from;       // g/kg of ration DM of each ingredient, in problem order
  std::vector<double> share_to;         // (both empty where there is no ration)
  std::vector<SweepPoint> points = {};  // curved maps: the solved points, ends included, in order
};

struct SweepMap {
  SweepKind kind = SweepKind::price;
  std::string subject;  // the ingredient's name or the row's label
  std::string unit;     // of the swept value: "$/t fresh", "MJ/kg DM" or "g/kg DM"
  std::vector<std::string> ingredient_names;  // in problem order
  std::vector<SweepInterval> intervals;       // in increasing order, from the start to the end
  int pivots = 0;                             // pivots the map took after the first solve
  std::optional<double> today;                // the value the problem holds, in `unit`
  // Of the integer problem (practical levels): every ration on it proven optimal by the search.
  bool integer = false;
  // Between its points the least cost is curved, not a straight line: the map is its pieces
  // and their solved points, and a line between two points is no more than a guide.
  bool curved = false;
  // Where the map is less sure than it says elsewhere (a change of make-up located less
  // tightly, because the engine could not settle the rations nearer it), in words.
  std::vector<std::string> notes = {};
};

// A sweep that cannot be made: a range or a name the problem does not allow, or a problem
// the solver could not finish. what() says why, in words for the user.
struct SweepRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace mixmate::formulation
