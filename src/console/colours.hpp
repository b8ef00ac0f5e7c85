// The colour values every program sets when it starts, and the named pairs screens use.
// Screens ask for a role (con.colours(Pair::title)); the numbers live only here.
#pragma once

#include <cstdint>

namespace mixmate {

struct ColourSettings {
  uint8_t normal_fg = 11;  // light cyan
  uint8_t normal_bg = 1;   // blue
  uint8_t bright_fg = 15;  // bright white
  uint8_t label_bg = 4;    // red
  uint8_t title_bg = 14;   // shows brown
  uint8_t menu_fg = 14;    // yellow
  uint8_t menu_bg = 5;     // magenta
  uint8_t blink_fg = 31;   // blinking bright white
  uint8_t banner_bg = 2;   // green
};

enum class Pair {
  normal,       // 11 on 1
  title,        // 15 on 14
  menu,         // 14 on 5
  label,        // 15 on 4
  alert,        // 31 on 4
  alert_title,  // 31 on 14
  banner,       // 15 on 2
  highlight,    // 15 on 1: question lines and highlighted entries
};

struct ColourPair {
  uint8_t fg;
  uint8_t bg;
};

constexpr ColourPair colour_pair(const ColourSettings& s, Pair pair) {
  switch (pair) {
    case Pair::normal:
      return {s.normal_fg, s.normal_bg};
    case Pair::title:
      return {s.bright_fg, s.title_bg};
    case Pair::menu:
      return {s.menu_fg, s.menu_bg};
    case Pair::label:
      return {s.bright_fg, s.label_bg};
    case Pair::alert:
      return {s.blink_fg, s.label_bg};
    case Pair::alert_title:
      return {s.blink_fg, s.title_bg};
    case Pair::banner:
      return {s.bright_fg, s.banner_bg};
    case Pair::highlight:
      return {s.bright_fg, s.normal_bg};
  }
  return {s.normal_fg, s.normal_bg};
}

}  // namespace mixmate
