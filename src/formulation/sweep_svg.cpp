// The map drawn as SVG: the swept value across, each ingredient's share (g/kg DM) on the
// left axis as one polyline, the least cost (c/kg DM) on the right axis as another, the
// breakpoints as dotted lines and a stretch without a ration shaded, with a legend.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/number_forms.hpp"
#include "formulation/sweep_output.hpp"
#include "formulation/sweep_text.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kLeft = 80, kRight = 620, kTop = 40, kBottom = 440;  // the plot area
constexpr double kWidth = 860, kHeight = 500;
constexpr std::array<const char*, 10> kColours = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                                                  "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
                                                  "#bcbd22", "#17becf"};
constexpr std::array<const char*, 3> kDashes = {"", "6 3", "2 2"};
constexpr int kMostTicks = 12;  // an axis is cut into about five; the bound keeps every loop finite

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

std::string x_axis(const SweepMap& map, const Scale& x) {
  std::string out = line_at(kLeft, kBottom, kRight, kBottom, "stroke=\"black\"");
  const double step = tick_step(x.low, x.high);
  const double first = std::ceil(x.low / step) * step;
  for (int k = 0; k < kMostTicks && first + k * step <= x.high + step * 1e-9; ++k) {
    const double v = first + k * step;
    out += line_at(x(v), kBottom, x(v), kBottom + 5, "stroke=\"black\"");
    out += text_at(x(v), kBottom + 18, "middle", number_text(rounded(std::round(v / step) * step)));
  }
  const std::string what =
      map.kind == SweepKind::price ? "Price of " + map.subject : map.subject + " requirement";
  return out + text_at((kLeft + kRight) / 2, kBottom + 40, "middle", what + " (" + map.unit + ")");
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
  out += text_at(20, middle, "middle", "Share (g/kg DM)",
                 " transform=\"rotate(-90 20 " + at(middle) + ")\"");
  return out + text_at(kRight, kTop - 14, "middle", "Least cost (c/kg DM)");
}

// Breakpoints dotted, a stretch without a ration shaded.
std::string marks(const SweepMap& map, const Scale& x) {
  std::string out;
  for (size_t k = 0; k < map.intervals.size(); ++k) {
    const SweepInterval& v = map.intervals[k];
    if (k > 0)
      out +=
          line_at(x(v.from), kTop, x(v.from), kBottom, "stroke=\"#999\" stroke-dasharray=\"1 3\"");
    if (v.has_ration) continue;
    out += "<rect x=\"" + at(x(v.from)) + "\" y=\"" + at(kTop) + "\" width=\"" +
           at(x(v.to) - x(v.from)) + "\" height=\"" + at(kBottom - kTop) + "\" fill=\"#ddd\"/>\n";
    out += text_at((x(v.from) + x(v.to)) / 2, (kTop + kBottom) / 2, "middle", "no ration");
  }
  return out;
}

// Points of every interval with a ration, at both of its ends.
template <typename ValueAt>
std::string points(const SweepMap& map, const Scale& x, const Scale& y, ValueAt value) {
  std::string out;
  for (const SweepInterval& v : map.intervals) {
    if (!v.has_ration) continue;
    out += at(x(v.from)) + "," + at(y(value(v, true))) + " " + at(x(v.to)) + "," +
           at(y(value(v, false))) + " ";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::string polyline(const std::string& kind, const std::string& name, const std::string& style,
                     const std::string& pts) {
  return "<polyline class=\"" + kind + "\" data-name=\"" + xml(name) + "\" fill=\"none\" " + style +
         " points=\"" + pts + "\"><title>" + xml(name) + "</title></polyline>\n";
}

std::string share_style(size_t j) {
  std::string style =
      "stroke=\"" + std::string(kColours[j % kColours.size()]) + "\" stroke-width=\"1.5\"";
  const char* dash = kDashes[(j / kColours.size()) % kDashes.size()];
  return *dash ? style + " stroke-dasharray=\"" + dash + "\"" : style;
}

std::string legend_entry(size_t row, const std::string& style, const std::string& name) {
  const double y = kTop + 14.0 * static_cast<double>(row);
  return line_at(kRight + 70, y, kRight + 95, y, style) +
         text_at(kRight + 100, y + 4, "start", name);
}

std::string lines(const SweepMap& map, const Scale& x, const Scale& share, const Scale& cost) {
  std::string out;
  const std::string cost_style = "stroke=\"black\" stroke-width=\"2.5\"";
  out += polyline("cost", "Least cost", cost_style,
                  points(map, x, cost, [](const SweepInterval& v, bool start) {
                    return start ? v.cost_from : v.cost_to;
                  }));
  out += legend_entry(0, cost_style, "Least cost");
  for (size_t j = 0; j < map.ingredient_names.size(); ++j) {
    const auto value = [j](const SweepInterval& v, bool start) {
      return start ? v.share_from[j] : v.share_to[j];
    };
    out += polyline("share", map.ingredient_names[j], share_style(j), points(map, x, share, value));
    out += legend_entry(j + 1, share_style(j), map.ingredient_names[j]);
  }
  return out;
}

}  // namespace

std::string sweep_svg(const SweepMap& map) {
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
  out += marks(map, x) + x_axis(map, x) + y_axes(share, cost) + lines(map, x, share, cost);
  return out + "</svg>\n";
}

}  // namespace mixmate::formulation
