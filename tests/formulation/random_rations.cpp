// Random ration-shaped linear programs for the engine's checks and benchmarks.
#include "random_rations.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "random_draws.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Four significant digits, as typed into a feed table.
double typed(double v) {
  // Zero has no logarithm, so it must leave before the scale is worked out.
  if (v == 0) return 0;
  // The scale moves the fourth significant digit to the units place: 12.3456 has exponent 1, so
  // the scale is 100, and 1234.56 rounds to 1235 and returns as 12.35.
  const double scale = std::pow(10.0, 3 - std::floor(std::log10(std::fabs(v))));
  return std::round(v * scale) / scale;
}

struct FeedData {
  double cost, dm;
  std::vector<double> value;  // per nutrient, per kg DM
};

std::vector<FeedData> random_feeds(std::mt19937& rng, const RationShape& shape, int nutrients) {
  std::vector<FeedData> feeds;
  for (int f = 0; f < shape.feeds; ++f) {
    // The first feed is excluded because there is no earlier one to copy. Copies have equal costs
    // and values, which gives the solver ties.
    if (shape.degenerate && f > 0 && chance(rng, 0.15)) {
      feeds.push_back(feeds[whole(rng, 0, f - 1)]);  // the same feed twice
      continue;
    }
    FeedData d;
    const int kind = whole(rng, 0, 9);  // 0-3 roughage, 4-8 concentrate, 9 mineral
    d.dm = typed(kind < 4 ? uniform(rng, 200, 900) : uniform(rng, 850, 990));
    d.cost = typed(kind < 4   ? uniform(rng, 3, 15)
                   : kind < 9 ? uniform(rng, 12, 60)
                              : uniform(rng, 2, 30));
    if (shape.degenerate && chance(rng, 0.1)) d.cost = 0;
    if (shape.degenerate && chance(rng, 0.3)) d.cost = std::round(d.cost / 5) * 5;
    for (int k = 0; k < nutrients; ++k) {
      double v = 0;
      if (kind == 9)
        v = chance(rng, 0.3) ? typed(uniform(rng, 0, 380)) : 0;
      else
        v = typed(uniform(rng, 0.5, 1.5) * (k % 4 == 0   ? 10
                                            : k % 4 == 1 ? 150
                                            : k % 4 == 2 ? 5
                                                         : 400));
      if (shape.degenerate) v = std::round(v);
      d.value.push_back(v);
    }
    feeds.push_back(std::move(d));
  }
  return feeds;
}

// A mix of a few feeds (g/kg DM, summing to 1000) that the limits are drawn around, so that
// most programs are feasible; in about one program in four a limit is then made impossible.
// Whole g/kg, so that with whole nutrient values a limit met exactly is met exactly.
std::vector<double> reference_mix(std::mt19937& rng, int n) {
  std::vector<double> mix(n, 0.0);
  // The range starts at 1, so the mix needs at least one feed to draw from.
  const int used = whole(rng, 1, std::min(n, 8));
  std::vector<int> members;
  double total = 0;
  for (int k = 0; k < used; ++k) {
    const int w = whole(rng, 1, 10);
    members.push_back(whole(rng, 0, n - 1));
    // A feed may be drawn more than once, and its weights then add up.
    mix[members.back()] += w;
    total += w;
  }
  double sum = 0;
  // Rounding down can leave the sum short of 1000, and the next line gives the rest to the first
  // member: weights 1 and 2 become 333 and 666, and the missing 1 makes the total 1000.
  for (double& v : mix) sum += (v = std::floor(v * 1000 / total));
  mix[members.front()] += 1000 - sum;
  return mix;
}

double supplied(const std::vector<std::pair<int, double>>& entries, int first,
                const std::vector<double>& mix) {
  double sum = 0;
  for (const auto& [c, v] : entries) sum += v * mix[c - first];
  return sum;
}

// The limits of one row around the reference mix's supply: a minimum, a maximum or both.
std::pair<double, double> limits_around(std::mt19937& rng, const RationShape& shape, double supply,
                                        double largest, double impossible_chance) {
  double lo = supply - std::fabs(supply) * uniform(rng, 0, 0.4);
  double hi = supply + std::fabs(supply) * uniform(rng, 0, 0.4);
  if (shape.degenerate && chance(rng, 0.3)) lo = supply;  // met exactly by the reference mix
  if (!shape.degenerate) lo = typed(lo), hi = typed(hi);
  // Rounding to four digits can push a limit past the supply, which would shut out the reference
  // mix. A supply of 12346 with a minimum rounded to 12350 gets a minimum just below 12346
  // instead.
  if (lo > supply) lo = supply - std::fabs(supply) * 1e-6;
  if (hi < supply) hi = supply + std::fabs(supply) * 1e-6;
  // Kind 0 keeps only the minimum, kind 1 only the maximum, and kinds 2 and 3 keep both.
  const int kind = whole(rng, 0, 3);
  if (kind == 0) hi = kNoBound;
  if (kind == 1) lo = -kNoBound;
  if (chance(rng, impossible_chance)) {
    lo = largest * 1.05 + 1;  // more than any feed supplies
    hi = kNoBound;
  }
  return {lo, hi};
}

// The rows of one ration over the feed columns starting at `first`.
void add_ration_rows(std::mt19937& rng, const RationShape& shape, LinearProgram& lp,
                     const std::vector<FeedData>& feeds, int first, int nutrients,
                     const std::vector<double>& mix) {
  const int n = shape.feeds;
  auto feed = [&](int f) { return first + f; };
  std::vector<std::pair<int, double>> all;
  for (int f = 0; f < n; ++f) all.push_back({feed(f), 1.0});
  lp.add_row(1000, 1000, all, "shares");

  const int ratio_rows = std::min(2, shape.nutrient_rows / 5);
  const int group_rows = std::min(2, shape.nutrient_rows / 6);
  // The other rows are taken off first, two per ratio and one for the fill row: with 12 nutrient
  // rows there are 2 ratios, 2 groups and 1 fill row, which leaves 5 plain rows.
  const int plain_rows = std::max(0, shape.nutrient_rows - 2 * ratio_rows - group_rows - 1);
  for (int k = 0; k < plain_rows; ++k) {
    const int nutrient = k % nutrients;
    std::vector<std::pair<int, double>> entries;
    double largest = 0;
    for (int f = 0; f < n; ++f) {
      entries.push_back({feed(f), feeds[f].value[nutrient]});
      largest = std::max(largest, 1000 * feeds[f].value[nutrient]);
    }
    double scale = 1;
    // The entries are scaled before the limits are drawn from them, so the limits move by the same
    // factor and the mix still fits.
    if (shape.large_magnitudes && chance(rng, 0.3)) scale = std::pow(10.0, whole(rng, -30, 30));
    if (shape.large_magnitudes && scale == 1 && chance(rng, 0.3)) {
      // one value typed in the wrong unit, beside ordinary ones
      auto& e = entries[whole(rng, 0, n - 1)];
      e.second *= std::pow(10.0, whole(rng, 4, 9));
      // The impossible minimum is built on largest, so the raised value has to count here too.
      largest = std::max(largest, 1000 * e.second);
    }
    for (auto& e : entries) e.second *= scale;
    // The chance is shared out over the plain rows of all pens, so a program expects a quarter of
    // an impossible row however big it is: 5 rows in 2 pens get 0.025 each.
    auto [lo, hi] = limits_around(rng, shape, supplied(entries, first, mix), largest * scale,
                                  0.25 / (plain_rows * shape.pens));
    lp.add_row(lo, hi, entries, "nutrient " + std::to_string(k));
  }
  for (int k = 0; k < ratio_rows; ++k) {
    const int num = whole(rng, 0, nutrients - 1), den = (num + 1) % nutrients;
    double num_supply = 0, den_supply = 0;
    for (int f = 0; f < n; ++f) {
      num_supply += feeds[f].value[num] * mix[f];
      den_supply += feeds[f].value[den] * mix[f];
    }
    // Without any supply of the second nutrient there is no ratio to draw around, so this pair of
    // rows is left out.
    if (den_supply <= 0) continue;
    const double ratio = num_supply / den_supply;
    const double lo_ratio = typed(ratio * uniform(rng, 0.6, 1)),
                 hi_ratio = typed(ratio * uniform(rng, 1, 1.6)) * 1.0001;
    std::vector<std::pair<int, double>> at_least, at_most;
    for (int f = 0; f < n; ++f) {
      // A ratio limit becomes linear when multiplied out: num / den >= 2 is the same as num - 2 *
      // den >= 0, so a feed with 30 and 10 contributes 10.
      at_least.push_back({feed(f), feeds[f].value[num] - lo_ratio * feeds[f].value[den]});
      at_most.push_back({feed(f), feeds[f].value[num] - hi_ratio * feeds[f].value[den]});
    }
    lp.add_row(0, kNoBound, at_least, "ratio min");
    lp.add_row(-kNoBound, 0, at_most, "ratio max");
  }
  for (int k = 0; k < group_rows; ++k) {
    std::vector<std::pair<int, double>> members;
    for (int f = 0; f < n; ++f)
      if (chance(rng, 0.35)) members.push_back({feed(f), 1.0});
    // An empty group would give a row without entries, so the first feed stands in.
    if (members.empty()) members.push_back({feed(0), 1.0});
    const double share = supplied(members, first, mix);
    const double lo =
        chance(rng, 0.6) ? std::floor(share * uniform(rng, 0.5, 1) / 10) * 10 : -kNoBound;
    const double hi =
        chance(rng, 0.6) ? std::ceil(share * uniform(rng, 1, 1.5) / 10) * 10 : kNoBound;
    lp.add_row(lo, hi, members, "group");
  }
  if (shape.nutrient_rows > 0) {
    const double intake = uniform(rng, 6, 22);
    std::vector<std::pair<int, double>> fresh;
    // Share and dry matter are both out of 1000, so the thousands cancel: an intake of 10 from a
    // single feed with dm 500 gives 10 / 500 * 1000 = 20 fresh.
    for (int f = 0; f < n; ++f) fresh.push_back({feed(f), intake / feeds[f].dm});
    lp.add_row(-kNoBound, typed(supplied(fresh, first, mix) * uniform(rng, 1.01, 1.6)), fresh,
               "fill");
  }
}

}  // namespace

// Feed columns come first, pen by pen, so feed f of a pen is column pen * n + f; the row builders
// depend on this. All draws come from the one generator, so adding or reordering a draw changes
// the programs that a given seed yields.
LinearProgram random_ration_program(std::mt19937& rng, const RationShape& shape) {
  const int nutrients = std::max(4, std::min(12, shape.nutrient_rows));
  LinearProgram lp;
  std::vector<std::vector<FeedData>> pen_feeds;
  std::vector<std::vector<double>> mixes;
  const int n = shape.feeds;
  for (int pen = 0; pen < shape.pens; ++pen) {
    pen_feeds.push_back(random_feeds(rng, shape, nutrients));
    mixes.push_back(reference_mix(rng, n));
    for (int f = 0; f < n; ++f) {
      const double share = mixes[pen][f];
      double lo = 0, hi = 1000;
      // The bounds are held to the mix's own share, so the mix stays within them; a feed outside
      // the mix has share 0 and therefore keeps a minimum of 0.
      if (chance(rng, 0.15)) hi = std::max(share, typed(uniform(rng, 50, 600)));
      if (chance(rng, 0.08)) lo = std::min(share, typed(uniform(rng, 5, 60)));
      if (chance(rng, 0.1)) hi = kNoBound;
      lp.add_column(pen_feeds[pen][f].cost, lo, hi);
    }
  }
  // binaries after the feeds: z_f = 1 when feed f is in the ration
  std::vector<int> used;
  if (shape.practical_levels)
    for (int f = 0; f < n * shape.pens; ++f) used.push_back(lp.add_column(0, 0, 1, {}, true));
  for (int pen = 0; pen < shape.pens; ++pen)
    add_ration_rows(rng, shape, lp, pen_feeds[pen], pen * n, nutrients, mixes[pen]);
  if (shape.pens > 1) {
    // stock rows: the feeds bought in common, each at most what is in store over all pens
    for (int f = 0; f < n; ++f) {
      if (!chance(rng, 0.5)) continue;
      std::vector<std::pair<int, double>> stock;
      for (int pen = 0; pen < shape.pens; ++pen)
        stock.push_back({pen * n + f, uniform(rng, 0.5, 2)});
      // This limit is drawn without looking at the mixes, so it can rule them out.
      lp.add_row(-kNoBound, typed(uniform(rng, 200, 2500)), stock, "stock");
    }
  }
  if (shape.practical_levels) {
    const double level = whole(rng, 1, 6) * 10.0;
    for (int f = 0; f < n * shape.pens; ++f) {
      const int z = used[f];
      // With z = 0 the two rows force the feed to 0, and with z = 1 they hold it between its
      // minimum and its cap: level 30, lower bound 45 and upper bound 600 allow 45 to 600. The cap
      // of 1000 keeps the coefficient finite for a feed without an upper bound.
      lp.add_row(0, kNoBound, {{f, 1.0}, {z, -std::max(level, lp.column_lower[f])}}, "level");
      lp.add_row(-kNoBound, 0, {{f, 1.0}, {z, -std::min(1000.0, lp.column_upper[f])}}, "if used");
      // The lower bound now lives in the level row; left on the column it would force the feed
      // into the ration. It may only be cleared after that row has read it.
      lp.column_lower[f] = 0;
    }
    for (int pen = 0; pen < shape.pens; ++pen) {
      std::vector<std::pair<int, double>> count;
      for (int f = 0; f < n; ++f) count.push_back({used[pen * n + f], 1.0});
      lp.add_row(-kNoBound, whole(rng, 3, 8), count, "at most K feeds");
    }
  }
  return lp;
}

}  // namespace mixmate::testing
