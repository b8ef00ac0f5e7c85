// The command's side of feed tables: reading one within its size, the database's table for
// export with the names no program can make refused, and the line that sums up a change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/feed_table.hpp"
#include "formats/ingredient_database.hpp"

namespace mixmate::cli {

// The file's bytes; a file longer than any feed table is refused before it is read.
std::string read_table_input(const std::string& name);

// The database as a table; a name that the import would refuse stops the export
// (CommandFailure "MATRIX:slot 5: reason"), so every export reads back.
formats::FeedTable exportable_table(const formats::IngredientDatabase& db, const std::string& file);

// "98 feeds, 3 changed: HOMINY, MAIZE, OATS"; "98 feeds, none changed". At most ten names
// are listed, then "and N more".
std::string change_summary(int feeds, const std::vector<std::string>& changed);
// The same for an import of `after` over `before`: the slots whose name or values differ;
// "38 feeds, all new" when there was no database before.
std::string import_summary(const std::optional<formats::IngredientDatabase>& before,
                           const formats::IngredientDatabase& after);

}  // namespace mixmate::cli
