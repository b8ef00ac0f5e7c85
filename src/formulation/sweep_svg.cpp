// The map drawn as SVG: a title naming what moves and the ration's files; the swept value
// across, the share (g/kg DM) of each ingredient that enters the ration somewhere on the
// range on the left axis, one polyline each in a colour and a dash of its own (so that the
// lines stay apart in grey), the least cost (c/kg DM) on the right axis; the breakpoints
// dotted and labelled with their value, today's value and its least cost marked, a stretch
// without a ration shaded, and a legend.
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/number_forms.hpp"
#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kLeft = 80, kRight = 620, kTop = 110, kBottom = 490;  // the plot area
constexpr double kWidth = 860, kHeight = 550;
constexpr double kLegendLeft = kRight + 70;
constexpr double kEntersShare = 1e-6;  // g/kg DM: a share above this enters the ration
constexpr int kMostTicks = 12;  // an axis is cut into about five; the bound keeps every loop finite

// Colours that stay apart for most eyes (Okabe and Ito's set, black kept for the cost), each
// line also with a dash of its own: line j has colour j mod 8 and dash j mod 5, so no two
// of the first forty lines look alike and neighbours differ in both.
constexpr std::array<const char*, 8> kColours = {"#E69F00", "#56B4E9", "#009E73", "#0072B2",
                                                 "#D55E00", "#CC79A7", "#999933", "#882255"};
constexpr std::array<const char*, 5> kDashes = {"", "9 3", "2 2", "9 3 2 3", "14 4"};

std::string xml(const std::string& text) {
  std::string out;
  for (const char c : printable(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string at(double v) { return fixed_form(v, 2); }

// A linear scale from [low, high] onto [from, to] of the drawing.
struct Scale {
  double low, high, from, to;
  double operator()(double v) const { return from + (v - low) / (high - low) * (to - from); }
};

// A round step that cuts [low, high] into about five.
double tick_step(double low, double high) {
  const double raw = (high - low) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}

// The range of the cost axis, opened up when the cost does not change.
std::array<double, 2> cost_range(const SweepMap& map) {
  double low = INFINITY, high = -INFINITY;
  for (const SweepInterval& v : map.intervals)
    if (v.has_ration) {
      low = std::min({low, v.cost_from, v.cost_to});
      high = std::max({high, v.cost_from, v.cost_to});
      for (const SweepPoint& p : v.points) {
        low = std::min(low, p.cost);
        high = std::max(high, p.cost);
      }
    }
  if (!(low <= high)) return {0, 1};
  const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::fabs(low) * 0.05);
  return {low - margin, high + margin};
}

std::string text_at(double x, double y, const std::string& anchor, const std::string& text,
                    const std::string& extra = "") {
  return "<text x=\"" + at(x) + "\" y=\"" + at(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
         ">" + xml(text) + "</text>\n";
}

std::string line_at(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + at(x1) + "\" y1=\"" + at(y1) + "\" x2=\"" + at(x2) + "\" y2=\"" + at(y2) +
         "\" " + style + "/>\n";
}

std::string rotated(double angle, double x, double y) {
  return " transform=\"rotate(" + at(angle) + " " + at(x) + " " + at(y) + ")\"";
}

std::string swept_words(const SweepMap& map) {
  return map.kind == SweepKind::price ? "Price of " + map.subject : map.subject + " requirement";
}

std::string title(const SweepMap& map, const std::string& ration) {
  std::string out =
      text_at(kWidth / 2, 24, "middle",
              "Least-cost ration as the " +
                  std::string(map.kind == SweepKind::price ? "price of " : "requirement of ") +
                  map.subject + " moves",
              " class=\"title\" font-size=\"16\" font-weight=\"bold\"");
  if (!ration.empty())
    out += text_at(kWidth / 2, 44, "middle", ration, " class=\"subtitle\" font-size=\"12\"");
  // what kind of map it is, under the swept value's axis
  std::string kind;
  if (map.integer) kind = "Integer problem: every ration proven optimal. ";
  if (map.curved) kind += "Cost curved between the solved points, not a straight line.";
  if (!kind.empty())
    out += text_at(kWidth / 2, kHeight - 4, "middle", kind, " class=\"kind\" font-size=\"10\"");
  return out;
}

std::string x_axis(const SweepMap& map, const Scale& x) {
  std::string out = line_at(kLeft, kBottom, kRight, kBottom, "stroke=\"black\"");
  const double step = tick_step(x.low, x.high);
  const double first = std::ceil(x.low / step) * step;
  for (int k = 0; k < kMostTicks && first + k * step <= x.high + step * 1e-9; ++k) {
    const double v = first + k * step;
    out += line_at(x(v), kBottom, x(v), kBottom + 5, "stroke=\"black\"");
    out += text_at(x(v), kBottom + 18, "middle", number_text(rounded(std::round(v / step) * step)));
  }
  return out + text_at((kLeft + kRight) / 2, kBottom + 40, "middle",
                       swept_words(map) + " (" + map.unit + ")");
}

std::string y_axes(const Scale& share, const Scale& cost) {
  std::string out = line_at(kLeft, kTop, kLeft, kBottom, "stroke=\"black\"");
  out += line_at(kRight, kTop, kRight, kBottom, "stroke=\"black\"");
  for (double v = 0; v <= 1000; v += 200)
    out += text_at(kLeft - 8, share(v) + 4, "end", number_text(v));
  const double step = tick_step(cost.low, cost.high);
  const double first = std::ceil(cost.low / step) * step;
  for (int k = 0; k < kMostTicks && first + k * step <= cost.high; ++k) {
    const double v = first + k * step;
    out += text_at(kRight + 8, cost(v) + 4, "start",
                   number_text(rounded(std::round(v / step) * step)));
  }
  const double middle = (kTop + kBottom) / 2;
  out += text_at(24, middle, "middle", "Share (g/kg DM)", rotated(-90, 24, middle));
  return out + text_at(kRight + 52, middle, "middle", "Least cost (c/kg DM)",
                       rotated(90, kRight + 52, middle));
}

// The breakpoints' values to four significant digits, upright above the plot, spread so that
// no two touch, each with a leader to its breakpoint.
constexpr double kLabelGap = 12;  // between neighbouring labels
constexpr double kLeaderTop = kTop - 24;

std::vector<double> spread(std::vector<double> at_x) {
  for (size_t k = 1; k < at_x.size(); ++k) at_x[k] = std::max(at_x[k], at_x[k - 1] + kLabelGap);
  const double over = at_x.empty() ? 0 : at_x.back() - (kRight + 40);
  for (double& x : at_x) x -= std::max(0.0, over);
  for (size_t k = at_x.size(); k-- > 1;) at_x[k - 1] = std::min(at_x[k - 1], at_x[k] - kLabelGap);
  return at_x;
}

std::string breakpoint_labels(const SweepMap& map, const Scale& x) {
  std::vector<double> values, at_x;
  for (size_t k = 1; k < map.intervals.size(); ++k) {
    values.push_back(map.intervals[k].from);
    at_x.push_back(x(values.back()));
  }
  const std::vector<double> placed = spread(at_x);
  std::string out;
  for (size_t k = 0; k < values.size(); ++k) {
    out +=
        "<polyline class=\"leader\" fill=\"none\" stroke=\"#777\" stroke-width=\"0.5\" points=\"" +
        at(placed[k]) + "," + at(kLeaderTop) + " " + at(at_x[k]) + "," + at(kTop - 4) + " " +
        at(at_x[k]) + "," + at(kTop) + "\"/>\n";
    out += text_at(
        placed[k] + 3, kLeaderTop - 3, "start", significant_form(values[k], 4),
        " class=\"breakpoint\" font-size=\"10\"" + rotated(-90, placed[k] + 3, kLeaderTop - 3));
  }
  return out;
}

// Breakpoints dotted and labelled, a stretch without a ration shaded.
std::string marks(const SweepMap& map, const Scale& x) {
  std::string out = breakpoint_labels(map, x);
  for (size_t k = 0; k < map.intervals.size(); ++k) {
    const SweepInterval& v = map.intervals[k];
    if (k > 0)
      out +=
          line_at(x(v.from), kTop, x(v.from), kBottom, "stroke=\"#777\" stroke-dasharray=\"1 3\"");
    if (v.has_ration) continue;
    out += "<rect x=\"" + at(x(v.from)) + "\" y=\"" + at(kTop) + "\" width=\"" +
           at(x(v.to) - x(v.from)) + "\" height=\"" + at(kBottom - kTop) + "\" fill=\"#ddd\"/>\n";
    out += text_at((x(v.from) + x(v.to)) / 2, (kTop + kBottom) / 2, "middle", "no ration");
  }
  return out;
}

// The least cost at `value`, on the interval that holds it; nothing where there is no ration.
std::optional<double> cost_at(const SweepMap& map, double value) {
  for (const SweepInterval& v : map.intervals) {
    if (value < v.from || value > v.to) continue;
    if (!v.has_ration) return std::nullopt;
    const double along = v.to > v.from ? (value - v.from) / (v.to - v.from) : 0;
    return v.cost_from + along * (v.cost_to - v.cost_from);
  }
  return std::nullopt;
}

// Today's value as a line across the plot, and the least cost there as a ringed point.
std::string today_mark(const SweepMap& map, const Scale& x, const Scale& cost) {
  if (!map.today || *map.today < x.low || *map.today > x.high) return "";
  const double tx = x(*map.today);
  std::string out = line_at(tx, kTop, tx, kBottom, "class=\"today\" stroke=\"black\"");
  out += text_at(tx + 4, kBottom - 6, "start", "today " + significant_form(*map.today, 6),
                 " class=\"today\" font-weight=\"bold\"");
  const std::optional<double> least = cost_at(map, *map.today);
  if (!least || map.curved) return out;  // a curved map knows its cost at its points only
  out += "<circle class=\"today\" cx=\"" + at(tx) + "\" cy=\"" + at(cost(*least)) +
         "\" r=\"5\" fill=\"white\" stroke=\"black\" stroke-width=\"2\"/>\n";
  return out + text_at(tx + 8, cost(*least) - 8, "start", significant_form(*least, 4) + " c/kg DM",
                       " class=\"today\"");
}

// Points of every interval with a ration, at both of its ends.
template <typename ValueAt>
std::string points(const SweepMap& map, const Scale& x, const Scale& y, ValueAt value) {
  std::string out;
  for (const SweepInterval& v : map.intervals) {
    if (!v.has_ration) continue;
    if (!v.points.empty()) {  // a curved map: through its solved points
      for (size_t k = 0; k < v.points.size(); ++k)
        out += at(x(v.points[k].at)) + "," + at(y(value(v, k))) + " ";
      continue;
    }
    out += at(x(v.from)) + "," + at(y(value(v, true))) + " " + at(x(v.to)) + "," +
           at(y(value(v, false))) + " ";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// A curved map's solved points of the cost, as dots.
std::string point_marks(const SweepMap& map, const Scale& x, const Scale& cost) {
  std::string out;
  for (const SweepInterval& v : map.intervals)
    for (const SweepPoint& p : v.points)
      out += "<circle class=\"point\" cx=\"" + at(x(p.at)) + "\" cy=\"" + at(cost(p.cost)) +
             "\" r=\"2.5\" fill=\"black\"/>\n";
  return out;
}

std::string polyline(const std::string& kind, const std::string& name, const std::string& style,
                     const std::string& pts) {
  return "<polyline class=\"" + kind + "\" data-name=\"" + xml(name) + "\" fill=\"none\" " + style +
         " points=\"" + pts + "\"><title>" + xml(name) + "</title></polyline>\n";
}

std::string share_style(size_t line) {
  std::string style =
      "stroke=\"" + std::string(kColours[line % kColours.size()]) + "\" stroke-width=\"2\"";
  const char* dash = kDashes[line % kDashes.size()];
  return *dash ? style + " stroke-dasharray=\"" + dash + "\"" : style;
}

std::string legend_entry(size_t row, const std::string& style, const std::string& name) {
  const double y = kTop + 14.0 * static_cast<double>(row);  // 31 rows fit
  return line_at(kLegendLeft, y, kLegendLeft + 30, y, style) +
         text_at(kLegendLeft + 36, y + 4, "start", name, " class=\"legend\"");
}

// Whether ingredient j has a share anywhere on the map.
bool enters(const SweepMap& map, size_t j) {
  return std::any_of(map.intervals.begin(), map.intervals.end(), [j](const SweepInterval& v) {
    return v.has_ration && (v.share_from[j] > kEntersShare || v.share_to[j] > kEntersShare ||
                            std::any_of(v.points.begin(), v.points.end(), [j](const SweepPoint& p) {
                              return p.share[j] > kEntersShare;
                            }));
  });
}

std::string lines(const SweepMap& map, const Scale& x, const Scale& share, const Scale& cost) {
  std::string out;
  const std::string cost_style = "stroke=\"black\" stroke-width=\"3\"";
  out += polyline("cost", "Least cost", cost_style,
                  points(map, x, cost, [](const SweepInterval& v, auto end) {
                    if constexpr (std::is_same_v<decltype(end), size_t>)
                      return v.points[end].cost;
                    else
                      return end ? v.cost_from : v.cost_to;
                  }));
  out += point_marks(map, x, cost);
  out += legend_entry(0, cost_style, "Least cost");
  size_t drawn = 0;
  for (size_t j = 0; j < map.ingredient_names.size(); ++j) {
    if (!enters(map, j)) continue;
    const auto value = [j](const SweepInterval& v, auto end) {
      if constexpr (std::is_same_v<decltype(end), size_t>)
        return v.points[end].share[j];
      else
        return end ? v.share_from[j] : v.share_to[j];
    };
    const std::string style = share_style(drawn);
    out += polyline("share", map.ingredient_names[j], style, points(map, x, share, value));
    out += legend_entry(++drawn, style, map.ingredient_names[j]);
  }
  return out;
}

}  // namespace

std::string sweep_svg(const SweepMap& map, const std::string& ration) {
  double low = map.intervals.empty() ? 0 : map.intervals.front().from;
  double high = map.intervals.empty() ? 1 : map.intervals.back().to;
  if (!(high > low)) {
    low -= 0.5;
    high += 0.5;
  }
  const Scale x{low, high, kLeft, kRight};
  const Scale share{0, 1000, kBottom, kTop};
  const std::array<double, 2> costs = cost_range(map);
  const Scale cost{costs[0], costs[1], kBottom, kTop};
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"" +
      at(kWidth) + "\" height=\"" + at(kHeight) +
      "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out += title(map, ration) + marks(map, x) + x_axis(map, x) + y_axes(share, cost);
  out += lines(map, x, share, cost) + today_mark(map, x, cost);
  return out + "</svg>\n";
}

}  // namespace mixmate::formulation
