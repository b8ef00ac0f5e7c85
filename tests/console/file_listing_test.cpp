// The file listing on the screen: six fields a row in capitals, long names in full, and no
// match reported to the caller.
#include <gtest/gtest.h>

#include "core/files.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

using testing::Harness;

TEST(FileListingTest, SixFieldsARowInCapitals) {
  Harness h;
  for (const char* name :
       {"a.ngr", "B.NGR", "c.ngr", "d.ngr", "e.ngr", "f.ngr", "g.ngr", "other.req"})
    h.files.put(name, "");
  h.con.locate(16, 1);
  EXPECT_TRUE(h.con.list_files("*.NGR"));
  EXPECT_ROW(h.con.screen(), 16, 1,
             "A       .NGR B       .NGR C       .NGR D       .NGR E       .NGR F       .NGR");
  EXPECT_ROW(h.con.screen(), 17, 1, "G       .NGR ");
  EXPECT_EQ(h.con.screen().row(), 18);
  EXPECT_EQ(h.con.screen().column(), 1);
}

TEST(FileListingTest, NoMatchIsReportedAndLongNamesShowInFull) {
  Harness h;
  EXPECT_FALSE(h.con.list_files("*.req"));
  h.files.put("longername.req", "");
  h.files.put("noext", "");
  h.files.put_folder("folder.req");
  EXPECT_EQ(listing_field("longername.req"), "LONGERNAME.REQ");
  EXPECT_EQ(listing_field("noext"), "NOEXT       ");
  EXPECT_TRUE(h.con.list_files("*.REQ"));
  EXPECT_ROW(h.con.screen(), 1, 1, "LONGERNAME.REQ");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h.con.screen(), 2)) << "a folder is no file";
}

}  // namespace
}  // namespace mixmate
