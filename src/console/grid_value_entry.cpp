// The paged grid's number entry: digits and points, Backspace empties the entry, Return
// ends it.
#include <cmath>
#include <cstdlib>

#include "console/console.hpp"
#include "console/paged_grid.hpp"

namespace mixmate {

// A number is typed as text and stays text until the caller gets it back. value_entry_action only
// decides what a key does, while read_value_entry carries that out, looping until Enter. Keys come
// through GridKeys::entry_key, so arrows are held for the grid.
bool starts_value(const Key& key) { return key.is_digit() || key.is_char('.'); }

float entry_value(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// An empty text or "0" reads as 0 and refuses a point; "12" takes one.
bool takes_point(const std::string& text) { return entry_value(text) >= 1; }

namespace {

// A digit that would carry the value beyond what a single-precision number holds is refused.
bool keeps_a_value(const std::string& text, char key) {
  // strtof gives infinity on overflow: a 4 followed by 38 zeros is already too large for a float.
  return std::isfinite(entry_value(text + key));
}

}  // namespace

EntryAction value_entry_action(const ValueEntryRules& rules, const std::string& text,
                               const Key& key) {
  if (key.is_char(keys::enter)) return EntryAction::finish;
  if (key.is_char(keys::backspace) || (rules.delete_erases && key.is_char(127))) {
    return EntryAction::erase;
  }
  // This must come before the append test, since starts_value accepts a point too.
  if (key.is_char('.') && !takes_point(text)) {
    return rules.beep_at_refused_point ? EntryAction::beep : EntryAction::ignore;
  }
  if (starts_value(key) && text.size() < rules.max_length && keeps_a_value(text, key.ch))
    return EntryAction::append;
  return EntryAction::beep;
}

std::string read_value_entry(Console& con, GridKeys& keys, const ValueEntryRules& rules,
                             const ValueEntryView& view, std::string text) {
  for (;;) {
    const Key key = keys.entry_key();
    switch (value_entry_action(rules, text, key)) {
      case EntryAction::finish:
        return text;
      case EntryAction::ignore:
        // Skips the show call below, which a beep still reaches.
        continue;
      case EntryAction::erase:
        text.clear();
        // The erase callback is optional; show is called unchecked and must be set.
        if (view.erase) view.erase();
        break;
      case EntryAction::append:
        text += key.ch;
        break;
      case EntryAction::beep:
        con.beep();
        break;
    }
    view.show(text);
  }
}

}  // namespace mixmate
