// Loading MATRIX behind its box: the names and values come from the file, the selection
// marks of the session stay.
#include "larder/matrix_screens.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/scratch_dir.hpp"

namespace mixmate::larder {
namespace {

TEST(MatrixScreensTest, LoadTakesNamesAndValuesAndKeepsTheMarks) {
  testing::ScratchDir dir;
  dir.write("MATRIX", "1,\"HAY\"\r\n0,\"\"\r\n2,1,860\r\n\x1A");
  testing::Harness h;
  IngredientDatabase db;
  db.set_name(2, "GONE");
  db.set_marked(3, true);
  load_database(h.con, db);
  EXPECT_EQ(db.name(1), "HAY");
  EXPECT_EQ(db.name(2), " 2");
  EXPECT_EQ(db.value(component::dm, 1), 860.0F);
  EXPECT_TRUE(db.marked(3));
}

}  // namespace
}  // namespace mixmate::larder
