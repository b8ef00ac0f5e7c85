// The start-up notice: the banner with its two encoded lines, the timed banner wait, the
// notice that limits the use of the package and of its sample data, the key, the hand-over.
#pragma once

#include <span>
#include <string>

namespace mixmate {
class Console;
}

namespace mixmate::shell {

inline constexpr int kEncodedLength = 95;     // characters of the two lines under the banner
inline constexpr int kFirstEncodedLine = 79;  // of them on row 23; the rest on row 24
inline constexpr int kEncodingOffset = -64;
inline constexpr int kBannerSeconds = 5;

// The stored numbers of the two lines: character p (from 1) has the code stored + p + offset.
std::span<const int> encoded_lines();
std::string decode_lines(std::span<const int> stored);

void draw_banner(Console& con);
// Row 23 in full, then ten blanks and the rest on row 24, with no line break after it.
void draw_encoded_lines(Console& con);
// Waits until the clock's seconds field stands five on from the start, across a minute.
void banner_wait(Console& con);
void draw_notice(Console& con);

// The whole program: banner, wait, notice, any key (one typed ahead counts), hand-over to hub.
[[noreturn]] void run_gate(Console& con);

}  // namespace mixmate::shell
