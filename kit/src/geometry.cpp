/*
 * Finds the angle of (x, y), counted from 0 upwards; x == 0 is handled first to avoid dividing by
 * it.
 */
#include "kit/geometry.h"

#include <cmath>

namespace kit {

void PolarAngle(double y, double x, double& angle) {
  if (x == 0) {
    angle = y >= 0 ? kHalfPi : kHalfPi + kPi;
  } else if (x < 0) {
    angle = std::atan(y / x) + kPi;
  } else if (y < 0) {
    angle = std::atan(y / x) + kTwoPi;
  } else {
    angle = std::atan(y / x);
  }
}

}  // namespace kit
