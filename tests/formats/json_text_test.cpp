// The JSON text every command writes: a zero of either sign is written as 0, at any depth,
// and every other figure as it is.
#include "formats/json_text.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

TEST(JsonTextTest, ZeroOfEitherSignIsWrittenAsZero) {
  nlohmann::ordered_json document;
  document["shadow_cost"] = -0.0;
  document["cost"] = 0.0;
  document["farkas"] = {1.5, -0.0, -2.0};
  document["rows"] = nlohmann::ordered_json::array({{{"supplied", -0.0}, {"tiny", -1e-300}}});
  document["count"] = 0;
  EXPECT_EQ(json_text(document),
            "{\n"
            "  \"shadow_cost\": 0,\n"
            "  \"cost\": 0,\n"
            "  \"farkas\": [\n    1.5,\n    0,\n    -2.0\n  ],\n"
            "  \"rows\": [\n    {\n      \"supplied\": 0,\n      \"tiny\": -1e-300\n    }\n  ],\n"
            "  \"count\": 0\n"
            "}\n");
}

TEST(JsonTextTest, UnorderedDocumentsAndBadBytesAreWritten) {
  nlohmann::json document = {{"name", std::string("OATS\xff")}, {"from", -0.0}};
  EXPECT_EQ(json_text(document), "{\n  \"from\": 0,\n  \"name\": \"OATS\xef\xbf\xbd\"\n}\n");
}

}  // namespace
}  // namespace mixmate::formats
