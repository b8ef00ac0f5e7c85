// blend's screens work on the formulation library's types and functions by their plain names.
#pragma once

namespace mixmate::formulation {}

namespace mixmate::blend {
using namespace mixmate::formulation;
}  // namespace mixmate::blend
