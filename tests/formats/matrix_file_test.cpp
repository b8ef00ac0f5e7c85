// Tests of the MATRIX file: the bytes written, what loads back, and the files refused.
#include "formats/matrix_file.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

// The records of an untouched database, slot by slot. The blank inside the quotes is part of the
// placeholder name, so slot 1 is written as 1," 1".
std::string placeholder_records() {
  std::string bytes;
  for (int k = 1; k <= kSlotCount; ++k)
    bytes += std::to_string(k) + ",\" " + std::to_string(k) + "\"\r\n";
  return bytes;
}

TEST(MatrixFileTest, DatabaseNeverGivenAValueSavesNameRecordsAndTerminatorOnly) {
  // Values of zero get no records, so only the names, the terminator 0,"" and the closing 0x1A
  // byte remain.
  EXPECT_EQ(matrix_bytes(IngredientDatabase{}), placeholder_records() + "0,\"\"\r\n\x1A");
}

TEST(MatrixFileTest, ValueRecordsFollowTheTerminatorByComponentThenSlot) {
  IngredientDatabase db;
  db.set_name(1, "MAIZE");
  db.set_name(2, "");
  // The values are set out of order on purpose: the file must sort them by component and then
  // slot, so 1,7 comes before 2,1 although slot 7 is the higher.
  db.set_value(3, 1, 13.8F);
  db.set_value(1, 7, 119);
  db.set_value(1, 1, 120.5F);
  db.set_value(2, 1, 860);
  const std::string bytes = matrix_bytes(db);
  EXPECT_TRUE(bytes.starts_with("1,\"MAIZE\"\r\n3,\" 3\"\r\n")) << "an empty name has no record";
  EXPECT_TRUE(bytes.ends_with("0,\"\"\r\n1,1,120.5\r\n1,7,119\r\n2,1,860\r\n3,1,13.8\r\n\x1A"));
}

// Saving does not shorten a name but loading does, so a name of more than eight characters is the
// case where saving again after a load gives different bytes.
TEST(MatrixFileTest, LongNameIsSavedInFullAndLoadsBackAsEightCharacters) {
  IngredientDatabase db;
  db.set_name(4, "COTTONSEEDCK");
  const std::string bytes = matrix_bytes(db);
  EXPECT_NE(bytes.find("4,\"COTTONSEEDCK\"\r\n"), std::string::npos);
  const IngredientDatabase loaded = read_matrix(bytes);
  EXPECT_EQ(loaded.name(4), "COTTONSE");
}

TEST(MatrixFileTest, ValueRecordsWithoutANameRecordLoadIntoAFreeSlot) {
  // A value record holds component, slot and value. Slot 45 has no name record and so keeps its
  // placeholder, which leaves it free while it holds values.
  const IngredientDatabase db = read_matrix("1,\"HAY\"\r\n0,\"\"\r\n2,45,900\r\n4,45,12.5\r\n\x1A");
  EXPECT_EQ(db.name(1), "HAY");
  EXPECT_EQ(db.name(45), " 45");
  EXPECT_TRUE(db.is_free(45));
  EXPECT_EQ(db.value(2, 45), 900.0F);
  EXPECT_EQ(db.value(4, 45), 12.5F);
}

TEST(MatrixFileTest, SavedDatabaseLoadsBackToTheSameBytes) {
  IngredientDatabase db;
  db.set_name(1, "MAIZE");
  db.set_name(98, "LAST ONE");
  db.set_value(1, 1, 120.5F);
  db.set_value(11, 98, 0.25F);
  db.set_value(6, 50, 1e7F);
  const std::string bytes = matrix_bytes(db);
  const IngredientDatabase loaded = read_matrix(bytes);
  EXPECT_EQ(matrix_bytes(loaded), bytes);
  EXPECT_EQ(loaded.name(2), " 2") << "placeholders keep their leading blank";
}

TEST(MatrixFileTest, EmptyNameInTheFileLeavesThePlaceholderThatASaveWouldGiveBack) {
  const IngredientDatabase db = read_matrix("5,\"\"\r\n0,\"\"\r\n1,5,20\r\n\x1A");
  EXPECT_EQ(db.name(5), " 5");
  // The first save already differs from the file that was read, since it writes the placeholder "
  // 5" for slot 5. From then on loading and saving change nothing.
  const IngredientDatabase again = read_matrix(matrix_bytes(db));
  EXPECT_EQ(matrix_bytes(again), matrix_bytes(db));
}

TEST(MatrixFileTest, FileWithCrOnlyOrLfOnlyLineEndsLoadsAsWritten) {
  IngredientDatabase db;
  db.set_name(1, "MAIZE");
  db.set_value(1, 1, 120.5F);
  db.set_value(3, 7, 13.8F);
  const std::string bytes = matrix_bytes(db);
  for (const char* line_end : {"\r", "\n"}) {
    std::string changed = bytes;
    // The search goes on from the character just put in. That cannot match again, because the next
    // character is the start of a record or the closing byte, never an LF.
    for (size_t at = changed.find("\r\n"); at != std::string::npos; at = changed.find("\r\n", at))
      changed.replace(at, 2, line_end);
    // Saving writes CR LF whatever the file had, so the result is compared with the bytes before
    // the change.
    EXPECT_EQ(matrix_bytes(read_matrix(changed)), bytes) << (line_end[0] == '\r' ? "CR" : "LF");
  }
}

TEST(MatrixFileTest, RefusesFilesThatDoNotLoadNamingRecordAndFault) {
  struct Case {
    const char* what;
    std::string bytes;
    int number;
    const char* detail;
  };
  // Records are counted through the whole file, with the terminator as one of them: in the
  // negative slot case it is record 1 and the faulty value record is 3. A number in a message has
  // a blank or a minus in front, as in embedded_form, which is why "slot number 99" has a blank
  // and "slot number-2" has none.
  const Case cases[] = {
      {"no terminating record", "1,\"HAY\"\r\n2,\"OATS\"\r\n\x1A", error::input_past_end,
       "MATRIX, record 3: the file ends before the terminating record"},
      {"value records among names", "1,\"HAY\"\r\n1,1,120.5\r\n\x1A", error::input_past_end,
       "MATRIX, record 2: value records stand where name records belong"},
      {"slot above 98", "99,\"HAY\"\r\n0,\"\"\r\n\x1A", error::subscript_out_of_range,
       "MATRIX, record 1: slot number 99 is not 1 to 98"},
      {"slot not whole", "1.5,\"HAY\"\r\n0,\"\"\r\n\x1A", error::subscript_out_of_range,
       "MATRIX, record 1: slot number 1.5 is not 1 to 98"},
      {"component above 11", "0,\"\"\r\n12,1,5\r\n\x1A", error::subscript_out_of_range,
       "MATRIX, record 2: component number 12 is not 1 to 11"},
      {"value slot negative", "0,\"\"\r\n1,1,5\r\n1,-2,5\r\n\x1A", error::subscript_out_of_range,
       "MATRIX, record 3: slot number-2 is not 1 to 98"},
      {"text for a number", "0,\"\"\r\n1,1,CHEAP\r\n\x1A", error::type_mismatch,
       "MATRIX, record 2: text stands where a number belongs"},
      {"text for a slot", "HAY,\"HAY\"\r\n0,\"\"\r\n\x1A", error::type_mismatch,
       "MATRIX, record 1: text stands where a number belongs"},
      {"file ends inside a record", "0,\"\"\r\n1,1\r\n\x1A", error::input_past_end,
       "MATRIX, record 2: the file ends inside a record"},
      {"empty file", "", error::input_past_end, "MATRIX, record 1: the file ends before"},
      {"double quote in a name", "1,HA\"Y\r\n0,\"\"\r\n\x1A", error::type_mismatch,
       "MATRIX, record 1: a name holds a double quote"},
      {"number beyond single precision", "0,\"\"\r\n1,1,1E400\r\n\x1A", error::overflow,
       "MATRIX, record 2: a number is out of range"},
      {"infinity", "0,\"\"\r\n1,1,-inf\r\n1,2,3\r\n", error::overflow,
       "MATRIX, record 2: a number is out of range"},
      {"CR-only line ends keep the record numbers", "1,\"HAY\"\r0,\"\"\r1,1,5\r1,1,X\r",
       error::type_mismatch, "MATRIX, record 4: text stands where a number belongs"},
  };
  for (const Case& c : cases) {
    try {
      read_matrix(c.bytes);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const FileRefused& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
      // A prefix is enough here, so a row can leave out the end of a longer message, as the empty
      // file does.
      EXPECT_TRUE(e.reason().starts_with(c.detail)) << c.what << ": " << e.reason();
      // the record and the fault are also held apart, for messages that name the file
      EXPECT_GT(e.record(), 0) << c.what;
      // The full reason must be exactly the record number and the fault joined, so a message built
      // from the two parts cannot come to differ from it.
      EXPECT_EQ("MATRIX, record " + std::to_string(e.record()) + ": " + e.fault(), e.reason())
          << c.what;
    }
  }
}

}  // namespace
}  // namespace mixmate::formats
