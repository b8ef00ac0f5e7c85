// The SVG drawing of a price map: shares (g/kg DM, left axis, 0 to 1000) as one line per
// ingredient and the cost (c/kg DM, right axis) as a dashed line, against the swept value.
#include <algorithm>
#include <cstdio>

#include "cli/map_formats.hpp"

namespace mixmate::cli {

namespace {

// In SVG units, y growing downwards: the plot is 560 wide and 340 high, and the margins around it
// hold the tick labels and axis titles.
constexpr double kLeft = 70, kRight = 630, kTop = 30, kBottom = 370;  // plot area
constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                    "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

// Serves both positions and tick labels, so a tick at 250 reads "250.00".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Names are text of the file: only characters that need no escaping in XML are kept.
std::string xml_text(const std::string& text) {
  std::string out;
  // The ampersand and angle brackets are escaped, and each byte outside printable ASCII becomes
  // one question mark, so a two-byte UTF-8 letter gives two. Quotation marks pass unchanged: the
  // result belongs between tags, not inside an attribute.
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c >= ' ' && c <= '~')
      out += c;
    else
      out += '?';
  }
  return out;
}

// Maps values linearly onto the plot: `from`..`to` runs left to right, `low`..`high` bottom to
// top. On the share scale 0..1000, a share of 250 lies at 370 - 0.25 * 340 = 285. Both spans are
// divisors and must not be zero.
struct Scale {
  double from, to, low, high;
  double x(double v) const { return kLeft + (v - from) / (to - from) * (kRight - kLeft); }
  double y(double v) const { return kBottom - (v - low) / (high - low) * (kBottom - kTop); }
};

// The points are already in drawing units, mapped by a Scale; `style` is put in as raw attributes.
std::string polyline(const std::vector<std::pair<double, double>>& points,
                     const std::string& style) {
  std::string out = "<polyline fill=\"none\" " + style + " points=\"";
  for (const auto& [x, y] : points) out += number(x) + "," + number(y) + " ";
  return out + "\"/>\n";
}

std::string axes(const Scale& shares, const Scale& cost, const std::string& unit) {
  std::string out = "<rect x=\"" + number(kLeft) + "\" y=\"" + number(kTop) + "\" width=\"" +
                    number(kRight - kLeft) + "\" height=\"" + number(kBottom - kTop) +
                    "\" fill=\"none\" stroke=\"black\"/>\n";
  // Five ticks at the quarters of each axis. Shares and cost have different ranges but the same
  // tick heights: a cost from 12 to 20 is labelled 12, 14, 16, 18 and 20 beside 0 to 1000.
  for (int tick = 0; tick <= 4; ++tick) {
    const double f = tick / 4.0;
    const double x = shares.from + f * (shares.to - shares.from);
    out += "<text x=\"" + number(shares.x(x)) + "\" y=\"388\" text-anchor=\"middle\">" + number(x) +
           "</text>\n";
    // The 4 added to y lowers the baseline so that the 11-unit text is roughly centred on its
    // tick.
    out += "<text x=\"64\" y=\"" + number(shares.y(f * 1000) + 4) + "\" text-anchor=\"end\">" +
           number(f * 1000) + "</text>\n";
    const double c = cost.low + f * (cost.high - cost.low);
    out += "<text x=\"636\" y=\"" + number(cost.y(c) + 4) + "\">" + number(c) + "</text>\n";
  }
  out += "<text x=\"350\" y=\"410\" text-anchor=\"middle\">" + xml_text(unit) + "</text>\n";
  out +=
      "<text x=\"16\" y=\"200\" transform=\"rotate(-90 16 200)\" text-anchor=\"middle\">share of "
      "the ration, g/kg DM</text>\n";
  return out +
         "<text x=\"690\" y=\"200\" transform=\"rotate(90 690 200)\" text-anchor=\"middle\">cost, "
         "c/kg DM (dashed)</text>\n";
}

Scale cost_scale(const PriceMap& map, const Scale& shares) {
  // Needs at least one interval; map_svg returns before this call when there is none.
  double low = map.intervals.front().cost_from, high = low;
  for (const MapInterval& x : map.intervals) {
    low = std::min({low, x.cost_from, x.cost_to});
    high = std::max({high, x.cost_from, x.cost_to});
  }
  // A flat cost would make y divide by zero. A constant 12 gets the range 12 to 13, and its line
  // lies on the bottom edge.
  if (high - low < 1e-9) high = low + 1;
  // The horizontal range is that of the shares, so both kinds of line stand over the same swept
  // values.
  return {shares.from, shares.to, low, high};
}

}  // namespace

std::string map_svg(const PriceMap& map, const std::vector<std::string>& names,
                    const std::string& unit) {
  // The height grows by 16 for each legend row below the plot: three names give 478, with rows at
  // 430, 446 and 462.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"760\" height=\"" +
      std::to_string(430 + 16 * names.size()) + "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  if (map.intervals.empty())
    return out + "<text x=\"70\" y=\"30\">no ration in this range</text>\n</svg>\n";
  // The range runs from the first interval's start to the last one's end, so the intervals must be
  // in ascending order.
  const Scale shares{map.intervals.front().from, map.intervals.back().to, 0, 1000};
  const Scale cost = cost_scale(map, shares);
  out += axes(shares, cost, unit);
  for (size_t j = 0; j < names.size(); ++j) {
    std::vector<std::pair<double, double>> points;
    for (const MapInterval& x : map.intervals) {
      // Both ends of each interval become points. Where one interval ends at the start of the next
      // but the share differs, the line shows a vertical step.
      points.emplace_back(shares.x(x.from), shares.y(x.share_from[j]));
      points.emplace_back(shares.x(x.to), shares.y(x.share_to[j]));
    }
    // The colours repeat after ten, so the eleventh ingredient has the first one's colour.
    const std::string colour = kColours[j % std::size(kColours)];
    out += "<g><title>" + xml_text(names[j]) + "</title>" +
           polyline(points, "class=\"ingredient\" stroke=\"" + colour + "\" stroke-width=\"2\"") +
           "</g>\n";
    out += "<text x=\"70\" y=\"" + std::to_string(430 + 16 * j) + "\" fill=\"" + colour + "\">" +
           xml_text(names[j]) + "</text>\n";
  }
  std::vector<std::pair<double, double>> costs;
  for (const MapInterval& x : map.intervals) {
    costs.emplace_back(cost.x(x.from), cost.y(x.cost_from));
    costs.emplace_back(cost.x(x.to), cost.y(x.cost_to));
  }
  // SVG paints in document order, so the cost, added last, lies over the share lines.
  return out + polyline(costs, "class=\"cost\" stroke=\"black\" stroke-dasharray=\"6,3\"") +
         "</svg>\n";
}

}  // namespace mixmate::cli
