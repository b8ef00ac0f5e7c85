// Key decoding from the byte sequences of xterm, screen/tmux and the linux console.
#include "console/key_decoder.hpp"

#include <gtest/gtest.h>

namespace mixmate {
namespace {

// Feeds byte sequences to decode_key and checks both parts of its answer, the key and the number
// of bytes used up. The table becomes one test per row, and each sequence must be consumed whole
// as a single key. The escape tests add the partial and unknown input: length 0 means that more
// bytes are needed, while a length above 0 without a key means a sequence to skip. A caller
// removes that many bytes and decodes again, and passes true as the second argument once the wait
// for more bytes is over.
struct DecodeCase {
  const char* name;
  // Views string literals, which last for the whole run. The length is counted up to the first
  // zero byte, so a sequence containing one would need its length given.
  std::string_view bytes;
  Key key;
};

const DecodeCase kCases[] = {
    {"csi_up", "\x1b[A", Key::extended(KeyCode::up)},
    {"csi_down", "\x1b[B", Key::extended(KeyCode::down)},
    {"csi_right", "\x1b[C", Key::extended(KeyCode::right)},
    {"csi_left", "\x1b[D", Key::extended(KeyCode::left)},
    {"ss3_up", "\x1bOA", Key::extended(KeyCode::up)},
    {"ss3_left", "\x1bOD", Key::extended(KeyCode::left)},
    {"ctrl_modified_right", "\x1b[1;5C", Key::extended(KeyCode::right)},
    {"csi_home", "\x1b[H", Key::extended(KeyCode::home)},
    {"ss3_home", "\x1bOH", Key::extended(KeyCode::home)},
    {"vt220_home", "\x1b[1~", Key::extended(KeyCode::home)},
    {"rxvt_home", "\x1b[7~", Key::extended(KeyCode::home)},
    {"csi_end", "\x1b[F", Key::extended(KeyCode::end)},
    {"vt220_end", "\x1b[4~", Key::extended(KeyCode::end)},
    {"insert", "\x1b[2~", Key::extended(KeyCode::insert)},
    {"delete", "\x1b[3~", Key::extended(KeyCode::del)},
    {"page_up", "\x1b[5~", Key::extended(KeyCode::page_up)},
    {"page_down", "\x1b[6~", Key::extended(KeyCode::page_down)},
    {"xterm_f1", "\x1bOP", Key::extended(KeyCode::f1)},
    {"xterm_f4", "\x1bOS", Key::extended(KeyCode::f4)},
    {"vt_f1", "\x1b[11~", Key::extended(KeyCode::f1)},
    {"linux_f1", "\x1b[[A", Key::extended(KeyCode::f1)},
    {"linux_f5", "\x1b[[E", Key::extended(KeyCode::f5)},
    {"f5", "\x1b[15~", Key::extended(KeyCode::f5)},
    {"f6", "\x1b[17~", Key::extended(KeyCode::f6)},
    {"f10", "\x1b[21~", Key::extended(KeyCode::f10)},
    {"f11", "\x1b[23~", Key::extended(KeyCode::f11)},
    {"f12", "\x1b[24~", Key::extended(KeyCode::f12)},
    {"backspace_del", "\x7f", Key::character(keys::backspace)},
    {"backspace_bs", "\x08", Key::character(keys::backspace)},
    {"enter_cr", "\r", Key::character(keys::enter)},
    {"enter_lf", "\n", Key::character(keys::enter)},
    {"letter", "q", Key::character('q')},
    {"backslash", "\\", Key::character('\\')},
};

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, DecodesTheWholeSequenceAsOneKey) {
  const DecodeCase& c = GetParam();
  // With false, more bytes could still arrive, so a pass also shows that these sequences are
  // recognised without waiting for the timeout.
  const DecodedKey decoded = decode_key(c.bytes, false);
  // Must be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(decoded.key.has_value()) << c.name;
  EXPECT_EQ(*decoded.key, c.key) << c.name;
  EXPECT_EQ(decoded.length, c.bytes.size());
}

// The name field becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoderEscapeTest, LoneEscapeWaitsForTheTimeoutThenIsEscape) {
  EXPECT_EQ(decode_key("\x1b", false).length, 0u);  // more may come
  const DecodedKey decided = decode_key("\x1b", true);
  ASSERT_TRUE(decided.key.has_value());
  EXPECT_EQ(*decided.key, Key::character(keys::escape));
}

TEST(KeyDecoderEscapeTest, UnfinishedSequenceWaitsForMoreBytes) {
  EXPECT_EQ(decode_key("\x1b[", false).length, 0u);
  EXPECT_EQ(decode_key("\x1b[1", false).length, 0u);
  EXPECT_EQ(decode_key("\x1bO", false).length, 0u);
}

TEST(KeyDecoderEscapeTest, UnknownSequenceIsDroppedWhole) {
  const DecodedKey decoded = decode_key("\x1b[99~x", false);
  EXPECT_FALSE(decoded.key.has_value());
  // The five bytes are ESC, [, 9, 9 and ~; the x is left for the next call.
  EXPECT_EQ(decoded.length, 5u);
}

// Huge parameters stay huge: none wraps round to a small number that names a key.
TEST(KeyDecoderEscapeTest, HugeParametersAreNoKey) {
  // In 32 bits 4294967298 would wrap to 2, which names Insert, and in 64 bits 18446744073709551619
  // would wrap to 3, which names Delete.
  for (std::string_view bytes :
       {"\x1b[99999999999~", "\x1b[4294967298~", "\x1b[18446744073709551619;2~"}) {
    const DecodedKey decoded = decode_key(bytes, false);
    // substr(1) leaves out the ESC, so a failure message does not send a live control sequence to
    // the terminal.
    EXPECT_EQ(decoded.length, bytes.size()) << bytes.substr(1);
    EXPECT_FALSE(decoded.key.has_value()) << bytes.substr(1);
  }
}

TEST(KeyDecoderEscapeTest, KeysFollowingEachOtherDecodeInTurn) {
  std::string_view bytes = "\x1b[Aa\x1b[B";
  DecodedKey first = decode_key(bytes, false);
  EXPECT_EQ(*first.key, Key::extended(KeyCode::up));
  // Up took three bytes, so the view now starts at the a.
  bytes.remove_prefix(first.length);
  DecodedKey second = decode_key(bytes, false);
  EXPECT_EQ(*second.key, Key::character('a'));
}

TEST(KeyTextTest, ExtendedKeysAreZeroThenTheScanCode) {
  // The length of 2 is needed: without it the string would end at the zero byte and be empty.
  EXPECT_EQ(Key::extended(KeyCode::up).as_text(), std::string("\0H", 2));
  EXPECT_EQ(Key::extended(KeyCode::f1).as_text(), std::string("\0;", 2));
  EXPECT_EQ(Key::character('7').digit_value(), 7);
  EXPECT_EQ(Key::extended(KeyCode::home).digit_value(), 0);
  EXPECT_EQ(Key::character('x').digit_value(), 0);
}

}  // namespace
}  // namespace mixmate
