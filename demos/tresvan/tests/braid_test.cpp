// The braid's start, its power-law step and one drawn period, without a screen.
#include "tresvan/braid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/geometry.h"

namespace {

using tresvan::BodyVectors;

struct Start {
  double exponent = 0, scale = 0;
  BodyVectors x0 = demos::MakeBodyVectors(3), v0 = demos::MakeBodyVectors(3);
  Start() { tresvan::SetBraidInitialConditions(exponent, scale, x0, v0); }
};

TEST(Braid, StartsOnTheXAxisMovingParallelToTheYAxisWithTheCentreOfMassAtRest) {
  BodyVectors x0(3, {7.0, 7.0, 7.0}), v0(3, {7.0, 7.0, 7.0});  // overwritten entirely
  double exponent = 0, scale = 0;
  tresvan::SetBraidInitialConditions(exponent, scale, x0, v0);
  EXPECT_EQ(exponent, -1.0);
  EXPECT_EQ(scale, 200.0);
  // The single-precision constants widened to double.
  EXPECT_EQ(x0[0][0], 1.0);
  EXPECT_EQ(x0[1][0], 0.06499999761581421);
  EXPECT_EQ(x0[2][0], -1.0649999976158142);
  EXPECT_EQ(v0[0][1], 1.0369999408721924);
  EXPECT_EQ(v0[1][1], 1.0369999408721924 * -1.193600058555603);
  EXPECT_NEAR(v0[1][1], -1.23776, 1e-5);
  EXPECT_EQ(v0[2][1], -v0[0][1] - v0[1][1]);
  EXPECT_NEAR(v0[2][1], 0.20076, 1e-5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x0[i][1], 0.0) << i;
    EXPECT_EQ(x0[i][2], 0.0) << i;
    EXPECT_EQ(v0[i][0], 0.0) << i;
    EXPECT_EQ(v0[i][2], 0.0) << i;
  }
  EXPECT_NEAR(x0[0][0] + x0[1][0] + x0[2][0], 0, 1e-16);
  EXPECT_NEAR(v0[0][1] + v0[1][1] + v0[2][1], 0, 1e-16);
}

// Each pair attracts with |a| d^(a-1) along the line joining it, whatever the
// sign of a: Newton's law for a = -1, a spring for a = 2.
TEST(Braid, ThePowerLawStepPullsEachPairWithTheForceOfItsPotential) {
  const BodyVectors x{{0.5, -0.25, 0.0}, {-1.0, 0.75, 0.0}, {0.25, 1.5, 0.5}};
  const BodyVectors v{{0.1, 0.2, 0.0}, {-0.3, 0.0, 0.4}, {0.0, -0.5, 0.0}};
  tresvan::DistanceTable d = demos::MakeDistanceTable(3);
  kit::ComputeDistances(3, x, d);
  const double dt = 0.0020000000949949026;
  for (const double a : {-1.0, 2.0, 0.5, -2.0, 1.0}) {
    BodyVectors xn = demos::MakeBodyVectors(3), vn = xn;
    tresvan::PowerLawEulerStep(a, x, v, d, xn, vn);
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) {
        double acc = 0;
        for (int j = 0; j < 3; ++j)
          if (j != i) acc += std::abs(a) * std::pow(d[i][j], a - 1) * (x[j][k] - x[i][k]) / d[i][j];
        EXPECT_NEAR(vn[i][k], v[i][k] + acc * dt, 1e-15) << a << " " << i << " " << k;
        // Semi-implicit: the position moves with the new velocity.
        EXPECT_EQ(xn[i][k], vn[i][k] * dt + x[i][k]) << a << " " << i << " " << k;
      }
  }
  // Newton's law with G = 1 and unit masses.
  BodyVectors xn = demos::MakeBodyVectors(3), vn = xn;
  tresvan::PowerLawEulerStep(-1, x, v, d, xn, vn);
  const double newton = (x[1][0] - x[0][0]) / std::pow(d[0][1], 3) + (x[2][0] - x[0][0]) / std::pow(d[0][2], 3);
  EXPECT_NEAR((vn[0][0] - v[0][0]) / dt, newton, 1e-12);
}

struct Period {
  BodyVectors last;       // positions after the last step
  long min_x = 1 << 20, max_x = -(1 << 20), min_y = 1 << 20, max_y = -(1 << 20);  // screen pixels
  double max_radius = 0;  // from the origin
  double closest = 1e9;   // the smallest distance between two bodies
  double centre_drift = 0;
  int nearest_return = 0;  // the step after 3000 that brings body 1 nearest its start
};

Period RunPeriod(int steps) {
  Start s;
  BodyVectors x = s.x0, v = s.v0, xn = demos::MakeBodyVectors(3), vn = xn;
  tresvan::DistanceTable d = demos::MakeDistanceTable(3);
  Period p;
  double nearest = 1e9;
  for (int step = 1; step <= steps; ++step) {
    kit::ComputeDistances(3, x, d);
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) p.closest = std::min(p.closest, d[i][j]);
    tresvan::PowerLawEulerStep(s.exponent, x, v, d, xn, vn);
    double gx = 0, gy = 0;
    for (int i = 0; i < 3; ++i) {
      const tresvan::ScreenPoint q = tresvan::ToScreen(s.scale, xn[i]);
      p.min_x = std::min(p.min_x, std::lround(std::nearbyint(q.x)));
      p.max_x = std::max(p.max_x, std::lround(std::nearbyint(q.x)));
      p.min_y = std::min(p.min_y, std::lround(std::nearbyint(q.y)));
      p.max_y = std::max(p.max_y, std::lround(std::nearbyint(q.y)));
      p.max_radius = std::max(p.max_radius, std::hypot(xn[i][0], xn[i][1]));
      EXPECT_EQ(xn[i][2], 0.0);
      gx += xn[i][0], gy += xn[i][1];
    }
    p.centre_drift = std::max(p.centre_drift, std::hypot(gx, gy) / 3);
    const double r2 = std::pow(xn[0][0] - 1, 2) + std::pow(xn[0][1], 2);
    if (step > 3000 && r2 < nearest) nearest = r2, p.nearest_return = step;
    demos::CopyBodyState(xn, vn, x, v);
  }
  p.last = x;
  return p;
}

TEST(Braid, OnePeriodOf3111StepsBringsBodyOneBackNearItsStart) {
  const Period p = RunPeriod(tresvan::kDrawnSteps);
  EXPECT_EQ(tresvan::kDrawnSteps, 3111);
  EXPECT_NEAR(p.last[0][0], 0.997194583, 1e-8);
  EXPECT_NEAR(p.last[0][1], 0.002415541, 1e-8);
  EXPECT_EQ(p.nearest_return, 3110);  // the period ends between steps 3110 and 3111
  // The drawing spans x 107 to 535 and y 27 to 454; the bodies stay within about
  // 1.07 units of the origin.
  EXPECT_EQ(p.min_x, 107);
  EXPECT_EQ(p.max_x, 535);
  EXPECT_EQ(p.min_y, 27);
  EXPECT_EQ(p.max_y, 454);
  EXPECT_NEAR(p.max_radius, 1.0726, 5e-4);
  EXPECT_NEAR(p.closest, 0.9235, 5e-4);
  // The centre of mass stays on the screen centre, far within a pixel.
  EXPECT_LT(p.centre_drift * 200, 1e-9);
}

TEST(Braid, StartPointsFallOnTheirPixelsInSinglePrecision) {
  Start s;
  const int expected_x[3] = {520, 333, 107};
  for (int i = 0; i < 3; ++i) {
    const tresvan::ScreenPoint q = tresvan::ToScreen(s.scale, s.x0[i]);
    EXPECT_EQ(std::nearbyint(q.x), expected_x[i]) << i;
    EXPECT_EQ(q.y, 240.0f) << i;
  }
  // 320 + 200 x 0.065 is taken in single precision: 333.0 exactly.
  EXPECT_EQ(tresvan::ToScreen(200, s.x0[1]).x, 333.0f);
  EXPECT_EQ(tresvan::ToScreen(200, {0.0, 0.0, 0.0}).x, 320.0f);
}

}  // namespace
