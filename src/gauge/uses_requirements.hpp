// gauge's screens work on the requirement model's types and functions by their plain names.
#pragma once

namespace mixmate::requirements {}

namespace mixmate::gauge {
using namespace mixmate::requirements;
}  // namespace mixmate::gauge
