// Loading MATRIX behind its box: the names and values come from the file.
#include "larder/matrix_screens.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace mixmate::larder {
namespace {

TEST(MatrixScreensTest, LoadTakesNamesAndValuesFromTheFile) {
  testing::Harness h;
  h.files.put("MATRIX", "1,\"HAY\"\r\n0,\"\"\r\n2,1,860\r\n\x1A");
  IngredientDatabase db;
  db.set_name(2, "GONE");
  MatrixHold matrix{MatrixUse::look_only, {}};
  EXPECT_TRUE(load_database(h.con, db, matrix));
  EXPECT_EQ(matrix.use, MatrixUse::own);
  EXPECT_EQ(db.name(1), "HAY");
  EXPECT_EQ(db.name(2), " 2");
  EXPECT_EQ(db.value(component::dm, 1), 860.0F);
}

}  // namespace
}  // namespace mixmate::larder
