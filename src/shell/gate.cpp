// The course of gate: banner and its lines, the timed wait, the notice, one key, the
// hand-over to the main menu.
#include "shell/gate.hpp"

#include <algorithm>
#include <chrono>

#include "console/console.hpp"
#include "core/wait_scale.hpp"
#include "shell/hand_over.hpp"

namespace mixmate::shell {

namespace {

using std::chrono::milliseconds;

constexpr int kBannerMs = kBannerSeconds * 1000;

}  // namespace

// The banner stays until the seconds field reads the start's seconds plus five (across a
// change of minute), that is until the start of the fifth whole second after the start.
// The time slept is bounded as well, so a clock set back while waiting cannot hold the
// banner; no processor is used while waiting. A shortened wait (the tests') is a plain one.
void banner_wait(Console& con) {
  con.present();
  const int limit = scaled_wait_ms(kBannerMs);
  const auto end = limit == kBannerMs ? std::chrono::floor<std::chrono::seconds>(con.now()) +
                                            milliseconds(kBannerMs)
                                      : con.now() + milliseconds(limit);
  int slept = 0;
  for (;;) {
    const auto now = con.now();
    if (now >= end || slept >= limit) return;
    const auto left = std::chrono::ceil<milliseconds>(end - now).count();
    const int ms = static_cast<int>(std::min<long long>(left, limit - slept));
    con.sleep(ms);
    slept += ms;
  }
}

void run_gate(Console& con) {
  con.colours(Pair::normal);
  con.cursor(false);
  con.clear();
  draw_banner(con);
  draw_encoded_lines(con);
  banner_wait(con);
  draw_notice(con);
  con.read_key();  // a key typed during the banner is still waiting and answers at once
  hand_over("hub");
}

}  // namespace mixmate::shell
