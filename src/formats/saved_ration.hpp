// A saved ration: one dated JSON record of everything a formulation was asked and answered
// (the feeds with their prices and analyses as used, the requirements and limits, the
// result with its explanation, and the answer as formulate printed it in text and JSON), so
// that it can be shown and compared later without the files it came from.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mixmate::formats {

inline constexpr int kSavedRationVersion = 1;

struct SavedFeed {
  std::string name;
  double dm_g_per_kg = 0;
  double price_fresh_per_tonne = 0;
  double share_g_per_kg_dm = 0;  // 0: not in the ration
  double fresh_kg_per_head_per_day = 0;
  std::optional<double> min, max;          // g/kg ration DM
  std::map<std::string, double> analysis;  // row label -> its value per kg of the feed's DM
};

struct SavedRow {
  std::string label;
  std::optional<double> min, max;  // the requirement or limit
  std::optional<double> supplied;  // by the ration
  double shadow_cost = 0;          // c/kg DM per unit of the binding limit; 0 when not binding
  bool binding = false;
};

struct SavedRation {
  int version = kSavedRationVersion;
  std::string name;
  std::string saved;  // 2026-12-25T23:30:00Z
  std::vector<std::string> files;
  std::vector<std::string> description;
  std::string outcome;  // "optimal", "infeasible", ...
  double dm_intake = 0;
  std::optional<double> cost_per_kg_dm, cost_per_kg_fresh, cost_per_head_per_day;
  std::vector<SavedFeed> feeds;
  std::vector<SavedRow> rows;
  std::vector<std::string> explanation;
  std::string text;  // the answer as formulate printed it
  std::string json;  // and in its JSON form
};

// A record that cannot be read: the line (from 1; 0 when unknown) and the key at fault.
class RecordRefused : public std::runtime_error {
 public:
  RecordRefused(int line, std::string key, const std::string& reason)
      : std::runtime_error(reason), line_(line), key_(std::move(key)) {}
  int line() const { return line_; }
  const std::string& key() const { return key_; }

 private:
  int line_;
  std::string key_;
};

std::string saved_ration_text(const SavedRation& record);
// Reads what saved_ration_text writes; throws RecordRefused.
SavedRation read_saved_ration(const std::string& text);

}  // namespace mixmate::formats
