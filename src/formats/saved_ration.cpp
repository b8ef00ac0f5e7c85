// The saved ration's JSON, written one key to a line, and its reader: every key checked for
// its kind, and a fault named by the key's path and the line it stands on.
#include "formats/saved_ration.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "formats/json_text.hpp"

namespace mixmate::formats {

namespace {

using Json = nlohmann::ordered_json;

// Turns a saved ration into a JSON object and back. The writer sets every key, using null for an
// absent number, because the reader refuses a missing key. Reading parses the whole text, checks
// the version, then takes each field through Reader, which keeps the text at hand to find the line
// of a refused key. That line comes from searching for the key, so it relies on one key to a line
// and on the order in which the writer sets them.
Json optional_number(const std::optional<double>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// The line of the `count`-th "key": from `from` in the text, counting from 1.
int line_of_key(const std::string& text, const std::string& key, size_t from, int count,
                size_t* at = nullptr) {
  // The colon keeps a value equal to the key from matching. Quotes inside a string value are
  // escaped, so JSON kept as text doesn't match either.
  const std::string quoted = Json(key).dump() + ":";
  size_t pos = from;
  for (int k = 0; k < count; ++k) {
    // Later searches start one past the last match, or they would find it again.
    pos = text.find(quoted, k == 0 ? pos : pos + 1);
    if (pos == std::string::npos) return 0;
  }
  // Left untouched when the key isn't found, so the caller's start stays at 0.
  if (at) *at = pos;
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  // For path "feeds", key "name" and index 2, the fault is named "feeds[2].name" and its line is
  // that of the third "name" after "feeds". Starting there skips the record's own name higher up.
  [[noreturn]] void refuse(const std::string& path, const std::string& key, int index,
                           const std::string& reason) const {
    // the record is written one key to a line: the n-th "key" after the list's own key
    size_t start = 0;
    int line = 0;
    if (!path.empty()) line = line_of_key(text_, path, 0, 1, &start);
    if (!key.empty()) {
      // Without a list, index is -1 and the count becomes 1. If the search fails, the line of the
      // path is kept.
      const int at = line_of_key(text_, key, start, std::max(1, index + 1));
      if (at > 0) line = at;
    }
    const std::string where = path.empty() ? key
                              : index >= 0 ? path + "[" + std::to_string(index) + "]." + key
                                           : path + "." + key;
    throw RecordRefused(line, where, where + ": " + reason);
  }

  // The checks come before at(), so a fault leaves as RecordRefused with a path and not as the
  // JSON library's own exception. The reference returned points into the parsed document.
  const Json& field(const Json& object, const std::string& path, const std::string& key,
                    int index = -1) const {
    if (!object.is_object()) refuse(path, "", index, "not an object");
    if (!object.contains(key)) refuse(path, key, index, "missing");
    return object.at(key);
  }

  std::string string(const Json& object, const std::string& path, const std::string& key,
                     int index = -1) const {
    const Json& value = field(object, path, key, index);
    if (!value.is_string()) refuse(path, key, index, "not text");
    return value.get<std::string>();
  }

  double number(const Json& object, const std::string& path, const std::string& key,
                int index = -1) const {
    const Json& value = field(object, path, key, index);
    if (!value.is_number()) refuse(path, key, index, "not a number");
    return value.get<double>();
  }

  // Null means no value, but the key must still be there: field refuses it when missing.
  std::optional<double> optional(const Json& object, const std::string& path,
                                 const std::string& key, int index = -1) const {
    const Json& value = field(object, path, key, index);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) refuse(path, key, index, "not a number or null");
    return value.get<double>();
  }

  // For top-level lists only. One item of another kind refuses the whole list, under the list's
  // key.
  std::vector<std::string> strings(const Json& object, const std::string& key) const {
    const Json& value = field(object, "", key);
    if (!value.is_array()) refuse("", key, -1, "not a list");
    std::vector<std::string> all;
    for (const Json& item : value) {
      if (!item.is_string()) refuse("", key, -1, "a list of text only");
      all.push_back(item.get<std::string>());
    }
    return all;
  }

  const Json& list(const Json& object, const std::string& key) const {
    const Json& value = field(object, "", key);
    if (!value.is_array()) refuse("", key, -1, "not a list");
    return value;
  }

 private:
  // A reference, so the text must outlive the Reader.
  const std::string& text_;
};

}  // namespace

// The ordered JSON type keeps keys in the order they are set here, and the line search in Reader
// depends on it.
std::string saved_ration_text(const SavedRation& r) {
  Json out;
  out["mixmate_saved_ration"] = r.version;
  out["name"] = r.name;
  out["saved"] = r.saved;
  out["files"] = r.files;
  out["description"] = r.description;
  out["outcome"] = r.outcome;
  out["dm_intake_kg_per_head_per_day"] = r.dm_intake;
  out["cost_per_kg_dm"] = optional_number(r.cost_per_kg_dm);
  out["cost_per_kg_fresh"] = optional_number(r.cost_per_kg_fresh);
  out["cost_per_head_per_day"] = optional_number(r.cost_per_head_per_day);
  // Made an array at once, so that no feeds gives [] and not null, which the reader would refuse.
  // The same holds for rows and, as an object, for analysis.
  Json feeds = Json::array();
  for (const SavedFeed& f : r.feeds) {
    Json analysis = Json::object();
    for (const auto& [label, value] : f.analysis) analysis[label] = value;
    feeds.push_back({{"name", f.name},
                     {"dm_g_per_kg", f.dm_g_per_kg},
                     {"price_fresh_per_tonne", f.price_fresh_per_tonne},
                     {"share_g_per_kg_dm", f.share_g_per_kg_dm},
                     {"fresh_kg_per_head_per_day", f.fresh_kg_per_head_per_day},
                     {"min_g_per_kg_dm", optional_number(f.min)},
                     {"max_g_per_kg_dm", optional_number(f.max)},
                     {"analysis", analysis}});
  }
  out["feeds"] = feeds;
  Json rows = Json::array();
  for (const SavedRow& row : r.rows)
    rows.push_back({{"label", row.label},
                    {"min", optional_number(row.min)},
                    {"max", optional_number(row.max)},
                    {"supplied", optional_number(row.supplied)},
                    {"shadow_cost", row.shadow_cost},
                    {"binding", row.binding}});
  out["rows"] = rows;
  out["explanation"] = r.explanation;
  out["text"] = r.text;
  out["json"] = r.json;
  return json_text(out);
}

SavedRation read_saved_ration(const std::string& text) {
  Json in;
  try {
    in = Json::parse(text);
  } catch (const Json::parse_error& e) {
    const size_t byte = std::min(e.byte, text.size());
    const int line =
        1 + static_cast<int>(std::count(
                text.begin(), text.begin() + static_cast<long>(byte ? byte - 1 : 0), '\n'));
    throw RecordRefused(line, "", "not JSON");
  }
  const Reader read(text);
  SavedRation r;
  if (!in.is_object()) throw RecordRefused(1, "", "not a saved ration");
  // Checked before the other fields, so a record of another version is refused as such and not for
  // some key it lacks. The result's version keeps its default, the same constant.
  const double version = read.number(in, "", "mixmate_saved_ration");
  if (version != kSavedRationVersion)
    read.refuse("", "mixmate_saved_ration", -1, "a record of another version");
  r.name = read.string(in, "", "name");
  r.saved = read.string(in, "", "saved");
  r.files = read.strings(in, "files");
  r.description = read.strings(in, "description");
  r.outcome = read.string(in, "", "outcome");
  r.dm_intake = read.number(in, "", "dm_intake_kg_per_head_per_day");
  r.cost_per_kg_dm = read.optional(in, "", "cost_per_kg_dm");
  r.cost_per_kg_fresh = read.optional(in, "", "cost_per_kg_fresh");
  r.cost_per_head_per_day = read.optional(in, "", "cost_per_head_per_day");
  // Counts from 0 in step with the loop, so a refusal can name the feed.
  int k = 0;
  for (const Json& f : read.list(in, "feeds")) {
    SavedFeed feed;
    feed.name = read.string(f, "feeds", "name", k);
    feed.dm_g_per_kg = read.number(f, "feeds", "dm_g_per_kg", k);
    feed.price_fresh_per_tonne = read.number(f, "feeds", "price_fresh_per_tonne", k);
    feed.share_g_per_kg_dm = read.number(f, "feeds", "share_g_per_kg_dm", k);
    feed.fresh_kg_per_head_per_day = read.number(f, "feeds", "fresh_kg_per_head_per_day", k);
    feed.min = read.optional(f, "feeds", "min_g_per_kg_dm", k);
    feed.max = read.optional(f, "feeds", "max_g_per_kg_dm", k);
    const Json& analysis = read.field(f, "feeds", "analysis", k);
    if (!analysis.is_object()) read.refuse("feeds", "analysis", k, "not an object");
    // Any label is accepted and an empty object passes; only the values are checked.
    for (const auto& [label, value] : analysis.items()) {
      if (!value.is_number()) read.refuse("feeds", "analysis", k, label + " is not a number");
      feed.analysis[label] = value.get<double>();
    }
    r.feeds.push_back(std::move(feed));
    ++k;
  }
  // Starts again, or row faults would be numbered on from the last feed.
  k = 0;
  for (const Json& row : read.list(in, "rows")) {
    SavedRow saved;
    saved.label = read.string(row, "rows", "label", k);
    saved.min = read.optional(row, "rows", "min", k);
    saved.max = read.optional(row, "rows", "max", k);
    saved.supplied = read.optional(row, "rows", "supplied", k);
    // Must be a number even for a row that doesn't bind, where it is 0; null is refused.
    saved.shadow_cost = read.number(row, "rows", "shadow_cost", k);
    const Json& binding = read.field(row, "rows", "binding", k);
    if (!binding.is_boolean()) read.refuse("rows", "binding", k, "not true or false");
    saved.binding = binding.get<bool>();
    r.rows.push_back(std::move(saved));
    ++k;
  }
  r.explanation = read.strings(in, "explanation");
  r.text = read.string(in, "", "text");
  // Kept as text and not parsed, so its content isn't checked here.
  r.json = read.string(in, "", "json");
  return r;
}

}  // namespace mixmate::formats
