// The JSON text every command writes: a zero of either sign is written as 0, at any depth,
// and every other figure, string and nesting as the JSON library itself writes it; written
// key by key, a document reads as the same document held whole.
#include "formats/json_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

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

// The library's own text of a document without zeros: what the writer must match byte for
// byte, escapes, replaced bytes, whole numbers, exponents and empty containers included.
TEST(JsonTextTest, EveryValueIsWrittenAsTheLibraryWritesIt) {
  using Json = nlohmann::ordered_json;
  const Json cases[] = {
      Json::object(),
      Json::array(),
      Json::parse(R"({"a": {}, "b": [], "c": [[], {}], "d": [[1, [2, {"e": null}]]]})"),
      Json::array({880.0, 7.76174, 1e-5, 1e-4, 123456789012345678.0, 1e300, -2.5e-300, 0.1, 1.0 / 3,
                   100000.0, 1e15, 1e16, -7.0}),
      Json::array({std::numeric_limits<std::int64_t>::min(), std::uint64_t{18446744073709551615u},
                   -1, 42, true, false, nullptr}),
      Json::array({"plain", "quote \" and \\ backslash", "tab\tline\nfeed\r\f\b", "\x01\x1f\x7f",
                   "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x84", "bad \xff\xfe end", "cut \xe2\x82",
                   "\xc0\xaf overlong", ""}),
      Json::parse(R"({"key \"quoted\"": 1, "ключ": [true], "": "empty key"})"),
  };
  for (const Json& document : cases)
    EXPECT_EQ(json_text(document),
              document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n")
        << document.dump(-1, ' ', true, Json::error_handler_t::replace);
}

TEST(JsonTextTest, ADocumentWrittenKeyByKeyIsTheDocumentHeldWhole) {
  JsonWriter out;
  out.begin_object().key("name").string("OATS").key("figures").begin_array();
  out.number(1.5).number(-0.0).number(std::nan("")).integer(3).end();
  out.key("none").begin_object().end().key("nested").begin_array().begin_object();
  out.key("ok").boolean(true).key("why").null().end().end();
  out.any_key("feed \"A\"\xff").string("caf\xc3\xa9").end();
  nlohmann::ordered_json held = {{"name", "OATS"},
                                 {"figures", {1.5, 0, nullptr, 3}},
                                 {"none", nlohmann::ordered_json::object()},
                                 {"nested", {{{"ok", true}, {"why", nullptr}}}},
                                 {"feed \"A\"\xff", "caf\xc3\xa9"}};
  EXPECT_EQ(std::move(out).text(), json_text(held));
}

}  // namespace
}  // namespace mixmate::formats
