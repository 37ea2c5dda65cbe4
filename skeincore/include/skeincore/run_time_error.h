// The run-time error of the skein computations: an arithmetic fault (a division by
// zero, a value too large for a 16-bit integer, a singular system) that would
// otherwise turn into infinities or NaN and let a loop run for ever. The skein
// catalogue program traps it like every other run-time error.
#pragma once

#include <stdexcept>

namespace skeincore {

struct SkeinRunTimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace skeincore
