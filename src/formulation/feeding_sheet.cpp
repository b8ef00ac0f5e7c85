// The feeding sheet worked out from the ration per head: new dry-matter figures first, then
// the day, the loads, the loading order, the rounding to the scale and its effect.
#include "formulation/feeding_sheet.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/number_forms.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kTonnesDay = 1000;  // kg: a day this large ...
constexpr double kTonnesMixer = 50;  // ... with a mixer under this reads as tonnes
// It is compared with numbers of loads and, in feeding_sheet, with kilograms too.
constexpr double kLoadSlack = 1e-9;  // a day a hair over whole loads fills them

bool same_name(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// Throws instead of returning a marker, so callers can use the index at once; option only names
// the request's part at fault in the message.
size_t index_of(const std::vector<SheetFeed>& feeds, const std::string& name, const char* option) {
  for (size_t k = 0; k < feeds.size(); ++k)
    if (same_name(feeds[k].name, name)) return k;
  throw SheetRefused(std::string(option) + ": " + name + " is not in the ration");
}

std::string kg(double value) { return shortest_form(value) + " kg"; }

std::vector<SheetFeed> with_new_dm(std::vector<SheetFeed> feeds, const SheetRequest& request,
                                   std::vector<DmChange>& changes) {
  for (const auto& [name, dm] : request.new_dm) {
    SheetFeed& feed = feeds[index_of(feeds, name, "--dm")];
    // Written as a negated range so that a NaN is refused too.
    if (!(dm > 0 && dm <= 1000))
      throw SheetRefused("--dm " + name + ": a dry matter of " + shortest_form(dm) +
                         " g/kg is not 1 to 1000");
    // Compares with the ration's own spelling, so the same feed named in another case is caught
    // before a second change is applied on top of the first.
    for (const DmChange& done : changes)
      if (same_name(done.name, feed.name)) throw SheetRefused("--dm names " + name + " twice");
    // Holds the dry matter per head: 10 kg at 350 g/kg is 3500 g DM, which at 280 g/kg takes 12.5
    // kg.
    const double fresh = feed.fresh_kg_per_head * feed.dm_g_per_kg / dm;
    // Recorded before the feed is overwritten below, while it still holds its old figures.
    changes.push_back({feed.name, feed.dm_g_per_kg, dm, feed.fresh_kg_per_head, fresh});
    feed.fresh_kg_per_head = fresh;
    feed.dm_g_per_kg = dm;
  }
  return feeds;
}

// The named feeds first, as named; then roughages, other feeds and minerals, each by
// falling amount (the file's order among equals).
std::vector<size_t> loading_order(const std::vector<SheetFeed>& feeds,
                                  const SheetRequest& request) {
  std::vector<size_t> order;
  for (const std::string& name : request.order) {
    const size_t k = index_of(feeds, name, "--order");
    if (std::find(order.begin(), order.end(), k) != order.end())
      throw SheetRefused("--order names " + name + " twice");
    order.push_back(k);
  }
  std::vector<size_t> rest;
  for (size_t k = 0; k < feeds.size(); ++k)
    if (std::find(order.begin(), order.end(), k) == order.end()) rest.push_back(k);
  // Kinds compare by their order of declaration in FeedKind, so reordering that enum changes the
  // loading order.
  std::stable_sort(rest.begin(), rest.end(), [&feeds](size_t a, size_t b) {
    if (feeds[a].kind != feeds[b].kind) return feeds[a].kind < feeds[b].kind;
    return feeds[a].fresh_kg_per_head > feeds[b].fresh_kg_per_head;
  });
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

// Runs before the number of loads is worked out, which relies on the mixer limits kept here. The
// first failing check decides the message.
void check_request(const std::vector<SheetFeed>& feeds, const SheetRequest& request,
                   double day_kg) {
  if (request.head < 1) throw SheetRefused("--head: a pen has at least 1 head");
  if (!(request.step_kg > 0)) throw SheetRefused("--step: the scale's step is above 0 kg");
  if (!(request.refusals_percent >= 0 && request.refusals_percent < 100))
    throw SheetRefused("--refusals: a share of 0 to under 100 %");
  if (feeds.empty() || !(day_kg > 0)) throw SheetRefused("the ration has no fresh weight to feed");
  if (!request.mixer_kg) return;
  const double mixer = *request.mixer_kg;
  // A mixer of 12 for a day of 3000 kg is refused with 12000 suggested; a day under 1000 kg goes
  // on to the checks below.
  if (mixer < kTonnesMixer && day_kg >= kTonnesDay)
    throw SheetRefused("--mixer " + shortest_form(mixer) + " reads as tonnes: the capacity is in " +
                       "kg fresh (" + shortest_form(mixer * 1000) + " for " + shortest_form(mixer) +
                       " t)");
  double largest = 0;
  std::string largest_name;
  for (const SheetFeed& f : feeds)
    if (f.fresh_kg_per_head > largest) {
      // One head's fresh amount, without the allowance for refusals.
      largest = f.fresh_kg_per_head;
      largest_name = f.name;
    }
  if (mixer < largest)
    throw SheetRefused("--mixer " + kg(mixer) + " holds less than one head's day of " +
                       largest_name + " (" + kg(std::round(largest * 1000) / 1000) + ")");
  // Mixers of 0 or less have been refused by now, as a day above 0 kg needs some feed above 0 kg.
  // The limit also keeps the quotient small enough for the later conversion to int.
  if (day_kg / mixer > kMostLoads + kLoadSlack)
    throw SheetRefused("--mixer " + kg(mixer) + " would take more than " +
                       std::to_string(kMostLoads) + " loads for the day's " +
                       kg(std::round(day_kg)) + ": is the capacity in kg?");
}

// Halves go away from zero: 12.5 kg at a step of 5 gives 15.
double rounded_to(double value, double step) { return std::round(value / step) * step; }

// The loads' lines for `loads` loads a day, in loading order.
void fill_loads(FeedingSheet& sheet, const std::vector<SheetFeed>& feeds,
                const std::vector<size_t>& order, double fed, double dm_per_head) {
  // The lines and totals start afresh because feeding_sheet calls this again when it adds a load.
  sheet.lines.clear();
  sheet.load_kg = sheet.day_kg / sheet.loads;
  sheet.weighed_load_kg = sheet.day_cost = sheet.largest_shift = 0;
  double reading = 0, fed_dm = 0;
  for (size_t k : order) {
    const SheetFeed& f = feeds[k];
    SheetLine line;
    line.name = f.name;
    line.dm_g_per_kg = f.dm_g_per_kg;
    // For example, 4 kg for each of 50 head with 5 % refusals in 2 loads is 4 * 50 * 1.05 / 2 =
    // 105 kg.
    line.exact_kg = f.fresh_kg_per_head * sheet.head * fed / sheet.loads;
    // Rounding such an amount could turn it into 0 or a whole step, so it keeps its exact weight.
    line.apart = line.exact_kg < sheet.step_kg;
    line.kg = line.apart ? line.exact_kg : rounded_to(line.exact_kg, sheet.step_kg);
    // Sums the rounded weights, as the scale shows them. Feeds of 105 kg, 0.4 kg apart and 20 kg
    // read 105, 0 and 125.
    if (!line.apart) line.reading = reading += line.kg;
    line.day_kg = line.kg * sheet.loads;
    // Head, refusals and loads scale all feeds alike and cancel out, so the share comes from the
    // amounts per head.
    line.planned_share = 1000 * f.fresh_kg_per_head * f.dm_g_per_kg / dm_per_head;
    fed_dm += line.kg * f.dm_g_per_kg;
    sheet.weighed_load_kg += line.kg;
    sheet.day_cost += line.day_kg * f.price_per_tonne / 1000;
    sheet.lines.push_back(line);
  }
  // Needs a second pass, since a share as weighed depends on the dry matter of the whole load.
  for (SheetLine& line : sheet.lines) {
    line.fed_share = fed_dm > 0 ? 1000 * line.kg * line.dm_g_per_kg / fed_dm : 0;
    const double shift = std::abs(line.fed_share - line.planned_share);
    // Either limit is enough: a share going from 30 to 34 g/kg moves by less than 5 but by more
    // than a tenth, 3, and is marked.
    line.shifted = shift > kShownShareShift || shift > kShownShareFraction * line.planned_share;
    sheet.largest_shift = std::max(sheet.largest_shift, shift);
  }
}

}  // namespace

FeedKind feed_kind(double fibre_g_per_kg_dm, double energy) {
  // Fibre is tested first, so a fibrous feed without energy is still a roughage.
  if (fibre_g_per_kg_dm >= kRoughageFibre) return FeedKind::roughage;
  if (energy <= 0) return FeedKind::mineral;
  return FeedKind::other;
}

FeedingSheet feeding_sheet(const std::vector<SheetFeed>& given, const SheetRequest& request) {
  FeedingSheet sheet;
  // Comes first because the new fresh amounts change the day's weight, and with it the loads and
  // the order.
  const std::vector<SheetFeed> feeds = with_new_dm(given, request, sheet.dm_changes);
  double per_head = 0, dm_per_head = 0;
  for (const SheetFeed& f : feeds) {
    per_head += f.fresh_kg_per_head;
    dm_per_head += f.fresh_kg_per_head * f.dm_g_per_kg;
  }
  // Refusals are added on top of the ration: 5 % feeds 1.05 times it.
  const double fed = 1 + request.refusals_percent / 100;
  sheet.day_kg = per_head * request.head * fed;
  check_request(feeds, request, sheet.day_kg);
  if (!(dm_per_head > 0)) throw SheetRefused("the ration has no dry matter to feed");
  sheet.head = request.head;
  sheet.mixer_kg = request.mixer_kg;
  sheet.refusals_percent = request.refusals_percent;
  sheet.step_kg = request.step_kg;
  // A day of 2500 kg in a 1000 kg mixer takes 3 loads. The slack keeps a quotient of 2.0000000001
  // at 2, and the lower limit of 1 covers a tiny day.
  if (request.mixer_kg)
    sheet.loads =
        std::max(1, static_cast<int>(std::ceil(sheet.day_kg / *request.mixer_kg - kLoadSlack)));
  const std::vector<size_t> order = loading_order(feeds, request);
  fill_loads(sheet, feeds, order, fed, dm_per_head);
  // rounding up to the step can take a load just past the mixer's capacity
  while (request.mixer_kg && sheet.weighed_load_kg > *request.mixer_kg + kLoadSlack) {
    // Three feeds of 100.5 kg at a step of 1 weigh 303 kg, too much for a 301.5 kg mixer; with 2
    // loads each is 50.25, weighed as 50, and the load is 150 kg. The loop ends because feeds that
    // shrink below the step are no longer rounded.
    ++sheet.loads;
    fill_loads(sheet, feeds, order, fed, dm_per_head);
  }
  return sheet;
}

}  // namespace mixmate::formulation
