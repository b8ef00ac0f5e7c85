// The fixed waits of the programs (gate's banner, the printer's time limit) at their full
// length, or shortened for the end-to-end tests: MIXMATE_TEST_WAIT_SCALE, a number above 0
// and at most 1, multiplies them. Unset, or anything else, leaves every wait whole.
#pragma once

namespace mixmate {

// The scale `text` asks for: a decimal number in (0, 1]; 1 for a null, empty or other text.
double wait_scale_from(const char* text);

// `ms` scaled by MIXMATE_TEST_WAIT_SCALE (read once), at least 1 ms.
int scaled_wait_ms(int ms);

}  // namespace mixmate
