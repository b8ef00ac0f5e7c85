// Diet problems for the solver tests, built as files and loaded the way blend loads them.
#include "diet_problems.hpp"

#include <algorithm>
#include <cmath>

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Makes diet problems from a caller's random generator, plus one fixed ration. The feed makers
// draw plausible figures for a kind of feed, restrict_some limits some feeds, and load_problem
// turns feeds and needs into a problem. The degenerate maker draws from coarse steps instead, so
// that ties and exactly met requirements are common. Every draw advances the same generator, so
// adding or reordering draws changes the problems a seed gives.
float uniform(std::mt19937& rng, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(rng);
}
int whole(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}
// Rounded to 4 significant digits, as values typed into a database are.
float typed(float value) {
  // Zero has no logarithm to scale by.
  if (value == 0) return 0;
  // For 123.456 the logarithm's floor is 2 and the scale 10, so 1234.56 rounds to 1235 and gives
  // 123.5.
  const float scale = std::pow(10.f, 3 - std::floor(std::log10(std::fabs(value))));
  return std::round(value * scale) / scale;
}

// RDP and UDP are drawn as separate shares of one CP figure, so they follow it but need not add up
// to it. The braces fix the order of the draws.
Feed roughage(std::mt19937& rng) {
  const float cp = uniform(rng, 30, 180);
  return {"",
          0,
          typed(uniform(rng, 3, 15)),
          typed(uniform(rng, 200, 900)),
          typed(uniform(rng, 10, 35)),
          {typed(uniform(rng, 6, 10)), typed(cp), typed(cp * uniform(rng, .6f, .8f)),
           typed(cp * uniform(rng, .1f, .3f)), typed(uniform(rng, 2, 8)),
           typed(uniform(rng, 1, 3.5f)), typed(uniform(rng, 1, 3)), typed(uniform(rng, 250, 450))}};
}

Feed concentrate(std::mt19937& rng) {
  const float cp = uniform(rng, 80, 480);
  return {"",
          0,
          typed(uniform(rng, 12, 60)),
          typed(uniform(rng, 850, 920)),
          typed(uniform(rng, 15, 90)),
          {typed(uniform(rng, 10, 14)), typed(cp), typed(cp * uniform(rng, .5f, .75f)),
           typed(cp * uniform(rng, .2f, .45f)), typed(uniform(rng, .2f, 4)),
           typed(uniform(rng, 2, 10)), typed(uniform(rng, 1, 4)), typed(uniform(rng, 20, 150))}};
}

// Only Ca, Phos and Mg are set; energy, protein, fibre and fat stay 0.
Feed mineral(std::mt19937& rng) {
  Feed f{"", 0, typed(uniform(rng, 2, 30)), typed(uniform(rng, 950, 999)), 0, {}};
  f.nutrients[4] = typed(uniform(rng, 0, 380));
  f.nutrients[5] = typed(uniform(rng, 0, 200));
  f.nutrients[6] = typed(uniform(rng, 0, 60));
  return f;
}

// Restrictions on up to 9 ingredients, within the tableau's width.
void restrict_some(std::mt19937& rng, std::vector<Feed>& feeds) {
  const int n = static_cast<int>(feeds.size());
  int restricted = whole(rng, 0, std::min(9, n));
  int width = n;
  std::vector<int> order(feeds.size());
  // Shuffled indices give distinct feeds, so none is restricted twice.
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), rng);
  for (int k = 0; k < restricted; ++k) {
    Feed& f = feeds[static_cast<size_t>(order[static_cast<size_t>(k)])];
    const bool maximum = whole(rng, 0, 1) == 0;
    // A maximum takes one more column, a minimum two. From 30 feeds, three minima reach 36; a
    // fourth would make 38 and ends the loop, while a maximum would still fit at 37.
    if (width + (maximum ? 1 : 2) > 37) break;
    width += maximum ? 1 : 2;
    // The sign carries the kind, negative for a maximum. Minima can add up to more than the 1000
    // g/kg of the whole, so some problems have no ration.
    f.restriction = maximum ? -typed(uniform(rng, 30, 600)) : typed(uniform(rng, 5, 250));
  }
}

// The first value is the fat maximum, the others minima in the order of Feed's nutrients.
Needs realistic_needs(std::mt19937& rng) {
  const float cp = uniform(rng, 90, 190);
  Needs n;
  n.values = {typed(uniform(rng, 40, 90)),
              typed(uniform(rng, 8, 12.5f)),
              typed(cp),
              typed(cp * uniform(rng, .55f, .75f)),
              typed(cp * uniform(rng, 0, .3f)),
              typed(uniform(rng, 2.5f, 8)),
              typed(uniform(rng, 1.8f, 5)),
              typed(uniform(rng, .8f, 2.2f)),
              typed(uniform(rng, 80, 260))};
  n.dm_intake = typed(uniform(rng, 4, 14));
  return n;
}

}  // namespace

std::vector<Feed> ration_feeds() {
  return {{"Hay", 0, 8, 880, 20, {8, 90, 70, 20, 4, 2, 1.5f, 320}},
          {"Maize", 0, 15, 880, 40, {13.5f, 95, 50, 45, .3f, 3, 1.2f, 25}},
          {"Soya", 0, 40, 900, 20, {13, 500, 330, 170, 3, 7, 3, 60}},
          {"Lime", 0, 5, 990, 0, {0, 0, 0, 0, 380, 0, 0, 0}}};
}

// The intake stays at the default of Needs, 10.
Needs ration_needs() {
  Needs n;
  n.values = {60, 10.5f, 130, 85, 30, 5, 2.5f, 1.3f, 150};
  return n;
}

FormulationProblem random_diet_problem(std::mt19937& rng) {
  const int n = whole(rng, 3, 30);
  std::vector<Feed> feeds;
  for (int i = 1; i <= n; ++i) {
    // Four in ten feeds are roughages, four concentrates and two minerals.
    const int kind = whole(rng, 0, 9);
    feeds.push_back(kind < 4 ? roughage(rng) : kind < 8 ? concentrate(rng) : mineral(rng));
    feeds.back().name = std::string("F").append(std::to_string(i));
  }
  restrict_some(rng, feeds);
  return load_problem(feeds, realistic_needs(rng));
}

FormulationProblem degenerate_diet_problem(std::mt19937& rng) {
  const int n = whole(rng, 2, 6);
  std::vector<Feed> feeds;
  for (int i = 1; i <= n; ++i) {
    // Before feed i is added the list holds i - 1 feeds, so i - 2 is the last index to copy from.
    if (i > 1 && whole(rng, 0, 3) == 0) {
      feeds.push_back(feeds[static_cast<size_t>(whole(rng, 0, i - 2))]);  // a duplicate feed
    } else {
      Feed f{"",
             0,
             static_cast<float>(whole(rng, 1, 5) * 5),
             static_cast<float>(whole(rng, 2, 9) * 100),
             static_cast<float>(whole(rng, 0, 4) * 10),
             {}};
      for (float& v : f.nutrients) v = static_cast<float>(whole(rng, 0, 4) * 5);
      feeds.push_back(f);
    }
    // A copy gets its own name too, so duplicates differ in name but not in figures.
    feeds.back().name = std::string("D").append(std::to_string(i));
  }
  // Set after the loop, so that no duplicate inherits a restriction.
  if (whole(rng, 0, 2) == 0) feeds[0].restriction = -static_cast<float>(whole(rng, 1, 9) * 100);
  if (n > 2 && whole(rng, 0, 2) == 0)
    feeds[1].restriction = static_cast<float>(whole(rng, 1, 5) * 100);
  Needs needs;
  const Feed& model = feeds[static_cast<size_t>(whole(rng, 0, n - 1))];
  // No feed here has more than 40 of fat, so that maximum excludes nothing, while the model feed's
  // own fat can bind.
  needs.values[0] = static_cast<float>(whole(rng, 0, 1) == 0 ? 40 : model.fat);
  for (size_t g = 0; g < 8; ++g) {
    const int pick = whole(rng, 0, 3);
    // Shifted by one past the fat maximum. A quarter of the minima equal the model feed's content,
    // a quarter are 0 and the rest are steps of 5 up to 20.
    needs.values[g + 1] = pick == 0   ? model.nutrients[g]
                          : pick == 1 ? 0.f
                                      : static_cast<float>(whole(rng, 0, 4) * 5);
  }
  return load_problem(feeds, needs);
}

}  // namespace mixmate::testing
