// The three forms of a feeding sheet. The text lists each load's feeds in loading order with
// the scale's reading after each, the feeds to weigh apart, the day's totals beside the
// dry-matter shares they give, and the day's cost.
#include "cli/sheet_views.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/number_forms.hpp"
#include "core/text_columns.hpp"
#include "formats/json_text.hpp"

namespace mixmate::cli {

namespace {

using formulation::FeedingSheet;
using formulation::SheetLine;
using Json = nlohmann::ordered_json;

// Places after the point that the step needs: 1 kg -> 0, 0.5 kg -> 1, 0.05 kg -> 2.
int step_decimals(double step) {
  // Takes the fewest places at which the step becomes a whole number: 0.25 gives 2.5 at one place
  // and 25 at two, so 2. The tolerance absorbs binary rounding in the product. A step such as
  // 0.125, still 12.5 at two places, falls through to 3.
  for (int d = 0; d < 3; ++d) {
    const double scaled = step * std::pow(10.0, d);
    if (std::abs(scaled - std::round(scaled)) < 1e-6) return d;
  }
  return 3;
}

// Takes the width before the places, the reverse of fixed_form; keep the two orders apart when
// editing a call.
std::string fixed(double value, int width, int decimals) {
  return fixed_form(value, decimals, width);
}

// At least 14, otherwise the longest name and one blank: a name of 20 gives 21. Lines weighed
// apart count as well, since both tables use this width.
size_t name_width(const FeedingSheet& s) {
  size_t width = 14;
  for (const SheetLine& line : s.lines) width = std::max(width, line.name.size() + 1);
  return width;
}

// The pen, the files, the refusals and the mixer appear only when they are given, so the heading
// has no empty labels.
std::string heading_text(const SheetHeading& h, const FeedingSheet& s) {
  std::string out = "FEEDING SHEET  " + h.date + "\n";
  out += "Ration: " + h.ration;
  if (!h.pen.empty()) out += "   Pen: " + h.pen;
  out += "   Head: " + std::to_string(s.head) + "\n";
  if (!h.files.empty()) {
    out += "Files:";
    for (const std::string& file : h.files) out += " " + file;
    out += "\n";
  }
  out += "Day: " + fixed(s.day_kg, 0, 1) + " kg fresh";
  if (s.refusals_percent > 0)
    out += ", " + shortest_form(s.refusals_percent) + " % over the ration for refusals";
  out += "\nLoads: " + std::to_string(s.loads) + (s.loads == 1 ? " load" : " equal loads") +
         " of " + fixed(s.load_kg, 0, 1) + " kg";
  if (s.mixer_kg) out += " (mixer " + shortest_form(*s.mixer_kg) + " kg)";
  return out + "\n";
}

// Gives an empty string when no dry matter was changed, so sheet_text can join it in without a
// test.
std::string dm_changes_text(const FeedingSheet& s) {
  std::string out;
  for (const formulation::DmChange& c : s.dm_changes)
    out += "New dry matter of " + c.name + ": " + shortest_form(c.new_dm) + " g/kg (was " +
           shortest_form(c.old_dm) + "), now " + fixed(c.new_kg_per_head, 0, 3) +
           " kg fresh/head/day\n  (was " + fixed(c.old_kg_per_head, 0, 3) +
           "): the fresh amounts are worked out again, the ration on a DM\n  basis is "
           "unchanged\n";
  return out;
}

// Goes through the lines twice, first for the feeds weighed on the mixer's scale and then for
// those weighed apart, so the two groups never mix, whatever their order in the sheet.
std::string load_text(const FeedingSheet& s, size_t w) {
  const int d = step_decimals(s.step_kg);
  std::string out = "\n";
  out +=
      s.loads == 1 ? std::string("THE LOAD") : "EACH OF THE " + std::to_string(s.loads) + " LOADS";
  out += " (scale step " + shortest_form(s.step_kg) + " kg)\n";
  out += "   " + padded("FEED", w) + "   kg fresh   SCALE READS\n";
  // Counts only the feeds that go over the scale: one weighed apart between the first and second
  // leaves no gap in the numbers. The order column of sheet_csv counts both sorts.
  int k = 0;
  for (const SheetLine& line : s.lines)
    if (!line.apart)
      out += fixed(++k, 2, 0) + " " + padded(line.name, w) + fixed(line.kg, 11, d) +
             fixed(line.reading, 14, d) + "\n";
  // Set at the first line weighed apart, so the sentence above that group is printed once, or not
  // at all when there is none. These amounts get three places, because the step's own places could
  // show them as 0.
  bool apart = false;
  for (const SheetLine& line : s.lines)
    if (line.apart) {
      if (!apart) out += "Weigh apart or put in a premix (under the scale's step), per load:\n";
      apart = true;
      out += "   " + padded(line.name, w) + fixed(line.kg, 11, 3) + " kg\n";
    }
  return out;
}

std::string totals_text(const FeedingSheet& s, size_t w) {
  const int d = step_decimals(s.step_kg);
  std::string out = "\n";
  // The three extra places match the indent of the feed lines, and the headings that follow are
  // 11, 18 and 13 characters wide like the figures under them. Change a heading and its width
  // together.
  out += padded("THE DAY", w + 3);
  out += "   kg fresh   g/kg DM planned   as weighed\n";
  double day = 0;
  bool apart = false;
  for (const SheetLine& line : s.lines) {
    // The total is added up from the lines themselves, so it agrees with the column above it.
    day += line.day_kg;
    apart = apart || line.apart;
    out += "   " + padded(line.name, w) + fixed(line.day_kg, 11, line.apart ? 3 : d) +
           fixed(line.planned_share, 18, 1) + fixed(line.fed_share, 13, 1) + "\n";
  }
  // One feed weighed apart gives the total three places: with a step of 1 kg, 1200 and 0.35 add up
  // to 1200.350, where no places would hide the small feed.
  out += "   " + padded("Total", w) + fixed(day, 11, apart ? 3 : d) + "\n";
  // Each name brings its own leading blank, and an empty string means that no line was marked as
  // shifted.
  std::string shifted;
  for (const SheetLine& line : s.lines)
    if (line.shifted) shifted += " " + line.name;
  // The limits come from the formulation library's constants, so the sentence follows them when
  // they change; a fraction of 0.05 would read as 5 %.
  const std::string limit = shortest_form(formulation::kShownShareShift) + " g/kg DM or " +
                            shortest_form(formulation::kShownShareFraction * 100) + " %";
  if (shifted.empty()) return out + "Rounding moves no DM share by more than " + limit + ".\n";
  return out + "Rounding to the scale's step moves a DM share by more than " + limit + ":\n " +
         shifted + "\n";
}

}  // namespace

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, where localtime would return one shared by the whole process.
  localtime_r(&now, &local);
  // Room for the ten characters of a date and the closing zero.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string sheet_text(const SheetHeading& heading, const FeedingSheet& sheet) {
  // Worked out once and passed to both tables, so that their name columns line up.
  const size_t w = name_width(sheet);
  return heading_text(heading, sheet) + dm_changes_text(sheet) + load_text(sheet, w) +
         totals_text(sheet, w) + "Cost of the day: $" + fixed(sheet.day_cost, 0, 2) + "\n";
}

std::string sheet_csv(const SheetHeading& heading, const FeedingSheet& s, formats::LineEnd end) {
  // The header and the record below must keep the same 14 fields in the same order. Ration, pen,
  // date, head and loads are repeated in each row, so a row can be read by itself.
  std::string out = formats::csv_record(
      {"ration", "pen", "date", "head", "loads", "order", "name", "kg_per_load", "scale_reading",
       "weigh_apart", "kg_per_day", "dm_g_per_kg", "planned_g_per_kg_dm", "weighed_g_per_kg_dm"},
      end);
  // Numbers every line from 1, including those weighed apart, whose scale reading is left blank.
  int k = 0;
  for (const SheetLine& line : s.lines)
    out += formats::csv_record(
        {heading.ration, heading.pen, heading.date, std::to_string(s.head), std::to_string(s.loads),
         std::to_string(++k), line.name, shortest_form(line.kg),
         line.apart ? "" : shortest_form(line.reading), line.apart ? "yes" : "no",
         shortest_form(line.day_kg), shortest_form(line.dm_g_per_kg),
         shortest_form(line.planned_share), shortest_form(line.fed_share)},
        end);
  return out;
}

std::string sheet_json(const SheetHeading& heading, const FeedingSheet& s) {
  // An ordered object: the keys come out in the order they are assigned here.
  Json out;
  out["ration"] = heading.ration;
  // A pen that was not named becomes null, not an empty string; a missing mixer and the reading of
  // a feed weighed apart are null too.
  out["pen"] = heading.pen.empty() ? Json(nullptr) : Json(heading.pen);
  out["date"] = heading.date;
  out["files"] = heading.files;
  out["head"] = s.head;
  out["mixer_kg"] = s.mixer_kg ? Json(*s.mixer_kg) : Json(nullptr);
  out["refusals_percent"] = s.refusals_percent;
  out["step_kg"] = s.step_kg;
  out["day_kg"] = s.day_kg;
  out["loads"] = s.loads;
  out["load_kg"] = s.load_kg;
  // Made an array from the start, so that a sheet without lines gives [] and not null; the
  // dry-matter changes below are built likewise.
  Json lines = Json::array();
  for (const SheetLine& line : s.lines)
    lines.push_back({{"name", line.name},
                     {"kg_per_load", line.kg},
                     {"exact_kg_per_load", line.exact_kg},
                     {"scale_reading", line.apart ? Json(nullptr) : Json(line.reading)},
                     {"weigh_apart", line.apart},
                     {"kg_per_day", line.day_kg},
                     {"dm_g_per_kg", line.dm_g_per_kg},
                     {"planned_g_per_kg_dm", line.planned_share},
                     {"weighed_g_per_kg_dm", line.fed_share},
                     {"share_moved_by_rounding", line.shifted}});
  out["feeds"] = lines;
  Json changes = Json::array();
  for (const formulation::DmChange& c : s.dm_changes)
    changes.push_back({{"name", c.name},
                       {"old_dm_g_per_kg", c.old_dm},
                       {"new_dm_g_per_kg", c.new_dm},
                       {"old_kg_per_head", c.old_kg_per_head},
                       {"new_kg_per_head", c.new_kg_per_head}});
  out["dm_changes"] = changes;
  out["largest_share_shift_g_per_kg_dm"] = s.largest_shift;
  out["day_cost"] = s.day_cost;
  return formats::json_text(out);
}

}  // namespace mixmate::cli
