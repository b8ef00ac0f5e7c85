// The largest problems: feeds of every kind drawn at random from a fixed seed.
#include "largest_problem.hpp"

#include <random>

#include "formulation/fixtures.hpp"

namespace mixmate::bench {

using formulation::FormulationProblem;
using testing::Feed;

namespace {

// Each call advances the shared generator, so adding, removing or reordering a draw changes every
// value drawn after it; the braced lists below evaluate left to right, which keeps that order
// fixed.
float draw(std::mt19937& rng, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(rng);
}

}  // namespace

FormulationProblem largest_problem(int n, int restricted, unsigned seed) {
  // The factor 1000 keeps sizes under 1000 from sharing a stream across seeds: n = 30 with seed 0
  // adds 30, n = 28 with seed 1 adds 1028.
  std::mt19937 rng(20261222u + static_cast<unsigned>(n) + 1000u * seed);
  std::vector<Feed> feeds;
  for (int i = 0; i < n; ++i) {
    Feed f;
    f.name = std::string("FEED").append(std::to_string(i + 1));
    const int kind = i % 5;  // two roughages, two concentrates and a mineral in every five
    if (kind < 2) {
      f = Feed{f.name,
               0,
               draw(rng, 3, 12),
               draw(rng, 250, 900),
               draw(rng, 10, 30),
               {draw(rng, 7, 10), draw(rng, 40, 160), draw(rng, 30, 110), draw(rng, 5, 40),
                draw(rng, 2, 7), draw(rng, 1, 3), draw(rng, 1, 3), draw(rng, 250, 420)}};
    } else if (kind < 4) {
      f = Feed{f.name,
               0,
               draw(rng, 12, 55),
               draw(rng, 860, 910),
               draw(rng, 20, 80),
               {draw(rng, 11, 14), draw(rng, 90, 450), draw(rng, 60, 300), draw(rng, 20, 160),
                draw(rng, .3f, 3), draw(rng, 3, 10), draw(rng, 1, 4), draw(rng, 20, 140)}};
    } else {
      f = Feed{f.name,
               0,
               draw(rng, 2, 25),
               draw(rng, 960, 990),
               0,
               {0, 0, 0, 0, draw(rng, 150, 380), draw(rng, 0, 180), draw(rng, 0, 50), 0}};
    }
    // Set after the assignments above, which replace the whole feed. The limit is stored negated,
    // from -600 to -150; with 7 restricted it falls on four roughages, two concentrates and one
    // mineral.
    if (i < restricted) f.restriction = -draw(rng, 150, 600);
    feeds.push_back(f);
  }
  testing::Needs needs;
  // Constant needs, so only the feeds and their limits vary between seeds.
  needs.values = {60, 10.5f, 130, 85, 25, 4.5f, 3, 1.5f, 150};
  return testing::load_problem(feeds, needs);
}

}  // namespace mixmate::bench
