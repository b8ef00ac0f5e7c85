/*
 * Checks a feed table on its way in and out, and words what an import changed. The size is looked
 * at before the bytes are read, and the names before a table is handed over for export; a failure
 * there leaves as CommandFailure. import_summary() compares two databases slot by slot and passes
 * the changed names to change_summary(), and both return their line for the caller to print.
 */
#include "cli/feed_table_files.hpp"

#include <filesystem>
#include <system_error>

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "formats/limits.hpp"

namespace mixmate::cli {

namespace {

constexpr size_t kListedChanges = 10;

bool same_slot(const formats::IngredientDatabase& a, const formats::IngredientDatabase& b, int k) {
  return a.slot[static_cast<size_t>(k)].name == b.slot[static_cast<size_t>(k)].name &&
         a.slot[static_cast<size_t>(k)].value == b.slot[static_cast<size_t>(k)].value;
}

}  // namespace

std::string read_table_input(const std::string& name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(name, error);
  // A name whose size cannot be had is not refused here: read_input() reads it or gives the
  // reason.
  if (!error && size > formats::kMaxFeedTableBytes)
    throw CommandFailure(located(name, 0,
                                 "a feed table has at most " +
                                     std::to_string(formats::kMaxFeedTableBytes) +
                                     " bytes; this file has " + std::to_string(size)));
  return read_input(name);
}

formats::FeedTable exportable_table(const formats::IngredientDatabase& db,
                                    const std::string& file) {
  formats::FeedTable table = formats::feed_table_of(db);
  for (const formats::TableFeed& feed : table.feeds) {
    if (feed.name == formats::placeholder_name(feed.slot)) continue;
    const std::string fault = formats::name_fault(feed.name, formats::kNameWidth);
    if (!fault.empty())
      throw CommandFailure(file + ":slot " + std::to_string(feed.slot) + ": " + fault +
                           "; give it another name in larder");
  }
  return table;
}

std::string change_summary(int feeds, const std::vector<std::string>& changed) {
  std::string line = std::to_string(feeds) + (feeds == 1 ? " feed, " : " feeds, ");
  if (changed.empty()) return line + "none changed";
  line += std::to_string(changed.size()) + " changed: ";
  // The count before the names is the full one: 12 changes give "12 changed: ", ten names and "
  // and 2 more".
  for (size_t i = 0; i < changed.size() && i < kListedChanges; ++i)
    line += (i == 0 ? "" : ", ") + changed[i];
  if (changed.size() > kListedChanges)
    line += " and " + std::to_string(changed.size() - kListedChanges) + " more";
  return line;
}

std::string import_summary(const std::optional<formats::IngredientDatabase>& before,
                           const formats::IngredientDatabase& after) {
  int feeds = 0;
  std::vector<std::string> changed;
  for (int k = 1; k <= formats::kSlotCount; ++k) {
    if (!after.is_free(k)) ++feeds;
    // Two free slots count as unchanged whatever they hold. Without a database before, nothing is
    // collected, which also keeps *before from being read when empty.
    if (!before || same_slot(*before, after, k) || (before->is_free(k) && after.is_free(k)))
      continue;
    // A slot that was emptied goes by its old name, any other by its new one.
    changed.push_back(after.is_free(k) ? before->name(k) : after.name(k));
  }
  if (!before) return std::to_string(feeds) + (feeds == 1 ? " feed, new" : " feeds, all new");
  return change_summary(feeds, changed);
}

}  // namespace mixmate::cli
