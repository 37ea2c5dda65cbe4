// The build's floating-point settings: single-precision values must survive
// as computed, whatever the optimiser does with them.
#include <gtest/gtest.h>

namespace {

struct Point {
  double x, y;
};

// Two values rounded to single precision into a pair of doubles: the pattern
// that GCC 12's SLP vectoriser folds away unless it is turned off.
__attribute__((noinline)) Point Oblique(const double (&p)[3]) {
  const double x = p[1] - double(0.8f) * p[0] + 320;
  const double y = -p[2] + double(0.6f) * p[0] + 239;
  return {static_cast<float>(x), static_cast<float>(y)};
}

TEST(Numerics, SinglePrecisionRoundTripsAreKept) {
  volatile double along = 160;  // not known to the compiler
  const double p[3] = {along, 0, 0};
  const Point q = Oblique(p);
  EXPECT_EQ(q.x, 192.0);  // 191.99999809 rounded to the nearest float
  EXPECT_EQ(q.y, 335.0);
}

TEST(Numerics, NoContractionIntoFusedMultiplyAdd) {
  volatile double a = 1.0 + 0x1p-30, b = 1.0 - 0x1p-30, c = -1.0;
  // a * b rounds to 1 - 2^-60 -> 1; a fused multiply-add would keep -2^-60.
  EXPECT_EQ(a * b + c, 0.0);
}

}  // namespace
