// The opening banner in block letters and the two lines under it, kept as stored numbers
// and decoded only when written.
#include <string>

#include "console/boxes.hpp"
#include "console/console.hpp"
#include "shell/gate.hpp"

namespace mixmate::shell {

namespace {

// Shared by every row of the banner, so the whole block moves sideways together.
constexpr int kBannerColumn = 3;

// The block takes rows 2 to 21, which leaves rows 23 and 24 free for the two decoded lines. Each
// row carries its own piece of the frame, so a changed row must keep its width or the right-hand
// border breaks.
constexpr ScreenText kBanner[] = {
    {2, kBannerColumn, Pair::banner,
     "╔═══════════════════════════════════════════════════════════════════════╗"},
    {3, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {4, kBannerColumn, Pair::banner,
     "║       ▄     ▄▄▄▄▄  ▄▄  ▄▄▄▄▄ ▄▄▄▄▄      ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄       ║"},
    {5, kBannerColumn, Pair::banner,
     "║       █     █     ▐▌▐▌ █       █        █     █   █ █       █         ║"},
    {6, kBannerColumn, Pair::banner,
     "║       █     █▀▀▀  █▀▀█ ▀▀▀▀█   █        █     █   █ ▀▀▀▀█   █         ║"},
    {7, kBannerColumn, Pair::banner,
     "║       █▄▄▄▄ █▄▄▄▄▐▌  ▐▌▄▄▄▄█   █        █▄▄▄▄ █▄▄▄█ ▄▄▄▄█   █         ║"},
    {8, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {9, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {10, kBannerColumn, Pair::banner,
     "║                        ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄                         ║"},
    {11, kBannerColumn, Pair::banner,
     "║                        █     █     █     █   █                        ║"},
    {12, kBannerColumn, Pair::banner,
     "║                        █▀▀▀  █▀▀▀  █▀▀▀  █   █                        ║"},
    {13, kBannerColumn, Pair::banner,
     "║                        █     █▄▄▄▄ █▄▄▄▄ █▄▄▄▀                        ║"},
    {14, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {15, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {16, kBannerColumn, Pair::banner,
     "║     ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄ ▄▄  ▄▄ ▄   ▄ ▄      ▄▄  ▄▄▄▄▄ ▄ ▄▄▄▄▄ ▄   ▄     ║"},
    {17, kBannerColumn, Pair::banner,
     "║     █     █   █ █   █ █▐▌▐▌█ █   █ █     ▐▌▐▌   █   █ █   █ ██▄ █     ║"},
    {18, kBannerColumn, Pair::banner,
     "║     █▀▀▀  █   █ █▀▀█▀ █ ▀▀ █ █   █ █     █▀▀█   █   █ █   █ █ █▄█     ║"},
    {19, kBannerColumn, Pair::banner,
     "║     █     █▄▄▄█ █  ▐▌ █    █ █▄▄▄█ █▄▄▄▄▐▌  ▐▌  █   █ █▄▄▄█ █  ▐█     ║"},
    {20, kBannerColumn, Pair::banner,
     "║                                                                       ║"},
    {21, kBannerColumn, Pair::banner,
     "╚═══════════════════════════════════════════════════════════════════════╝"},
};

// "  mixmate  -  least-cost feed formulation:  rations that meet the needs of beef" and
// "and dairy cattle", one number a character.
constexpr int kEncodedLines[kEncodedLength] = {
    95,  94,  170, 165, 179, 167, 154, 172, 156, 86,  85,  97,  83,  82,  157, 149, 144, 161, 161,
    89,  142, 153, 156, 156, 71,  140, 138, 137, 135, 66,  135, 143, 145, 139, 146, 136, 124, 142,
    130, 135, 133, 80,  53,  52,  133, 115, 133, 121, 126, 124, 128, 44,  127, 114, 106, 124, 39,
    115, 106, 105, 119, 34,  117, 104, 100, 30,  107, 97,  96,  94,  108, 24,  102, 92,  21,  86,
    88,  87,  87,  81,  93,  82,  13,  80,  76,  83,  91,  97,  7,   73,  70,  88,  87,  78,  70,
};

// The rest of the text therefore starts in column 11.
constexpr int kSecondLineIndent = 10;

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const int> encoded_lines() { return kEncodedLines; }

// Each character depends on its place in the full sequence, so the numbers must be passed from the
// first one on; decoding the second line by itself would shift every code by 79.
std::string decode_lines(std::span<const int> stored) {
  std::string text;
  text.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    // Positions count from 1, not from 0; an index used directly would make each code one too low.
    const int position = static_cast<int>(i) + 1;
    // To store new text, reverse the sum: code - position + 64. An 'A' (65) in third place is
    // stored as 126, and 126 + 3 - 64 gives 65 again. Inserting or removing a character changes
    // the stored number of each one after it.
    text += static_cast<char>(stored[i] + position + kEncodingOffset);
  }
  return text;
}

void draw_banner(Console& con) { draw_texts(con, kBanner); }

// Colour and position are set here, so the result does not depend on what drawing the banner left
// behind.
void draw_encoded_lines(Console& con) {
  // Decoded once as a whole and split afterwards, because the positions run on across both lines.
  // The string must outlive the two views taken from it below.
  const std::string text = decode_lines(encoded_lines());
  con.colours(Pair::normal);
  con.locate(23, 1);
  // The first 79 characters fill columns 1 to 79, and the line end moves on to row 24 for the
  // indent.
  con.print_line(std::string_view(text).substr(0, kFirstEncodedLine));
  con.print(std::string(kSecondLineIndent, ' '));
  // The remaining 95 - 79 = 16 characters. A decoded text shorter than 79 would make this substr
  // throw.
  con.print(std::string_view(text).substr(kFirstEncodedLine));
}

}  // namespace mixmate::shell
